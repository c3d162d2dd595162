// The conditions that attach a coordinating word (a comma or a conjunction
// after an element, a conjunction or an adverb before it, the second half
// of a correlative, an enumeration closer, an introducing conjunction) and
// the node tests they stand on, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/parse/Coordonnant.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

// Builds short sentences by hand and checks whether a coordinating word may attach to an element
// on its left or right, and what the decision leaves on the candidate being built. Feuilles turns
// the readings into leaf nodes and fills mots with the words, Lie joins two nodes under a
// function, and the condition then receives the head first and the dependent second. A condition
// answers twice: by its bool, and by changes to the category, weight or marks of the candidate
// that Candidat installs, so a test that reads those installs a new one just before the call.
// Words that are never passed to the condition still matter, because many verdicts depend on the
// neighbours in the sentence.
class ConditionsCoordonnants : public CoordinationsEssai {};

TEST_F(ConditionsCoordonnants, TheCategoryOfTheCoordinationOrWhatAnEnumerationStandsFor)
{
    CandidatArbre* c = Candidat(563, 45);
    // The argument can land in two places. Starting from category 563 and head category 45, the
    // value 569 replaces 563 and leaves 45 alone; starting from 572 it leaves 572 alone and
    // replaces 45.
    ChoisitCategorieCoordination(569);
    EXPECT_EQ(c->categorie, 569);
    EXPECT_EQ(c->categorieTete, 45);
    // An enumeration keeps its category and records what it stands for.
    c = Candidat(572, 45);
    ChoisitCategorieCoordination(569);
    EXPECT_EQ(c->categorie, 572);
    EXPECT_EQ(c->categorieTete, 569);
    // Without a current analyser nothing changes.
    courant.reset();
    // The function receives only a category, so it has to find the candidate through the shared
    // analyser state. With courant empty it must return quietly, and the 563 set here has to
    // survive.
    CandidatArbre* propre = Candidat(563, 45);
    ChoisitCategorieCoordination(569);
    EXPECT_EQ(propre->categorie, 563);
}

TEST_F(ConditionsCoordonnants, WhichNodesMayBeConjuncts)
{
    // The word and its node carry separate categories because either can decide: the row 21/300
    // passes through its word, while the rows with word 45 get different answers from the node
    // category alone. The strict verdict differs from the loose one for 53 and 108.
    struct Cas {
        uint16_t motCategorie, noeudCategorie;
        bool souple, strict;
    };
    const Cas cas[] = {
        {68, 68, true, true},                                // class 633
        {51, 51, true, true},                                // class 632
        {35, 35, true, true},                                // class 585
        {21, 300, true, true},                               // a head word of category 21
        {45, 453, true, true},                               // class 622
        {45, 41, true, true},                                // class 604 outside 615
        {45, 115, false, false},                             // class 604 and 615: by the list (absent)
        {45, 469, true, true},                               // listed
        {53, 53, true, false},                               // only when not strict
        {108, 108, true, false},  {205, 205, false, false},  // a past participle node
        {151, 151, true, true},                              // the other categories: 151 only
        {45, 45, false, false},                              // a bare noun: not by these tests
        {157, 157, false, false},
    };
    for (const Cas& k : cas) {
        const std::vector<SArbre*> n = Feuilles({{.debut = 0, .categorie = k.motCategorie}});
        // Changes the node and leaves the word with motCategorie, which is what lets one row hold
        // two different categories.
        n[0]->MetsCategorie(k.noeudCategorie);
        EXPECT_EQ(PeutEtreCoordonne(n[0], false), k.souple) << k.noeudCategorie;
        EXPECT_EQ(PeutEtreCoordonne(n[0], true), k.strict) << k.noeudCategorie;
    }
    // Known lexeme 502, whatever the category.
    const std::vector<SArbre*> l502 = Feuilles({{.debut = 0, .categorie = 157, .lexie = 502}});
    // Category 157 is refused in the table above in both modes, so the acceptance here, even in
    // strict mode, can come only from the lexeme.
    EXPECT_TRUE(PeutEtreCoordonne(l502[0], true));
    EXPECT_FALSE(PeutEtreCoordonne(nullptr, false));
}

TEST_F(ConditionsCoordonnants, Category273NeedsAPrepositionalChainOnItsLeft)
{
    // «que de ...»: a left child 143 of word category 120 that has a left
    // child 234.
    auto p = Feuilles({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 120}, {.debut = 2, .categorie = 45}});
    SArbre* milieu = Lie(p[1], p[0], 234);
    // The chain has two links: the word at 0 hangs under the one at 1 by 234, and that group hangs
    // under the noun by 143. The node also has to be given category 273, since the noun's own 45
    // would not reach this test.
    SArbre* n = Lie(p[2], milieu, 143, 273);
    EXPECT_TRUE(PeutEtreCoordonne(n, true));
    // Same head, function and category, but the middle word has no child of its own. This relies
    // on Lie having returned a new node for milieu and left p[1] bare.
    SArbre* seul = Lie(p[2], p[1], 143, 273);
    EXPECT_FALSE(PeutEtreCoordonne(seul, true));
}

