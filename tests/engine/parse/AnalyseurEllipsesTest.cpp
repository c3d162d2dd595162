// The completion of gapped coordinations, on the analyser's own small rule
// table and the sentence "le chat mange la souris et le chien un os", whose
// second conjunct lacks its verb. The linguistic tests are fixtures: a node
// may stand for a child of the same category that took its determiner.

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "settings/Prefs.h"

namespace {

constexpr uint64_t kCopie = uint64_t{1} << 37;

class ControleurEllipses : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre* racine, int32_t partielle, Liste*, uint8_t) override
    {
        if (partielle == 0) completes.push_back(racine);
    }
    std::vector<SArbre*> completes;
};

std::atomic<int> gParallelismes{0};
std::atomic<uint32_t> gHorloge{0};
std::atomic<uint32_t> gCpu{0};
std::atomic<bool> gEpuiseAuParallelisme{false};

uint32_t Horloge()
{
    return gHorloge.load();
}
uint32_t Cpu()
{
    return gCpu.load();
}

bool MemeCategorieAvecDeterminant(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() && candidat->ADeterminant();
}
bool Accepte(const SArbre*, const Coordonnant*, void*)
{
    return true;
}
bool CompteParallelisme(const SArbre*, const SArbre*, int)
{
    ++gParallelismes;
    if (gEpuiseAuParallelisme) {
        gHorloge += 100000;
        gCpu += 100000;
    }
    return true;
}

class Ellipses : public ::testing::Test {
protected:
    Ellipses()
    {
        Analyseur::InitialiseTables();
        gTempsMaxParPhrase.store(120);
        gParallelismes = 0;
        gEpuiseAuParallelisme = false;
        gHorloge = 1000;
        gCpu = 1000;
        tests.peutRemplacerFils = MemeCategorieAvecDeterminant;
        tests.pondereParallelisme = CompteParallelisme;
        InstalleTestsEllipse(&tests);
    }
    ~Ellipses() override
    {
        analyseur.TerminePhrase();
        InstalleTestsEllipse(nullptr);
        gTempsMaxParPhrase.store(120);
    }

