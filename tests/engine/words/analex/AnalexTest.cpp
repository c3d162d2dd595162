// The analyser on a small lexicon of our own, with fixed readings built from
// fixture records (this program's process builds the table of fixed
// readings once, from the first analyser).
#include "engine/words/Analex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/TablesMarques.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

using essai_mots::Prototype;

// Directory of the test lexicon, written once by InstalleLexiqueEtMotsFixes and read afterwards,
// also to put the right directory back after a test that used another one.
std::string gDossier;

// Must run before an analyser is initialised: the first one builds the process-wide table of fixed
// readings with the builder registered here, and a builder registered later would come too late.
void InstalleLexiqueEtMotsFixes()
{
    static std::once_flag fait;
    // The lexicon is written and the builder registered once for the process, however many tests
    // call this function.
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        // Only numbers 3 and 251 get a prototype. 251 is the one that stands in for numbers out of
        // range; the others stay empty, which the tests of missing readings rely on.
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(3, Prototype(table, "le", 53, 30));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    // Kept outside the call_once so that every call selects the good directory again, even after a
    // test that pointed the process elsewhere.
    MetsDossierLexique(gDossier);
}

// Gives each test its own initialised analyser, while the lexicon and the table of fixed readings
// behind it are shared by the process.
class AnalexTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexiqueEtMotsFixes();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // analyser without checking it again.
        ASSERT_TRUE(analex.Initialise());
    }
    Analex analex;
};

TEST_F(AnalexTest, InitialisedIdleInTheSentencePool)
{
    EXPECT_EQ(analex.DonneEtat(), 4);
    EXPECT_EQ(analex.DonneInfo().client, 0);
    EXPECT_TRUE(analex.EstStructuresPretes());
    ASSERT_NE(analex.DonneDico(), nullptr);
    EXPECT_TRUE(analex.DonneDico()->EstOuvert());
    EXPECT_NE(analex.DonneTasFormes(), nullptr);
    EXPECT_NE(analex.DonneTasRequetes(), nullptr);
    // An idle analyser works in the sentence pool, and its information block must name the same
    // pool as the accessor.
    EXPECT_EQ(analex.DonneTasCourant(), analex.DonneTasPhrase());
    EXPECT_EQ(analex.DonneInfo().monTas, analex.DonneTasPhrase());
    EXPECT_EQ(analex.DonneInfoLangue().mesJetons, analex.DonneJetonUnique());
    EXPECT_EQ(analex.DonneMotsForme(), nullptr);
    ASSERT_NE(analex.DonneArgumentsTraits(), nullptr);
    const typTraitArg* args = *analex.DonneArgumentsTraits();
    EXPECT_EQ(args[0].b, 1511);
    EXPECT_EQ(args[0].d, 0);
    EXPECT_EQ(args[1].d, 255);
    EXPECT_EQ(args[1].b, 0);
    EXPECT_NE(analex.DonneAutomate(), nullptr);
    // The usage-mark tables are filled by then.
    EXPECT_FALSE(InitialiseTablesMarques());
    // Initialising again keeps a working analyser.
    EXPECT_TRUE(analex.Initialise());
    EXPECT_EQ(analex.DonneEtat(), 4);
}

// A save picks the pool and the state from the client number. Clients 6, 9 and 10 select the
// request, form and sentence pools, and 0 falls back to the form pool. Bit 0x100 gives state 2 and
// its absence state 1: 0x106 gives 2, while 0x209 gives 1.
TEST_F(AnalexTest, SaveChoosesThePoolByClient)
{
    struct Cas {
        int client;
        // A pointer to the accessor, because the pools belong to the analyser of the fixture and
        // the table can only name which one to ask for.
        Tas* (Analex::*tas)() const;
        uint8_t etat;
    };
    const Cas cas[] = {{0x106, &Analex::DonneTasRequetes, 2}, {6, &Analex::DonneTasRequetes, 1},
                       {9, &Analex::DonneTasFormes, 1},       {0x10a, &Analex::DonneTasPhrase, 2},
                       {0x209, &Analex::DonneTasFormes, 1},   {0, &Analex::DonneTasFormes, 1}};
    for (const Cas& c : cas) {
        analex.SauveEtat(false, c.client, nullptr);
        EXPECT_EQ(analex.DonneTasCourant(), (analex.*c.tas)()) << c.client;
        EXPECT_EQ(analex.DonneInfo().monTas, (analex.*c.tas)()) << c.client;
        EXPECT_EQ(analex.DonneEtat(), c.etat) << c.client;
        // The bits 0xf00 are dropped from the number that is kept: 0x106 becomes 6 and 0x209
        // becomes 9.
        EXPECT_EQ(analex.DonneInfo().client, c.client & 0xf0ff) << c.client;
        EXPECT_EQ(analex.DonneInfo().maChaineDebut, analex.DonneInfo().maChaineVide);
        // The smallest error count starts high, so that the first real count can replace it.
        EXPECT_EQ(analex.DonneInfoLangue().monPlusPetitNbErreurs, 30000);
        // The shift binds tighter than the mask, so this reads the four bits starting at bit 13.
        EXPECT_EQ(*analex.DonneJetonUnique() >> 13 & 0xF, 1u);
        ASSERT_NE(analex.DonneMotsForme(), nullptr);
        EXPECT_EQ(analex.DonneMotsForme()->Grandeur, 0);
        // Each save is undone before the next case; otherwise the saves would pile up.
        analex.RetablitEtat();
    }
    // A pool given by the caller takes the place of the one the client number would select: client
    // 6 would use the request pool.
    Tas propre(256, 256);
    analex.SauveEtat(false, 6, &propre);
    EXPECT_EQ(analex.DonneTasCourant(), &propre);
    analex.RetablitEtat();
}

// The first argument of SauveEtat asks for the pool to be emptied. It is obeyed for the request
// pool and ignored for the form pool, whose contents must outlast a save.
TEST_F(AnalexTest, TheFormPoolIsNeverEmptiedBySave)
{
    Tas* formes = analex.DonneTasFormes();
    void* avant = formes->Alloue(8);
    analex.SauveEtat(true, 9, nullptr);
    // The form pool kept its contents: the new list came after them.
    EXPECT_GT(static_cast<void*>(analex.DonneMotsForme()), avant);
    analex.RetablitEtat();
    // The request pool is emptied when asked.
    Tas* requetes = analex.DonneTasRequetes();
    // Leaves two blocks in the pool, so a list allocated without emptying would come after second
    // + 64. Landing below that address shows that the pool restarted.
    requetes->Alloue(8);
    auto* second = static_cast<char*>(requetes->Alloue(64));
    analex.SauveEtat(true, 6, nullptr);
    EXPECT_LT(reinterpret_cast<char*>(analex.DonneMotsForme()), second + 64);
    analex.RetablitEtat();
}