TEST_F(ConditionsCoordonnants, AConjunctionFollowsWithoutAPause)
{
    auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184}, {.debut = 2, .categorie = 45}});
    EXPECT_TRUE(EstCoordonnableSansPause(p[0]));
    // A comma pause ending the node.
    EXPECT_FALSE(EstCoordonnableSansPause(Lie(p[0], p[1], 296)));
    // Category 124.
    p[2]->MetsCategorie(124);
    // The word at 2 was a noun like the accepted p[0]; changing its node to 124 is enough to turn
    // the answer round.
    EXPECT_FALSE(EstCoordonnableSansPause(p[2]));
    EXPECT_FALSE(EstCoordonnableSansPause(nullptr));
}

TEST_F(ConditionsCoordonnants, AnAdjectiveUnderANegativeAdverbWithholdsMark80)
{
    auto p = Feuilles({{.debut = 0, .categorie = 21}, {.debut = 1, .categorie = 51}, {.debut = 2, .categorie = 45}});
    SArbre* nie = Lie(p[1], p[0], 23);
    CandidatArbre* c = Candidat();
    EXPECT_TRUE(EstAdjectifModifieParNegation(nie));
    // This predicate is not a pure question: when it answers yes it also writes 0x80 into
    // blocageTransmission of the current candidate. A caller that merely wants the verdict gets
    // the block as well.
    EXPECT_EQ(c->blocageTransmission, 0x80u);
    // Not an adjective, or no negation.
    c = Candidat();
    EXPECT_FALSE(EstAdjectifModifieParNegation(p[1]));
    EXPECT_FALSE(EstAdjectifModifieParNegation(Lie(p[2], p[0], 23)));
    // One new candidate covers both refusals above, so neither of them may write the mark. The
    // first lacks the negation, the second has it under a noun.
    EXPECT_EQ(c->blocageTransmission, 0u);
    // The negation one level down: «pas très grand».
    auto q = Feuilles({{.debut = 0, .categorie = 21}, {.debut = 1, .categorie = 35}, {.debut = 2, .categorie = 208}});
    SArbre* tres = Lie(q[1], q[0], 23);
    // The search goes through the modifier: the word of category 21 hangs under the adverb, and
    // the adverb under the head, both by 23. The head is of category 208 here, which counts as an
    // adjective just as 51 does.
    EXPECT_TRUE(EstAdjectifModifieParNegation(Lie(q[2], tres, 23)));
}

