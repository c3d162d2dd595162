/*
 * Checks how DonneesCombi scores a word pair found by the parser, and the code tables and category
 * rules behind that. The fixture describes nine small records and writes them to a temporary
 * folder on the first call of Donnees, so a test can still change the exceptions text before that
 * call. Each evaluation test then builds a CombiAnalyse, passes it to EvalueAnalyse and looks at
 * the score, the flags and sometimes the record number. The remaining tests work without the
 * fixture, on CombiAnalyse itself and on the functions of CodesCombi.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;

namespace {

constexpr uint32_t kVerbe = 1000, kNom = 2000, kAutreNom = 2001, kInfinitif = 3000, kAdj = 4000;

// Builds a two-word record, head and one dependent. The default 50 with exponent 2 reads back as a
// score of 50.
CombiEcrite Paire(uint32_t tete, int classeTete, uint32_t dep, int classeDep, int relation, int liaison = 0,
                  int mantisse = 50, int exposant = 2)
{
    CombiEcrite c;
    c.mantisse = mantisse;
    c.exposant = exposant;
    c.racine = N(tete, classeTete);
    Noeud d = N(dep, classeDep, liaison);
    // A dependent of kind 0 makes EvalueAnalyse report kAnalyseSansDeterminant, as record 7 shows,
    // so the ordinary records use 2.
    d.sorte = 2;
    c.racine.Lie(relation, 1, d);
    return c;
}

// Shared records for the evaluation tests. The record numbers in the expectations are positions in
// e.combis, so new records belong at the end.
class EvaluationCombi : public ::testing::Test {
protected:
    void SetUp() override
    {
        e.chaines = {"", "de", "avec"};
        e.combis.push_back(Paire(kVerbe, 2, kNom, 0, R_Combi_COD));               // 0
        e.combis.push_back(Paire(kVerbe, 2, kInfinitif, 2, R_Combi_INFCOD));      // 1
        e.combis.push_back(Paire(kNom, 0, kAutreNom, 0, R_Combi_ComplDuNom, 1));  // 2: "de"
        e.combis.push_back(Paire(kNom, 0, kAdj, 1, R_Combi_Epit, 0, 15, 3));      // 3: 150
        CombiEcrite deuxLiens = Paire(kVerbe, 2, kAdj, 1, R_Combi_COD);           // 4
        // The second link turns this into a three-word record whose root no longer has a single
        // dependent.
        deuxLiens.racine.Lie(R_Combi_Sujet, -1, N(kNom, 0));
        e.combis.push_back(deuxLiens);
        e.combis.push_back(Paire(kAutreNom, 0, kAdj, 1, R_Combi_Epit, 0, 25, 4));  // 5: 2500
        // Records 6 and 7 join the same two words by the same relation. They differ in flags,
        // score and determiner, so the record number returned tells which one was taken.
        CombiEcrite dicoSeul = Paire(kVerbe, 2, kAutreNom, 0, R_Combi_COD);        // 6
        dicoSeul.drapeaux = 1;
        e.combis.push_back(dicoSeul);
        CombiEcrite analyseSeule = Paire(kVerbe, 2, kAutreNom, 0, R_Combi_COD, 0, 70, 2);  // 7
        analyseSeule.drapeaux = 6;
        analyseSeule.racine.liens[0].noeud[0].sorte = 0;
        e.combis.push_back(analyseSeule);
        e.combis.push_back(Paire(kAdj, 1, kNom, 0, R_Combi_ComplDeLAdj, 2));  // 8: "avec"
        // Record 4 has three words: its references go to group 3, not 2.
        e.IndexeCombis();
        // Sets a floor of 2000 for records 3 and 5, one stored below it and one above.
        e.exceptions = "plancher 3 2000\nplancher 5 2000\n";
    }
    // Writes the files and opens them on the first call, then returns the same object. Changes
    // made to e after that have no effect on the test.
    DonneesCombi& Donnees()
    {
        if (!d) {
            e.Ecris(dossier.Chemin());
            d = std::make_unique<DonneesCombi>(dossier.URL());
        }
        return *d;
    }
    // Categories are the parser's numbers, not the classes of the records: here 151 leads to class
    // 2, 45 to class 0 and 51 to class 1.
    CombiAnalyse Analyse(uint32_t l1, int c1, uint32_t l2, int c2, int fonction, const char* prep = "")
    {
        CombiAnalyse a;
        a.lexie1 = l1;
        a.categorie1 = static_cast<uint16_t>(c1);
        a.lexie2 = l2;
        a.categorie2 = static_cast<uint16_t>(c2);
        a.fonction = static_cast<uint16_t>(fonction);
        a.preposition = prep;
        // Scores and flags start with values no test expects, so a field that EvalueAnalyse fails
        // to set shows up.
        a.score = a.scoreBrut = 99;
        a.drapeaux = 0x7F;
        return a;
    }

    // Declared before d and therefore destroyed after it: the data object is gone before the
    // folder object is.
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    std::unique_ptr<DonneesCombi> d;
};

}  // namespace

TEST_F(EvaluationCombi, PaireAttesteeEtSonScore)
{
    // Function 74 corresponds to the R_Combi_COD relation of record 0.
    CombiAnalyse a = Analyse(kVerbe, 151, kNom, 45, 74);
    int32_t n = -1;
    Donnees().EvalueAnalyse(a, &n);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(a.score, 50.0f);
    EXPECT_FLOAT_EQ(a.scoreBrut, 50.0f);
    EXPECT_EQ(a.drapeaux, 0);
}

TEST_F(EvaluationCombi, FonctionNonMarqueeDonneZero)
{
    // Function 2 (coordination) is not subject to combinations: nothing is
    // looked up, even without any data.
    DonneesCombi vide(plat::URLFichier::DepuisChemin("/nonexistent"));
    CombiAnalyse a = Analyse(kVerbe, 151, kNom, 45, 2);
    vide.EvalueAnalyse(a);
    EXPECT_EQ(a.score, 0);
    EXPECT_EQ(a.drapeaux, 0);
    // The same analysis with data present, although record 0 joins these very words: the function
    // alone decides.
    CombiAnalyse b = Analyse(kVerbe, 151, kNom, 45, 2);
    Donnees().EvalueAnalyse(b);
    EXPECT_EQ(b.score, 0);
}

TEST_F(EvaluationCombi, MotSansEntreeDonneZero)
{
    CombiAnalyse a = Analyse(kVerbe, 151, 55555, 45, 74);
    // Starts at -1 and must still be -1 afterwards, since no record was matched.
    int32_t n = -1;
    Donnees().EvalueAnalyse(a, &n);
    EXPECT_EQ(a.score, 0);
    EXPECT_EQ(a.scoreBrut, 0);
    EXPECT_EQ(a.drapeaux, 0);
    EXPECT_EQ(n, -1);
    // The class of the category decides the entry: the noun read as an adjective.
    CombiAnalyse b = Analyse(kVerbe, 151, kNom, 51, 74);
    Donnees().EvalueAnalyse(b);
    EXPECT_EQ(b.score, 0);
}

TEST_F(EvaluationCombi, RacineADeuxLiensNeCorrespondJamais)
{
    // Record 4 does join these words by R_Combi_COD, and no other record does. The zero therefore
    // comes from its second link.
    CombiAnalyse a = Analyse(kVerbe, 151, kAdj, 51, 74);
    Donnees().EvalueAnalyse(a);
    EXPECT_EQ(a.score, 0);
}

TEST_F(EvaluationCombi, Fonction74AvecUnVerbeAccepteLaRelation19)
{
    // Record 1 holds the relation R_Combi_INFCOD, which function 74 takes in addition to its own.
    CombiAnalyse a = Analyse(kVerbe, 151, kInfinitif, 151, 74);
    int32_t n = -1;
    Donnees().EvalueAnalyse(a, &n);
    EXPECT_EQ(n, 1);
    EXPECT_FLOAT_EQ(a.score, 50.0f);
    // Not for a dependent of another category.
    CombiAnalyse b = Analyse(kVerbe, 151, kInfinitif, 205, 74);
    Donnees().EvalueAnalyse(b);
    EXPECT_EQ(b.score, 0);
}

TEST_F(EvaluationCombi, LeMotDeLiaisonDoitEtreLeMeme)
{
    struct Cas {
        const char* prep;
        bool attendu;
    };
    // Record 2 stores "de". The elided form "d'" is compared as it stands and does not count as
    // the same word.
    const Cas cas[] = {{"de", true}, {"", false}, {"d'", false}, {"avec", false}};
    for (const Cas& c : cas) {
        CombiAnalyse a = Analyse(kNom, 45, kAutreNom, 45, 85, c.prep);
        Donnees().EvalueAnalyse(a);
        EXPECT_EQ(a.score > 0, c.attendu) << c.prep;
    }
    // A record without linking word does not match "de".
    CombiAnalyse b = Analyse(kVerbe, 151, kNom, 45, 74, "de");
    Donnees().EvalueAnalyse(b);
    EXPECT_EQ(b.score, 0);
    CombiAnalyse nul = Analyse(kVerbe, 151, kNom, 45, 74);
    // A null preposition behaves like none at all, so record 0 matches.
    nul.preposition = nullptr;
    Donnees().EvalueAnalyse(nul);
    EXPECT_FLOAT_EQ(nul.score, 50.0f);
}

TEST_F(EvaluationCombi, PlancherDesExceptions)
{
    // Record 3 is stored as 15 with exponent 3, so 150, and the floor lifts both scores to 2000.
    // Record 5 below already has 2500 and keeps it: the floor does not lower a score.
    CombiAnalyse a = Analyse(kNom, 45, kAdj, 51, 137);
    Donnees().EvalueAnalyse(a);
    EXPECT_FLOAT_EQ(a.score, 2000.0f);  // stored 150
    EXPECT_FLOAT_EQ(a.scoreBrut, 2000.0f);
    CombiAnalyse b = Analyse(kAutreNom, 45, kAdj, 51, 137);
    Donnees().EvalueAnalyse(b);
    EXPECT_FLOAT_EQ(b.score, 2500.0f);  // stored 2500
}

TEST_F(EvaluationCombi, SansExceptionsLeScoreStocke)
{
    // Must come before the first call of Donnees, which writes the exceptions file.
    e.exceptions.clear();
    CombiAnalyse a = Analyse(kNom, 45, kAdj, 51, 137);
    Donnees().EvalueAnalyse(a);
    EXPECT_FLOAT_EQ(a.score, 150.0f);
}

TEST_F(EvaluationCombi, DrapeauxEtEnregistrementsSautes)
{
    // Record 6 is for the dictionary only; record 7 (parser only, flag 2,
    // no determiner) is the match.
    CombiAnalyse a = Analyse(kVerbe, 151, kAutreNom, 45, 74);
    int32_t n = -1;
    Donnees().EvalueAnalyse(a, &n);
    EXPECT_EQ(n, 7);
    EXPECT_FLOAT_EQ(a.score, 70.0f);
    // The comparison covers the whole field, so an additional flag would fail the test too.
    EXPECT_EQ(a.drapeaux, kAnalyseDrapeauCombi | kAnalyseCombiAnalyseSeule | kAnalyseSansDeterminant);
}

TEST_F(EvaluationCombi, ExceptionsDeCombiEtDeDependant)
{
    // Replaces the fixture's floors. The first line excludes record 0 by number, the second
    // excludes lexeme 4000, kAdj, as a dependent, which removes record 3 for the second analysis.
    e.exceptions = "combi-exclue 0\ndependant-exclu 4000\n";
    CombiAnalyse a = Analyse(kVerbe, 151, kNom, 45, 74);
    Donnees().EvalueAnalyse(a);
    EXPECT_EQ(a.score, 0);
    CombiAnalyse b = Analyse(kNom, 45, kAdj, 51, 137);
    Donnees().EvalueAnalyse(b);
    EXPECT_EQ(b.score, 0);
}

// AjusteScore multiplies the raw score, not the current one: in the fourth case 100 times 2 gives
// 200, although the score stood at 50. The result tells whether the score changed.
TEST(CombiAnalyse, AjusteScore)
{
    struct Cas {
        float brut, score, facteur;
        bool hausse;
        float attendu;
        bool change;
    };
    // The last two cases differ in the upward-only switch. Raw 100 times 1 is below the current
    // 200, so the score stays with the switch on and falls to 100 with it off.
    const Cas cas[] = {
        {60, 60, 0.5f, false, 0, true},    // 30 is below 32: 0
        {20, 0, 1.0f, false, 20, true},    // no floor with factor 1
        {60, 60, 0.5f, true, 60, false},   // only upwards
        {100, 50, 2.0f, true, 200, true},  //
        {100, 200, 1.0f, true, 200, false}, {100, 200, 1.0f, false, 100, true},
    };
    for (const Cas& c : cas) {
        CombiAnalyse a;
        a.scoreBrut = c.brut;
        a.score = c.score;
        EXPECT_EQ(a.AjusteScore(c.facteur, c.hausse), c.change) << c.brut << " " << c.facteur;
        EXPECT_FLOAT_EQ(a.score, c.attendu);
    }
}

// The copy must own its preposition in the heap given to it, since the source's buffer may change
// or go away.
TEST(CombiAnalyse, CopieDansUnTas)
{
    Tas tas(1024, 1024);
    char prep[] = "avec";
    CombiAnalyse a;
    a.lexie1 = 7;
    a.lexie2 = 8;
    a.fonction = 74;
    a.preposition = prep;
    a.score = 12;
    a.drapeaux = 0x10;
    a.debut2 = 3;
    auto* b = new (&tas) CombiAnalyse(a, &tas);
    // Changes the original buffer after the copy; a copy that had kept the pointer would now read
    // "Xvec".
    prep[0] = 'X';
    EXPECT_STREQ(b->preposition, "avec");
    EXPECT_EQ(b->lexie2, 8u);
    EXPECT_EQ(b->fonction, 74);
    EXPECT_EQ(b->debut2, 3);
    EXPECT_EQ(b->drapeaux, 0x10);
    CombiAnalyse sans;
    // A null preposition becomes an empty string in the copy, so readers of a copy need no null
    // check.
    sans.preposition = nullptr;
    auto* c = new (&tas) CombiAnalyse(sans, &tas);
    EXPECT_STREQ(c->preposition, "");
}

TEST(CodesCombi, RelationDeFonction)
{
    // Pairs of function and expected relation. Several functions share a relation, such as 18 and
    // 23 with 1, and 0 means that the function has none.
    const std::pair<int, int> cas[] = {{2, 14},   {18, 1},   {23, 1},   {36, 2},   {193, 2}, {45, 3},  {56, 4},
                                       {57, 4},   {59, 5},   {60, 5},   {74, 6},   {76, 7},  {77, 8},  {78, 8},
                                       {82, 9},   {83, 9},   {84, 10},  {85, 11},  {87, 12}, {93, 13}, {104, 15},
                                       {137, 16}, {270, 17}, {271, 18}, {298, 19}, {0, 0},   {75, 0},  {299, 0}};
    for (auto [f, r] : cas) EXPECT_EQ(RelationDeFonction(f), r) << f;
}

// Acceptance is not the same as RelationDeFonction: function 23 maps to relation 1 there, yet
// accepts 5 here, and 298 maps to 19 but accepts nothing of the kind.
TEST(CodesCombi, FonctionAccepteRelation)
{
    EXPECT_TRUE(FonctionAccepteRelation(74, 6));
    EXPECT_TRUE(FonctionAccepteRelation(74, 19));
    EXPECT_FALSE(FonctionAccepteRelation(74, 7));
    EXPECT_TRUE(FonctionAccepteRelation(52, 8));
    EXPECT_TRUE(FonctionAccepteRelation(23, 5));
    EXPECT_TRUE(FonctionAccepteRelation(268, 4));
    EXPECT_TRUE(FonctionAccepteRelation(157, 16));
    EXPECT_FALSE(FonctionAccepteRelation(272, 17));
    EXPECT_FALSE(FonctionAccepteRelation(298, 19));  // 272 and above
    EXPECT_FALSE(FonctionAccepteRelation(3, 14));
    // A negative function is refused, even with relation 0.
    EXPECT_FALSE(FonctionAccepteRelation(-1, 0));
}

TEST(CodesCombi, FonctionsSoumises)
{
    for (int f :
         {15, 23, 36, 45, 46, 52, 55, 59, 64, 74, 76, 77, 78, 81, 85, 87, 124, 137, 138, 192, 206, 260, 267, 270, 273})
        EXPECT_TRUE(FonctionSoumiseAuxCombinaisons(f)) << f;
    // Having a relation is not enough to be subject to combinations: 2, 18, 60, 93 and 298 have
    // one in RelationDeFonction and are still refused.
    for (int f : {0, 2, 18, 60, 75, 86, 93, 298, 274}) EXPECT_FALSE(FonctionSoumiseAuxCombinaisons(f)) << f;
}

TEST(CodesCombi, CategoriesCombinables)
{
    doubles_combi::InstallationDoubles doubles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    // With no records at all, this line is what the loaded data contributes to the test.
    e.exceptions = "non-combinable 91611\n";
    e.Ecris(dossier.Chemin());
    DonneesCombi d(dossier.URL());
    doubles_combi::MotFactice m;
    // Captures m by reference, so a change to the word applies to the calls that follow. The
    // checks below build on each other and cannot be reordered freely.
    auto essaie = [&](int categorie, bool drapeau) {
        m.categorie = categorie;
        return EstCategorieCombinable(d, doubles_combi::VersMot(&m), drapeau);
    };
    for (int c : {35, 37, 38, 45, 51, 68, 131, 132, 151, 205, 208}) EXPECT_TRUE(essaie(c, true)) << c;
    for (int c : {0, 1, 52, 150, 206}) EXPECT_FALSE(essaie(c, false)) << c;
    // For 36 and 133 the answer depends on the flag: accepted without it, refused with it.
    EXPECT_TRUE(essaie(36, false));
    EXPECT_FALSE(essaie(36, true));
    EXPECT_TRUE(essaie(133, false));
    EXPECT_FALSE(essaie(133, true));
    EXPECT_FALSE(essaie(73, false));
    // The trait opens category 73 but not 109, which is accepted once code 329 is known.
    m.traits.insert(1221);
    EXPECT_TRUE(essaie(73, false));
    EXPECT_FALSE(essaie(109, false));
    m.codeConnu = 329;
    EXPECT_TRUE(essaie(109, false));
    m.lexie = 5;
    EXPECT_TRUE(essaie(129, false));
    // Category 129 was accepted with lexeme 5; the same word is refused with the number named in
    // the exceptions.
    m.lexie = 91611;
    EXPECT_FALSE(essaie(129, false));
}