    // With `morpho`, the readings carry person and number (verbs and
    // nominal words).
    SArbre* Feuille(uint16_t categorie, int debut, bool morpho = false)
    {
        Tas* tas = analyseur.DonneTas();
        Mot* m = !morpho            ? new (tas) Mot()
                 : categorie == 151 ? static_cast<Mot*>(new (tas) Mot_Verbe())
                                    : static_cast<Mot*>(new (tas) Mot_AvecMorpho());
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->MetsPoids(128);
        return analyseur.AjouteFeuille(m);
    }
    // "le chat mange la souris et le chien un os"
    void Phrase(bool morpho = false) { Feuilles({53, 45, 151, 53, 45, 155, 53, 45, 53, 45}, morpho); }
    // A sentence of one-token words of these categories, in a fresh chart.
    void Feuilles(const std::vector<uint16_t>& categories, bool morpho = false)
    {
        analyseur.TerminePhrase();
        const int n = static_cast<int>(categories.size());
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), n));
        for (int i = 0; i < n; ++i) ASSERT_NE(Feuille(categories[static_cast<std::size_t>(i)], i, morpho), nullptr);
    }
    // A random sentence of a subject, a verb and further verbs, groups and
    // clauses after «et» or a comma; which of its later verbs await a
    // relation the first one filled.
    struct PhraseTiree {
        std::vector<uint16_t> categories;
        bool morpho = false;
        std::vector<bool> attend;
        int Taille() const { return static_cast<int>(categories.size()); }
    };
    static PhraseTiree TirePhrase(uint32_t& graine)
    {
        static const std::vector<std::vector<uint16_t>> conjoints = {
            {151}, {151, 53, 45}, {53, 45, 151}, {53, 45}, {45}};
        auto hasard = [&graine](uint32_t n) {
            graine = graine * 1103515245u + 12345u;
            return (graine >> 16) % n;
        };
        PhraseTiree t;
        t.categories = {53, 45, 151};
        if (hasard(3) == 0) t.categories.insert(t.categories.end(), {53, 45});
        for (uint32_t j = 1 + hasard(4); j > 0; --j) {
            t.categories.push_back(hasard(3) == 0 ? 184 : 155);
            const std::vector<uint16_t>& c = conjoints[hasard(static_cast<uint32_t>(conjoints.size()))];
            t.categories.insert(t.categories.end(), c.begin(), c.end());
        }
        t.morpho = hasard(2) == 1;
        t.attend.resize(t.categories.size());
        for (std::size_t i = 0; i < t.categories.size(); ++i) t.attend[i] = hasard(4) != 0;
        return t;
    }
    // The sentence in a fresh chart, its first verb's relation filled and
    // the later verbs that await it flagged so.
    void FeuillesAvecCoocs(const PhraseTiree& t)
    {
        Feuilles(t.categories, t.morpho);
        Tas* tas = analyseur.DonneTas();
        SCoocs* vide = new (tas) SCoocs(nullptr, tas);
        bool premier = true;
        for (int i = 0; i < t.Taille(); ++i) {
            if (t.categories[static_cast<std::size_t>(i)] != 151) continue;
            SArbre* verbe = static_cast<SArbre*>(analyseur.DonneDebuts(i)->Debut->donnee);
            if (premier)
                verbe->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 0, 1, 0, nullptr));
            else if (t.attend[static_cast<std::size_t>(i)])
                verbe->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 1, 0, 0, nullptr));
            premier = false;
        }
    }
    // The completed clauses: nodes starting at `debut` ("le chien" by
    // default) headed by a zero-width copy of the verb; the one ending at
    // `fin`.
    std::vector<SArbre*> Completees(int debut = 6)
    {
        std::vector<SArbre*> r;
        if (Liste* l = analyseur.DonneDebuts(debut))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                const Mot* v = n->DonneNoyau();
                if (v != nullptr && v->DonneDebut() == v->DonneFin() && v->DonneCategorie() == 151) r.push_back(n);
            }
        return r;
    }
    SArbre* Completee(int debut, int fin)
    {
        for (SArbre* n : Completees(debut))
            if (n->DonneFin() == fin) return n;
        return nullptr;
    }
    // A node of the chart over [debut, fin) (a coordination with `coordination`).
    SArbre* Noeud(int debut, int fin, bool coordination = false)
    {
        if (Liste* l = analyseur.DonneDebuts(debut))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                if (n->DonneFin() == fin && (!coordination || dynamic_cast<Coordonnant*>(n) != nullptr)) return n;
            }
        return nullptr;
    }
    // "<subject> <verb> <coordinator>": the clause, then its coordination
    // (null when either is not built).
    Coordonnant* ClauseCoordonnee(SArbre* sujet, SArbre* verbe, SArbre* coordonnant)
    {
        analyseur.EssaiePaire(sujet, verbe);
        SArbre* clause = Noeud(sujet->DonneDebut(), verbe->DonneFin());
        if (clause == nullptr) return nullptr;
        analyseur.EssaiePaire(clause, coordonnant);
        return static_cast<Coordonnant*>(Noeud(sujet->DonneDebut(), coordonnant->DonneFin(), true));
    }
    // "le chat mange et boit" in a prepared sentence, the cooccurrences of
    // its verbs calling for the completion: the subject group, the
    // coordination of the first clause (null when either is not built) and
    // the second verb.
    struct PhraseCoordonnee {
        SArbre* groupe = nullptr;
        Coordonnant* coordination = nullptr;
        SArbre* boit = nullptr;
    };
    PhraseCoordonnee ChatMangeEtBoit()
    {
        PhraseCoordonnee p;
        SArbre* le = Feuille(53, 0);
        SArbre* chat = Feuille(45, 1);
        SArbre* mange = Feuille(151, 2);
        SArbre* et = Feuille(155, 3);
        p.boit = Feuille(151, 4);
        CoocsDesVerbes(mange, p.boit);
        analyseur.EssaiePaire(le, chat);
        p.groupe = Noeud(0, 2);
        if (p.groupe != nullptr) p.coordination = ClauseCoordonnee(p.groupe, mange, et);
        return p;
    }
    // Two verbs whose cooccurrences call for the pair step's completion:
    // the first one's relation 0 is filled, the second one awaits it.
    void CoocsDesVerbes(SArbre* premier, SArbre* second)
    {
        Tas* tas = analyseur.DonneTas();
        SCoocs* vide = new (tas) SCoocs(nullptr, tas);
        premier->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 0, 1, 0, nullptr));
        second->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 1, 0, 0, nullptr));
    }

    Analyseur analyseur;
    ControleurEllipses controleur;
    TestsEllipse tests;
};

TEST_F(Ellipses, VerbeCopieALaLacune)
{
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    // One completed clause "le chien [mange] un os", over tokens 6 to 10,
    // with a zero-width copy of the verb after "le chien".
    SArbre* clause = Completee(6, 10);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->DonneDebut(), 6);
    const Mot* verbe = clause->DonneNoyau();
    EXPECT_EQ(verbe->DonneDebut(), 8);
    EXPECT_EQ(verbe->DonneFin(), 8);
    // The copy's leaf is an added word marked as a copy.
    bool marquee = false;
    for (Cellule* c = analyseur.DonneMotsAjoutes()->Debut; c != nullptr; c = c->suivant) {
        auto* feuille = static_cast<SArbre*>(c->donnee);
        marquee = marquee || (feuille->DonneNoyau() == verbe && (feuille->DonneMarques() & kCopie) != 0);
    }
    EXPECT_TRUE(marquee);
    // Only the coordination of the pass may take it as its conjunct.
    ASSERT_NE(clause->DonnePartenairesPermis(), nullptr);
    ASSERT_EQ(clause->DonnePartenairesPermis()->Grandeur, 1);
    auto* coordination = static_cast<Coordonnant*>(clause->DonnePartenairesPermis()->DonnePremier());
    EXPECT_EQ(coordination->DonneDebut(), 0);
    EXPECT_EQ(coordination->DonneFin(), 6);
    // The whole sentence was analysed as the coordination of two clauses.
    ASSERT_FALSE(controleur.completes.empty());
    auto* racine = dynamic_cast<Coordonnant*>(controleur.completes.front());
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(racine->DonneNbCoordonnes(), 2);
    // The next passes reuse only nodes already seen: nothing is built again.
    EXPECT_EQ(gParallelismes.load(), 2);
}