TEST_F(ConditionsCoordonnants, APlainNoun)
{
    struct Cas {
        uint16_t categorie, lexie;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    // Each refused row departs from the accepted one in a single respect: lexeme 938, lexeme 926,
    // trait 1128, or a category other than 45.
    const Cas cas[] = {
        {45, 0, {}, true}, {45, 938, {}, false}, {45, 926, {}, false}, {45, 0, {T(1128)}, false}, {68, 0, {}, false},
    };
    for (const Cas& k : cas) {
        auto p = Feuilles({{.debut = 0, .categorie = k.categorie, .lexie = k.lexie, .traits = k.traits}});
        EXPECT_EQ(EstNomSimple(p[0]), k.attendu) << k.lexie;
    }
    EXPECT_FALSE(EstNomSimple(nullptr));
}

TEST_F(ConditionsCoordonnants, TheWordTests)
{
    // The returned nodes are dropped on purpose: these tests take words, and Feuilles leaves those
    // in mots. The order of the words is part of the data, since the comma at 2 is recognised
    // through the 167 at 3, and the sign at 5 through being last.
    Feuilles({{.debut = 0, .categorie = 155},
              {.debut = 1, .categorie = 155, .sorte = 3},
              {.debut = 2, .categorie = 184},
              {.debut = 3, .categorie = 167},
              {.debut = 4, .categorie = 45, .lexie = 890},
              {.debut = 5, .categorie = 180, .traits = {T(1234)}}});
    const std::vector<MotPhrase*> p = mots;
    EXPECT_TRUE(MotEstConjonctionCoordinationSansDegre530(p[0]));
    EXPECT_FALSE(MotEstConjonctionCoordinationSansDegre530(p[1]));  // reading kind 3
    EXPECT_FALSE(MotEstConjonctionCoordinationSansDegre530(p[2]));
    EXPECT_TRUE(MotEstConjonction167OuVirgule167(p[2]));  // a comma before 167
    EXPECT_TRUE(MotEstConjonction167OuVirgule167(p[3]));
    EXPECT_FALSE(MotEstConjonction167OuVirgule167(p[0]));
    EXPECT_TRUE(MotEstLexie432Ou890(p[4]));
    EXPECT_TRUE(MotEstSymbole1234Final(p[5]));
    Feuilles({{.debut = 0, .categorie = 180, .traits = {T(1234)}}, {.debut = 1, .categorie = 45}});
    // The same sign with the same trait as the accepted p[5], but a noun follows it, so the
    // position in the sentence is what refuses it.
    EXPECT_FALSE(MotEstSymbole1234Final(mots[0]));
}

// ---------------------------------------------------------------------------
// A comma after an element

TEST_F(ConditionsCoordonnants, ANounFollowedByACommaUnlessTheCommaEndsTheSentence)
{
    auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184}, {.debut = 2, .categorie = 45}});
    // The noun at 2 is passed to nobody, yet it is needed: it keeps the comma from being the last
    // word. The sentence fin below drops it and the same pair is refused.
    EXPECT_TRUE(Cond3VirguleApresPremierCoordonne(p[0], p[1]));
    for (uint16_t c : {133, 63, 131}) {
        p[0]->MetsCategorie(c);
        EXPECT_FALSE(Cond3VirguleApresPremierCoordonne(p[0], p[1])) << c;
    }
    auto fin = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184}});
    EXPECT_FALSE(Cond3VirguleApresPremierCoordonne(fin[0], fin[1]));
    // An element introduced by a conjunction, a coordination.
    auto q = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184}, {.debut = 2, .categorie = 45}});
    // This bit marks an element that already has its introducing conjunction. It is set by hand
    // here; Cond4ConjonctionIntroductrice, tested at the end, is a rule that adds it to a
    // candidate.
    q[0]->MetsMarques(0x4000000000);
    EXPECT_FALSE(Cond3VirguleApresPremierCoordonne(q[0], q[1]));
    auto r = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 155},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 184},
                       {.debut = 4, .categorie = 45}});
    // The coordination is built in two steps, as the parser's categories require: the conjunction
    // under function 3 gives 563, then the second noun under function 2 gives 369. A word follows
    // the comma at 3, so the refusal cannot be due to a comma ending the sentence.
    SArbre* et = Lie(Lie(r[0], r[1], 3, 563), r[2], 2, 369);
    EXPECT_FALSE(Cond3VirguleApresPremierCoordonne(et, r[3]));
}

TEST_F(ConditionsCoordonnants, AnEnumerationTakesACommaUnlessAConjunctionFollowsIt)
{
    struct Cas {
        uint16_t apres;
        uint8_t sorte;
        bool attendu;
    };
    // The verdict depends on the word after the comma, which is not an argument. Category alone
    // does not settle it: 155 of reading kind 0 blocks the comma, while 155 of kind 2 lets it
    // through like a plain noun.
    for (const Cas& k : {Cas{155, 0, false}, Cas{168, 0, false}, Cas{45, 0, true}, Cas{155, 2, true}}) {
        auto p = Feuilles({{.debut = 0, .categorie = 45},
                           {.debut = 1, .categorie = 184},
                           {.debut = 2, .categorie = 45},
                           {.debut = 3, .categorie = 184},
                           {.debut = 4, .categorie = k.apres, .sorte = k.sorte}});
        SArbre* enumeration = Lie(Lie(p[0], p[1], 3, 571), p[2], 2, 572);
        EXPECT_EQ(Cond3VirguleApresEnumeration(enumeration, p[3]), k.attendu) << k.apres << " " << int(k.sorte);
    }
}

// ---------------------------------------------------------------------------
// A conjunction after an element

TEST_F(ConditionsCoordonnants, ConjunctionsOfCategories156And154AfterTheirElements)
{
    struct Cas {
        uint16_t conjonction, element;
        bool attendu;
    };
    // Conjunctions 156 and 154 split the elements between them: 156 takes 151 and refuses 68 and
    // 35, 154 does the opposite. The rows of 155 show a conjunction that takes both 151 and 68.
    const Cas cas[] = {
        {156, 68, false},  {156, 51, false}, {156, 35, false}, {156, 404, false}, {156, 328, false}, {156, 151, true},
        {154, 151, false}, {154, 68, true},  {154, 35, true},  {154, 390, true},  {155, 151, true},  {155, 68, true},
    };
    for (const Cas& k : cas) {
        auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = k.conjonction}});
        p[0]->MetsCategorie(k.element);
        EXPECT_EQ(Cond3ConjonctionApresPremierCoordonne(p[0], p[1]), k.attendu) << k.conjonction << " " << k.element;
    }
    // An enumeration answers by what it stands for.
    auto q = Feuilles({{.debut = 0, .categorie = 68},
                       {.debut = 1, .categorie = 184},
                       {.debut = 2, .categorie = 68},
                       {.debut = 3, .categorie = 156}});
    SArbre* enumeration = Lie(Lie(q[0], q[1], 3, 571), q[2], 2, 572);
    // Guards the premise of the next check. The node's own category is 572, and the refusal is
    // meaningful only if it stands for 68, the category that 156 refuses in the table above.
    ASSERT_EQ(enumeration->DonneCategorieAnterieure(), 68);
    EXPECT_FALSE(Cond3ConjonctionApresPremierCoordonne(enumeration, q[3]));
}