// Saves form a stack: each restore must bring back the state, pool, tokens and client that were
// current at the matching save. The test gives the sentence state 7, so that the last restore can
// be told from a reset to a default.
TEST_F(AnalexTest, NestedSavesRestoreInReverseOrder)
{
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 4));
    const JetonAnalex* jetonsPhrase = analex.DonneInfoLangue().mesJetons;
    // A prepared sentence has its own token array. The single token belongs to saves and to the
    // idle analyser, so the two addresses tell later which one is in use.
    ASSERT_NE(jetonsPhrase, analex.DonneJetonUnique());
    analex.MetsEtat(7);

    analex.SauveEtat(false, 6, nullptr);
    EXPECT_EQ(analex.DonneEtat(), 1);
    EXPECT_EQ(analex.DonneInfoLangue().mesJetons, analex.DonneJetonUnique());
    analex.SauveEtat(false, 0x109, nullptr);
    EXPECT_EQ(analex.DonneEtat(), 2);
    EXPECT_EQ(analex.DonneProfondeurSauvegardes(), 2);

    // The first restore returns to the inner save by client 6 (state 1, request pool), not
    // directly to the sentence.
    analex.RetablitEtat();
    EXPECT_EQ(analex.DonneEtat(), 1);
    EXPECT_EQ(analex.DonneTasCourant(), analex.DonneTasRequetes());
    analex.RetablitEtat();
    EXPECT_EQ(analex.DonneEtat(), 7);
    EXPECT_EQ(analex.DonneTasCourant(), analex.DonneTasPhrase());
    EXPECT_EQ(analex.DonneInfoLangue().mesJetons, jetonsPhrase);
    EXPECT_EQ(analex.DonneInfo().client, 10);
    // A restore without a pending save changes nothing.
    analex.RetablitEtat();
    EXPECT_EQ(analex.DonneEtat(), 7);

    // Chooses the pool by the same client numbers as a save, here without saving anything first,
    // so no restore follows.
    analex.ChoisisTas(false, 6, nullptr);
    EXPECT_EQ(analex.DonneTasCourant(), analex.DonneTasRequetes());
}

TEST_F(AnalexTest, EndOfSentence)
{
    // Without a sentence: pools untouched, state 4.
    Tas* phrase = analex.DonneTasPhrase();
    // Serves as a mark: if the pool had been emptied, the next allocation could not lie above this
    // one.
    void* a = phrase->Alloue(8);
    // An arbitrary state, so that the 4 read after TerminePhrase is known to come from that call.
    analex.MetsEtat(9);
    analex.TerminePhrase();
    EXPECT_EQ(analex.DonneEtat(), 4);
    EXPECT_GT(phrase->Alloue(8), a);
    // With one: the sentence pool is emptied and its lists forgotten.
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 3));
    EXPECT_EQ(analex.DonneEtat(), 5);
    EXPECT_NE(analex.DonneMotsTexte(), nullptr);
    analex.TerminePhrase();
    EXPECT_EQ(analex.DonneEtat(), 4);
    EXPECT_EQ(analex.DonneMotsTexte(), nullptr);
    EXPECT_EQ(analex.DonneMotsParDebut(0), nullptr);
    EXPECT_EQ(analex.DonneNbJetons(), 0);
    // The token count is limited: 512 is refused, and so is a negative one.
    EXPECT_FALSE(analex.PreparePhrase(nullptr, 512));
    EXPECT_FALSE(analex.PreparePhrase(nullptr, -1));
}

TEST_F(AnalexTest, FixedReadings)
{
    // A number 1 to 369 without a fixed reading gives none.
    EXPECT_EQ(analex.DonneMotEternel(200, nullptr), nullptr);
    EXPECT_EQ(analex.DonneEntreeMotEternel(200), nullptr);
    // 0, 512 and -4 lie outside 1 to 511 and take the fallback reading 251, while 251 gives the
    // same reading in its own right.
    for (int n : {0, 512, 251, -4}) {
        Mot* m = analex.DonneMotEternel(n, nullptr);
        ASSERT_NE(m, nullptr) << n;
        // The caller receives a clone and not the shared prototype, so changing it cannot alter
        // the table.
        EXPECT_NE(m, TableMotsEternels::Donne()->DonnePrototype(251));
        EXPECT_EQ(m->DonneCategorie(), 45) << n;
        // The entry accessor, unlike the one above, returns the prototype itself.
        EXPECT_EQ(analex.DonneEntreeMotEternel(n), TableMotsEternels::Donne()->DonnePrototype(251)) << n;
    }
    Tas tas(1024, 1024);
    Mot* le = analex.DonneMotEternel(3, &tas);
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->DonneCategorie(), 53);
    // The clone is attached to the analyser that made it. The cast selects the interface through
    // which a record knows its analyser, so that both pointers have the same type.
    EXPECT_EQ(le->DonneAnalex(), static_cast<ServicesAnalexLexie*>(&analex));
    EXPECT_EQ(analex.DonneMotEternelDeLexie(-7, nullptr), nullptr);
}

// Without a definitions file the object still exists and is the same at each call, and a
// definition comes out as an empty text of length 0.
TEST_F(AnalexTest, DefinitionsWithoutADefinitionsFile)
{
    HacheDef* h = analex.DonneHacheDef();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(analex.DonneHacheDef(), h);
    // Filled beforehand, so that an empty text afterwards shows that the copy wrote the terminator
    // and did not just leave the buffer alone.
    char texte[16] = "ancien";
    analex.CopieDefinition(3, texte, sizeof texte);
    EXPECT_STREQ(texte, "");
    // Starts from a value that is not a possible length, so the 0 must have been written by the
    // call.
    int longueur = -1;
    analex.DonneDefinition(3, &longueur);
    EXPECT_EQ(longueur, 0);
    // A null destination must be tolerated whatever capacity is announced; reaching the end of the
    // test is the check.
    analex.CopieDefinition(3, nullptr, 4);
}

// kTailleMotif counts the final zero, so the longest accepted pattern has kTailleMotif - 1
// characters.
TEST_F(AnalexTest, PatternsLongerThanTheBufferAreRefused)
{
    const std::string court(Analex::kTailleMotif - 1, 'a');
    EXPECT_TRUE(analex.MetsMotif(court.c_str()));
    EXPECT_EQ(std::string(analex.DonneMotif()), court);
    const std::string long_(Analex::kTailleMotif, 'b');
    EXPECT_FALSE(analex.MetsMotif(long_.c_str()));
    EXPECT_FALSE(analex.MetsMotif(nullptr));
    // Neither the pattern that was too long nor the null one replaced or cut the pattern kept
    // before.
    EXPECT_EQ(std::string(analex.DonneMotif()), court);
}

