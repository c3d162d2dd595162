/*
 * Decides, case by case, whether a numeric condition code holds on a tree node for a given
 * relation and mode. The trees are scripted: a case sets categories, flags, words and canned
 * answers on nodes of an ArbreScripte, calls the function, then reads both the result and the
 * effects left behind, such as node marks, weights and the stop byte. Cases on lists first write
 * them through EcrivainTablesCooc, then construct TablesCoocInstallees, and pass the offsets the
 * writer gave. The two randomized cases run a one-code-at-a-time walk and ChercheConditionTenue
 * from the same starting state and demand equal answers and effects.
 */
#include "engine/lexicon/CoocNoeud.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "engine/lexicon/IterCondCooc.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;

// The framework builds a new fixture for each test, so marks, weights and scripted classes set in
// one test do not reach another. Within a single test they do persist, which is why many cases
// reset them by hand.
class CoocNoeudTest : public ::testing::Test {
protected:
    // Must stay declared before tete: members are initialised in declaration order, and the
    // initialiser of tete calls Tete(), which takes its node from this tree.
    ArbreScripte arbre;
    NoeudScripte* tete = Tete();
    NoeudScripte* Tete()
    {
        NoeudScripte* t = arbre.Noeud(151);
        t->debut = 10;  // outside the dependants' spans
        t->fin = 12;
        return t;
    }
    // Tests one code on N with the shared head as the other node. Without a caller's stop byte a
    // local one is used, zero at each call, so a stop raised by one check cannot influence the
    // next.
    bool Teste(int mode, int rel, uint16_t code, NoeudScripte* n, uint8_t* arret = nullptr)
    {
        uint8_t local = 0;
        return TesteCodeSurNoeud(mode, rel, code, S(n), S(tete), arret != nullptr ? arret : &local);
    }
};

TEST_F(CoocNoeudTest, RelationsGiveTheirFunctionsAndRelation12IsRefinedByCategory)
{
    NoeudScripte* n = arbre.Noeud(405);
    EXPECT_EQ(DonneFonctionDeRelation(12, S(n)), 55);
    n->categorie = 390;
    EXPECT_EQ(DonneFonctionDeRelation(6, S(n)), 53);
    n->categorie = 51;
    EXPECT_EQ(DonneFonctionDeRelation(13, S(n)), 54);
    n->categorie = 700;
    // Category 700 reaches 55 through its membership of class 636, scripted here. Category 45 is
    // in no scripted class and gives 52 for the same relation.
    arbre.classes[636] = {700};
    EXPECT_EQ(DonneFonctionDeRelation(12, S(n)), 55);
    n->categorie = 45;
    EXPECT_EQ(DonneFonctionDeRelation(12, S(n)), 52);
    EXPECT_EQ(DonneFonctionDeRelation(0, S(n)), 270);
    EXPECT_EQ(DonneFonctionDeRelation(14, S(n)), 56);
    // Relations 15, 16 and -1 have no function and answer 0; the last two also check that values
    // on either side of 0 to 15 are tolerated.
    EXPECT_EQ(DonneFonctionDeRelation(15, S(n)), 0);
    EXPECT_EQ(DonneFonctionDeRelation(16, S(n)), 0);
    EXPECT_EQ(DonneFonctionDeRelation(-1, S(n)), 0);
}

TEST_F(CoocNoeudTest, Code0UnderRelation0IsTheSubjectTestAndSetsStop)
{
    NoeudScripte* n = arbre.Noeud(117);
    uint8_t arret = 0;
    EXPECT_TRUE(Teste(1, 0, 0, n, &arret));
    EXPECT_EQ(arret, 1);
    n->categorie = 50;  // a category of 0 to 116 outside 112 to 114
    // Cleared so that the 1 read below can only come from this call: the stop byte is raised on a
    // refusal just as on the success above.
    arret = 0;
    EXPECT_FALSE(Teste(1, 0, 0, n, &arret));
    EXPECT_EQ(arret, 1);
    // Under another relation code 0 is listed nowhere: false.
    n->categorie = 117;
    arret = 0;
    EXPECT_FALSE(Teste(1, 3, 0, n, &arret));
}