TEST_F(ConditionsCoordonnants, AConjunctionOf168AfterAnElementOrANoun)
{
    // Not after an element preceded by a word of category 168.
    auto p = Feuilles({{.debut = 0, .categorie = 168}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 168}});
    // The word at 0 is not linked to the element; being its left neighbour is enough to refuse.
    // With a word of category 35 in that place the same pair is accepted just below.
    EXPECT_FALSE(Cond3ConjonctionApresPremierCoordonne(p[1], p[2]));
    auto q = Feuilles({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 168}});
    EXPECT_TRUE(Cond3ConjonctionApresPremierCoordonne(q[1], q[2]));
    // After a noun: lexeme 319 before it, or a word of lexeme 432 or 890.
    struct Cas {
        uint16_t lexie;
        bool attendu;
    };
    // The deciding lexeme sits on the word before the noun, again without a link to it. The row
    // with lexeme 0 has the same three categories, so it shows that the lexeme and not the
    // category makes the difference.
    for (const Cas& k : {Cas{319, true}, Cas{432, true}, Cas{890, true}, Cas{0, false}}) {
        auto n = Feuilles({{.debut = 0, .categorie = 35, .lexie = k.lexie},
                           {.debut = 1, .categorie = 45},
                           {.debut = 2, .categorie = 168}});
        EXPECT_EQ(Cond3ConjonctionApresNom(n[1], n[2]), k.attendu) << k.lexie;
    }
    // An adjective under a negation loses mark 0x80 on the way.
    auto a = Feuilles({{.debut = 0, .categorie = 21}, {.debut = 1, .categorie = 51}, {.debut = 2, .categorie = 168}});
    SArbre* nie = Lie(a[1], a[0], 23);
    CandidatArbre* c = Candidat();
    EXPECT_TRUE(Cond3ConjonctionApresPremierCoordonne(nie, a[2]));
    // The mark is handled on both sides: it is removed from the candidate itself and also blocked
    // from being passed on. The second effect is the one EstAdjectifModifieParNegation showed when
    // called directly.
    EXPECT_EQ(c->marquesARetirer, 0x80u);
    EXPECT_EQ(c->blocageTransmission, 0x80u);
}

TEST_F(ConditionsCoordonnants, IndefiniteAdjectivesAndPronounsTakeOnly157And164)
{
    for (uint16_t k : {157, 164, 166}) {
        auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = k}});
        // Only the node becomes 63, the word stays a noun, so the restriction on conjunctions is
        // read from the node: 157 and 164 pass, 166 does not.
        p[0]->MetsCategorie(63);
        EXPECT_EQ(Cond3ConjonctionApresPremierCoordonne(p[0], p[1]), k != 166) << k;
    }
}

TEST_F(ConditionsCoordonnants, AnIntroducedElementTakesTheSameConjunction)
{
    // «ni A ni»: the element's introducer (function 4) has the category of
    // the conjunction.
    for (uint16_t k : {168, 157}) {
        auto p =
            Feuilles({{.debut = 0, .categorie = 168}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = k}});
        // The conjunction is now a child of the element, not a loose neighbour. That reverses the
        // earlier refusal of 168 after an element preceded by 168: once attached, the introducer
        // is compared with the new conjunction, and equal categories (168 and 168) are accepted
        // while 157 is refused.
        SArbre* introduit = Lie(p[1], p[0], 4);
        introduit->MetsMarques(0x4000000000);
        EXPECT_EQ(Cond3ConjonctionApresPremierCoordonne(introduit, p[2]), k == 168) << k;
    }
}

