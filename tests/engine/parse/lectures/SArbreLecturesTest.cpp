// A node's questions about the other readings of the sentence, asked of a
// lexical analyser on a small lexicon of our own (a program of its own: the
// process builds its lexicon tables and fixed readings once, from the first
// analyser).
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

using essai_mots::Prototype;

std::string gDossier;

void InstalleLexique()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(3, Prototype(table, "le", 53, 30));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

bool MemeCategorie(Mot* candidat, Mot* reference, void*)
{
    return candidat->DonneCategorie() == reference->DonneCategorie();
}

bool DeCategorie(Mot* candidat, Mot*, void* categorie)
{
    return candidat->DonneCategorie() == *static_cast<uint16_t*>(categorie);
}

// A sentence of five tokens whose readings are filed in the analyser's lists.
class LecturesEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analex.Initialise());
        nom.MetsAnalex(&analex);
        verbe.MetsAnalex(&analex);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        InstalleCandidatCourant(&candidat);
    }
    void TearDown() override { InstalleCandidatCourant(nullptr); }

    Mot* Lecture(int debut, int fin, bool estVerbe = false)
    {
        Mot* m = NouveauMot(tas, estVerbe ? verbe : nom, "mot", 0, debut, fin);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    SArbre* Noeud(Mot* m) { return new (&tas) SArbre(m, &tas); }

    Analex analex;
    Tas tas{65536, 65536};
    LexieEssaiMot nom{&tas, 45};
    LexieEssaiMot verbe{&tas, 151};
    CandidatArbre candidat;
};

TEST_F(LecturesEssai, AutreLectureDeMemeEtendueAvecUneValeurOuUnAutreMot)
{
    Mot* chat = Lecture(2, 3);
    Lecture(2, 3, true);
    Lecture(2, 4);
    Mot* avant = Lecture(0, 1, true);
    SArbre* n = Noeud(chat);

    // With a value: a verb reading over the same span.
    uint16_t categorie = 151;
    EXPECT_TRUE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    // The only other noun reading ends further.
    categorie = 45;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    categorie = 68;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(nullptr, &categorie));

    // With another node's head word as the reference.
    EXPECT_TRUE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(Lecture(4, 5))));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, nullptr));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(nullptr, Noeud(avant)));

    // A reading that no analyser filed finds nothing.
    Mot* seul = new (&tas) Mot();
    seul->MetsCategorie(45);
    seul->MetsDebut(2);
    seul->MetsFin(3);
    categorie = 151;
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
}

TEST_F(LecturesEssai, JetonsAvecLecturesAvantLeNoeud)
{
    Mot* premier = Lecture(0, 1);
    Lecture(2, 3);
    Lecture(2, 4, true);
    Mot* quatrieme = Lecture(3, 4);
    Mot* dernier = Lecture(4, 5);
    EXPECT_EQ(Noeud(premier)->CompteJetonsAvant(), 0);
    // Token 1 has no reading.
    EXPECT_EQ(Noeud(quatrieme)->CompteJetonsAvant(), 2);
    EXPECT_EQ(Noeud(dernier)->CompteJetonsAvant(), 3);
    // The node's start counts, not its head word's.
    SArbre* groupe = new (&tas) SArbre(Noeud(dernier), Noeud(quatrieme), 110, 0, false, false, false, false, &tas);
    EXPECT_EQ(groupe->DonneDebut(), 3);
    EXPECT_EQ(groupe->CompteJetonsAvant(), 2);
    // Without an analyser: 0.
    Mot* seul = new (&tas) Mot();
    seul->MetsDebut(4);
    seul->MetsFin(5);
    EXPECT_EQ(Noeud(seul)->CompteJetonsAvant(), 0);
}

// A reading whose known lexeme the test gives.
class MotLexieEssai : public Mot {
public:
    bool EstLexie(uint16_t code) const override { return lexie != 0 ? code == lexie : Mot::EstLexie(code); }
    uint16_t lexie = 0;
};

// Segment boundaries on readings of the test's categories, written forms
// and traits, filed in the analyser's lists, with the predicate library's
// tests installed in the words' slots.
class FrontieresEssai : public LecturesEssai {
protected:
    void SetUp() override
    {
        LecturesEssai::SetUp();
        InstallePredicatsLexicauxGrammaire();
        candidat.nbJetons = 5;
    }
    void TearDown() override
    {
        InstallePredicatsLexicaux(nullptr);
        LecturesEssai::TearDown();
    }
    MotLexieEssai* Lu(uint16_t categorie, int debut, int fin, const char* forme, std::vector<TraitLexie> traits = {},
                      uint8_t niveau = 0, uint8_t poids = 128)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MotLexieEssai();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsNiveau(niveau);
        m->MetsPoids(poids);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    std::deque<LexieEssaiMot> lexies;
};

