// What the analyser's node questions read of the sentence and of the fixed
// words: the other readings over a word and around a node, the fixed word of
// an implicit subject, and the analyser's own implicit subject on a verb at
// the sentence start (a program of its own: the process keeps one table of
// fixed words, which these tests make).

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/NoeudsAnalyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// The fixed words of these tests: those of the sentence fixture, the
// pronouns of the implicit subjects, and (`complete` false) none at all.
void ConstruisTable(bool complete)
{
    TableMotsEternels::Construis([complete](TableMotsEternels& table) {
        if (!complete) return;
        table.Mets(3, essai_mots::Prototype(table, "le", 53, 30));
        table.Mets(27, essai_mots::Prototype(table, "objet", 71, 27));
        table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251));
        table.Mets(79, essai_mots::PrototypeAvecMorpho(table, "tu", 108, 9079, 3, 1));
        table.Mets(200, essai_mots::PrototypeAvecMorpho(table, "il", 108, 9200, 3, 1));
        table.Mets(202, essai_mots::PrototypeAvecMorpho(table, "je", 108, 9202, 3, 1));
    });
}

class SansRapports : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// A lexeme whose frequency class the test gives.
class LexieClassee : public LexieEssaiMot {
public:
    LexieClassee(Tas* tas, uint16_t categorie, std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits))
    {}
    int32_t DonneClasse() const override { return classe; }
    int32_t classe = 0;
};

class RecategorisationsLectures : public FrontieresEssai {
protected:
    void SetUp() override
    {
        ConstruisTable(true);
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        FrontieresEssai::SetUp();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
        candidat.nbJetons = 5;
    }
    void TearDown() override
    {
        analyseur.TerminePhrase();
        InstalleServicesArbreParse(nullptr);
        FrontieresEssai::TearDown();
        InstalleTablesCooc(nullptr);
    }
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // A one-token reading of the category, frequency class, weight and
    // traits given, filed in the lists.
    MotMasquesLu* Classee(uint16_t categorie, int debut, int32_t classe, uint8_t poids = 128,
                          std::vector<TraitLexie> traits = {})
    {
        lexiesClassees.emplace_back(&tas, categorie, std::move(traits));
        LexieClassee& l = lexiesClassees.back();
        l.classe = classe;
        l.MetsAnalex(&analex);
        auto* m = new (&tas) MotMasquesLu();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &l);
        m->MetsPoids(poids);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    // A verb at token 1 (third person singular indicative, of frequency
    // class `classe`), its dependant of function 135 at token 0, awaiting
    // its subject.
    SArbre* VerbeInitial(int32_t classe = 0, std::vector<TraitLexie> traits = {})
    {
        MotMasquesLu* verbe = Classee(151, 1, classe, 128, std::move(traits));
        verbe->personnes = 4;
        verbe->nombre = 1;
        verbe->modes = 1;
        SArbre* n = Lie(N(verbe), N(Lu(184, 0, 1, ",")), 135);
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 1, 0, 0, nullptr));
        return n;
    }
    // The nodes of the category that the chart holds at the token.
    std::vector<SArbre*> DansLeTableau(int32_t debut, uint16_t categorie)
    {
        std::vector<SArbre*> trouves;
        for (Liste* l : {analyseur.DonneDebuts(debut), analyseur.DonneAnalysesCompletes()})
            if (l != nullptr)
                for (Cellule* e = l->Debut; e != nullptr; e = e->suivant)
                    if (auto* n = static_cast<SArbre*>(e->donnee);
                        n->DonneCategorie() == categorie && n->DonneDebut() == debut)
                        trouves.push_back(n);
        return trouves;
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    SansRapports controleur;
    std::deque<LexieClassee> lexiesClassees;
};