TEST_F(CoocNoeudTest, Code2622IsTheSubjectTestInModes1To3AndTrueOnlyInMode0Elsewhere)
{
    NoeudScripte* n = arbre.Noeud(361);  // never a subject
    for (int mode : {1, 2, 3}) EXPECT_FALSE(Teste(mode, 0, 2622, n)) << mode;
    // Same node and relation as the three refusals above, so only the mode makes the difference.
    EXPECT_TRUE(Teste(0, 0, 2622, n));
    n->categorie = 128;
    for (int mode : {1, 2, 3}) EXPECT_TRUE(Teste(mode, 0, 2622, n)) << mode;
    // Under relation 4, category 128 no longer helps in mode 1, although it passed the subject
    // test there under relation 0.
    EXPECT_TRUE(Teste(0, 4, 2622, n));
    EXPECT_FALSE(Teste(1, 4, 2622, n));
}

TEST_F(CoocNoeudTest, SubjectTestOfVerbalCategories)
{
    NoeudScripte* n = arbre.Noeud(151);
    n->modes = 0x08;
    tete->modes = 0x08;
    EXPECT_TRUE(Teste(1, 0, 0, n));
    EXPECT_TRUE(Teste(1, 0, 2616, n));
    EXPECT_FALSE(Teste(0, 0, 2616, n));  // mode 0: the mood test fails
    EXPECT_FALSE(Teste(0, 0, 0, n));
    // Mode 0 weighs the candidate: 75 for category 469.
    n->categorie = 469;
    // The vector is compared whole below, so weights pushed by earlier calls must be gone first.
    arbre.ponderations.clear();
    EXPECT_TRUE(Teste(0, 0, 0, n));
    EXPECT_EQ(arbre.ponderations, std::vector<int>{75});
    n->categorie = 151;
    // An infinitive whose word has a value byte 1 to 4: 50, and the noun
    // reading of the head decides through the cooccurrences.
    n->modes = 16;
    n->mot->valeurUnAQuatre = true;
    n->position = true;
    tete->positionAutre = true;
    MotScripte* nom = arbre.Mot(77, 45);
    // Gives the head's word a second reading under category 45. The test consults this reading,
    // not the head's own category 151.
    tete->mot->autresLectures[45] = nom;
    arbre.ponderations.clear();
    EXPECT_TRUE(Teste(0, 0, 0, n));
    EXPECT_EQ(arbre.ponderations, std::vector<int>{50});
    // The recorded pair is the only change since the accepted call above, so the cooccurrence
    // alone turns the answer to false.
    n->mot->coocs.insert({nom, 1});
    EXPECT_FALSE(Teste(0, 0, 0, n));
}

TEST_F(CoocNoeudTest, PreambleOfMode0Relation0)
{
    NoeudScripte* n = arbre.Noeud(117);
    n->mot->connues.insert(200);
    // With lexeme 200 known and flag 0x10 set, 2105 is refused while code 0 still passes on the
    // same node, so this state does not refuse every code.
    n->drapeaux = 0x10;
    EXPECT_FALSE(Teste(0, 0, 2105, n));
    EXPECT_TRUE(Teste(0, 0, 0, n));
    // A child with a right child of function 125.
    n->drapeaux = 0;
    NoeudScripte* fils = arbre.Noeud(45);
    ArbreScripte::Attache(n, fils, 45, true);
    // The tree answers this structural question from the scripted set, so the child needs no real
    // right child. Mode 1 accepts the same node below, which ties the refusal to mode 0.
    arbre.tests[TestArbre::AFilsDroit125] = {fils};
    EXPECT_FALSE(Teste(0, 0, 0, n));
    EXPECT_TRUE(Teste(1, 0, 0, n));
}