// Initialise must report an unusable lexicon by returning false, and the process must be able to
// recover: once the good directory is back, a new analyser initialises.
TEST(AnalexSansLexique, MissingOrDamagedLexiconAnswersFalse)
{
    InstalleLexiqueEtMotsFixes();
    essai_lexique::AlertesEnregistrees alertes;
    // The loaded lexicon data outlives an analyser, so it is released before the directory
    // changes. Otherwise the next analyser could be served from the data still in memory.
    LibereDonneesLexique();
    MetsDossierLexique("/nonexistent/elvorin");
    {
        Analex a;
        EXPECT_FALSE(a.Initialise());
    }
    const std::string abime = essai_lexique::DossierTemporaire();
    // Both files exist but hold plain text, which separates damaged contents from the missing
    // directory tried above.
    for (const char* nom : {"/Zaduzodu.psi", "/Zaduzodu.tables"}) {
        std::ofstream f(abime + nom, std::ios::binary);
        f << "not a lexicon at all";
    }
    LibereDonneesLexique();
    MetsDossierLexique(abime);
    {
        Analex a;
        EXPECT_FALSE(a.Initialise());
    }
    // Releases what the failed attempts left and selects the good lexicon again, for the analyser
    // below and for the tests that follow in this process.
    LibereDonneesLexique();
    MetsDossierLexique(gDossier);
    Analex a;
    EXPECT_TRUE(a.Initialise());
}

// Each thread has its own analyser, but the lexicon data, the fixed readings and the mark tables
// are shared by all of them, so eight first uses can meet in the shared initialisation.
TEST(AnalexParallele, EightAnalysersInitialiseAtOnce)
{
    InstalleLexiqueEtMotsFixes();
    std::vector<std::thread> fils;
    std::vector<int> prets(8, 0);
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([&prets, i] {
            Analex a;
            prets[static_cast<std::size_t>(i)] = a.Initialise() ? 1 : 0;
            // Number 0 takes the fallback reading, which needs the table of fixed readings to be
            // complete by the time Initialise has returned in this thread.
            Mot* m = a.DonneMotEternel(0, nullptr);
            if (m == nullptr || DonneTablesMarques().usages.type[53] != 81) prets[static_cast<std::size_t>(i)] = 0;
        });
    for (auto& f : fils) f.join();
    for (int p : prets) EXPECT_EQ(p, 1);
}

// --- Searches ---

bool Tous(Mot*, void*)
{
    return true;
}

// The argument points to an int holding the wanted category; it must outlive the search.
bool DeCategorie(Mot* m, void* argument)
{
    return m->DonneCategorie() == *static_cast<int*>(argument);
}

// Refuses every reading, so a search that uses it runs to the end of its range and the counter
// gives the number of readings offered. Passed as an action, it counts the readings acted on.
bool Compte(Mot*, void* argument)
{
    ++*static_cast<int*>(argument);
    return false;
}

// The relative form of a predicate: it receives the reference word beside the candidate and passes
// when both have the same category.
bool Relatif(Mot* candidat, Mot* reference, void*)
{
    return candidat->DonneCategorie() == reference->DonneCategorie();
}