TEST_F(Ellipses, ConjointCompleteRefuseParUneAutreCoordination)
{
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    SArbre* clause = Completee(6, 10);
    ASSERT_NE(clause, nullptr);
    auto* propre = static_cast<Coordonnant*>(clause->DonnePartenairesPermis()->DonnePremier());
    const RegleBinaire* conjoint = &DonneReglesBinairesEssai()[kRegleEssai2568];
    EXPECT_EQ(analyseur.VerifieRegle(conjoint, propre, clause, nullptr), 1);
    // Another coordination of the same span and kind.
    Coordonnant* autre = dynamic_cast<Coordonnant*>(propre->Duplique(analyseur.DonneTas()));
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(analyseur.VerifieRegle(conjoint, autre, clause, nullptr), 0);
}

TEST_F(Ellipses, SansTestsLinguistiquesRienNEstComplete)
{
    InstalleTestsEllipse(nullptr);
    Phrase();
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_TRUE(Completees().empty());
    EXPECT_EQ(gParallelismes.load(), 0);
}

TEST_F(Ellipses, TempsEcouleDansLAlignement)
{
    analyseur.MetsSourcesTemps(Horloge, Cpu);
    Phrase();
    gEpuiseAuParallelisme = true;
    // The budget runs out while a completed clause is built: the pass stops
    // with 2, its partial results dropped and the ellipsis mode ended.
    EXPECT_EQ(analyseur.Analyse(), kAnalyseTempsEcoule);
    EXPECT_FALSE(analyseur.EstEnModeEllipse());
    EXPECT_TRUE(Completees().empty());
}

// "le chat dort et le chien": a first conjunct without right children is
// completed after an aligned subject alone ("le chien [dort]").
TEST_F(Ellipses, PropositionSansFilsDroitCompleteApresLeSujet)
{
    Feuilles({53, 45, 151, 155, 53, 45});
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    SArbre* clause = Completee(4, 6);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->DonneNoyau()->DonneDebut(), 6);
    ASSERT_NE(clause->DonneFilsGaucheDeFonction(270), nullptr);
    EXPECT_EQ(clause->DonneFilsGaucheDeFonction(270)->DonneDebut(), 4);
}

// "le chat mange et boit": when the second verb joins the coordination, the
// pair step gives it the first conjunct's subject, in a node that only this
// coordination may take as its conjunct.
TEST_F(Ellipses, SujetPartageParLaCompletionDeLaPaire)
{
    tests.verifieSujetEllipse = Accepte;
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
    const PhraseCoordonnee p = ChatMangeEtBoit();
    SArbre* groupe = p.groupe;
    SArbre* boit = p.boit;
    Coordonnant* coordination = p.coordination;
    ASSERT_NE(groupe, nullptr);
    ASSERT_NE(coordination, nullptr);
    ASSERT_TRUE(coordination->ADrapeauCoocs(1));
    analyseur.EssaiePaire(coordination, boit);
    SArbre* complete = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(4)->Debut; c != nullptr; c = c->suivant) {
        auto* n = static_cast<SArbre*>(c->donnee);
        if (n != boit && n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == groupe)
            complete = n;
    }
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->DonneDebut(), 4);
    ASSERT_NE(complete->DonnePartenairesPermis(), nullptr);
    EXPECT_TRUE(complete->DonnePartenairesPermis()->Contient(coordination));
    EXPECT_FALSE(analyseur.EstEnModeEllipse());
}

// The chart of a sentence of `n` tokens: each start list's cells in order,
// each node with its number, span, category, weight, marks, the numbers of
// its children with their functions and of the coordinations on its list.
std::string Carte(Analyseur& analyseur, int n)
{
    std::ostringstream o;
    for (int t = 0; t <= n; ++t) {
        Liste* l = analyseur.DonneDebuts(t);
        if (l == nullptr) continue;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            o << x->DonneNumero() << ' ' << x->DonneDebut() << '-' << x->DonneFin() << " c" << x->DonneCategorie()
              << " p" << int{x->DonnePoids()} << " m" << x->DonneMarques() << " [";
            for (int i = 0; i < x->DonneNbFils(); ++i)
                o << x->DonneEntrees()[i].maFonction << ':' << x->DonneEntrees()[i].monFils->DonneNumero() << ' ';
            o << ']';
            if (Liste* p = x->DonnePartenairesPermis()) {
                o << " {";
                for (Cellule* k = p->Debut; k != nullptr; k = k->suivant)
                    o << static_cast<SArbre*>(k->donnee)->DonneNumero() << ' ';
                o << '}';
            }
            o << '\n';
        }
    }
    return o.str();
}

