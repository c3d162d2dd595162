// The rules keyed by function on fixture trees: the generated groups with
// every rule replaced by a recorder of its entry, so that a test sees which
// entries ran, in which order, on which links and with which flag; the
// level gate against the settings; the walks' stops, skips and coordination
// hand-over; and the driver running the groups around the antecedent pass.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Analex.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

struct Appel {
    std::size_t groupe;
    std::size_t ordre;
    uint16_t fonction;
    SArbre* gouverneur;
    SArbre* dependant;
    uint8_t passe;
    // The dependant's head word during the call (a coordination presents
    // each conjunct's).
    Mot* tete;
};

thread_local std::vector<Appel>* tJournal = nullptr;

template <std::size_t G, std::size_t I>
void Enregistre(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (tJournal != nullptr)
        tJournal->push_back({G, I + 1, lien->maFonction, gouverneur, dependant, passe, dependant->DonneNoyau()});
}

template <std::size_t G, std::size_t... I>
std::vector<EntreeRegleFonction> Espionne(const EntreeRegleFonction* table, std::index_sequence<I...>)
{
    std::vector<EntreeRegleFonction> v(table, table + sizeof...(I));
    ((v[I].regle = &Enregistre<G, I>), ...);
    return v;
}

// The generated groups, each rule replaced by the recorder of its entry.
const std::vector<EntreeRegleFonction>& Groupe1()
{
    static const auto v = Espionne<1>(kReglesDeFonctions1, std::make_index_sequence<kNbReglesDeFonctions1>{});
    return v;
}
const std::vector<EntreeRegleFonction>& Groupe2()
{
    static const auto v = Espionne<2>(kReglesDeFonctions2, std::make_index_sequence<kNbReglesDeFonctions2>{});
    return v;
}

void Groupe1Espion(SArbre* racine, const uint8_t* presentes, bool passe)
{
    AppliqueGroupeReglesDeFonctions(racine, presentes, passe, Groupe1().data(), Groupe1().size());
}
void Groupe2Espion(SArbre* racine, const uint8_t* presentes, bool passe)
{
    AppliqueGroupeReglesDeFonctions(racine, presentes, passe, Groupe2().data(), Groupe2().size());
}

// An antecedent pass that reports a change.
void ChangeAntecedents(SArbre*, const typCadreNoeud*, bool, EnregistrementAntecedents* antecedents)
{
    antecedents->change = true;
}

// A function flag table equal to the installed one, with bit 0x4 of one
// function set or cleared; the previous table is put back at the end.
class DrapeauxDuTest {
public:
    DrapeauxDuTest(uint16_t fonction, bool complement)
    {
        for (uint16_t f = 0; f < 300; ++f) mesDrapeaux[f] = DonneDrapeauxFonction(f);
        mesDrapeaux[fonction] = complement ? (mesDrapeaux[fonction] | kFonctionDependantEntier)
                                           : (mesDrapeaux[fonction] & ~kFonctionDependantEntier);
        maTable = {mesDrapeaux.data(), 300};
        InstalleDrapeauxFonctions(&maTable);
    }
    ~DrapeauxDuTest() { InstalleDrapeauxFonction(); }

private:
    std::array<uint16_t, 300> mesDrapeaux{};
    TableDrapeauxFonctions maTable{};
};

class ReglesParFonction : public PremierParcoursEssai {
protected:
    ReglesParFonction() { tJournal = &journal; }
    ~ReglesParFonction() override { tJournal = nullptr; }

    // The root and one leaf under each function given, as the analyser
    // links them (entries without flag 0x100).
    SArbre* Racine(std::initializer_list<uint16_t> fonctions)
    {
        SArbre* r = F(151);
        int debut = 1;
        for (uint16_t f : fonctions) r = Reel(r, F(45, debut++), f);
        return r;
    }
    void Groupes(SArbre* racine, bool passe, bool second = true)
    {
        std::array<uint8_t, kNbFonctionsPresentes> presentes{};
        MarqueFonctionsPresentes(racine, presentes.data());
        Groupe1Espion(racine, presentes.data(), passe);
        if (second) Groupe2Espion(racine, presentes.data(), passe);
    }
    std::vector<std::pair<std::size_t, std::size_t>> Ordres() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> v;
        for (const Appel& a : journal) v.emplace_back(a.groupe, a.ordre);
        return v;
    }
    int Appels(uint16_t fonction) const
    {
        int n = 0;
        for (const Appel& a : journal) n += a.fonction == fonction ? 1 : 0;
        return n;
    }

    std::vector<Appel> journal;
};