// A head word of trait 1289 gets fixed word 79 as its implicit subject: a
// fresh copy over the node's span, fixed there, of indicator 0x40000, hung
// first under function 270 with entry flag 0x100 only; the node's span and
// the chart are unchanged.
TEST_F(RecategorisationsLectures, ImplicitSubjectOfTrait1289)
{
    DonneCandidatCourant()->octetMarqueEntree = 0;
    MotMasquesLu* verbe = LuMasques(151, 2, "viens", 0, {T(1289)});
    verbe->modes = 8;
    SArbre* n = Lie(N(verbe), N(Lu(45, 3, 4, "vite")), 52);
    const int32_t debut = n->DonneDebut(), fin = n->DonneFin();
    ASSERT_EQ(n->DonneNbFils(), 1);
    AjouteRecategorisations(n, &tas);
    ASSERT_EQ(n->DonneNbFils(), 2);
    const typFils& e = n->DonneEntrees()[0];
    EXPECT_EQ(e.maFonction, 270);
    EXPECT_EQ(e.mesDrapeaux, typFils::kSansEtendue);
    Mot* sujet = e.monFils->DonneNoyau();
    ASSERT_NE(sujet, nullptr);
    EXPECT_NE(sujet, TableMotsEternels::Donne()->DonnePrototype(79));
    EXPECT_STREQ(sujet->DonneForme(), "tu");
    EXPECT_EQ(sujet->DonneDebut(), debut);
    EXPECT_EQ(sujet->DonneFin(), fin);
    EXPECT_TRUE(sujet->AIndicateurs(0x40000));
    EXPECT_TRUE(sujet->EstFige());
    EXPECT_EQ(sujet->DonneGenreOctet(), sujet->DonneGenre());
    EXPECT_EQ(sujet->DonneNombreOctet(), 1);
    EXPECT_EQ(n->DonneDebut(), debut);
    EXPECT_EQ(n->DonneFin(), fin);
    for (int32_t t = 0; t < 5; ++t) EXPECT_TRUE(DansLeTableau(t, 151).empty()) << t;

    // Of node category 128 such a word is not given one.
    MotMasquesLu* autre = LuMasques(151, 4, "va", 0, {T(1289)});
    SArbre* m = N(autre);
    m->MetsCategorie(128);
    AjouteRecategorisations(m, &tas);
    EXPECT_EQ(m->DonneNbFils(), 0);

    // Without fixed word 79 (nor 251 in its place): no child.
    TableMotsEternels::Libere();
    ConstruisTable(false);
    SArbre* sans = N(LuMasques(151, 2, "viens", 0, {T(1289)}));
    AjouteRecategorisations(sans, &tas);
    EXPECT_EQ(sans->DonneNbFils(), 0);
    TableMotsEternels::Libere();
    ConstruisTable(true);
}

// The other readings over the word and the commas around the node: a word of
// form flag 5 with another distinct reading leaves the node at its weight;
// a noun of semantic trait 1711 with a reading of category 167 over it gets
// no copy; a noun of trait 1206 between commas gets a copy of category 512.
TEST_F(RecategorisationsLectures, OtherReadingsAndCommas)
{
    MotMasquesLu* drapeau = LuMasques(45, 1, "tout");
    drapeau->MetsDrapeauAnalyse5(true);
    LuMasques(35, 1, "tout");
    SArbre* n = N(drapeau);
    AjouteRecategorisations(n, &tas);
    EXPECT_EQ(DansLeTableau(1, 261).size(), 1u);
    EXPECT_EQ(n->DonnePoids(), 128);

    MotMasquesLu* nom = LuMasques(45, 2, "or", 0, {}, {S(0, 1711)});
    SArbre* m = N(nom);
    AjouteRecategorisations(m, &tas);
    EXPECT_EQ(DansLeTableau(2, 511).size(), 1u);
    MotMasquesLu* lie = LuMasques(45, 3, "or", 0, {}, {S(0, 1711)});
    Lu(167, 3, 4, "or");
    AjouteRecategorisations(N(lie), &tas);
    EXPECT_TRUE(DansLeTableau(3, 511).empty());

    Lu(184, 0, 1, ",");
    MotMasquesLu* entre = LuMasques(45, 1, "madame", 0, {T(1127), T(1206)});
    Lu(184, 2, 3, ",");
    AjouteRecategorisations(N(entre), &tas);
    EXPECT_EQ(DansLeTableau(1, 512).size(), 1u);
}