// Adds a sentence of five tokens, numbered 0 to 4, to the analyser of the base fixture. Readings
// cover half-open spans of tokens and are filed both by first token and by end, which is what the
// searches walk.
class RecherchesTest : public AnalexTest {
protected:
    void SetUp() override
    {
        AnalexTest::SetUp();
        // A reading finds its analyser through its record, so without these two lines the searches
        // called on a word would find nothing.
        lexie.MetsAnalex(&analex);
        lexieVerbe.MetsAnalex(&analex);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    }
    // A reading over [debut, fin) filed in the sentence's lists.
    Mot* Lecture(int debut, int fin, bool verbe = false)
    {
        // The two shared records give category 45, or 151 for a verb. The reading lives in the
        // pool of the fixture and not in the sentence pool.
        Mot* m = NouveauMot(tas, verbe ? lexieVerbe : lexie, "mot", 0, debut, fin);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    Tas tas{65536, 65536};
    LexieEssaiMot lexie{&tas, 45};
    LexieEssaiMot lexieVerbe{&tas, 151};
};

TEST_F(RecherchesTest, OnlyInsideASentence)
{
    Mot* a = Lecture(0, 1);
    Lecture(1, 2);
    // Shows that the search succeeds inside the sentence, so the nulls below come from the state
    // alone.
    ASSERT_NE(analex.ChercheMotSuivant(a, Tous, nullptr, false), nullptr);
    // 1 and 2 are the states set by a save and 4 the idle state. The lists still hold both
    // readings, yet the searches must not use them.
    for (uint8_t etat : {1, 2, 4}) {
        analex.MetsEtat(etat);
        EXPECT_EQ(analex.ChercheMotSuivant(a, Tous, nullptr, false), nullptr);
        EXPECT_EQ(analex.ChercheMotCommencantA(1, Tous, nullptr, false), nullptr);
        EXPECT_EQ(analex.ChercheMotFinissantA(1, Tous, nullptr, false), nullptr);
        EXPECT_EQ(analex.ChercheMotApres(0, Tous, nullptr, false, 0), nullptr);
        EXPECT_EQ(analex.ChercheMotAvant(2, Tous, nullptr, false), nullptr);
        EXPECT_EQ(analex.ChercheMotDansIntervalle(0, 3, Tous, nullptr), nullptr);
        EXPECT_EQ(analex.ChercheAutreLecture(a, Tous, nullptr, false), nullptr);
        // The search called on the word goes through the analyser and obeys the same state.
        EXPECT_EQ(a->ChercheMotSuivant(Tous, nullptr), nullptr);
    }
}

TEST_F(RecherchesTest, BoundsOfTheEndLists)
{
    Mot* a = Lecture(0, 1);
    Mot* fin = Lecture(4, 5);
    // The end lists that can be searched run from 1 to 4. Nothing can end at 0, and readings
    // ending at 5, the token count, are not found this way although fin is one.
    EXPECT_EQ(analex.ChercheMotFinissantA(0, Tous, nullptr, false), nullptr);
    EXPECT_EQ(analex.ChercheMotFinissantA(5, Tous, nullptr, false), nullptr);
    EXPECT_EQ(analex.ChercheMotFinissantA(1, Tous, nullptr, false), a);
    // A word that ends the sentence has no next word.
    EXPECT_EQ(analex.ChercheMotSuivant(fin, Tous, nullptr, false), nullptr);
    EXPECT_EQ(a->ChercheMotPrecedent(Tous, nullptr), nullptr);
    // From the count: the end lists count - 1 down to 1.
    int vus = 0;
    EXPECT_EQ(analex.ChercheMotAvant(5, Compte, &vus, false), nullptr);
    EXPECT_EQ(vus, 1);  // only [0, 1) ends inside 1 to 4
    // fin also passes the test, but it ends at 5; the backward walk from 5 starts at list 4 and
    // reaches a at list 1.
    EXPECT_EQ(analex.ChercheMotAvant(5, Tous, nullptr, false), a);
    // A start beyond the token count finds nothing at all; it is not brought back to 5.
    EXPECT_EQ(analex.ChercheMotAvant(6, Tous, nullptr, false), nullptr);
    // The bounded walk stops after its limit.
    EXPECT_EQ(analex.ChercheMotAvantBorne(4, Tous, nullptr, 2, false), nullptr);
    EXPECT_EQ(analex.ChercheMotAvantBorne(4, Tous, nullptr, 4, false), a);
}

// A null predicate finds nothing and is not taken as one that accepts everything. A reading whose
// elimination state is set, with 1 or 2, is passed over by the searches as though it were absent.
TEST_F(RecherchesTest, NullPredicatesAndEliminatedReadings)
{
    Mot* a = Lecture(0, 1);
    Mot* b = Lecture(1, 2);
    Mot* c = Lecture(1, 3, true);
    EXPECT_EQ(analex.ChercheMotSuivantRelatif(a, a, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(Analex::ChercheMotDansListeRelatif(a, nullptr, nullptr, analex.DonneMotsParDebut(1), false), nullptr);
    EXPECT_EQ(analex.ChercheMotSuivant(a, nullptr, nullptr, false), nullptr);
    // b shares category 45 with a, while c is a verb; once b is eliminated the relative search
    // therefore has no candidate left, although the plain search goes on to c.
    EXPECT_EQ(analex.ChercheMotSuivantRelatif(a, a, Relatif, nullptr, false), b);
    EXPECT_EQ(analex.ChercheMotSuivant(a, Tous, nullptr, false), b);
    b->MetsEtatElimination(1);
    EXPECT_EQ(analex.ChercheMotSuivant(a, Tous, nullptr, false), c);
    EXPECT_EQ(a->ChercheMotSuivant(Tous, nullptr), c);
    EXPECT_EQ(analex.ChercheMotSuivantRelatif(a, a, Relatif, nullptr, false), nullptr);
    int vus = 0;
    analex.ChercheMotApres(0, Compte, &vus, false, 0);
    EXPECT_EQ(vus, 2);  // a and c: b is never offered
    c->MetsEtatElimination(2);
    EXPECT_EQ(a->ChercheMotSuivant(Tous, nullptr), nullptr);
    EXPECT_EQ(analex.ChercheMotCommencantA(1, Tous, nullptr, false), nullptr);
}

// The readings a list walk reads are counted (the analysis budget's work):
// every cell up to the first retained reading that passes, the whole list
// when none does; a walk inside the test adds its own; a test that throws
// leaves counted the cells read up to it. The count is compared with one
// kept cell by cell over every place of the passing reading.
struct ArretLecture {
    int place;          // the cell whose reading passes (-1: none)
    int lanceA;         // the cell whose test throws (-1: none)
    Liste* interieure;  // a list walked whole by the test at each cell, or null
    // Number of readings tested so far. Readings set aside are not tested, so place and lanceA
    // count tested readings and not cells of the list.
    int vus = 0;
};

bool Aucun(Mot*, void*)
{
    return false;
}

// The order matters: the inner walk comes before the throw, so its cells are counted even for the
// test that throws, as the reference count in the test below assumes.
bool PasseA(Mot*, void* argument)
{
    auto* a = static_cast<ArretLecture*>(argument);
    const int ici = a->vus++;
    if (a->interieure != nullptr) Analex::ChercheMotDansListe(Aucun, nullptr, a->interieure, false);
    if (ici == a->lanceA) throw 1;
    return ici == a->place;
}

// Gives PasseA the signature of a relative predicate, so the same scenario runs through both kinds
// of list walk.
bool PasseARelatif(Mot* candidat, Mot*, void* argument)
{
    return PasseA(candidat, argument);
}

TEST_F(RecherchesTest, AWalkCountsEveryCellItReads)
{
    // Fills the list of token 2 with three cells: the inner list, which adds 3 to the count each
    // time a test walks it whole.
    for (int i = 0; i < 3; ++i) Lecture(2, 3);
    std::vector<Mot*> lues;
    for (int i = 0; i < 8; ++i) lues.push_back(Lecture(1, 2));
    // Two set-aside readings are read (counted) but never tested.
    lues[2]->MetsEtatElimination(1);
    lues[5]->MetsEtatElimination(1);
    Liste* liste = analex.DonneMotsParDebut(1);
    Liste* interieure = analex.DonneMotsParDebut(2);
    // Runs every mix of plain or relative walk, nested or not, passing place and throwing place.
    // Six of the eight readings are tested, so places 0 to 5 cover each of them and -1 a walk
    // without success.
    for (bool relatif : {false, true}) {
        for (bool imbrique : {false, true}) {
            for (int place = -1; place < 6; ++place) {
                for (int lanceA = -1; lanceA < 6; lanceA += 3) {
                    // The reference: the cells read, one by one.
                    uint64_t attendu = 0;
                    int testes = 0;
                    Mot* trouve = nullptr;
                    bool lance = false;
                    for (Mot* m : lues) {
                        ++attendu;
                        if (!m->EstRetenu()) continue;
                        const int ici = testes++;
                        if (imbrique) attendu += 3;
                        // Checked before the passing place, as in PasseA: when both fall on the
                        // same reading the exception wins and nothing is found.
                        if (ici == lanceA) {
                            lance = true;
                            break;
                        }
                        if (ici == place) {
                            trouve = m;
                            break;
                        }
                    }
                    ArretLecture a{place, lanceA, imbrique ? interieure : nullptr};
                    // The counter is static and grows over all searches, so one walk is measured
                    // by the difference.
                    const uint64_t avant = Analex::DonneLecturesLues();
                    Mot* obtenu = nullptr;
                    bool lanceObtenu = false;
                    // The count must be right even when the walk is left by an exception, so it is
                    // compared after the catch in both cases.
                    try {
                        obtenu = relatif ? Analex::ChercheMotDansListeRelatif(lues[0], PasseARelatif, &a, liste, false)
                                         : Analex::ChercheMotDansListe(PasseA, &a, liste, false);
                    } catch (int) {
                        lanceObtenu = true;
                    }
                    EXPECT_EQ(Analex::DonneLecturesLues() - avant, attendu)
                        << relatif << imbrique << " " << place << " " << lanceA;
                    EXPECT_EQ(obtenu, trouve) << relatif << imbrique << " " << place << " " << lanceA;
                    EXPECT_EQ(lanceObtenu, lance) << relatif << imbrique << " " << place << " " << lanceA;
                }
            }
        }
    }
}

// A predicate that passes the reading of a chosen category, and counts the
// readings it is offered.
struct Choix {
    int categorie;
    int offerts = 0;
};

// Counts before comparing, so offerts includes the reading that passes and can be compared between
// two searches that should stop at the same place.
bool EstChoisi(Mot* m, void* argument)
{
    auto* c = static_cast<Choix*>(argument);
    ++c->offerts;
    return m->DonneCategorie() == c->categorie;
}

bool EstChoisiRelatif(Mot* m, Mot*, void* argument)
{
    return EstChoisi(m, argument);
}

TEST_F(RecherchesTest, TheSearchesByTokenReadAsTheWalkOfTheirList)
{
    // Every search of a token's list finds, offers and counts what the walk
    // of that list (ChercheMotDansListe) does: random readings over five
    // tokens, some set aside, every token and both predicates' outcomes.
    LexieEssaiMot autre{&tas, 52};
    autre.MetsAnalex(&analex);
    // A fixed seed makes the readings the same on each run, so a failure can be reproduced.
    uint32_t graine = 99;
    const auto hasard = [&](uint32_t n) {
        // Unsigned arithmetic wraps around, as the generator needs; the low eight bits, the least
        // random ones, are dropped before the remainder.
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    std::vector<Mot*> lectures;
    for (int k = 0; k < 40; ++k) {
        const int debut = static_cast<int>(hasard(5));
        // Keeps the span non-empty and inside the sentence: for debut 3, hasard(2) gives 0 or 1,
        // so fin is 4 or 5.
        const int fin = debut + 1 + static_cast<int>(hasard(static_cast<uint32_t>(5 - debut)));
        Mot* m = NouveauMot(tas, hasard(3) == 0 ? autre : lexie, "mot", 0, debut, fin);
        analex.AjouteMotAuxListes(m);
        if (hasard(5) == 0) m->MetsEtatElimination(1);
        lectures.push_back(m);
    }
    // One search: its answer, the readings offered and the cells counted.
    struct Resultat {
        Mot* mot;
        int offerts;
        uint64_t lues;
        // The defaulted comparison covers all three members: two searches agree only if they find
        // the same reading, offer as many and count as many cells.
        bool operator==(const Resultat&) const = default;
    };
    // Each measure starts with a new Choix and takes the counter just before the search, so one
    // measure does not affect another.
    const auto mesure = [&](int categorie, const std::function<Mot*(Choix&)>& recherche) {
        Choix c{categorie};
        const uint64_t avant = Analex::DonneLecturesLues();
        Mot* m = recherche(c);
        return Resultat{m, c.offerts, Analex::DonneLecturesLues() - avant};
    };
    // 45 and 52 are present among the readings. Category 7 is not, so those searches run through
    // whole lists without success.
    for (int categorie : {45, 52, 7}) {
        // Goes past both ends of the sentence, from -1 to 6, so that tokens without a list are
        // covered too.
        for (int jeton = -1; jeton <= 6; ++jeton) {
            for (bool sansNiveau : {false, true}) {
                // The expected list for a token. Start lists exist for 0 to 4, and end lists are
                // searched for 1 to 4; elsewhere the expectation is a walk over a null list.
                Liste* debut = jeton >= 0 && jeton < 5 ? analex.DonneMotsParDebut(jeton) : nullptr;
                Liste* fin = jeton >= 1 && jeton < 5 ? analex.DonneMotsParFin(jeton) : nullptr;
                const auto parListe = [&](Liste* l) {
                    return mesure(categorie,
                                  [&](Choix& c) { return Analex::ChercheMotDansListe(EstChoisi, &c, l, sansNiveau); });
                };
                EXPECT_EQ(
                    mesure(categorie,
                           [&](Choix& c) { return analex.ChercheMotCommencantA(jeton, EstChoisi, &c, sansNiveau); }),
                    parListe(debut))
                    << jeton;
                EXPECT_EQ(
                    mesure(categorie,
                           [&](Choix& c) { return analex.ChercheMotFinissantA(jeton, EstChoisi, &c, sansNiveau); }),
                    parListe(fin))
                    << jeton;
                EXPECT_EQ(mesure(categorie,
                                 [&](Choix& c) {
                                     // The reference word is required by the signature but ignored
                                     // by EstChoisiRelatif, so the result must equal that of the
                                     // plain search.
                                     return analex.ChercheMotCommencantARelatif(jeton, lectures[0], EstChoisiRelatif,
                                                                                &c, sansNiveau);
                                 }),
                          parListe(debut))
                    << jeton;
                EXPECT_EQ(mesure(categorie,
                                 [&](Choix& c) {
                                     return analex.ChercheMotFinissantARelatif(jeton, lectures[0], EstChoisiRelatif, &c,
                                                                               sansNiveau);
                                 }),
                          parListe(fin))
                    << jeton;
            }
        }
        for (Mot* m : lectures) {
            const int d = m->DonneDebut();
            const int f = m->DonneFin();
            // A reading that ends at 5 ends the sentence and has no following list. A start is at
            // most 4, so the preceding list needs no such test.
            Liste* suivante = f < 5 ? analex.DonneMotsParDebut(f) : nullptr;
            Liste* precedente = analex.DonneMotsParFin(d);
            const auto parListe = [&](Liste* l) {
                return mesure(categorie,
                              [&](Choix& c) { return Analex::ChercheMotDansListe(EstChoisi, &c, l, false); });
            };
            EXPECT_EQ(mesure(categorie, [&](Choix& c) { return analex.ChercheMotSuivant(m, EstChoisi, &c, false); }),
                      parListe(suivante));
            EXPECT_EQ(mesure(categorie, [&](Choix& c) { return analex.ChercheMotPrecedent(m, EstChoisi, &c, false); }),
                      parListe(precedente));
            EXPECT_EQ(
                mesure(categorie,
                       [&](Choix& c) { return analex.ChercheMotSuivantRelatif(m, m, EstChoisiRelatif, &c, false); }),
                parListe(suivante));
            EXPECT_EQ(
                mesure(categorie,
                       [&](Choix& c) { return analex.ChercheMotPrecedentRelatif(m, m, EstChoisiRelatif, &c, false); }),
                parListe(precedente));
        }
        // The walks over several lists: each list as its own walk, in order.
        for (int premier = 0; premier < 5; ++premier) {
            // Adds up the walks of the lists from premier on and stops at the first one that finds
            // a reading. The readings offered and the cells counted in the lists without success
            // remain in the totals.
            Resultat attendu{nullptr, 0, 0};
            for (int i = premier; i < 5 && attendu.mot == nullptr; ++i) {
                const Resultat r = mesure(categorie, [&](Choix& c) {
                    return Analex::ChercheMotDansListe(EstChoisi, &c, analex.DonneMotsParDebut(i), false);
                });
                attendu = Resultat{r.mot, attendu.offerts + r.offerts, attendu.lues + r.lues};
            }
            EXPECT_EQ(
                mesure(categorie, [&](Choix& c) { return analex.ChercheMotDansIntervalle(premier, 5, EstChoisi, &c); }),
                attendu);
            // The last argument 0 sets no limit on the number of non-empty lists, which makes this
            // search equal to the interval that runs to the end of the sentence.
            EXPECT_EQ(
                mesure(categorie, [&](Choix& c) { return analex.ChercheMotApres(premier, EstChoisi, &c, false, 0); }),
                attendu);
        }
    }
}

TEST_F(RecherchesTest, WalkAfterStopsAtTheFirstNonEmptyList)
{
    Lecture(2, 3);
    Mot* verbe = Lecture(3, 4, true);
    int categorie = 151;
    // Lists 0 and 1 are empty and do not count toward the limit. The first non-empty one, at token
    // 2, has no verb, so a limit of 1 ends there and a limit of 2 reaches the verb at token 3.
    EXPECT_EQ(analex.ChercheMotApres(0, DeCategorie, &categorie, false, 1), nullptr);
    EXPECT_EQ(analex.ChercheMotApres(0, DeCategorie, &categorie, false, 2), verbe);
    EXPECT_EQ(analex.ChercheMotApres(0, DeCategorie, &categorie, false, 0), verbe);
    // The upper bound is excluded: the verb starts at 3, so [0, 3) misses it and [0, 4) finds it.
    EXPECT_EQ(analex.ChercheMotDansIntervalle(0, 3, DeCategorie, &categorie), nullptr);
    EXPECT_EQ(analex.ChercheMotDansIntervalle(0, 4, DeCategorie, &categorie), verbe);
    // An upper bound beyond the five tokens makes the whole search fail, even though the verb lies
    // inside the interval.
    EXPECT_EQ(analex.ChercheMotDansIntervalle(0, 6, DeCategorie, &categorie), nullptr);
}

TEST_F(RecherchesTest, ReadingsOfTheSameStartAndWiderReadings)
{
    Mot* nom = Lecture(2, 3);
    Mot* verbe = Lecture(2, 3, true);
    Mot* large = Lecture(0, 4, true);
    int v = 151;
    EXPECT_EQ(analex.ChercheAutreLecture(nom, Tous, nullptr, false), verbe);
    EXPECT_EQ(nom->ChercheAutreLecture(Tous, nullptr), verbe);
    EXPECT_EQ(verbe->ChercheAutreLecture(Tous, nullptr), nom);
    // The walk starts up to 10 tokens before the word: the wider reading
    // comes first.
    EXPECT_EQ(nom->ChercheMotEnglobantSi(DeCategorie, &v), large);
    large->MetsEtatElimination(1);
    // With the wider reading set aside, another reading of the same span is accepted as enclosing
    // the word.
    EXPECT_EQ(nom->ChercheMotEnglobantSi(DeCategorie, &v), verbe);
    verbe->MetsEtatElimination(1);
    EXPECT_EQ(nom->ChercheMotEnglobantSi(DeCategorie, &v), nullptr);
    EXPECT_EQ(analex.ChercheMotEnglobant(nom, Relatif, nullptr, false), nullptr);
    EXPECT_EQ(nom->ChercheMotFinissantCommeSi(Tous, nullptr), nullptr);
    // Same span, by category (classes allowed).
    EXPECT_EQ(nom->ChercheLectureDeCategorie(45), nom);
    EXPECT_FALSE(nom->ExisteAutreLectureDeCategorie(45));
    // A class number is accepted in place of a category: 606 takes in category 45, and 643 and 650
    // take in 151.
    EXPECT_EQ(nom->ChercheLectureDeCategorie(606), nom);
    EXPECT_EQ(nom->ChercheLectureDeCategorie(151), nullptr);
    verbe->MetsEtatElimination(0);
    EXPECT_TRUE(nom->ExisteAutreLectureDeCategorie(643));
    EXPECT_EQ(nom->ChercheLectureDeCategorie(650), verbe);
    int vus = 0;
    // Here Compte is the predicate and Tous the action. Since Compte refuses each reading, no
    // action runs and the answer is false, while vus shows that the two readings starting at 2
    // were offered.
    EXPECT_FALSE(nom->AppliqueSiLectures(Compte, &vus, Tous, nullptr));
    EXPECT_EQ(vus, 2);
}

// Answers whether the candidate's category differs from the reference's.
bool AutreCategorie(Mot* candidat, Mot* reference, void*)
{
    return candidat->DonneCategorie() != reference->DonneCategorie();
}

// Records the reference and the argument it was given; accepts all.
struct Appel {
    Mot* reference = nullptr;
    void* argument = nullptr;
};
bool NoteAppel(Mot*, Mot* reference, void* argument)
{
    *static_cast<Appel*>(argument) = Appel{reference, argument};
    return true;
}

TEST_F(RecherchesTest, RelativeSearchesFromAWord)
{
    Mot* a = Lecture(0, 1);
    Mot* nom = Lecture(1, 2);
    Mot* verbe = Lecture(1, 2, true);
    Mot* fin = Lecture(2, 3);
    // The predicate compares each candidate with the other word given.
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, Relatif, nullptr, false), nom);
    // The search starts from a but compares with verbe: the starting place and the reference word
    // are independent.
    EXPECT_EQ(a->ChercheMotSuivantRelatif(verbe, Relatif, nullptr, false), verbe);
    EXPECT_EQ(fin->ChercheMotPrecedentRelatif(verbe, Relatif, nullptr, false), verbe);
    EXPECT_EQ(fin->ChercheMotPrecedentRelatif(fin, Relatif, nullptr, false), nom);
    EXPECT_EQ(a->ChercheMotPrecedentRelatif(a, Relatif, nullptr, false), nullptr);    // nothing ends at 0
    EXPECT_EQ(fin->ChercheMotSuivantRelatif(fin, Relatif, nullptr, false), nullptr);  // ends the sentence
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, nullptr, nullptr, false), nullptr);
    Appel appel;
    EXPECT_EQ(a->ChercheMotSuivantRelatif(fin, NoteAppel, &appel, false), nom);
    EXPECT_EQ(appel.reference, fin);
    EXPECT_EQ(appel.argument, &appel);
    // The flag skips readings of levels 1 to 5.
    nom->MetsNiveau(3);
    // nom is skipped because of its level, and the remaining candidate, verbe, has another
    // category than a, so nothing is found.
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, Relatif, nullptr, true), nullptr);
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, Relatif, nullptr, false), nom);
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, AutreCategorie, nullptr, true), verbe);
    // Level 6 lies just outside the skipped range, so the flag no longer hides the reading.
    nom->MetsNiveau(6);
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, Relatif, nullptr, true), nom);
    // Eliminated readings are never offered.
    nom->MetsEtatElimination(1);
    EXPECT_EQ(a->ChercheMotSuivantRelatif(a, Relatif, nullptr, false), nullptr);
    EXPECT_EQ(fin->ChercheMotPrecedentRelatif(fin, Relatif, nullptr, false), nullptr);
    // NoteAppel accepts any reading, so the answer shows the first one offered: nom was filed
    // before verbe but is eliminated.
    EXPECT_EQ(fin->ChercheMotPrecedentRelatif(fin, NoteAppel, &appel, false), verbe);
}