TEST_F(ReglesParFonction, OnlyTheFunctionsOfTheTreeRunInTheirGroupsOrder)
{
    Groupes(Racine({46, 3, 270}), true);
    const std::vector<std::pair<std::size_t, std::size_t>> attendu = {{1, 1}, {1, 91}, {1, 104}, {2, 1}};
    EXPECT_EQ(Ordres(), attendu);
    for (const Appel& a : journal) EXPECT_EQ(a.passe, 1);
}

TEST_F(ReglesParFonction, AGateByteWithoutALinkCallsNothing)
{
    SArbre* r = Racine({3});
    std::array<uint8_t, kNbFonctionsPresentes> presentes{};
    presentes.fill(1);
    Groupe1Espion(r, presentes.data(), true);
    Groupe2Espion(r, presentes.data(), true);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].fonction, 3);
    // A clear byte keeps even a present function out.
    journal.clear();
    presentes.fill(0);
    Groupe1Espion(r, presentes.data(), true);
    EXPECT_TRUE(journal.empty());
    // Nothing without a root or an array.
    Groupe1Espion(nullptr, presentes.data(), true);
    Groupe1Espion(r, nullptr, true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ReglesParFonction, AnEntryOfAnOutOfRangeFunctionIsPassedOver)
{
    EntreeRegleFonction faux[] = {{1, 300, 0, CoureurRegle::Direct, &Enregistre<9, 0>, "Faux"},
                                  {2, 3, 0, CoureurRegle::Direct, &Enregistre<9, 1>, "Vrai"}};
    std::array<uint8_t, kNbFonctionsPresentes> presentes{};
    presentes.fill(1);
    AppliqueGroupeReglesDeFonctions(Racine({3}), presentes.data(), false, faux, 2);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].ordre, 2u);
}

// The entries each settings case admits, counted over the generated groups.
TEST_F(ReglesParFonction, LevelsAdmittedBySettingsAndPassFlag)
{
    struct Cas {
        uint8_t nonFrancophone, habilete;
        bool passe;
        std::size_t groupe1, groupe2;
    };
    const Cas cas[] = {
        {0, 1, false, 84, 19},  {0, 0, false, 112, 25}, {1, 2, false, 84, 19},
        {1, 1, false, 112, 25}, {0, 2, false, 84, 19},  {0, 1, true, 123, 40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.nonFrancophone) + "/" + std::to_string(c.habilete) + (c.passe ? " set" : ""));
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        std::size_t n1 = 0;
        std::size_t n2 = 0;
        for (std::size_t i = 0; i < kNbReglesDeFonctions1; ++i)
            n1 += NiveauRegleAdmis(kReglesDeFonctions1[i].niveau, c.passe ? 1 : 0) ? 1 : 0;
        for (std::size_t i = 0; i < kNbReglesDeFonctions2; ++i)
            n2 += NiveauRegleAdmis(kReglesDeFonctions2[i].niveau, c.passe ? 1 : 0) ? 1 : 0;
        EXPECT_EQ(n1, c.groupe1);
        EXPECT_EQ(n2, c.groupe2);
    }
}

TEST_F(ReglesParFonction, LevelGateOnTheTree)
{
    // Function 3 is of level 1, 270 of level 0, 46 of level 2.
    SArbre* r = Racine({3, 270, 46});
    Groupes(r, false);  // defaults: habilete 1
    EXPECT_EQ(Appels(3), 0);
    EXPECT_EQ(Appels(270), 1);
    EXPECT_EQ(Appels(46), 0);
    journal.clear();
    reglages.auteur.habilete = 0;
    Groupes(r, false);
    EXPECT_EQ(Appels(3), 1);
    EXPECT_EQ(Appels(46), 0);
}