TEST_F(ConditionsCoordonnants, TheConjunctionRulesOfVerbsAndElements)
{
    auto p = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 173}, {.debut = 2, .categorie = 165}});
    // 173 after a verb needs the verb to be introduced.
    EXPECT_FALSE(Cond3ConjonctionApresVerbeIntroduit(p[0], p[1]));
    // The verb is the same bare one that was refused for 173, so a conjunction of 165 does not
    // need an introduced verb.
    EXPECT_TRUE(Cond3ConjonctionApresVerbe165(p[0], p[2]));
    // A noun takes its own rules; a conjunction of 165 the verb rule.
    auto n = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 155}, {.debut = 2, .categorie = 165}});
    // Conjunction 155 is not the obstacle, since it is accepted after a verb below. The noun is,
    // because nouns go through Cond3ConjonctionApresNom; keeping the two conditions apart prevents
    // the same attachment from being built twice.
    EXPECT_FALSE(Cond3ConjonctionApresElement(n[0], n[1]));
    auto v = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 165}, {.debut = 2, .categorie = 155}});
    EXPECT_FALSE(Cond3ConjonctionApresElement(v[0], v[1]));
    CandidatArbre* c = Candidat(563);
    EXPECT_TRUE(Cond3ConjonctionApresElement(v[0], v[2]));
    EXPECT_EQ(c->categorie, 563);
    // Neither a conjunct nor 299.
    auto d = Feuilles({{.debut = 0, .categorie = 205}, {.debut = 1, .categorie = 155}, {.debut = 2, .categorie = 45}});
    EXPECT_FALSE(Cond3ConjonctionApresElement(d[0], d[1]));
    d[0]->MetsCategorie(299);
    // Category 205 is refused by PeutEtreCoordonne in both modes, so 299 is let in by this
    // condition itself.
    EXPECT_TRUE(Cond3ConjonctionApresElement(d[0], d[1]));
}

TEST_F(ConditionsCoordonnants, AConjunctionBeforeTheFinalSignLeavesTheElementsCategory)
{
    auto p = Feuilles({{.debut = 0, .categorie = 151},
                       {.debut = 1, .categorie = 155},
                       {.debut = 2, .categorie = 180, .traits = {T(1234)}}});
    CandidatArbre* c = Candidat(563);
    EXPECT_TRUE(Cond3ConjonctionApresElement(p[0], p[1]));
    // The category installed as 563 is replaced by that of the element, 151, because what follows
    // the conjunction is the closing sign and no second element can come. The word after the
    // conjunction is thus read even though it is not an argument.
    EXPECT_EQ(c->categorie, 151);
    // Followed by a word: the coordination's category stays.
    auto q = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 155}, {.debut = 2, .categorie = 151}});
    c = Candidat(563);
    EXPECT_TRUE(Cond3ConjonctionApresElement(q[0], q[1]));
    EXPECT_EQ(c->categorie, 563);
}

// «Le paquet, selon la documentation, et ses dépendances …»: the group
// that a preposition opens right after a comma is set apart up to the
// comma of the conjunction, which joins what stands outside it; the same
// element with no comma before its preposition («Il parle de la
// documentation, et de …») or with a conjunction without its comma takes
// the conjunction.
TEST_F(ConditionsCoordonnants, AConjunctionAfterTheCommaClosingAPrepositionalIncise)
{
    // The layout is noun, comma, preposition, element, comma, conjunction. The element tested is
    // at 3 and the preposition at 2 is never linked to it, so the group's opening has to be found
    // in the words to the left.
    const std::vector<LectureEcrite> incise = {{.debut = 0, .categorie = 45},  {.debut = 1, .categorie = 184},
                                               {.debut = 2, .categorie = 4},   {.debut = 3, .categorie = 511},
                                               {.debut = 4, .categorie = 184}, {.debut = 5, .categorie = 157}};
    for (const uint16_t preposition : {4, 5, 6}) {
        // Works on a copy, since both the preposition and, further down, the element's category
        // are changed in each turn and the next turn must start from the unchanged layout.
        std::vector<LectureEcrite> l = incise;
        l[2].categorie = preposition;
        auto p = Feuilles(l);
        // The second comma becomes a child of the conjunction under 295, so the dependent handed
        // to the condition covers positions 4 and 5 and carries its own comma.
        SArbre* et = Lie(p[5], p[4], 295);
        Candidat(563);
        EXPECT_FALSE(Cond3ConjonctionApresElement(p[3], et)) << preposition;
        // A plain noun there («selon Paul, et …»).
        l[3].categorie = 45;
        auto n = Feuilles(l);
        SArbre* etApresNom = Lie(n[5], n[4], 295);
        // A new candidate is installed before each call because a condition may rewrite the
        // category, as the test of the final sign shows.
        Candidat(563);
        EXPECT_FALSE(Cond3ConjonctionApresNom(n[3], etApresNom)) << preposition;
    }
    // No comma before the preposition: a verb there.
    std::vector<LectureEcrite> sansVirgule = incise;
    // One word changes, the comma at 1 becoming a verb. Everything from the preposition on is
    // identical, so the acceptance shows that the comma before the preposition is needed for the
    // refusal.
    sansVirgule[1].categorie = 151;
    auto q = Feuilles(sansVirgule);
    SArbre* et = Lie(q[5], q[4], 295);
    Candidat(563);
    EXPECT_TRUE(Cond3ConjonctionApresElement(q[3], et));
    sansVirgule[3].categorie = 45;
    auto qn = Feuilles(sansVirgule);
    SArbre* etApresNom = Lie(qn[5], qn[4], 295);
    Candidat(563);
    EXPECT_TRUE(Cond3ConjonctionApresNom(qn[3], etApresNom));
    // The conjunction without its comma.
    auto r = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 184},
                       {.debut = 2, .categorie = 4},
                       {.debut = 3, .categorie = 511},
                       {.debut = 4, .categorie = 157}});
    Candidat(563);
    // Here the comma before the preposition is back and the one before the conjunction is gone.
    // Together with the previous case this shows that both commas are required before the
    // conjunction is refused.
    EXPECT_TRUE(Cond3ConjonctionApresElement(r[3], r[4]));
}