TEST_F(CoocNoeudTest, Code2616InsideTheDependantsSpanHoldsWithoutBypass)
{
    NoeudScripte* n = arbre.Noeud(999);
    n->debut = 0;
    n->fin = 10;
    // The head's span 2 to 5 lies inside N's span 0 to 10. The two calls below differ only in the
    // last argument: true switches this shortcut off, and category 999 then fails by itself.
    tete->debut = 2;
    tete->fin = 5;
    uint8_t arret = 0;
    EXPECT_TRUE(TesteCodeSurNoeud(1, 0, 2616, S(n), S(tete), &arret, false));
    EXPECT_FALSE(TesteCodeSurNoeud(1, 0, 2616, S(n), S(tete), &arret, true));
}

// One row of the table below. Rows are filled by position, and category, relation and mode are all
// int, so swapping two of them still compiles. For example {2528, 150, 7, 1, true} means code 2528
// on category 150 under relation 7 in mode 1 must hold.
struct Cas {
    uint16_t code;
    int categorie;
    int rel;
    int mode;
    bool attendu;
};

TEST_F(CoocNoeudTest, GeneralTableByCategoryAndRelation)
{
    // Categories 600 and 601 occur in the table only to be matched through these classes, in the
    // rows for 2539 and 2537. Without the two lines those rows would have no class to match.
    arbre.classes[634] = {600};
    arbre.classes[636] = {601};
    // Several rows differ in one field to pin what decides: 2537 on category 404 holds under
    // relation 8 but not 2, and under relation 6 it holds for 137 but not 136.
    const Cas cas[] = {
        {2105, 89, 2, 1, true},
        {2105, 90, 2, 1, false},
        {2212, 403, 2, 1, true},
        {2375, 131, 2, 1, true},
        {2375, 129, 2, 1, false},
        {2383, 108, 2, 1, true},
        {2414, 400, 2, 1, true},
        {2415, 417, 2, 1, true},
        {2452, 146, 2, 1, true},
        {2455, 150, 2, 1, true},
        {2481, 469, 2, 1, true},
        {2486, 144, 2, 1, true},
        {2528, 150, 7, 1, true},
        {2528, 150, 6, 1, false},
        {2529, 428, 2, 1, true},
        {2532, 146, 7, 1, true},
        {2536, 405, 2, 1, true},
        {2537, 601, 2, 1, true},
        {2537, 404, 8, 1, true},
        {2537, 404, 2, 1, false},
        {2537, 136, 6, 1, false},
        {2537, 137, 6, 1, true},
        {2538, 390, 2, 1, true},
        {2539, 600, 2, 1, true},
        {2539, 349, 3, 1, true},
        {2539, 393, 6, 1, true},
        {2539, 393, 2, 1, false},
        {2568, 414, 6, 1, true},
        {2603, 462, 2, 1, true},
        {2607, 37, 6, 1, true},
        {2614, 365, 2, 1, true},
        {2614, 365, 4, 1, false},
        {2615, 126, 9, 1, true},
        {2617, 379, 2, 1, true},
        {2621, 359, 2, 1, true},
        {2625, 151, 2, 1, false},
        {2631, 423, 7, 1, true},
        {2632, 350, 6, 1, true},
        {2635, 123, 2, 1, true},
        {9999, 123, 2, 1, false},
        // The category refusals of modes 0 and 1.
        {2635, 113, 2, 1, false},
        {2632, 350, 2, 1, false},
        {2632, 350, 2, 2, true},
        {2631, 423, 2, 1, false},
        {2616, 461, 1, 1, true},
        {2616, 461, 2, 1, false},
        {2616, 125, 8, 1, true},
        {2616, 405, 8, 1, true},
        {2616, 380, 14, 1, true},
        {2616, 999, 1, 1, false},
    };
    for (const Cas& c : cas) {
        // A new node per row keeps marks made by one row away from the next; the head is shared by
        // all rows.
        NoeudScripte* n = arbre.Noeud(c.categorie);
        EXPECT_EQ(Teste(c.mode, c.rel, c.code, n), c.attendu)
            << c.code << " cat " << c.categorie << " rel " << c.rel << " mode " << c.mode;
    }
}