TEST_F(ReglesParFonction, TheCodesServedDirectlyAndByDependant)
{
    auto entree = [](const EntreeRegleFonction* t, std::size_t n, uint16_t f) -> const EntreeRegleFonction* {
        for (std::size_t i = 0; i < n; ++i)
            if (t[i].fonction == f) return &t[i];
        return nullptr;
    };
    const EntreeRegleFonction* premier = entree(kReglesDeFonctions1, kNbReglesDeFonctions1, 235);
    const EntreeRegleFonction* second = entree(kReglesDeFonctions2, kNbReglesDeFonctions2, 235);
    const EntreeRegleFonction* de34 = entree(kReglesDeFonctions1, kNbReglesDeFonctions1, 34);
    ASSERT_TRUE(premier && second && de34);
    EXPECT_EQ(premier->coureur, CoureurRegle::Direct);
    EXPECT_EQ(second->coureur, CoureurRegle::Direct);
    EXPECT_STREQ(premier->nom, de34->nom);
    EXPECT_STRNE(second->nom, premier->nom);
    for (uint16_t f : {52, 53, 55, 57, 58, 64, 248}) {
        SCOPED_TRACE(f);
        const EntreeRegleFonction* a = entree(kReglesDeFonctions1, kNbReglesDeFonctions1, f);
        const EntreeRegleFonction* b = entree(kReglesDeFonctions2, kNbReglesDeFonctions2, f);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->coureur, CoureurRegle::ParDependant);
        EXPECT_EQ(b->coureur, CoureurRegle::Direct);
        EXPECT_STRNE(a->nom, b->nom);
    }
    // 46 keeps its rule in both groups.
    EXPECT_STREQ(entree(kReglesDeFonctions1, kNbReglesDeFonctions1, 46)->nom,
                 entree(kReglesDeFonctions2, kNbReglesDeFonctions2, 46)->nom);
}

// The rules of words that must not vary, of the incises, «ne», «pas … que»
// and «dont», and of the end marks stand in their groups with their levels:
// the formal incise, the emphasis and the extra mark only in a forced pass.
TEST_F(ReglesParFonction, TheRulesOfInvariableWordsAndEndMarksAreInTheirEntries)
{
    struct Cas {
        int groupe;
        uint16_t fonction;
        uint8_t niveau;
        RappelDependant regle;
    };
    const Cas cas[] = {
        {2, 233, 0, &AccordeGenreAvecGouverneur},
        {1, 54, 1, &VerifieAdjectifAdverbialInvariable},
        {2, 48, 0, &VerifieAuxiliaireInvariable},
        {2, 49, 0, &VerifieAuxiliaireInvariable},
        {1, 151, 0, &VerifiePlurielAvantNomPluriel},
        {1, 118, 0, &VerifiePlurielModifiePar},
        {1, 286, 0, &VerifieDeterminantNomDeVille},
        {1, 278, 0, &VerifieNeutrePourImpersonnelle},
        {1, 271, 0, &VerifieIlImpersonnelSousEntendu},
        {1, 236, 0, &AccordeAvecFonction235},
        {1, 191, 0, &VerifieSingulierDansExpression},
        {1, 232, 0, &AccordeGouverneurAuPluriel},
        {1, 43, 0, &VerifieNombreApposition},
        {1, 257, 1, &VerifieReciprocite},
        {1, 119, 0, &VerifieNeutreInvariable},
        {1, 136, 0, &VerifieNeutreInvariable},
        {1, 62, 1, &VerifieInvariableDevantNomSansDeterminant},
        {2, 166, 2, &SignaleIncisesInfinitivesSoutenues},
        {1, 188, 0, &SignaleNeApresPronom},
        {1, 208, 0, &VerifieSubjonctifApresPasQue},
        {2, 180, 2, &VerifieMiseEnReliefDont},
        {2, 221, 2, &VerifiePonctuationSupplementaire},
        {2, 220, 1, &VerifieFinDEnonce},
        {2, 219, 1, &VerifieFinDePhrase},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fonction);
        const EntreeRegleFonction* t = c.groupe == 1 ? kReglesDeFonctions1 : kReglesDeFonctions2;
        const std::size_t n = c.groupe == 1 ? kNbReglesDeFonctions1 : kNbReglesDeFonctions2;
        const EntreeRegleFonction* e = nullptr;
        for (std::size_t i = 0; i < n && e == nullptr; ++i)
            if (t[i].fonction == c.fonction && t[i].regle == c.regle) e = &t[i];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->niveau, c.niveau);
        EXPECT_EQ(e->coureur, CoureurRegle::ParDependant);
    }
}