TEST_F(ConditionsCoordonnants, AConjunctionAfterANounOfCategories157To168)
{
    struct Cas {
        uint16_t conjonction;
        bool trait372, attendu;
    };
    // Conjunctions 157 and 164 ask nothing more of the noun, whereas 166 and 167 pass only when it
    // carries trait 372.
    const Cas cas[] = {{157, false, true},  {164, false, true}, {167, false, false},
                       {166, false, false}, {167, true, true},  {166, true, true}};
    for (const Cas& k : cas) {
        std::vector<TraitLexie> traits;
        if (k.trait372) traits.push_back(T(372));
        auto p = Feuilles({{.debut = 0, .categorie = 45, .traits = traits},
                           {.debut = 1, .categorie = k.conjonction},
                           {.debut = 2, .categorie = 45}});
        EXPECT_EQ(Cond3ConjonctionApresNom(p[0], p[1]), k.attendu) << k.conjonction << " " << k.trait372;
    }
    // Not a plain noun; a coordination by commas only.
    auto q = Feuilles({{.debut = 0, .categorie = 45, .lexie = 938}, {.debut = 1, .categorie = 157}});
    // Conjunction 157 is accepted after an ordinary noun in the table, so lexeme 938, which
    // EstNomSimple excludes, is what refuses it.
    EXPECT_FALSE(Cond3ConjonctionApresNom(q[0], q[1]));
}

// ---------------------------------------------------------------------------
// The first half of a correlative: the element is the head, on the right

TEST_F(ConditionsCoordonnants, AConjunctionBeforeANounSetsTheCorrelativeStage)
{
    struct Cas {
        uint16_t conjonction, categorie;
        uint8_t poids;
    };
    // The conjunction chooses the stage that replaces the starting category 34: 164 gives 565, 157
    // gives 564, 168 gives 566, and 155 leaves 34 in place. Only 164 also costs weight, from the
    // neutral 128 down to 89, about 70 %.
    for (const Cas& k : {Cas{164, 565, 89}, Cas{157, 564, 128}, Cas{168, 566, 128}, Cas{155, 34, 128}}) {
        auto p = Feuilles(
            {{.debut = 0, .categorie = k.conjonction}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 151}});
        CandidatArbre* c = Candidat(34);
        EXPECT_TRUE(Cond3ConjonctionDevantNom(p[1], p[0])) << k.conjonction;
        EXPECT_EQ(c->categorie, k.categorie) << k.conjonction;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.conjonction;
    }
}

TEST_F(ConditionsCoordonnants, AnElementInParenthesesAfterAConjunction)
{
    auto p = Feuilles({{.debut = 0, .categorie = 179},
                       {.debut = 1, .categorie = 164},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 179}});
    p[0]->MetsCategorie(179);
    // Both parentheses have category 179, so the flag on the word is what tells the opening one
    // from the closing one at 3.
    mots[0]->MetsOuvrant(true);
    p[2]->MetsCategorie(453);
    CandidatArbre* c = Candidat(34);
    EXPECT_TRUE(Cond3ConjonctionDevantNom(p[2], p[1]));
    // Between parentheses 552 takes the place of the 565 that conjunction 164 gives before a plain
    // noun, and the weight stays at 128 instead of falling to 89.
    EXPECT_EQ(c->categorie, 552);
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsCoordonnants, AConjunctionBeforeAnElement)
{
    auto p = Feuilles({{.debut = 0, .categorie = 157},
                       {.debut = 1, .categorie = 151},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 151}});
    CandidatArbre* c = Candidat(34);
    EXPECT_TRUE(Cond3ConjonctionDevantElement(p[1], p[0]));
    EXPECT_EQ(c->categorie, 564);
    // Other conjunctions; a strict conjunct is needed.
    auto q = Feuilles({{.debut = 0, .categorie = 155}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 45}});
    // Conjunction 155 is accepted before a noun by Cond3ConjonctionDevantNom, but not before an
    // element by this condition.
    EXPECT_FALSE(Cond3ConjonctionDevantElement(q[1], q[0]));
    auto r = Feuilles({{.debut = 0, .categorie = 157}, {.debut = 1, .categorie = 53}, {.debut = 2, .categorie = 45}});
    // Category 53 is a conjunct in the loose mode only, which makes it the value that separates
    // the strict test from the loose one.
    EXPECT_FALSE(Cond3ConjonctionDevantElement(r[1], r[0]));
    // The whole sentence: from its start to its end.
    auto s = Feuilles({{.debut = 0, .categorie = 157}, {.debut = 1, .categorie = 151}});
    // The pair is the one accepted at the top of this test; the difference is that no word
    // follows. A first half that already fills the sentence leaves no room for the second.
    EXPECT_FALSE(Cond3ConjonctionDevantElement(s[1], s[0]));
}