TEST_F(RecherchesTest, OtherReadingsComparedWithTheWordOrAnother)
{
    Mot* nom = Lecture(2, 3);
    Mot* verbe = Lecture(2, 3, true);
    Mot* nom2 = Lecture(2, 4);
    Mot* ailleurs = Lecture(0, 1, true);
    // Relative: each candidate with this word; the word itself is excluded.
    EXPECT_EQ(nom->ChercheAutreLectureRelative(Relatif, nullptr), nom2);
    EXPECT_EQ(nom->ChercheAutreLectureRelative(AutreCategorie, nullptr), verbe);
    EXPECT_EQ(verbe->ChercheAutreLectureRelative(Relatif, nullptr), nullptr);
    Appel appel;
    EXPECT_EQ(nom->ChercheAutreLectureRelative(NoteAppel, &appel), verbe);
    EXPECT_EQ(appel.reference, nom);
    EXPECT_EQ(appel.argument, &appel);
    EXPECT_EQ(nom->ChercheAutreLectureRelative(nullptr, nullptr), nullptr);
    // With another word: each candidate with that word.
    EXPECT_EQ(nom->ChercheAutreLectureAvec(ailleurs, Relatif, nullptr), verbe);
    // verbe would match the reference, but the word from which the search starts is excluded, and
    // the other two readings are nouns.
    EXPECT_EQ(verbe->ChercheAutreLectureAvec(ailleurs, Relatif, nullptr), nullptr);
    EXPECT_EQ(verbe->ChercheAutreLectureAvec(nom, Relatif, nullptr), nom);
    EXPECT_EQ(nom->ChercheAutreLectureAvec(ailleurs, NoteAppel, &appel), verbe);
    EXPECT_EQ(appel.reference, ailleurs);
    verbe->MetsEtatElimination(1);
    EXPECT_EQ(nom->ChercheAutreLectureAvec(ailleurs, Relatif, nullptr), nullptr);
    EXPECT_EQ(nom->ChercheAutreLectureRelative(AutreCategorie, nullptr), nullptr);
}