TEST_F(CoocNoeudTest, SubjectMarksOfCode2454AndWeightsOfCode2628)
{
    NoeudScripte* n = arbre.Noeud(108);
    arbre.tests[TestArbre::SujetOuImperatifAccepteAutre] = {tete};
    EXPECT_TRUE(Teste(1, 2, 2454, n));
    // A successful test is not free of effects: it marks both the node and the head with 0x04. The
    // mode 3 call that follows therefore runs on nodes already marked.
    EXPECT_TRUE((tete->drapeaux & 0x04) != 0 && (n->drapeaux & 0x04) != 0);
    EXPECT_TRUE(Teste(3, 2, 2454, n));

    NoeudScripte* m = arbre.Noeud(433);
    // The trait on the word and the scripted nominal answer are both set up before the call, whose
    // effect is a single weight of 30.
    m->mot->traits.insert(1127);
    arbre.tests[TestArbre::TesteNoeudNominal] = {m};
    arbre.ponderations.clear();
    EXPECT_TRUE(Teste(0, 2, 2628, m));
    EXPECT_EQ(arbre.ponderations, std::vector<int>{30});
}

// Adds the table writer. Each case finishes writing before it constructs its TablesCoocInstallees,
// and that object is a local of the test body, so it is destroyed before the writer it was given.
class CoocNoeudListesTest : public CoocNoeudTest {
protected:
    EcrivainTablesCooc e;
};