// A completed clause equal to a node of the chart is filed again, numbered
// anew, with a further cell in its start list: the agenda tries that cell
// only with the coordinations of the clause's list. The chart must be the
// one built when the cell is tried with all its partners, node for node, in
// the same order and with the same numbers; here, sentences the agenda
// completes without filing a clause again, where nothing may move.
TEST_F(Ellipses, ConjointRerangeEssayeAvecSaCoordinationSeulement)
{
    struct Cas {
        std::vector<uint16_t> categories;
        bool morpho;
    };
    const std::vector<Cas> cas = {
        // "le chat mange la souris et le chien un os"
        {{53, 45, 151, 53, 45, 155, 53, 45, 53, 45}, false},
        {{53, 45, 151, 53, 45, 155, 53, 45, 53, 45}, true},
        // "le chat dort et le chien"
        {{53, 45, 151, 155, 53, 45}, false},
        // "le chat mange la souris et le chien un os et le rat un grain"
        {{53, 45, 151, 53, 45, 155, 53, 45, 53, 45, 155, 53, 45, 53, 45}, false},
        // "le chat mange la souris , le chien un os et le rat un grain"
        {{53, 45, 151, 53, 45, 184, 53, 45, 53, 45, 155, 53, 45, 53, 45}, true},
    };
    std::size_t rerangees = 0;
    for (std::size_t k = 0; k < cas.size(); ++k) {
        SCOPED_TRACE(k);
        const int n = static_cast<int>(cas[k].categories.size());
        std::string cartes[2];
        uint8_t resultats[2] = {};
        std::size_t completes[2] = {};
        for (int restreints = 0; restreints < 2; ++restreints) {
            analyseur.MetsEssaisRerangesRestreints(restreints == 1);
            controleur.completes.clear();
            Feuilles(cas[k].categories, cas[k].morpho);
            resultats[restreints] = analyseur.Analyse();
            cartes[restreints] = Carte(analyseur, n);
            completes[restreints] = controleur.completes.size();
            if (restreints == 1)
                rerangees += analyseur.DonneNbCellulesRerangees();
            else
                EXPECT_EQ(analyseur.DonneNbCellulesRerangees(), 0u);
        }
        EXPECT_EQ(resultats[0], resultats[1]);
        EXPECT_EQ(completes[0], completes[1]);
        EXPECT_EQ(cartes[0], cartes[1]);
    }
    // None of these fills a clause in again.
    EXPECT_EQ(rerangees, 0u);
}

// "le chat mange et boit": the pair of the coordination and the second verb
// tried twice completes the same clause twice, and the second time files the
// clause already there again. The agenda then runs the sentence: the chart
// is the one built when the further cell is tried with all its partners.
TEST_F(Ellipses, ConjointRerangeParUnePaireEssayeeDeuxFois)
{
    tests.verifieSujetEllipse = Accepte;
    std::string cartes[2];
    std::size_t completes[2] = {};
    std::size_t rerangees[2] = {};
    for (int restreints = 0; restreints < 2; ++restreints) {
        analyseur.TerminePhrase();
        analyseur.MetsEssaisRerangesRestreints(restreints == 1);
        controleur.completes.clear();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
        const PhraseCoordonnee p = ChatMangeEtBoit();
        SArbre* groupe = p.groupe;
        SArbre* boit = p.boit;
        Coordonnant* coordination = p.coordination;
        ASSERT_NE(groupe, nullptr);
        ASSERT_NE(coordination, nullptr);
        analyseur.EssaiePaire(coordination, boit);
        analyseur.EssaiePaire(coordination, boit);
        // The clause has two cells in its start list.
        int cellules = 0;
        for (Cellule* c = analyseur.DonneDebuts(4)->Debut; c != nullptr; c = c->suivant) {
            auto* n = static_cast<SArbre*>(c->donnee);
            if (n != boit && n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == groupe)
                ++cellules;
        }
        EXPECT_EQ(cellules, 2);
        rerangees[restreints] = analyseur.DonneNbCellulesRerangees();
        EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
        cartes[restreints] = Carte(analyseur, 5);
        completes[restreints] = controleur.completes.size();
    }
    EXPECT_EQ(rerangees[0], 0u);
    EXPECT_EQ(rerangees[1], 1u);
    EXPECT_EQ(completes[0], completes[1]);
    EXPECT_EQ(cartes[0], cartes[1]);
    EXPECT_NE(cartes[1].find("{"), std::string::npos);
}