TEST_F(RecherchesTest, WiderReadingsComparedWithTheWord)
{
    Mot* nom = Lecture(5 - 1, 5);
    Mot* loin = Lecture(0, 5, true);
    Mot* court = Lecture(3, 4, true);  // ends before the word: never wider
    Mot* large = Lecture(3, 5, true);
    Mot* pareil = Lecture(4, 5, true);
    // Lists from up to 10 tokens before the word's start, in order; the
    // candidate is called with the word.
    EXPECT_EQ(nom->ChercheMotEnglobant(AutreCategorie, nullptr), loin);
    // With loin set aside, the walk reaches the list of token 3. court comes first there and is
    // also a verb, but it ends at 4, before the end of nom, so large is the answer.
    loin->MetsEtatElimination(1);
    EXPECT_EQ(nom->ChercheMotEnglobant(AutreCategorie, nullptr), large);
    large->MetsEtatElimination(2);
    // pareil has the same span as nom: a reading need not be longer to count as enclosing.
    EXPECT_EQ(nom->ChercheMotEnglobant(AutreCategorie, nullptr), pareil);
    Appel appel;
    EXPECT_EQ(nom->ChercheMotEnglobant(NoteAppel, &appel), pareil);
    EXPECT_EQ(appel.reference, nom);
    // The word itself is never its own wider reading.
    EXPECT_EQ(nom->ChercheMotEnglobant(Relatif, nullptr), nullptr);
    EXPECT_EQ(nom->ChercheMotEnglobant(nullptr, nullptr), nullptr);
    (void)court;
}