// A reading of kind 1 to 5 at weight 63 is never a boundary, unless it is
// known lexeme 254 or 221; known lexeme 300 counts from weight 64.
TEST_F(FrontieresEssai, LecturesDeSorte1A5)
{
    EXPECT_TRUE(MotEstFrontiereStricte(Lu(184, 1, 2, ",")));
    MotLexieEssai* faible = Lu(184, 2, 3, ",", {}, 3, 63);
    EXPECT_FALSE(MotEstFrontiereStricte(faible));
    EXPECT_FALSE(MotEstFrontiereLarge(faible));
    for (uint16_t lexie : {254, 221}) {
        MotLexieEssai* m = Lu(184, 3, 4, ",", {}, 3, 63);
        m->lexie = lexie;
        EXPECT_TRUE(MotEstFrontiereStricte(m)) << lexie;
    }
    MotLexieEssai* l300 = Lu(184, 3, 4, ",", {}, 5, 63);
    l300->lexie = 300;
    EXPECT_FALSE(MotEstFrontiereStricte(l300));
    l300->MetsPoids(64);
    EXPECT_TRUE(MotEstFrontiereStricte(l300));
}

// An adverb with trait 1053 fails the strict test; after a comma it passes
// the relaxed one, not without.
TEST_F(FrontieresEssai, AdverbeApresUneVirgule)
{
    Lu(45, 0, 1, "chat");
    Lu(184, 1, 2, ",");
    MotLexieEssai* apresVirgule = Lu(35, 2, 3, "ensuite", {T(1053)});
    MotLexieEssai* sansVirgule = Lu(35, 3, 4, "ensuite", {T(1053)});
    EXPECT_FALSE(MotEstFrontiereStricte(apresVirgule));
    EXPECT_TRUE(MotEstFrontiereLarge(apresVirgule));
    EXPECT_FALSE(MotEstFrontiereLarge(sansVirgule));
}

// A run of segment openers from the first token: an opening parenthesis, a
// number read as category 89 and a dash; a number of category 71 away from
// token 0 breaks it, and every word after.
TEST_F(FrontieresEssai, AmorceInitiale)
{
    Lu(179, 0, 1, "(");
    Lu(89, 1, 2, "12");
    MotLexieEssai* tiret = Lu(188, 2, 3, "-");
    EXPECT_TRUE(MotEstDansAmorceInitiale(tiret));
    EXPECT_TRUE(tiret->ACalculFait(4));
    // The word after the run starts a sentence.
    MotLexieEssai* apres = Lu(45, 3, 4, "chat");
    EXPECT_TRUE(apres->SuitDebutOuMarque());
    EXPECT_FALSE(MotEstDansAmorceInitiale(apres));
}

TEST_F(FrontieresEssai, AmorceRompueParUnNombre71)
{
    Lu(179, 0, 1, "(");
    Lu(71, 1, 2, "12");
    MotLexieEssai* tiret = Lu(188, 2, 3, "-");
    EXPECT_FALSE(MotEstDansAmorceInitiale(tiret));
    EXPECT_FALSE(MotEstDansAmorceInitiale(Lu(188, 3, 4, "-")));
    // A closing parenthesis is no opener and never a boundary.
    MotLexieEssai* fermante = Lu(179, 4, 5, ")");
    EXPECT_FALSE(MotEstAmorceDeSegment(fermante));
    EXPECT_FALSE(MotEstFrontiereLarge(fermante));
    EXPECT_TRUE(MotFermeSegment(fermante));
}

// A node followed by a closing quote that a point follows is at the end of
// the sentence; a closing quote followed by a word closes nothing.
TEST_F(FrontieresEssai, GuillemetFermantPuisPoint)
{
    MotLexieEssai* chat = Lu(45, 1, 2, "chat");
    MotLexieEssai* guillemet = Lu(176, 2, 3, "\xC8");
    Lu(180, 3, 4, ".");
    Lu(45, 4, 5, "chat");
    EXPECT_TRUE(MotFermeSegment(guillemet));
    EXPECT_TRUE(Noeud(chat)->EstEnFinDePhrase());
    EXPECT_TRUE(chat->EstEnFinDePhrase());
    // An opening quote never closes.
    EXPECT_FALSE(MotFermeSegment(Lu(176, 2, 3, "\xC7")));
}

TEST_F(FrontieresEssai, GuillemetFermantPuisUnMot)
{
    MotLexieEssai* chat = Lu(45, 1, 2, "chat");
    MotLexieEssai* guillemet = Lu(176, 2, 3, "\xC8");
    Lu(45, 3, 4, "chat");
    EXPECT_FALSE(MotFermeSegment(guillemet));
    EXPECT_FALSE(Noeud(chat)->EstEnFinDePhrase());
}

// The start of a node: its start token, else its leftmost descendant's
// head word after a boundary.
TEST_F(FrontieresEssai, DebutDUnNoeudApresDeuxPoints)
{
    Mot* premier = Lu(45, 0, 1, "chat");
    Lu(185, 1, 2, ":");
    Mot* apres = Lu(45, 2, 3, "chat");
    Mot* milieu = Lu(45, 3, 4, "chat");
    EXPECT_TRUE(Noeud(premier)->EstEnDebutDePhrase());
    EXPECT_TRUE(Noeud(apres)->EstEnDebutDePhrase());
    EXPECT_FALSE(Noeud(milieu)->EstEnDebutDePhrase());
    SArbre* groupe = new (&tas) SArbre(Noeud(milieu), Noeud(apres), 110, 0, false, false, false, false, &tas);
    EXPECT_TRUE(groupe->EstEnDebutDePhrase());
}

}  // namespace