// The verb at the sentence start against the other readings over its head
// word (of weight 128 and a nominal, adverbial or participle category, by
// their frequency classes; a class the lexicon does not give never counts)
// and the reading after it.
TEST_F(RecategorisationsLectures, InitialVerbCandidateAmongTheReadings)
{
    const struct {
        const char* quoi;
        int32_t classeVerbe;
        uint16_t categorie;  // of the other reading over the verb, 0 none
        int32_t classe;
        uint8_t poids;
        bool attendu;
    } cas[] = {
        {"no other reading", 55, 0, 0, 128, true},
        {"a noun of class 60", 0, 45, 60, 128, false},
        {"a noun of class 59, the verb's unknown", 0, 45, 59, 128, true},
        {"a noun of class 50 against 55", 55, 45, 50, 128, false},
        {"a noun of class 45 against 55", 55, 45, 45, 128, false},
        {"a noun of class 44 against 55", 55, 45, 44, 128, true},
        {"a noun of unknown class against 55", 55, 45, 0, 128, true},
        {"an adjective of class 70", 55, 51, 70, 128, false},
        {"an adverb of class 70", 55, 35, 70, 128, false},
        {"a participle of class 70", 55, 208, 70, 128, false},
        {"a noun of class 70 of weight 127", 55, 45, 70, 127, true},
        {"a verb of class 70", 55, 151, 70, 128, true},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        SArbre* n = VerbeInitial(c.classeVerbe);
        if (c.categorie != 0) Classee(c.categorie, 1, c.classe, c.poids);
        EXPECT_EQ(EstVerbeInitialCandidat(n), c.attendu) << c.quoi;
    }
    // A lexeme the analyser made for a missing word counts as class 30.
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    SArbre* n = VerbeInitial(35);
    Classee(45, 1, 0);
    lexiesClassees.back().drapeau = true;
    EXPECT_FALSE(EstVerbeInitialCandidat(n));

    const struct {
        const char* quoi;
        uint16_t categorie;
        uint16_t lexie;
        bool marque4;
        bool attendu;
    } suivants[] = {
        {"a noun after", 45, 0, false, true},
        {"a pronoun of category 113 after", 113, 0, false, false},
        {"category 122 after", 122, 0, false, false},
        {"known lexeme 233 after", 45, 233, false, false},
        {"known lexeme 340 after", 45, 340, false, false},
        {"a word of mark 4 after", 45, 0, true, false},
    };
    for (const auto& c : suivants) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        SArbre* v = VerbeInitial();
        MotMasquesLu* apres = LuMasques(c.categorie, 2, "x", c.lexie);
        apres->MetsEtatBit4(c.marque4);
        EXPECT_EQ(EstVerbeInitialCandidat(v), c.attendu) << c.quoi;
    }
}

// Through the analyser, the library installed: a verb at the sentence start
// that passes gets the analyser's implicit subject once, on a copy; a node
// already given its implicit subject by trait 1289 gets no second one.
TEST_F(RecategorisationsLectures, TheAnalyserGivesOneImplicitSubject)
{
    ASSERT_TRUE(analyseur.Initialise());
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
    InstallePredicats();
    const auto Sujets = [&](SArbre* noeud) {
        int n = 0;
        for (SArbre* x : DansLeTableau(0, noeud->DonneCategorie()))
            for (int i = 0; i < x->DonneNbFils(); ++i) n += x->DonneEntrees()[i].maFonction == 270 ? 1 : 0;
        return n;
    };
    SArbre* n = VerbeInitial();
    ASSERT_TRUE(DemandeSujetImplicite(n));
    analyseur.InsereNoeud(n, nullptr, false, 0, nullptr, nullptr);
    EXPECT_EQ(Sujets(n), 1);
    EXPECT_EQ(n->DonneNbFils(), 1);
    analyseur.TerminePhrase();

    ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 5));
    SArbre* m = VerbeInitial(0, {T(1289)});
    AjouteRecategorisations(m, &tas);
    ASSERT_EQ(m->DonneNbFils(), 2);
    analyseur.InsereNoeud(m, nullptr, false, 0, nullptr, nullptr);
    EXPECT_EQ(Sujets(m), 1);
}

}  // namespace