TEST_F(RecherchesTest, ActionOnTheReadingsOfTheSameStart)
{
    Mot* nom = Lecture(1, 2);
    Mot* verbe = Lecture(1, 3, true);
    Mot* elimine = Lecture(1, 2, true);
    Lecture(0, 1, true);
    elimine->MetsEtatElimination(1);
    // The action runs on the retained readings at the word's start that pass
    // the predicate, the word included.
    int categorie = 151;
    // Counts the calls of the action, not of the predicate, since Compte is passed in third place
    // here.
    int actions = 0;
    EXPECT_TRUE(nom->AppliqueSiLectures(DeCategorie, &categorie, Compte, &actions));
    EXPECT_EQ(actions, 1);
    actions = 0;
    // Called from verbe, the same two readings are reached as from nom: what counts is the start,
    // not the length. The verb at token 0 and the eliminated one are left out.
    EXPECT_TRUE(verbe->AppliqueSiLectures(Tous, nullptr, Compte, &actions));
    EXPECT_EQ(actions, 2);
    categorie = 12;
    actions = 0;
    EXPECT_FALSE(nom->AppliqueSiLectures(DeCategorie, &categorie, Compte, &actions));
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(nom->AppliqueSiLectures(nullptr, nullptr, Compte, &actions));
    EXPECT_FALSE(nom->AppliqueSiLectures(Tous, nullptr, nullptr, nullptr));
    // Outside a sentence it still acts.
    analex.MetsEtat(4);
    // The searches give null in state 4, but applying an action does not depend on the state, so a
    // caller must not count on the idle state to prevent it.
    EXPECT_TRUE(nom->AppliqueSiLectures(Tous, nullptr, Compte, &actions));
}

TEST_F(RecherchesTest, ACopyWithoutAnalyserFindsNothing)
{
    Mot* a = Lecture(0, 1);
    Lecture(1, 2);
    // The word of the analyser does find a neighbour, so the nulls below come from the missing
    // analyser.
    ASSERT_NE(a->ChercheMotSuivant(Tous, nullptr), nullptr);
    // This record was not given the analyser by MetsAnalex, so a reading made on it has no
    // sentence to search.
    LexieEssaiMot seule{&tas, 45};
    Mot* copie = NouveauMot(tas, seule, "mot", 0, 0, 1);
    EXPECT_EQ(copie->ChercheMotSuivant(Tous, nullptr), nullptr);
    EXPECT_EQ(copie->ChercheMotApres(Tous, nullptr), nullptr);
    EXPECT_EQ(copie->ChercheAutreLecture(Tous, nullptr), nullptr);
    EXPECT_EQ(copie->ChercheLectureDeCategorie(45), nullptr);
    EXPECT_FALSE(copie->ExisteLectureDeLexie(0));
    EXPECT_FALSE(copie->JetonFinADrapeau10());
}