// "le chat mange et boit", the coordination and the completed clause that
// only it may take as its conjunct: the pair tried again with the same
// relation of their lists stops before the rule conditions, the completion
// alone having its turn. The chart, then the one the agenda finishes, is
// the one built when every trial is a full one.
TEST_F(Ellipses, PaireRepeteeAvecLaMemeListeSansSesConditions)
{
    tests.verifieSujetEllipse = Accepte;
    std::string cartes[2];
    std::string finales[2];
    std::size_t completes[2] = {};
    uint64_t repetees[2] = {};
    for (int restreints = 0; restreints < 2; ++restreints) {
        analyseur.TerminePhrase();
        analyseur.MetsEssaisRerangesRestreints(restreints == 1);
        controleur.completes.clear();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
        const PhraseCoordonnee p = ChatMangeEtBoit();
        SArbre* groupe = p.groupe;
        SArbre* boit = p.boit;
        Coordonnant* coordination = p.coordination;
        ASSERT_NE(groupe, nullptr);
        ASSERT_NE(coordination, nullptr);
        analyseur.EssaiePaire(coordination, boit);
        SArbre* complete = nullptr;
        for (Cellule* c = analyseur.DonneDebuts(4)->Debut; c != nullptr; c = c->suivant) {
            auto* n = static_cast<SArbre*>(c->donnee);
            if (n != boit && n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == groupe)
                complete = n;
        }
        ASSERT_NE(complete, nullptr);
        ASSERT_TRUE(complete->DonnePartenairesPermis()->Contient(coordination));
        const uint64_t avant = analyseur.DonneNbPairesRepetees();
        // The first trial is a full one; the two after it repeat it.
        for (int i = 0; i < 3; ++i) analyseur.EssaiePaire(coordination, complete);
        repetees[restreints] = analyseur.DonneNbPairesRepetees() - avant;
        cartes[restreints] = Carte(analyseur, 5);
        EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
        finales[restreints] = Carte(analyseur, 5);
        completes[restreints] = controleur.completes.size();
    }
    EXPECT_EQ(repetees[0], 0u);
    EXPECT_GE(repetees[1], 2u);
    EXPECT_EQ(cartes[0], cartes[1]);
    EXPECT_EQ(finales[0], finales[1]);
    EXPECT_EQ(completes[0], completes[1]);
    EXPECT_NE(cartes[1].find("{"), std::string::npos);
}

// Random sentences of determiners, nouns, verbs, coordinators and commas
// (with and without person and number), analysed with the agenda's
// restricted trials (the clauses filed again, the pairs repeated with the
// same list relation) and with full trials: the same result, the same
// complete analyses and the same chart, node for node, the pairs of a node
// on a coordination list that does not hold the left one tried without
// their rules. (The small table files no clause again in these sentences:
// the pairs repeated are those of the test above and of the corpus.)
TEST_F(Ellipses, EssaisRestreintsCommeLesEssaisComplets)
{
    tests.verifieSujetEllipse = Accepte;
    // A clause, then conjuncts after «et» or a comma: gapped ones (a
    // subject and an object, a subject alone), clauses, verbs, groups;
    // every fourth sentence, words of any of the categories.
    const std::vector<std::vector<uint16_t>> conjoints = {{53, 45, 53, 45}, {53, 45}, {53, 45, 151, 53, 45}, {151},
                                                          {151, 53, 45},    {45}};
    const uint16_t categories[] = {53, 45, 151, 155, 184, 45, 151};
    uint32_t graine = 12345;
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    uint64_t sansRegle = 0;
    for (int k = 0; k < 120; ++k) {
        std::vector<uint16_t> phrase;
        if (k % 4 == 3) {
            const int n = 5 + static_cast<int>(hasard(9));
            for (int i = 0; i < n; ++i) phrase.push_back(categories[hasard(7)]);
        } else {
            phrase = {53, 45, 151, 53, 45};
            for (uint32_t j = 1 + hasard(3); j > 0; --j) {
                phrase.push_back(hasard(2) == 0 ? 155 : 184);
                const std::vector<uint16_t>& c = conjoints[hasard(static_cast<uint32_t>(conjoints.size()))];
                phrase.insert(phrase.end(), c.begin(), c.end());
            }
        }
        const int n = static_cast<int>(phrase.size());
        const bool morpho = hasard(2) == 1;
        SCOPED_TRACE(testing::Message() << k);
        std::string cartes[2];
        uint8_t resultats[2] = {};
        std::size_t completes[2] = {};
        for (int restreints = 0; restreints < 2; ++restreints) {
            analyseur.MetsEssaisRerangesRestreints(restreints == 1);
            controleur.completes.clear();
            Feuilles(phrase, morpho);
            const uint64_t avant = analyseur.DonneNbPairesSansRegle();
            resultats[restreints] = analyseur.Analyse();
            if (restreints == 0)
                EXPECT_EQ(analyseur.DonneNbPairesSansRegle(), avant);
            else
                sansRegle += analyseur.DonneNbPairesSansRegle() - avant;
            cartes[restreints] = Carte(analyseur, n);
            completes[restreints] = controleur.completes.size();
        }
        EXPECT_EQ(resultats[0], resultats[1]);
        EXPECT_EQ(completes[0], completes[1]);
        EXPECT_EQ(cartes[0], cartes[1]);
    }
    EXPECT_GT(sansRegle, 0u);
}