TEST_F(ConditionsCoordonnants, ACorrelativeConjunctionOf173BeforeAnElement)
{
    auto p = Feuilles({{.debut = 0, .categorie = 173}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 45}});
    EXPECT_TRUE(Cond3ConjonctionCorrelativeDevantElement(p[1], p[0]));
    p[1]->MetsMarques(0x4000000000);
    // The element already has an introducer according to its mark, so it cannot take a second one.
    // The node is changed in place, which is why the accepted case has to come first.
    EXPECT_FALSE(Cond3ConjonctionCorrelativeDevantElement(p[1], p[0]));
    // A child of function 19 of category 173 somewhere on the right.
    auto q = Feuilles({{.debut = 0, .categorie = 173}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 173}});
    EXPECT_FALSE(Cond3ConjonctionCorrelativeDevantElement(Lie(q[1], q[2], 19), q[0]));
    // «soit»: lexeme 185 in the subjunctive present, third person singular.
    auto s =
        Feuilles({{.debut = 0, .categorie = 173},
                  {.debut = 1, .categorie = 151, .lexie = 185, .nombre = 1, .personnes = 4, .modes = 2, .temps = 1},
                  {.debut = 2, .categorie = 45}});
    // A verb of category 151 in this position is accepted above; the lexeme together with its
    // mood, tense, person and number is what excludes this one.
    EXPECT_FALSE(Cond3ConjonctionCorrelativeDevantElement(s[1], s[0]));
}

TEST_F(ConditionsCoordonnants, CorrelativeAdverbs)
{
    // Lexeme 1105 before an element followed by a word of category 170.
    auto p = Feuilles({{.debut = 0, .categorie = 36, .lexie = 1105},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 170},
                       {.debut = 3, .categorie = 151}});
    CandidatArbre* c = Candidat(569);
    EXPECT_TRUE(Cond3AdverbeCorrelatif(p[1], p[0]));
    EXPECT_EQ(c->categorie, 569);
    // The word of category 170 selects a path of its own: the category stays at 569 and two marks,
    // 0x20000 and 0x40000, are removed. The path through trait 1365 below does the reverse,
    // changing the category to 567 and removing nothing.
    EXPECT_EQ(c->marquesARetirer, 0x60000u);
    // Without the word of category 170 the adverb needs trait 1365.
    auto q = Feuilles({{.debut = 0, .categorie = 36, .lexie = 1105},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 167},
                       {.debut = 3, .categorie = 151}});
    EXPECT_FALSE(Cond3AdverbeCorrelatif(q[1], q[0]));
    // Trait 1365 and a conjunction 167 after the element: 567.
    auto r = Feuilles({{.debut = 0, .categorie = 37, .traits = {T(1365)}},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 167},
                       {.debut = 3, .categorie = 151}});
    c = Candidat(569);
    EXPECT_TRUE(Cond3AdverbeCorrelatif(r[1], r[0]));
    EXPECT_EQ(c->categorie, 567);
    EXPECT_EQ(c->marquesARetirer, 0u);
    // Neither 167 after it nor the sentence's end.
    auto s = Feuilles({{.debut = 0, .categorie = 37, .traits = {T(1365)}},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 151}});
    // The adverb has its trait, but the word after the element is a verb; the trait alone is not
    // enough.
    EXPECT_FALSE(Cond3AdverbeCorrelatif(s[1], s[0]));
}

TEST_F(ConditionsCoordonnants, AnAdverbThatMayBeAConjunction)
{
    // Another reading of the adverb of category 17: weight x 50 % on 469.
    auto p = Feuilles({{.debut = 0, .categorie = 35, .traits = {T(1365)}},
                       {.debut = 0, .categorie = 17},
                       {.debut = 1, .categorie = 151},
                       {.debut = 2, .categorie = 167},
                       {.debut = 3, .categorie = 151}});
    p[2]->MetsCategorie(469);
    CandidatArbre* c = Candidat(34);
    // Two readings start at position 0, so indices and positions no longer agree: p[0] and p[1]
    // are the same word, and the element at position 1 is p[2]. The second reading is never
    // passed; it has to be found from the word. The weight goes from 128 to 64.
    EXPECT_TRUE(Cond3AdverbeCorrelatif(p[2], p[0]));
    EXPECT_EQ(c->facteurPoids, 64);
    EXPECT_EQ(c->categorie, 567);
}