// Every search of a reading, over a sentence where each one finds a reading
// for a word of the analyser.
TEST_F(RecherchesTest, ACopyWithoutAnalyserAnswersNullToEverySearch)
{
    Lecture(0, 1);
    Lecture(0, 1);
    Mot* mot = Lecture(1, 2);
    // A second reading of the span, of a known lexeme.
    constexpr uint16_t kConnue = 1;
    // Takes its lexeme number from the table of known lexemes, so that the lookup by code 1
    // matches this reading whatever number the table holds.
    LexieEssaiMot connue{&tas, 45, {}, {}, DonneTableLexiesConnues()[kConnue]};
    connue.MetsAnalex(&analex);
    analex.AjouteMotAuxListes(NouveauMot(tas, connue, "mot", 0, 1, 2));
    // A reading of [0, 3) encloses the word and one of [2, 3) follows it, so the enclosing and
    // forward searches have something to find.
    Lecture(0, 3);
    Lecture(2, 3);
    LexieEssaiMot seule{&tas, 45};
    Mot* copie = NouveauMot(tas, seule, "mot", 0, 1, 2);
    ASSERT_EQ(copie->DonneAnalex(), nullptr);
    // A copy of the word with its reading made without an analyser has
    // none; one made with the analyser, or one sharing the word's reading
    // (the copies made within the sentence), searches the sentence.
    Tas ailleurs(4096, 4096);
    // The first argument asks for a record of its own and the third names its analyser. With
    // false, the record is shared, so the null analyser passed for copiePartagee has no effect on
    // it.
    Mot* copieSansAnalex = mot->CopieDans(true, &ailleurs, nullptr, false, false);
    Mot* copieAvecAnalex = mot->CopieDans(true, &ailleurs, &analex, false, false);
    Mot* copiePartagee = mot->CopieDans(false, &ailleurs, nullptr, false, false);
    ASSERT_NE(copieSansAnalex, nullptr);
    EXPECT_EQ(copieSansAnalex->DonneAnalex(), nullptr);
    EXPECT_EQ(copieSansAnalex->DonneNoLexie(), mot->DonneNoLexie());
    EXPECT_EQ(copieAvecAnalex->DonneAnalex(), &analex);
    EXPECT_EQ(copiePartagee->DonneLexieLecture(), mot->DonneLexieLecture());
    // The word keeps its own.
    EXPECT_EQ(mot->DonneAnalex(), &analex);
    int n = 0;
    // Each entry turns one search into a function that returns a word or null. For the searches
    // that answer true or false, the word itself stands for true, so one loop can check them all.
    const std::vector<std::pair<const char*, std::function<Mot*(Mot*)>>> recherches = {
        {"ChercheMotPrecedent", [](Mot* m) { return m->ChercheMotPrecedent(Tous, nullptr); }},
        {"ChercheMotSuivant", [](Mot* m) { return m->ChercheMotSuivant(Tous, nullptr); }},
        {"ChercheMotAvant", [](Mot* m) { return m->ChercheMotAvant(Tous, nullptr); }},
        {"ChercheMotApres", [](Mot* m) { return m->ChercheMotApres(Tous, nullptr); }},
        {"ChercheMotPrecedentRelatif",
         [](Mot* m) { return m->ChercheMotPrecedentRelatif(m, Relatif, nullptr, false); }},
        {"ChercheMotSuivantRelatif", [](Mot* m) { return m->ChercheMotSuivantRelatif(m, Relatif, nullptr, false); }},
        {"ChercheAutreLecture", [](Mot* m) { return m->ChercheAutreLecture(Tous, nullptr); }},
        {"ChercheAutreLectureRelative", [](Mot* m) { return m->ChercheAutreLectureRelative(Relatif, nullptr); }},
        {"ChercheAutreLectureAvec", [](Mot* m) { return m->ChercheAutreLectureAvec(m, Relatif, nullptr); }},
        {"ChercheMotFinissantCommeSi", [](Mot* m) { return m->ChercheMotFinissantCommeSi(Tous, nullptr); }},
        {"ChercheMotEnglobantSi", [](Mot* m) { return m->ChercheMotEnglobantSi(Tous, nullptr); }},
        {"ChercheMotEnglobant", [](Mot* m) { return m->ChercheMotEnglobant(Relatif, nullptr); }},
        {"ChercheLectureDeCategorie", [](Mot* m) { return m->ChercheLectureDeCategorie(45); }},
        {"AppliqueSiLectures", [&n](Mot* m) { return m->AppliqueSiLectures(Tous, nullptr, Compte, &n) ? m : nullptr; }},
        {"ExisteAutreLectureDeCategorie", [](Mot* m) { return m->ExisteAutreLectureDeCategorie(45) ? m : nullptr; }},
        {"ExisteLectureDeLexie", [](Mot* m) { return m->ExisteLectureDeLexie(kConnue) ? m : nullptr; }},
    };
    for (const auto& [nom, recherche] : recherches) {
        // Each search must succeed for the word of the analyser first; without this, a null for
        // the copies would prove nothing.
        EXPECT_NE(recherche(mot), nullptr) << nom;
        EXPECT_EQ(recherche(copie), nullptr) << nom;
        EXPECT_EQ(recherche(copieSansAnalex), nullptr) << nom;
        EXPECT_NE(recherche(copieAvecAnalex), nullptr) << nom;
        EXPECT_NE(recherche(copiePartagee), nullptr) << nom;
    }
    EXPECT_FALSE(copie->JetonDebutADrapeau11());
    EXPECT_FALSE(copie->JetonFinADrapeau10());
}

TEST_F(RecherchesTest, LightReadingsAreEliminated)
{
    Mot* lourd = Lecture(1, 2);
    Mot* leger = Lecture(1, 2, true);
    Mot* presque = Lecture(1, 2);
    Mot* autreFin = Lecture(1, 3);
    // The limit is nine tenths of the heaviest reading: 200 gives 180, so 179 is eliminated and
    // exactly 180 is kept.
    lourd->MetsPoids(200);
    leger->MetsPoids(179);    // below 180
    presque->MetsPoids(180);  // 9/10 of 200 is kept
    // Much lighter, yet kept: weights are compared between readings of the same span, and this one
    // ends at 3, not 2.
    autreFin->MetsPoids(10);
    analex.ElimineLecturesLegeres();
    EXPECT_TRUE(lourd->EstRetenu());
    EXPECT_FALSE(leger->EstRetenu());
    EXPECT_TRUE(presque->EstRetenu());
    EXPECT_TRUE(autreFin->EstRetenu());
}

}  // namespace

namespace {

bool EstVerbeLu(Mot* m, void*)
{
    return m->DonneCategorie() == 151;
}

}  // namespace

// The readings of the word's start that answer otherwise than expected are
// set aside (code 2, or 3 when strong), the wider ones only with any length;
// a token never loses all its readings: those set aside that answer
// otherwise come back.
TEST_F(RecherchesTest, KeepReadingsAccordingToATest)
{
    Mot* nom = Lecture(0, 1);
    Mot* verbe = Lecture(0, 1, true);
    Mot* large = Lecture(0, 2);
    // The flags are, in order: readings of any length, the expected answer, and strong
    // elimination. Here verbs are expected among readings as long as nom, so nom itself gets code
    // 2 and large, which ends at 2, is not examined.
    analex.GardeLecturesSelon(nom, EstVerbeLu, nullptr, false, true, false);
    EXPECT_EQ(nom->DonneEtatElimination(), 2);
    EXPECT_TRUE(verbe->EstRetenu());
    EXPECT_TRUE(large->EstRetenu());
    // With any length allowed, large is now examined and gets the strong code 3. nom keeps 2,
    // since a reading already set aside does not change code.
    analex.GardeLecturesSelon(nom, EstVerbeLu, nullptr, true, true, true);
    EXPECT_EQ(large->DonneEtatElimination(), 3);
    EXPECT_EQ(nom->DonneEtatElimination(), 2);  // already set aside
    EXPECT_TRUE(verbe->EstRetenu());

    // Dropping the verb now would empty the token: the readings set aside
    // by the local rules that fail the expectation come back (the verb);
    // the others and a replaced one (code 1) stay out.
    Mot* remplace = Lecture(0, 1, true);
    // Code 1 marks a replaced reading. This one is a verb, so it fails the expectation of the next
    // call just as verbe does, yet it must not be brought back with it.
    remplace->MetsEtatElimination(1);
    analex.GardeLecturesSelon(nom, EstVerbeLu, nullptr, false, false, true);
    EXPECT_TRUE(verbe->EstRetenu());
    EXPECT_EQ(nom->DonneEtatElimination(), 2);
    EXPECT_EQ(large->DonneEtatElimination(), 3);
    EXPECT_EQ(remplace->DonneEtatElimination(), 1);
    // A null word or a null test leaves the readings as they are.
    analex.GardeLecturesSelon(nullptr, EstVerbeLu, nullptr, false, true, false);
    analex.GardeLecturesSelon(verbe, nullptr, nullptr, false, true, false);
    EXPECT_TRUE(verbe->EstRetenu());
}