TEST_F(ReglesParFonction, AClosedLinkReachesItsRuleButIsNotEntered)
{
    SArbre* d = Reel(F(45, 1), F(45, 2), 270);
    // Avec links without widening the span: flag 0x100.
    SArbre* r = Avec(F(151), d, 270, 2);
    ASSERT_TRUE(r->DonneEntrees()[0].A(typFils::kSansEtendue));
    Groupes(r, false, false);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].dependant, d);
}

TEST_F(ReglesParFonction, AHeadExcludedFromTheRulesStopsTheWalk)
{
    SArbre* exclu = Reel(F(45, 2), F(45, 3), 270);
    exclu->DonneNoyau()->MetsIndicateurs(uint64_t{1} << 35, true);
    SArbre* r = Reel(Racine({270}), exclu, 46);
    Groupes(r, true, false);
    // The link to the excluded node is handed over; nothing below it.
    EXPECT_EQ(Appels(270), 1);
    EXPECT_EQ(Appels(46), 1);
    journal.clear();
    r->DonneNoyau()->MetsIndicateurs(uint64_t{1} << 35, true);
    Groupes(r, true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ReglesParFonction, BelowARestrictedNodeTheRulesGetAClearFlag)
{
    SArbre* restreint = Reel(F(45, 1), F(45, 2), 270);
    restreint->MetsMarques(SArbre::kMarqueSansOctet);
    SArbre* r = Reel(F(151), restreint, 270);
    Groupes(r, true, false);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].dependant, restreint);
    EXPECT_EQ(journal[0].passe, 1);
    EXPECT_EQ(journal[1].passe, 0);
}

TEST_F(ReglesParFonction, ACoordinatedDependantIsHandedOverByConjunctUnlessItsFunctionIsAComplement)
{
    for (bool complement : {false, true}) {
        SCOPED_TRACE(complement ? "flag 0x4" : "no flag 0x4");
        const DrapeauxDuTest drapeaux(270, complement);
        journal.clear();
        SArbre* a = F(45, 1);
        SArbre* b = F(45, 3);
        Coordonnant* k = noeuds_essai::Coordination(tas, a, F(164, 2), b);
        SArbre* r = Reel(F(151, 4), k, 270);
        Groupes(r, false, false);
        if (complement) {
            ASSERT_EQ(Appels(270), 1);
        } else {
            ASSERT_EQ(Appels(270), 2);
            EXPECT_EQ(journal[0].tete, a->DonneNoyau());
            EXPECT_EQ(journal[1].tete, b->DonneNoyau());
        }
    }
}

// The flag table in use: the subject, the determiner and the auxiliary take a
// coordinated dependant whole; an epithet, a direct object and a subject
// attribute take it conjunct by conjunct, the coordination presenting each
// one (its node of children names it). The direct runner never distributes.
thread_local std::vector<std::pair<SArbre*, Mot*>>* tPresentes = nullptr;

void NotePresente(const typCadreNoeud*, SArbre*, SArbre* dependant, uint8_t)
{
    if (tPresentes != nullptr) tPresentes->emplace_back(dependant->DonneNoeudDesFils(), dependant->DonneNoyau());
}