// Random sentences of a subject, a verb and further verbs, groups and
// clauses after «et» or a comma, the verbs' cooccurrences calling (or not)
// for the completion of gapped conjuncts, analysed with the trials of the
// completion that filed nothing kept and not run again under the same facts
// (EssaiePairesEllipse), and with every trial run: the same result, the same
// complete analyses and the same chart, node for node, numbers and
// coordination lists included. Some trials are left out (the coordinations
// of one first clause try the same subject with the same verb), none with
// every trial run.
TEST_F(Ellipses, EssaisVidesRetenusCommeTousLesEssais)
{
    tests.verifieSujetEllipse = Accepte;
    uint32_t graine = 4321;
    uint64_t evites = 0;
    for (int k = 0; k < 120; ++k) {
        const PhraseTiree phrase = TirePhrase(graine);
        const int n = phrase.Taille();
        SCOPED_TRACE(testing::Message() << k);
        std::string cartes[2];
        uint8_t resultats[2] = {};
        std::size_t completes[2] = {};
        for (int retenus = 0; retenus < 2; ++retenus) {
            analyseur.MetsEssaisEllipseRetenus(retenus == 1);
            controleur.completes.clear();
            FeuillesAvecCoocs(phrase);
            const uint64_t avant = analyseur.DonneNbEssaisEllipseEvites();
            resultats[retenus] = analyseur.Analyse();
            if (retenus == 0)
                EXPECT_EQ(analyseur.DonneNbEssaisEllipseEvites(), avant);
            else
                evites += analyseur.DonneNbEssaisEllipseEvites() - avant;
            cartes[retenus] = Carte(analyseur, n);
            completes[retenus] = controleur.completes.size();
        }
        EXPECT_EQ(resultats[0], resultats[1]);
        EXPECT_EQ(completes[0], completes[1]);
        EXPECT_EQ(cartes[0], cartes[1]);
    }
    EXPECT_GT(evites, 0u);
    analyseur.MetsEssaisEllipseRetenus(true);
}

// Random sentences of a subject, a verb and further verbs, groups and
// clauses after «et» or a comma, whose completions of gapped conjuncts file
// clauses again for their coordinations, analysed with the agenda's choice
// of a further cell's partners answered from the coordination lists read so
// far (ListeTientNoeud) and from a walk of each list to its end: the same
// result, the same complete analyses and the same chart, node for node,
// numbers and coordination lists included.
TEST_F(Ellipses, ListesDeCoordinationLuesCommeParcourues)
{
    tests.verifieSujetEllipse = Accepte;
    struct Retablies {
        ~Retablies() { Analyseur::MetsListesCoordinationLues(true); }
    } retablies;
    uint32_t graine = 2718;
    uint64_t lues = 0;
    std::size_t rerangees = 0;
    for (int k = 0; k < 120; ++k) {
        const PhraseTiree phrase = TirePhrase(graine);
        const int n = phrase.Taille();
        SCOPED_TRACE(testing::Message() << k);
        std::string cartes[2];
        uint8_t resultats[2] = {};
        std::size_t completes[2] = {};
        for (int listesLues = 0; listesLues < 2; ++listesLues) {
            Analyseur::MetsListesCoordinationLues(listesLues == 1);
            controleur.completes.clear();
            FeuillesAvecCoocs(phrase);
            const uint64_t avant = Analyseur::DonneNbListesCoordinationLues();
            resultats[listesLues] = analyseur.Analyse();
            if (listesLues == 0) {
                EXPECT_EQ(Analyseur::DonneNbListesCoordinationLues(), avant);
            } else {
                lues += Analyseur::DonneNbListesCoordinationLues() - avant;
                rerangees += analyseur.DonneNbCellulesRerangees();
            }
            cartes[listesLues] = Carte(analyseur, n);
            completes[listesLues] = controleur.completes.size();
        }
        EXPECT_EQ(resultats[0], resultats[1]);
        EXPECT_EQ(completes[0], completes[1]);
        EXPECT_EQ(cartes[0], cartes[1]);
    }
    // Clauses were filed again, and their cells' partners read from lists.
    EXPECT_GT(rerangees, 0u);
    EXPECT_GT(lues, 0u);
}

// The same pair, with and without the cooccurrence flag of the first verb
// (or the awaiting of the second): without either the coordination admits
// no dependant, and the pair step completes nothing.
TEST_F(Ellipses, SansDrapeauDeCooccurrenceRienNEstComplete)
{
    tests.verifieSujetEllipse = Accepte;
    struct Cas {
        bool premier;  // the first verb's relation is filled
        bool second;   // the second verb awaits it
        bool complete;
    };
    for (const Cas cas : {Cas{true, true, true}, Cas{false, true, false}, Cas{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << cas.premier << cas.second);
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
        SArbre* le = Feuille(53, 0);
        SArbre* chat = Feuille(45, 1);
        SArbre* mange = Feuille(151, 2);
        SArbre* et = Feuille(155, 3);
        SArbre* boit = Feuille(151, 4);
        Tas* tas = analyseur.DonneTas();
        SCoocs* vide = new (tas) SCoocs(nullptr, tas);
        if (cas.premier) mange->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 0, 1, 0, nullptr));
        if (cas.second) boit->MetsCoocs(new (tas) SCoocs(*vide, 0, 0, 1, 0, 0, nullptr));
        analyseur.EssaiePaire(le, chat);
        SArbre* groupe = Noeud(0, 2);
        ASSERT_NE(groupe, nullptr);
        Coordonnant* coordination = ClauseCoordonnee(groupe, mange, et);
        ASSERT_NE(coordination, nullptr);
        EXPECT_EQ(coordination->ADrapeauCoocs(1), cas.premier);
        analyseur.EssaiePaire(coordination, boit);
        int completes = 0;
        for (Cellule* c = analyseur.DonneDebuts(4)->Debut; c != nullptr; c = c->suivant) {
            auto* n = static_cast<SArbre*>(c->donnee);
            if (n != boit && n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == groupe)
                ++completes;
        }
        EXPECT_EQ(completes > 0, cas.complete);
        EXPECT_FALSE(analyseur.EstEnModeEllipse());
    }
}