// ---------------------------------------------------------------------------
// Closing a correlative or an enumeration; the introducing conjunction

TEST_F(ConditionsCoordonnants, TheSecondHalfOfACorrelative)
{
    auto p = Feuilles({{.debut = 0, .categorie = 173}, {.debut = 1, .categorie = 151}, {.debut = 2, .categorie = 173}});
    SArbre* premier = Lie(p[1], p[0], 3, 568);
    EXPECT_TRUE(Cond3SecondeConjonctionCorrelative(premier, p[2]));
    // The conjunction before the adverb's conjunction: only modifiers 28
    // of lexemes 108, 813 or 633, and pauses.
    struct Cas {
        uint16_t lexie, fonction;
        bool attendu;
    };
    // For a child of function 28 the lexeme decides (108 passes, 500 does not). Under 295 the same
    // lexeme 500 passes, and under 41 it is refused, so the function is looked at before the
    // lexeme matters.
    for (const Cas& k :
         {Cas{108, 28, true}, Cas{813, 28, true}, Cas{500, 28, false}, Cas{500, 295, true}, Cas{500, 41, false}}) {
        auto q = Feuilles({{.debut = 0, .categorie = 167}, {.debut = 1, .categorie = 35, .lexie = k.lexie}});
        EXPECT_EQ(Cond3ConjonctionApresAdverbeCorrelatif(p[1], Lie(q[0], q[1], k.fonction)), k.attendu)
            << k.lexie << " " << k.fonction;
    }
    EXPECT_TRUE(Cond3ConjonctionApresAdverbeCorrelatif(p[1], p[0]));
}

TEST_F(ConditionsCoordonnants, EtcAfterAnEnumerationOfNouns)
{
    auto p = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 184},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 163}});
    SArbre* une = Lie(p[0], p[1], 3, 571);
    SArbre* deux = Lie(une, p[2], 2, 572);
    EXPECT_TRUE(Cond3EtcApresEnumerationNominale(deux, p[3]));
    // After one noun and its comma the node is at stage 571, with nothing yet enumerated; the
    // second noun brings it to 572, the stage that is accepted. The last check has the right stage
    // but elements of category 51.
    EXPECT_FALSE(Cond3EtcApresEnumerationNominale(une, p[3]));
    auto q = Feuilles({{.debut = 0, .categorie = 51},
                       {.debut = 1, .categorie = 184},
                       {.debut = 2, .categorie = 51},
                       {.debut = 3, .categorie = 163}});
    EXPECT_FALSE(Cond3EtcApresEnumerationNominale(Lie(Lie(q[0], q[1], 3, 571), q[2], 2, 572), q[3]));
}

TEST_F(ConditionsCoordonnants, AConjunctionIntroducingAParticiple)
{
    struct Cas {
        bool auxiliaire;
        uint16_t lexie;
        uint8_t poids;
        uint64_t marques;
    };
    for (const Cas& k :
         {Cas{true, 0, 128, 0x4000000000}, Cas{false, 0, 89, 0x4000000000}, Cas{true, 244, 128, 0x4000000100}}) {
        // The braces keep both branches of the conditional at uint16_t. With plain literals the
        // result would be an int, and narrowing it inside a braced initialiser does not compile.
        auto p = Feuilles({{.debut = 0, .categorie = k.auxiliaire ? uint16_t{206} : uint16_t{45}},
                           {.debut = 1, .categorie = 205, .lexie = k.lexie}});
        CandidatArbre* c = Candidat();
        EXPECT_TRUE(Cond4ConjonctionIntroductrice(p[1], p[0]));
        EXPECT_EQ(c->facteurPoids, k.poids);
        // The bit 0x4000000000 is added in all three cases, and it is the one the earlier tests
        // set by hand for an introduced element. Lexeme 244 adds 0x100 to it. The weight is
        // independent of this: it drops to 89 when the introducing word is not of category 206.
        EXPECT_EQ(c->marquesAAjouter, k.marques);
    }
    // A participle with a child on its right.
    auto q = Feuilles({{.debut = 0, .categorie = 168}, {.debut = 1, .categorie = 205}, {.debut = 2, .categorie = 45}});
    // The introducer has to be attached before the participle takes anything on its right; a
    // single child there, of function 59, is enough to refuse it.
    EXPECT_FALSE(Cond4ConjonctionIntroductrice(Lie(q[1], q[2], 59), q[0]));
}

}  // namespace