TEST_F(ReglesParFonction, TheInstalledFlagsSayWhichFunctionsTakeACoordinationWhole)
{
    InstalleDrapeauxFonction();
    std::vector<std::pair<SArbre*, Mot*>> presentes;
    tPresentes = &presentes;
    struct Cas {
        uint16_t fonction;
        bool entier;
    };
    for (const Cas& c :
         {Cas{270, true}, Cas{110, true}, Cas{47, true}, Cas{138, false}, Cas{74, false}, Cas{45, false}}) {
        SCOPED_TRACE(c.fonction);
        SArbre* a = F(45, 1);
        SArbre* b = F(45, 3);
        Coordonnant* k = noeuds_essai::Coordination(tas, a, F(164, 2), b);
        SArbre* r = Reel(F(151, 4), k, c.fonction);
        presentes.clear();
        AppliqueRegleDeFonctionParDependant(r, c.fonction, &NotePresente, 0, 0);
        if (c.entier) {
            ASSERT_EQ(presentes.size(), 1u);
            EXPECT_EQ(presentes[0].first, k);
        } else {
            ASSERT_EQ(presentes.size(), 2u);
            EXPECT_EQ(presentes[0].first, a);
            EXPECT_EQ(presentes[0].second, a->DonneNoyau());
            EXPECT_EQ(presentes[1].first, b);
            EXPECT_EQ(presentes[1].second, b->DonneNoyau());
        }
        // Once the walk is over the coordination presents nothing.
        EXPECT_EQ(k->DonneNoeudDesFils(), k);
        presentes.clear();
        AppliqueRegleDeFonction(r, c.fonction, &NotePresente, 0, 0);
        ASSERT_EQ(presentes.size(), 1u);
        EXPECT_EQ(presentes[0].first, k);
    }
    tPresentes = nullptr;
}

void Lance(const typCadreNoeud*, SArbre*, SArbre*, uint8_t)
{
    throw std::runtime_error("rule");
}

// A rule that throws while a coordination presents one of its conjuncts:
// the coordination presents nothing afterwards, and the next walk hands the
// conjuncts over as before.
TEST_F(ReglesParFonction, ACoordinationPresentingAConjunctIsPutBackWhenTheRuleThrows)
{
    InstalleDrapeauxFonction();
    SArbre* a = F(45, 1);
    SArbre* b = F(45, 3);
    Coordonnant* k = noeuds_essai::Coordination(tas, a, F(164, 2), b);
    SArbre* r = Reel(F(151, 4), k, 138);
    EXPECT_THROW(AppliqueRegleDeFonctionParDependant(r, 138, &Lance, 0, 0), std::runtime_error);
    EXPECT_EQ(k->DonneNoeudDesFils(), k);
    std::vector<std::pair<SArbre*, Mot*>> presentes;
    tPresentes = &presentes;
    AppliqueRegleDeFonctionParDependant(r, 138, &NotePresente, 0, 0);
    ASSERT_EQ(presentes.size(), 2u);
    EXPECT_EQ(presentes[0].first, a);
    EXPECT_EQ(presentes[1].first, b);
    tPresentes = nullptr;
    // A link inside a conjunct, walked while the coordination presents it.
    SArbre* a2 = Reel(F(45, 1), F(51, 2), 137);
    Coordonnant* k2 = noeuds_essai::Coordination(tas, a2, F(164, 3), F(45, 4));
    SArbre* r2 = Reel(F(151, 5), k2, 270);
    EXPECT_THROW(AppliqueRegleDeFonctionParDependant(r2, 137, &Lance, 0, 0), std::runtime_error);
    EXPECT_EQ(k2->DonneNoeudDesFils(), k2);
    EXPECT_THROW(AppliqueRegleDeFonction(r2, 137, &Lance, 0, 0), std::runtime_error);
    EXPECT_EQ(k2->DonneNoeudDesFils(), k2);
}

TEST_F(ReglesParFonction, TheDriverRunsGroup1AgainWhenTheAntecedentPassChangedSomething)
{
    PassesPhrase passes;
    passes.reglesDeFonctions1 = &Groupe1Espion;
    passes.reglesDeFonctions2 = &Groupe2Espion;
    passes.resoutAntecedents = &ChangeAntecedents;
    const PassesPhrase& avant = DonnePassesPhrase();
    InstallePassesPhrase(&passes);
    SArbre* r = Racine({3, 270, 46});
    r->MetsPoids(29);
    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(r, true, &anaphores, nullptr);
    EXPECT_EQ(Appels(46), 3);
    EXPECT_EQ(Appels(3), 2);
    EXPECT_EQ(Appels(270), 2);
    // Weight 28: the flag stays clear, so level 2 (46) never runs, level 1
    // (3) not at skill level 1.
    journal.clear();
    r->MetsPoids(28);
    AppliqueReglesPhrase(r, true, &anaphores, nullptr);
    EXPECT_EQ(Appels(46), 0);
    EXPECT_EQ(Appels(3), 0);
    EXPECT_EQ(Appels(270), 2);
    // Without the request of a complete analysis the flag is clear too.
    journal.clear();
    r->MetsPoids(128);
    AppliqueReglesPhrase(r, false, &anaphores, nullptr);
    EXPECT_EQ(Appels(46), 0);
    InstallePassesPhrase(&avant);
    VideAntecedents(anaphores.get());
}