TEST_F(CoocNoeudListesTest, FirstMatchSearch)
{
    const uint32_t vide = e.ListeSorte4({});
    const uint32_t sousListe = e.ListeSorte5({{2245, 0}});  // feminine only
    const uint32_t liste = e.ListeSorte4({{2105, 0}, {2536, sousListe}, {2538, 0}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(405);
    uint16_t code = 0;
    // An empty list holds nothing, so the answer is false, not true by default.
    EXPECT_FALSE(ChercheConditionTenue(1, vide, false, 2, 2, 0, S(n), S(tete), &code, nullptr, nullptr));
    // 2536 holds for 405, but its sub-list asks for the feminine.
    EXPECT_FALSE(ChercheConditionTenue(1, liste, false, 2, 2, 0, S(n), S(tete), &code, nullptr, nullptr));
    // The code is written even though the search answered false, so a caller must look at the
    // return value before using it.
    EXPECT_EQ(code, 2536);
    // Category 390 does not satisfy 2536, so that record's sub-list no longer matters and the walk
    // goes on to the third record, 2538.
    n->categorie = 390;
    code = 0;
    EXPECT_TRUE(ChercheConditionTenue(1, liste, false, 2, 2, 0, S(n), S(tete), &code, nullptr, nullptr));
    EXPECT_EQ(code, 2538);
    // A wanted code matches at once; incompatible codes are skipped.
    code = 0;
    EXPECT_TRUE(ChercheConditionTenue(1, liste, true, 2, 2, 2538, S(n), S(tete), &code, nullptr, nullptr));
    EXPECT_EQ(code, 2538);
    // 2603 is not in the list and no listed code is compatible with it, so every record is
    // skipped.
    EXPECT_FALSE(ChercheConditionTenue(1, liste, true, 2, 2, 2603, S(n), S(tete), &code, nullptr, nullptr));
}

// The old walk of a condition list: every code tested in a context of its
// own (TesteCodeSurNoeud), the stop byte shared.
bool ChercheConditionTenueParCode(int mode, uint32_t liste, int rel, SArbre* n, SArbre* o, uint16_t* code)
{
    uint8_t arret = 0;
    IterCondCooc iter(liste, 4);
    typCondCooc condition;
    while (iter.Suivant(condition)) {
        if (!TesteCodeSurNoeud(mode, rel, condition.monCode, n, o, &arret, false)) {
            // A refusal with the stop byte raised ends the whole list, not just this record. Code
            // 0 under relation 0 does so on a node that is no subject, and a later code that would
            // hold is then never reached.
            if (arret != 0) return false;
            continue;
        }
        *code = condition.monCode;
        return true;
    }
    return false;
}

TEST_F(CoocNoeudListesTest, OneContextPerListAnswersAsOneContextPerCode)
{
    // Random lists of codes on nodes of the categories the code-independent
    // refusals name (and others), every mode and relation, N's word with or
    // without flag 4 and lexeme 367: the walk with one test context gives
    // the answer, the code and the effects (weights, analyser flags, node
    // marks) of the walk with a context per code.
    const uint16_t codes[] = {0,    2105, 2212, 2383, 2384, 2414, 2454, 2456, 2525, 2526, 2535, 2537, 2539, 2569,
                              2604, 2612, 2613, 2616, 2618, 2619, 2622, 2626, 2627, 2628, 2629, 2631, 2632, 2635};
    const int categories[] = {113, 122, 35, 94, 461, 358, 121, 423, 108, 151, 405, 45, 146, 350, 414, 89, 403, 128};
    // The fixed seed and plain % draws, with no library distribution, make the same lists on every
    // run and platform, so a failing list can be reproduced.
    std::mt19937 alea(73);
    std::vector<uint32_t> listes;
    for (int l = 0; l < 60; ++l) {
        std::vector<std::pair<uint16_t, uint32_t>> liste;
        const int nb = 1 + static_cast<int>(alea() % 6);
        // The value is 0 throughout: a sub-list would be evaluated by ChercheConditionTenue but
        // not by the reference walk, and the two could rightly differ.
        for (int k = 0; k < nb; ++k) liste.emplace_back(codes[alea() % std::size(codes)], 0);
        const uint32_t debut = e.Position(T::kConditionsRelation);
        for (auto [c, v] : liste) e.Mot16(T::kConditionsRelation, c).Mot32(T::kConditionsRelation, v);
        // Closing key, written without a value after it. Without it the walk would read on into
        // the next list, which starts right behind.
        e.Mot16(T::kConditionsRelation, 2009);
        listes.push_back(debut);
    }
    TablesCoocInstallees installees(e);
    int tenues = 0, refusees = 0;
    for (int cat : categories) {
        for (int variante = 0; variante < 4; ++variante) {
            NoeudScripte* n = arbre.Noeud(cat);
            // Bit 0 of the variant sets the word's flag and bit 1 adds the lexeme, so variants 0
            // to 3 cover the four combinations.
            n->mot->drapeau4 = (variante & 1) != 0;
            if ((variante & 2) != 0) n->mot->connues.insert(367);
            for (int mode = 0; mode <= 3; ++mode) {
                for (int rel = 0; rel <= 15; ++rel) {
                    for (uint32_t liste : listes) {
                        // Testing can mark both nodes, as 2454 does with 0x04, and marks may sway
                        // later tests. They are saved here so that both walks can start from the
                        // same state.
                        const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
                        arbre.ponderations.clear();
                        arbre.drapeauxAnalyseur = 0;
                        uint16_t codeAvant = 0;
                        const bool avant = ChercheConditionTenueParCode(mode, liste, rel, S(n), S(tete), &codeAvant);
                        const auto ponderationsAvant = arbre.ponderations;
                        const uint32_t drapeauxAvant = arbre.drapeauxAnalyseur;
                        const uint64_t nAvant = n->drapeaux, teteAvant = tete->drapeaux;
                        // Puts back the marks from before the reference walk. Those made by the
                        // second walk are kept for the next list, which is harmless because each
                        // pair of walks takes its own snapshot.
                        n->drapeaux = marquesN;
                        tete->drapeaux = marquesTete;
                        arbre.ponderations.clear();
                        arbre.drapeauxAnalyseur = 0;
                        uint16_t codeApres = 0;
                        // With the filter flag false and the wanted code 0, no record is matched
                        // or skipped by comparing codes; each must be tested on the node, as in
                        // the reference walk.
                        const bool apres = ChercheConditionTenue(mode, liste, false, rel, rel, 0, S(n), S(tete),
                                                                 &codeApres, nullptr, nullptr);
                        ASSERT_EQ(apres, avant) << "cat " << cat << " mode " << mode << " rel " << rel;
                        EXPECT_EQ(codeApres, codeAvant);
                        EXPECT_EQ(arbre.ponderations, ponderationsAvant);
                        EXPECT_EQ(arbre.drapeauxAnalyseur, drapeauxAvant);
                        EXPECT_EQ(n->drapeaux, nAvant);
                        EXPECT_EQ(tete->drapeaux, teteAvant);
                        // Both operands are int variables, so the conditional yields the variable
                        // itself and the increment reaches the right counter.
                        ++(avant ? tenues : refusees);
                    }
                }
            }
        }
    }
    // Keeps the comparison from passing on one kind of answer only. There are 18 x 4 x 4 x 16 x 60
    // = 276480 pairs of walks, and both answers must occur more than 1000 times.
    EXPECT_GT(tenues, 1000);
    EXPECT_GT(refusees, 1000);
}

TEST_F(CoocNoeudListesTest, CodesRefusedByTheCategoryAloneLeaveTheWalkAsItWas)
{
    // Random lists of every code the tests know (and codes they do not), on
    // nodes of every category the tests name with random classes, N and O
    // bare, full or half full, every mode and relation, N's word with or
    // without flag 4: the walk that passes over the codes its category
    // refuses gives the answer, the code and the effects of the walk that
    // tests every code in a context of its own.
    const uint16_t codes[] = {0,    2009, 2100, 2105, 2212, 2374, 2375, 2376, 2383, 2384, 2414, 2415, 2417,
                              2452, 2454, 2455, 2456, 2459, 2481, 2482, 2483, 2485, 2486, 2525, 2526, 2527,
                              2528, 2529, 2532, 2533, 2534, 2535, 2536, 2537, 2538, 2539, 2568, 2569, 2603,
                              2604, 2607, 2612, 2613, 2614, 2615, 2616, 2617, 2618, 2619, 2620, 2621, 2622,
                              2623, 2624, 2625, 2626, 2627, 2628, 2629, 2630, 2631, 2632, 2633, 2635, 9999};
    // With the ranges and single values added below this comes to 306 distinct categories: 8 + 120
    // + 171 + 7.
    std::set<int> categories = {1, 19, 600, 601, 602, 603, 604, 605};
    for (int c = 33; c <= 152; ++c) categories.insert(c);
    for (int c = 300; c <= 470; ++c) categories.insert(c);
    for (int c : {208, 243, 276, 286, 511, 512, 514}) categories.insert(c);
    std::mt19937 alea(2027);
    // Each code alone (the walk reaches it whatever the others answer),
    // then random lists.
    std::vector<uint32_t> listes;
    for (uint16_t c : codes) listes.push_back(e.ListeSorte4({{c, 0}}));
    for (int l = 0; l < 24; ++l) {
        const uint32_t debut = e.Position(T::kConditionsRelation);
        const int nb = 1 + static_cast<int>(alea() % 9);
        for (int k = 0; k < nb; ++k)
            e.Mot16(T::kConditionsRelation, codes[alea() % std::size(codes)]).Mot32(T::kConditionsRelation, 0);
        // 2009 is also among the codes drawn, so a list may close before its nb records are read.
        // Both walks read the same table and meet the same early end.
        e.Mot16(T::kConditionsRelation, 2009);
        listes.push_back(debut);
    }
    TablesCoocInstallees installees(e);
    int tenues = 0, refusees = 0;
    for (int cat : categories) {
        for (int variante = 0; variante < 6; ++variante) {
            // A separate tree for each variant, because the class memberships drawn next must not
            // add up with those of an earlier category or variant.
            ArbreScripte local;
            // Each of the 11 classes takes the category with a chance of one in three, so classes
            // overlap in varying ways.
            for (int classe = 632; classe <= 642; ++classe)
                if (alea() % 3 == 0) local.classes[classe].insert(cat);
            NoeudScripte* n = local.Noeud(cat);
            NoeudScripte* o = local.Noeud(151);
            o->debut = 10;
            o->fin = 12;
            // Variants 0 and 1 stay bare, 2 is filled without the generator, and 3 to 5 are filled
            // with it. The generator is passed by pointer and shared, so changing the variants
            // also changes every later draw of classes.
            if (variante >= 2) {
                GarnitNoeud(local, n, variante == 2 ? nullptr : &alea);
                GarnitNoeud(local, o, variante == 2 ? nullptr : &alea);
            }
            // Set after the nodes are filled, so the parity of the variant decides this flag
            // whatever GarnitNoeud put on the word.
            n->mot->drapeau4 = (variante & 1) != 0;
            // The refusals by category alone concern these two modes: in the table above, 2632 on
            // category 350 under relation 2 is refused in mode 1 and holds in mode 2.
            for (int mode = 0; mode <= 1; ++mode) {
                for (int rel = 0; rel <= 15; ++rel) {
                    for (uint32_t liste : listes) {
                        const uint64_t marquesN = n->drapeaux, marquesO = o->drapeaux;
                        local.ponderations.clear();
                        local.drapeauxAnalyseur = 0;
                        uint16_t codeAvant = 0;
                        const bool avant = ChercheConditionTenueParCode(mode, liste, rel, S(n), S(o), &codeAvant);
                        const auto ponderationsAvant = local.ponderations;
                        const uint32_t drapeauxAvant = local.drapeauxAnalyseur;
                        const uint64_t nAvant = n->drapeaux, oAvant = o->drapeaux;
                        n->drapeaux = marquesN;
                        o->drapeaux = marquesO;
                        local.ponderations.clear();
                        local.drapeauxAnalyseur = 0;
                        uint16_t codeApres = 0;
                        const bool apres = ChercheConditionTenue(mode, liste, false, rel, rel, 0, S(n), S(o),
                                                                 &codeApres, nullptr, nullptr);
                        // ASSERT ends the test at the first difference; EXPECT would carry on
                        // through what can be over five million pairs of walks (306 x 6 x 2 x 16 x
                        // 89 lists).
                        ASSERT_EQ(apres, avant) << "cat " << cat << " variante " << variante << " mode " << mode
                                                << " rel " << rel << " liste " << liste;
                        ASSERT_EQ(codeApres, codeAvant) << "cat " << cat << " rel " << rel;
                        ASSERT_EQ(local.ponderations, ponderationsAvant) << "cat " << cat << " rel " << rel;
                        ASSERT_EQ(local.drapeauxAnalyseur, drapeauxAvant) << "cat " << cat << " rel " << rel;
                        ASSERT_EQ(n->drapeaux, nAvant);
                        ASSERT_EQ(o->drapeaux, oAvant);
                        ++(avant ? tenues : refusees);
                    }
                }
            }
        }
    }
    EXPECT_GT(tenues, 50000);
    EXPECT_GT(refusees, 50000);
}

TEST_F(CoocNoeudListesTest, ListMatchWithoutNodeIsBlockedByLowWeights)
{
    const uint32_t poids60 = e.ListeSorte5({{2312, 60}});
    const uint32_t poids59 = e.ListeSorte5({{2312, 59}});
    const uint32_t liste60 = e.ListeSorte4({{2536, poids60}});
    const uint32_t liste59 = e.ListeSorte4({{2536, poids59}});
    TablesCoocInstallees installees(e);
    // The iterator advances as it is read, so each check starts from a new one.
    IterCondCooc a(liste60, 4);
    EXPECT_TRUE(ListeContientCode(a, 2, 2536, true, nullptr, nullptr, false, false, false));
    IterCondCooc b(liste59, 4);
    EXPECT_FALSE(ListeContientCode(b, 2, 2536, true, nullptr, nullptr, false, false, false));
    IterCondCooc c(liste59, 4);
    // The list that was just refused matches once the sub-check flag is false: the value 59 is
    // then not looked at.
    EXPECT_TRUE(ListeContientCode(c, 2, 2536, false, nullptr, nullptr, false, false, false));
}

TEST_F(CoocNoeudListesTest, ListMatchWithNodeEvaluatesTheSubList)
{
    // The value 64 is above the blocking range, so the 2245 record is left to decide: genre 4
    // passes and genre 2 fails on an otherwise unchanged node.
    const uint32_t sousListe = e.ListeSorte5({{2312, 64}, {2245, 0}});
    const uint32_t liste = e.ListeSorte4({{2536, sousListe}, {2105, 0}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(403);
    n->genre = 4;
    IterCondCooc a(liste, 4);
    EXPECT_TRUE(ListeContientCode(a, 2, 2536, true, S(n), nullptr, false, false, false));
    n->genre = 2;
    IterCondCooc b(liste, 4);
    EXPECT_FALSE(ListeContientCode(b, 2, 2536, true, S(n), nullptr, false, false, false));
    // The sub-search finds a code inside a non-matching record's sub-list.
    IterCondCooc c(liste, 4);
    // 2245 is not a code of the outer list, so the match comes from the sub-list of 2536. N still
    // has genre 2 here: the sub-search asks whether the code is present, not whether it holds.
    EXPECT_TRUE(ListeContientCode(c, 2, 2245, false, S(n), nullptr, true, true, false));
}

TEST_F(CoocNoeudListesTest, DependantChecksOfARelationRecord)
{
    const uint32_t conditions = e.ListeSorte4({{2536, 0}});
    // Keys are the relation plus one, because key 0 closes a relation list.
    const uint32_t relations = e.ListeRelations({{3, conditions}});  // relation 2
    TablesCoocInstallees installees(e);
    typLien* cellule = arbre.Cellule(tete);
    NoeudScripte* d = arbre.Noeud(405);
    typCondCooc record;
    // Filled by hand as a walk of a relation list would deliver it: monCode is the relation, 2,
    // and no longer the key, 3.
    record.maSorte = 3;
    record.monCode = 2;
    record.maValeur = conditions;
    record.maTableRelations = relations;
    record.monMode = 1;
    EXPECT_FALSE(VerifieRelationDependant(record, cellule, false, 1));  // no dependant
    arbre.dependants[{tete, 2}] = {d};
    EXPECT_TRUE(VerifieRelationDependant(record, cellule, false, 1));
    EXPECT_FALSE(VerifieRelationDependant(record, cellule, false, 2));
    // Without a value, the dictionary-level conditions of relation 2.
    record.maValeur = 0;
    EXPECT_TRUE(VerifieRelationDependant(record, cellule, false, 1));
    EXPECT_TRUE(VerifieDependant(record, cellule, 1));
    d->categorie = 390;
    EXPECT_FALSE(VerifieRelationDependant(record, cellule, false, 1));
    // VerifieRelationNoeud: no conditions anywhere holds for relation 0 only.
    record.maTableRelations = 1;
    EXPECT_FALSE(VerifieRelationNoeud(record, cellule, S(d)));
    record.monCode = 0;
    EXPECT_TRUE(VerifieRelationNoeud(record, cellule, S(d)));
}

}  // namespace

// The relation index of a function: the relation table read the other way,
// 53 and 55 with 52; indexes 12 and 13 never, 15 for any other function.
TEST(DonneIndiceDeFonction, TheRelationTableReadTheOtherWay)
{
    // Indexes left out here do not survive the round trip: relation 12 can give 52, which reads
    // back as 6, and relation 13 gives 54, which reads back as 15.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14})
        EXPECT_EQ(DonneIndiceDeFonction(TableFonctionsRelations[i]), i) << i;
    const std::pair<uint16_t, int> cas[] = {{270, 0}, {52, 6},   {53, 6}, {55, 6},  {54, 15},
                                            {56, 14}, {262, 11}, {0, 15}, {57, 15}, {299, 15}};
    for (const auto& [fonction, indice] : cas) EXPECT_EQ(DonneIndiceDeFonction(fonction), indice) << fonction;
    // Sweeps a range wider than the known functions, from 0 to 299, so that the absence of 12 and
    // 13 does not rest on the chosen pairs alone.
    for (uint16_t f = 0; f < 300; ++f) {
        const int i = DonneIndiceDeFonction(f);
        EXPECT_NE(i, 12) << f;
        EXPECT_NE(i, 13) << f;
    }
}