// ---- The candidate across the rules of the completion ----

// What a rule condition saw of the candidate and of the head.
struct Vu {
    bool ellipse;
    uint8_t poids;
    uint64_t ajoutees;
    uint64_t blocage;
    uint64_t blocageEtat;
    uint64_t marquesTete;
    bool copie;  // the head is a zero-width verb
    uint16_t personnes;
    uint16_t nombre;
};
std::vector<Vu> gVus;

void Note(SArbre* tete)
{
    const Analyseur* a = DonneAnalyseurCourant();
    const CandidatArbre* c = DonneCandidatCourant();
    const Mot* m = tete->DonneNoyau();
    gVus.push_back({a != nullptr && a->EstEnModeEllipse(), c->facteurPoids, c->marquesAAjouter, c->blocageTransmission,
                    c->blocageTransmissionEtat, tete->DonneMarques(),
                    m->DonneCategorie() == 151 && m->DonneDebut() == m->DonneFin(), m->DonnePersonnes(),
                    m->DonneNombre()});
}
// Writes over the whole candidate, then refuses: the next rule of the same
// pair must not see it.
bool Brouille(SArbre*, const RegleBinaire*, SArbre*)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->facteurPoids = 7;
    c->marquesAAjouter = ~uint64_t{0};
    c->blocageTransmission = ~uint64_t{0};
    c->blocageTransmissionEtat = ~uint64_t{0};
    return false;
}
bool NoteEtDeterminant(SArbre* tete, const RegleBinaire*, SArbre* dependant)
{
    Note(tete);
    return dependant->ADeterminant();
}
bool NoteEtAccepte(SArbre* tete, const RegleBinaire*, SArbre*)
{
    Note(tete);
    return true;
}
// The parallelism test of the fixture, which also leaves a weight and marks
// in the candidate: the weight and the words of marks not to inherit are
// the completion's, the marks to add are not.
bool ParallelismeMarque(const SArbre*, const SArbre*, int)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->facteurPoids = 100;
    c->marquesAAjouter = 0x4000;
    c->blocageTransmission = 0x40000;
    c->blocageTransmissionEtat = 0x80000;
    return true;
}

// The analyser's rules, with conditions that note what they see: the
// subject rule is preceded, in its pair, by a rule that scrambles the
// candidate and refuses; a personal pronoun (108) may be a subject.
class EllipsesObservees : public Ellipses {
protected:
    EllipsesObservees()
    {
        const RegleBinaire* essai = DonneReglesBinairesEssai();
        for (std::size_t i = 0; i < kNbReglesEssai; ++i) {
            if (i == kRegleEssaiSujetVerbe) {
                RegleBinaire brouille = essai[i];
                brouille.fonction = 271;
                brouille.condition = Brouille;
                regles.push_back(brouille);
            }
            regles.push_back(essai[i]);
            if (i == kRegleEssaiSujetVerbe) regles.back().condition = NoteEtDeterminant;
        }
        regles.push_back({RegleBinaire::Categories(151, 108, 0), 270, 0, 0, 0, 0, NoteEtAccepte});
        // A comma coordinates.
        regles.push_back({RegleBinaire::Categories(1023, 184, 563), 3, 1, 0, 0, 0, nullptr});
        // Two words of categories 21 and 170 before a clause.
        regles.push_back({RegleBinaire::Categories(151, 21, 0), 24, 0, 0, 0, 0, NoteEtAccepte});
        regles.push_back({RegleBinaire::Categories(151, 170, 0), 25, 0, 0, 0, 0, NoteEtAccepte});
        regles.push_back({0, 0, 0, 0, 0, 0, nullptr});
        InstalleReglesBinaires(regles.data());
        ConstruisListesReglesParPaire();
        gVus.clear();
    }
    ~EllipsesObservees() override
    {
        InstalleReglesBinaires(nullptr);
        ConstruisListesReglesParPaire();
    }
    std::vector<RegleBinaire> regles;
};