// Eight workers dispatch on trees of their own at once: the groups are
// constant and the flag table is only read.
TEST_F(ReglesParFonction, WorkersDispatchAtOnce)
{
    std::vector<SArbre*> racines;
    for (int i = 0; i < 8; ++i) racines.push_back(Racine({3, 270, 46, 57, 235}));
    std::array<int, 8> appels{};
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([&, i] {
            std::vector<Appel> local;
            tJournal = &local;
            for (int k = 0; k < 200; ++k) {
                std::array<uint8_t, kNbFonctionsPresentes> presentes{};
                MarqueFonctionsPresentes(racines[i], presentes.data());
                AppliqueReglesDeFonctions1(racines[i], presentes.data(), true);
                AppliqueReglesDeFonctions2(racines[i], presentes.data(), true);
                Groupe1Espion(racines[i], presentes.data(), true);
                Groupe2Espion(racines[i], presentes.data(), true);
            }
            appels[i] = static_cast<int>(local.size());
            tJournal = nullptr;
        });
    for (std::thread& t : fils) t.join();
    // Group 1: 3, 57, 270, 235, 46; group 2: 46, 57, 235.
    for (int n : appels) EXPECT_EQ(n, 200 * 8);
}

// The level gate reads the settings of the sentence, the copy its analyser
// took when the sentence started, never the store: eight workers check
// sentences while the main thread flips the skill setting, and every answer
// of a sentence is that of its copy (run under ThreadSanitizer by
// scripts/test --tsan).
TEST(ReglesParFonctionReglages, EightWorkersReadTheCopyOfTheirSentence)
{
    InstallePredicats();
    PrefsEnMemoire prefs;
    _Reglages habile = prefs.mesReglages;
    habile.auteur.nonFrancophone = 0;
    habile.auteur.habilete = 0;
    _Reglages ordinaire = habile;
    ordinaire.auteur.habilete = 1;
    prefs.MetsReglages(habile);
    constexpr int kTravailleurs = 8;
    std::vector<std::unique_ptr<Analyseur>> analyseurs;
    for (int i = 0; i < kTravailleurs; ++i) {
        analyseurs.push_back(std::make_unique<Analyseur>());
        analyseurs.back()->Initialise();
        ASSERT_NE(analyseurs.back()->DonneAnalex(), nullptr);
        analyseurs.back()->DonneAnalex()->MetsSourceReglages(&prefs);
    }
    std::atomic<bool> fini{false};
    std::atomic<int> ecarts{0}, phrases{0}, ouvertes{0}, fermees{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < kTravailleurs; ++i) {
        fils.emplace_back([&, a = analyseurs[static_cast<std::size_t>(i)].get()] {
            Analyseur::Courant courant(a);
            Analex* analex = a->DonneAnalex();
            while (!fini.load()) {
                analex->MetsSourceReglages(&prefs);
                const bool attendu = analex->DonneReglages()->auteur.habilete == 0;
                for (int n = 0; n < 50; ++n) {
                    if (NiveauRegleAdmis(1, 0) != attendu) ++ecarts;
                    if (!NiveauRegleAdmis(0, 0) || NiveauRegleAdmis(2, 0)) ++ecarts;
                }
                ++(attendu ? ouvertes : fermees);
                ++phrases;
            }
        });
    }
    for (int n = 0; n < 2000000 && (n < 400 || phrases.load() < 400 || ouvertes.load() == 0 || fermees.load() == 0);
         ++n) {
        if (n % 2 == 0)
            prefs.MetsReglages(ordinaire);
        else
            prefs.ChangeReglages(habile, false);
    }
    fini = true;
    for (std::thread& f : fils) f.join();
    for (auto& a : analyseurs) a->DonneAnalex()->MetsSourceReglages(nullptr);
    EXPECT_EQ(ecarts.load(), 0);
    EXPECT_GE(phrases.load(), 400);
    EXPECT_GT(ouvertes.load(), 0);
    EXPECT_GT(fermees.load(), 0);
}

}  // namespace