TEST_F(EllipsesObservees, CandidatDeLaCompletionAvantChaqueRegle)
{
    tests.pondereParallelisme = ParallelismeMarque;
    InstalleTestsEllipse(&tests);
    Phrase(true);
    // "le chien" of the second conjunct: third person, plural; the verb of
    // the first conjunct is first or third person singular.
    Mot* chien = nullptr;
    for (Cellule* c = analyseur.DonneFeuilles()->Debut; c != nullptr; c = c->suivant)
        if (static_cast<SArbre*>(c->donnee)->DonneDebut() == 7) chien = static_cast<SArbre*>(c->donnee)->DonneNoyau();
    ASSERT_NE(chien, nullptr);
    chien->MetsPersonnesCourantes(4);
    chien->MetsNombreCourant(2);
    for (Cellule* c = analyseur.DonneFeuilles()->Debut; c != nullptr; c = c->suivant)
        if (Mot* m = static_cast<SArbre*>(c->donnee)->DonneNoyau(); m->DonneCategorie() == 151) {
            m->MetsPersonnesCourantes(1 | 4);
            m->MetsNombreCourant(1);
        }
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    int dansEllipse = 0;
    int dehors = 0;
    for (const Vu& v : gVus) {
        if (v.ellipse) {
            ++dansEllipse;
            EXPECT_EQ(v.poids, 100);
            EXPECT_EQ(v.ajoutees, 0u);
            EXPECT_EQ(v.blocage, 0x40000u);
            EXPECT_EQ(v.blocageEtat, 0x80000u);
        } else {
            ++dehors;
            EXPECT_EQ(v.poids, 128);
            EXPECT_EQ(v.blocage, 0u);
            EXPECT_EQ(v.blocageEtat, 0u);
        }
    }
    EXPECT_GT(dansEllipse, 0);
    EXPECT_GT(dehors, 0);
    // The copied verb had its new subject's person and number when the
    // subject rule was tried on it.
    int surLaCopie = 0;
    for (const Vu& v : gVus)
        if (v.ellipse && v.copie) {
            ++surLaCopie;
            EXPECT_EQ(v.personnes, 4);
            EXPECT_EQ(v.nombre, 2);
        }
    EXPECT_GT(surLaCopie, 0);
    EXPECT_FALSE(analyseur.EstEnModeEllipse());
}

bool MemeCategorieGroupeOuMot(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() &&
           (candidat->ADeterminant() || candidat->DonneCategorie() != 45);
}

// "A B le chat mange la souris et A B le chien un os", A of category 21 and
// B of 170 aligned before the subject: past the word of category 21, the
// leftmost aligned word is of category 170, and with an object aligned
// there is no completion; without B there is one.
TEST_F(EllipsesObservees, Categorie170EnTeteApresLaCategorie21)
{
    tests.peutRemplacerFils = MemeCategorieGroupeOuMot;
    InstalleTestsEllipse(&tests);
    Feuilles({21, 170, 53, 45, 151, 53, 45, 155, 21, 170, 53, 45, 53, 45});
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_TRUE(Completees(8).empty());
    Feuilles({21, 53, 45, 151, 53, 45, 155, 21, 53, 45, 53, 45});
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_FALSE(Completees(7).empty());
}

// "le chat mange la souris, le chien un os, la poule un ver": the comma
// coordination whose second conjunct was completed is completed again for
// the third.
TEST_F(EllipsesObservees, CoordinationDeVirgulesCompleteeUneSecondeFois)
{
    Feuilles({53, 45, 151, 53, 45, 184, 53, 45, 53, 45, 184, 53, 45, 53, 45});
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    ASSERT_NE(Completee(6, 10), nullptr);
    SArbre* troisieme = Completee(11, 15);
    ASSERT_NE(troisieme, nullptr);
    EXPECT_EQ(troisieme->DonneNoyau()->DonneDebut(), 13);
}

// "il mange et boit", "boit" carrying mark 3: when the pair step gives the
// second verb the first one's pronoun subject, the mark leaves the verb
// during the trials and is among the candidate's marks not to inherit; the
// verb has it again afterwards, the completed clause does not.
TEST_F(EllipsesObservees, Marque3DuResultatPourUnPronomPersonnel)
{
    tests.verifieSujetEllipse = Accepte;
    InstalleTestsEllipse(&tests);
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* il = Feuille(108, 0);
    SArbre* mange = Feuille(151, 1);
    SArbre* et = Feuille(155, 2);
    SArbre* boit = Feuille(151, 3);
    CoocsDesVerbes(mange, boit);
    boit->MetsMarques(boit->DonneMarques() | 0x8);
    Coordonnant* coordination = ClauseCoordonnee(il, mange, et);
    ASSERT_NE(coordination, nullptr);
    gVus.clear();
    analyseur.EssaiePaire(coordination, boit);
    ASSERT_EQ(gVus.size(), 1u);
    EXPECT_TRUE(gVus[0].ellipse);
    EXPECT_EQ(gVus[0].marquesTete & 0x8, 0u);
    EXPECT_EQ(gVus[0].blocage, 0x8u);
    EXPECT_EQ(boit->DonneMarques() & 0x8, 0x8u);
    SArbre* complete = nullptr;
    // The completed clause keeps the verb's span.
    for (Cellule* c = analyseur.DonneDebuts(3)->Debut; c != nullptr; c = c->suivant) {
        auto* n = static_cast<SArbre*>(c->donnee);
        if (n->DonneNoyau() == boit->DonneNoyau() && n->DonneFilsGaucheDeFonction(270) == il) complete = n;
    }
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->DonneMarques() & 0x8, 0u);
    ASSERT_NE(complete->DonnePartenairesPermis(), nullptr);
    EXPECT_TRUE(complete->DonnePartenairesPermis()->Contient(coordination));
    EXPECT_EQ(analyseur.DonneCandidat().blocageTransmission, 0u);
    // Without the mark, nothing moves.
    gVus.clear();
    boit->MetsMarques(boit->DonneMarques() & ~uint64_t{0x8});
    analyseur.EssaiePaire(coordination, boit);
    for (const Vu& v : gVus) EXPECT_EQ(v.blocage, 0u);
}

}  // namespace
