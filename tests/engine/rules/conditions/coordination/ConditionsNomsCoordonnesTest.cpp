// The conditions that attach a noun as the next conjunct of a coordination
// that has taken a conjunction or a comma, and the noun tests they share.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NomsCoordonnes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

// Builds small parse trees by hand and checks when a noun may join a coordination as its next
// conjunct, and at what weight. A typical test lays out readings with Feuilles, ties the leaves
// together with Lie or Coordination, then calls a condition with the coordination and the new
// noun. The condition answers yes or no, and leaves its weight and marks on the object that
// Candidat returned. Candidat therefore has to be called before the condition, and again before
// the next one whose weight is measured. A weight of 128 means that nothing was weighed; lower
// values are percentages of it.
class ConditionsNomsCoordonnes : public CoordinationsEssai {
protected:
    // «A k B ...»: the leaves, and the coordination of A with the
    // coordinating word k (563 after a conjunction, 571 after a comma).
    SArbre* Coordination(const std::vector<SArbre*>& f, std::size_t a, std::size_t k)
    {
        // Only category 184 gives 571; any other coordinating word gives 563, so the helper also
        // serves for conjunctions such as 157 and 167. The indices count leaves, and a conjunct
        // that already has children must be tied by hand with Lie instead.
        return Lie(f[a], f[k], 3, f[k]->DonneCategorie() == 184 ? 571 : 563);
    }
};

TEST_F(ConditionsNomsCoordonnes, TheWordTests)
{
    // The returned leaves are not needed: the call is made to fill `mots`, which the word tests
    // read. The word of category 5 stands first because the test of «la» depends on the word
    // before it.
    Feuilles({{.debut = 0, .categorie = 5},
              {.debut = 1, .categorie = 53, .forme = "la"},
              {.debut = 2, .categorie = 63},
              {.debut = 3, .categorie = 35, .lexie = 510}});
    EXPECT_TRUE(MotEstLaApresPreposition5(mots[1]));
    EXPECT_FALSE(MotEstLaApresPreposition5(mots[2]));
    // Two separate ways to pass: mots[2] by its category 63, mots[3] by its lexeme 510 although
    // its category is 35. The narrower MotEstLexie510 then accepts only the second.
    EXPECT_TRUE(MotEstAdjectifIndefiniOuLexie510(mots[2]));
    EXPECT_TRUE(MotEstAdjectifIndefiniOuLexie510(mots[3]));
    EXPECT_TRUE(MotEstLexie510(mots[3]));
    EXPECT_FALSE(MotEstLexie510(mots[2]));
}

TEST_F(ConditionsNomsCoordonnes, TheSmallNodeTests)
{
    // Two readings start at word 0, so leaf indices run one ahead of word positions from there on:
    // f[3] is word 2 and f[4] is word 3. The second reading, of category 68, is the proper noun
    // that the capitalised common noun f[0] competes with.
    auto f = Feuilles({{.debut = 0, .categorie = 45, .forme = "Rose"},
                       {.debut = 0, .categorie = 68, .forme = "Rose"},
                       {.debut = 1, .categorie = 163},
                       {.debut = 2, .categorie = 45, .lexie = 446},
                       {.debut = 3, .categorie = 45, .forme = "rose"}});
    EXPECT_TRUE(EstNomCommunMajusculeNomPropre(f[0]));
    EXPECT_FALSE(EstNomCommunMajusculeNomPropre(f[4]));
    f[2]->MetsCategorie(163);
    EXPECT_TRUE(EstFonction142Classe599(f[2], 142));
    EXPECT_FALSE(EstFonction142Classe599(f[2], 141));
    EXPECT_FALSE(EstFonction142Classe599(f[3], 142));
    // The lexeme is enough by itself here: f[3] has no function 142, and the call even passes 0 as
    // the function, yet 446 makes the answer true.
    EXPECT_TRUE(EstFonction142Classe599OuLexie446(f[3], 0));
    EXPECT_TRUE(AucunNAFilsDeFonction(f[0], f[4], 41));
    auto g = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 51}, {.debut = 2, .categorie = 45}});
    // One conjunct with a child of function 41 is enough to make the answer false; the bare g[2]
    // does not make up for it.
    EXPECT_FALSE(AucunNAFilsDeFonction(g[2], Lie(g[0], g[1], 41), 41));
    EXPECT_FALSE(EstNomCommunMajusculeNomPropre(nullptr));
    EXPECT_FALSE(SansComplementsHorsDeterminants(nullptr));
}

TEST_F(ConditionsNomsCoordonnes, ANounAfterANounAndAConjunction)
{
    auto f = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 151}});
    SArbre* et = Coordination(f, 0, 1);
    // The candidate must exist before the condition runs, since the weight is read back from it.
    // Staying at 128 shows that this plain case is accepted without any penalty.
    CandidatArbre* c = Candidat(369);
    EXPECT_TRUE(Cond2NomCoordonne(et, f[2]));
    EXPECT_EQ(c->facteurPoids, 128);
    // Not a noun coordination; not a plain noun.
    auto g = Feuilles({{.debut = 0, .categorie = 51}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 45}});
    EXPECT_FALSE(Cond2NomCoordonne(Coordination(g, 0, 1), g[2]));
    auto h = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 51}});
    EXPECT_FALSE(Cond2NomCoordonne(Coordination(h, 0, 1), h[2]));
}

TEST_F(ConditionsNomsCoordonnes, AfterAConjunctionOf167TheNounNeedsTrait372)
{
    for (bool trait : {false, true}) {
        std::vector<TraitLexie> traits;
        if (trait) traits.push_back(T(372));
        auto f = Feuilles({{.debut = 0, .categorie = 45},
                           {.debut = 1, .categorie = 167},
                           {.debut = 2, .categorie = 45, .traits = traits},
                           {.debut = 3, .categorie = 151}});
        // The trait is put on the new noun only, and it is the single difference between the two
        // runs, so the answer has to follow `trait` exactly.
        EXPECT_EQ(Cond2NomCoordonne(Coordination(f, 0, 1), f[2]), trait);
    }
}

TEST_F(ConditionsNomsCoordonnes, BothConjunctsHaveTheChildrenOrNeither)
{
    struct Cas {
        uint16_t fonction;
        bool gauche, droite, attendu;
    };
    // Columns are the function, child on the first noun, child on the second, expected answer.
    // Function 41 is accepted when both nouns have it and refused when one has it alone. Function
    // 279 is stricter: it is refused even when both nouns have it.
    const Cas cas[] = {
        {41, true, false, false}, {41, false, true, false},  {41, true, true, true},
        {279, true, true, false}, {279, false, true, false}, {146, true, false, false},
    };
    for (const Cas& k : cas) {
        auto f = Feuilles({{.debut = 0, .categorie = 45},
                           {.debut = 1, .categorie = 51},
                           {.debut = 2, .categorie = 157},
                           {.debut = 3, .categorie = 45},
                           {.debut = 4, .categorie = 51}});
        // The children are tied before the coordination is built, so that the coordination is
        // headed by the noun with its child. With {41, true, true}, both `a` and `b` carry an
        // adjective under 41 and the pair is accepted.
        SArbre* a = k.gauche ? Lie(f[0], f[1], k.fonction) : f[0];
        SArbre* b = k.droite ? Lie(f[3], f[4], k.fonction) : f[3];
        SArbre* et = Lie(a, f[2], 3, 563);
        EXPECT_EQ(Cond2NomCoordonne(et, b), k.attendu) << k.fonction << " " << k.gauche << k.droite;
    }
}

TEST_F(ConditionsNomsCoordonnes, AComplementOnlyOneConjunctHasWeighsTheSingularRuleOnly)
{
    auto f = Feuilles({{.debut = 0, .categorie = 53},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 45},
                       {.debut = 4, .categorie = 4},
                       {.debut = 5, .categorie = 45}});
    // The inner Lie makes the complement, noun f[5] with its word f[4] under 223, and the outer
    // one hangs it on f[3] under 85. Only the second conjunct has such a complement. The
    // determiner f[0] stays untied; it keeps the first noun away from the sentence's start, which
    // the first 85 % below requires.
    SArbre* b = Lie(f[3], Lie(f[5], f[4], 223), 85);
    SArbre* et = Coordination(f, 1, 2);
    CandidatArbre* c = Candidat(369);
    EXPECT_TRUE(Cond2NomCoordonne(et, b));
    EXPECT_EQ(c->facteurPoids, 128);
    // The singular rule: 85 % for the nouns of no plural (not at the
    // sentence's start), 85 % for the complement.
    c = Candidat(45);
    EXPECT_TRUE(Cond2NomSingulierCoordonne(et, b));
    // The two reductions are applied one after the other, not as one percentage. If each step
    // drops its fraction, as 82 % of 128 giving 104 suggests, 128 becomes 108 and then 91, while a
    // single 72.25 % would give 92.
    EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(128, 85), 85));
}

TEST_F(ConditionsNomsCoordonnes, ANounAfterACommaAloneFromTheStartOrAColonToTheEnd)
{
    struct Cas {
        bool deuxPoints, fin, attendu;
    };
    // The third case begins at the start of the sentence but has a verb after the last noun, so a
    // good left edge alone is not enough. The first two end on the noun and differ only in the
    // colon before the first one.
    for (const Cas& k : {Cas{false, true, true}, Cas{true, true, true}, Cas{false, false, false}}) {
        std::vector<LectureEcrite> l;
        int32_t d = 0;
        if (k.deuxPoints) l.push_back({.debut = d++, .categorie = 185});
        // Taken before the first noun is added, so `a` is its index whether or not a colon
        // precedes it. With the colon `a` is 1, the comma is leaf 2 and the new noun leaf 3.
        const std::size_t a = l.size();
        l.push_back({.debut = d++, .categorie = 45});
        l.push_back({.debut = d++, .categorie = 184});
        l.push_back({.debut = d++, .categorie = 45});
        if (!k.fin) l.push_back({.debut = d++, .categorie = 151});
        auto f = Feuilles(l);
        CandidatArbre* c = Candidat(369);
        EXPECT_EQ(Cond2NomApresVirgule(Coordination(f, a, a + 1), f[a + 2]), k.attendu) << k.deuxPoints << k.fin;
        if (k.attendu) {
            EXPECT_EQ(c->facteurPoids, 108);
        }
    }
    // Neither at the start nor after a colon.
    auto g = Feuilles({{.debut = 0, .categorie = 35},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 184},
                       {.debut = 3, .categorie = 45}});
    // The new noun does end the sentence here, so the refusal comes from the left edge alone: the
    // word of category 35 before the first noun is neither the start nor a colon.
    EXPECT_FALSE(Cond2NomApresVirgule(Coordination(g, 1, 2), g[3]));
}

TEST_F(ConditionsNomsCoordonnes, TheSingularCommaRuleWeighsThroughBothOfItsConditions)
{
    // «les A , B noir , C»: an epithet shared before the last comma, and a
    // noun C that might be an adjective (75 % in each of the two calls).
    auto f = Feuilles({{.debut = 0, .categorie = 53, .traits = {T(1066)}, .nombre = 2},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 184},
                       {.debut = 3, .categorie = 45},
                       {.debut = 4, .categorie = 51, .genre = 1},
                       {.debut = 5, .categorie = 184},
                       {.debut = 6, .categorie = 45, .genre = 2},
                       {.debut = 6, .categorie = 51, .genre = 2}});
    // The first comma moves the noun to 571, and the next noun, tied under 2, gives 572. The
    // epithet is tied to that whole enumeration, not to B, which is what makes it shared. Leaf
    // f[7] is never tied: it is there only as the adjective reading that competes with f[6].
    SArbre* enumeration = Lie(Lie(f[1], f[2], 3, 571), f[3], 2, 572);
    SArbre* epithete = Lie(enumeration, f[4], 137);
    SArbre* virgule = Lie(epithete, f[5], 3, 571);
    ASSERT_NE(virgule->DonneFilsDroitDeFonction(137), nullptr);
    CandidatArbre* c = Candidat(369);
    EXPECT_TRUE(Cond2NomApresVirgule(virgule, f[6]));
    // Kept aside because `c` is replaced for the singular rule, whose expected weight starts from
    // this one. Dropping fractions at each step, 128 gives 102 at 80 % and 76 at 75 %; the
    // singular rule goes on to 64 at 85 % and 48 at 75 %.
    const uint8_t virguleSeule = c->facteurPoids;
    EXPECT_EQ(virguleSeule, PoidsPondere(PoidsPondere(128, 80), 75));
    c = Candidat(45);
    EXPECT_TRUE(Cond2NomApresVirguleSingulier(virgule, f[6]));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(virguleSeule, 85), 75));
    // The first conjunct must follow a plural determiner.
    auto g = Feuilles({{.debut = 0, .categorie = 53, .nombre = 1},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 184},
                       {.debut = 3, .categorie = 45},
                       {.debut = 4, .categorie = 184},
                       {.debut = 5, .categorie = 45}});
    SArbre* deux = Lie(Lie(Lie(g[1], g[2], 3, 571), g[3], 2, 572), g[4], 3, 571);
    EXPECT_FALSE(Cond2NomApresVirguleSingulier(deux, g[5]));
}

TEST_F(ConditionsNomsCoordonnes, AProperNounAfterACapitalisedCommonNoun)
{
    // «et Rose» (the correlative's first half, ending on the noun), then a
    // proper noun.
    auto f = Feuilles({{.debut = 0, .categorie = 157},
                       {.debut = 1, .categorie = 45, .forme = "Rose"},
                       {.debut = 1, .categorie = 68, .forme = "Rose"},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 68}});
    // Only the first half is built: the second conjunction f[3] is left untied, so the
    // coordination ends on the capitalised noun itself. The two readings of «Rose» shift the
    // indices, which makes f[4] the proper noun.
    SArbre* premier = Lie(f[1], f[0], 3, 564);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(EstNomCompatibleAvecCoordination(premier, f[4]));
    // The noun is still accepted, but at about 15 %: 0.15 × 128 is 19.2. The penalty needs both a
    // capitalised first noun and a proper noun after it, as the next case shows by changing only
    // the latter.
    EXPECT_EQ(c->facteurPoids, 19);
    // A common noun after it: no weighting.
    auto g = Feuilles({{.debut = 0, .categorie = 157},
                       {.debut = 1, .categorie = 45, .forme = "Rose"},
                       {.debut = 1, .categorie = 68, .forme = "Rose"},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 45}});
    c = Candidat(511);
    EXPECT_TRUE(EstNomCompatibleAvecCoordination(Lie(g[1], g[0], 3, 564), g[4]));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsNomsCoordonnes, ACoordinationOfKind16NeedsMark80OrANegatedAdjective)
{
    // A conjunction of category 168 makes a coordination of kind 16.
    auto f = Feuilles({{.debut = 0, .categorie = 21},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 168},
                       {.debut = 3, .categorie = 45}});
    SArbre* ni = Lie(Lie(f[1], f[0], 23), f[2], 3, 563);
    // The mark rules below apply to kind 16 only, so the test stops here if the tree is not of
    // that kind; the later expectations would otherwise say nothing about them.
    ASSERT_TRUE(ni->EstCoordinationDeSorte16());
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(EstNomCompatibleAvecCoordination(ni, f[3]));
    // With the negation tied to the adjective under 23, the noun is not given mark 0x80; the
    // candidate blocks that mark's transmission instead. Without the negation it is the other way
    // round for the noun, which receives the mark.
    EXPECT_EQ(c->blocageTransmission, 0x80u);
    EXPECT_EQ(c->marquesAAjouter, 0u);
    // A plain adjective: the noun takes mark 0x80.
    auto g = Feuilles({{.debut = 0, .categorie = 51}, {.debut = 1, .categorie = 168}, {.debut = 2, .categorie = 45}});
    c = Candidat(511);
    EXPECT_TRUE(EstNomCompatibleAvecCoordination(Lie(g[0], g[1], 3, 563), g[2]));
    EXPECT_EQ(c->marquesAAjouter, 0x80u);
}

TEST_F(ConditionsNomsCoordonnes, NounsThatMayNotFollow)
{
    auto f = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 151}});
    SArbre* et = Coordination(f, 0, 1);
    // A noun carrying marks of 0x300000.
    f[2]->MetsMarques(0x100000);
    EXPECT_FALSE(EstNomCompatibleAvecCoordination(et, f[2]));
    // Clearing the marks and asking again proves that the mark alone caused the refusal. This
    // accepted check has to come before the category is changed to 115 below, because that change
    // is not undone.
    f[2]->MetsMarques(0);
    EXPECT_TRUE(EstNomCompatibleAvecCoordination(et, f[2]));
    // A coordination as the noun; a noun of class 615.
    EXPECT_FALSE(EstNomCompatibleAvecCoordination(et, et));
    f[2]->MetsCategorie(115);
    EXPECT_FALSE(EstNomCompatibleAvecCoordination(et, f[2]));
    EXPECT_FALSE(EstNomCompatibleAvecCoordination(nullptr, f[2]));
}

TEST_F(ConditionsNomsCoordonnes, TheSameNounUnderAPluralDeterminerAlone)
{
    // «des chats et des chats»: refused in a coordination of kind 4.
    auto f = Feuilles({{.debut = 0, .categorie = 53, .traits = {T(1064)}, .nombre = 2},
                       {.debut = 1, .categorie = 45, .lexie = 600, .genre = 1},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 53, .traits = {T(1064)}, .nombre = 2},
                       {.debut = 4, .categorie = 45, .lexie = 600, .genre = 1, .entree = 1}});
    SArbre* a = Lie(f[1], f[0], 110);
    SArbre* b = Lie(f[4], f[3], 110);
    SArbre* et = Lie(a, f[2], 3, 563);
    ASSERT_TRUE(et->EstCoordinationDeSorte4());
    // Checked apart from the refusal so that a failure tells which part changed: the recognition
    // of the repeated noun with its determiner, or the use the compatibility test makes of it.
    EXPECT_TRUE(EstMemeNomDetermine(a, b));
    EXPECT_FALSE(EstNomCompatibleAvecCoordination(et, b));
}

TEST_F(ConditionsNomsCoordonnes, AModifierOfLexeme874OnTheNewNoun)
{
    // «A et surtout B ...»: a coordination of kind 4 of two nouns, the new
    // noun with a single left child 21 of lexeme 874.
    struct Cas {
        bool fin, memeLexie;
        uint8_t poids;
    };
    // The lexeme number is 600 for both nouns in all three cases; what makes them the same noun is
    // `entree`, set to 0, the place of the first one. Different nouns are weighed to 108 (85 %)
    // inside a sentence and to 64 (50 %) when the new noun ends it; the same noun is not weighed.
    for (const Cas& k : {Cas{false, false, 108}, Cas{true, false, 64}, Cas{false, true, 128}}) {
        std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 45, .lexie = 600},
                                        {.debut = 1, .categorie = 157},
                                        {.debut = 2, .categorie = 35, .lexie = 874},
                                        {.debut = 3, .categorie = 45, .lexie = 600, .entree = k.memeLexie ? 0 : -1}};
        if (!k.fin) l.push_back({.debut = 4, .categorie = 151});
        auto f = Feuilles(l);
        SArbre* et = Lie(f[0], f[1], 3, 563);
        ASSERT_TRUE(et->EstCoordinationDeSorte4());
        CandidatArbre* c = Candidat(369);
        // There is no answer to test: the function acts only through the candidate's weight, so
        // the candidate must be taken just before it.
        PondereSelonModifieurLexie874(et, Lie(f[3], f[2], 21));
        EXPECT_EQ(c->facteurPoids, k.poids) << k.fin << k.memeLexie;
    }
    // Another kind of coordination: nothing.
    auto g = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 164},
                       {.debut = 2, .categorie = 35, .lexie = 874},
                       {.debut = 3, .categorie = 45},
                       {.debut = 4, .categorie = 151}});
    CandidatArbre* c = Candidat(369);
    PondereSelonModifieurLexie874(Lie(g[0], g[1], 3, 563), Lie(g[3], g[2], 21));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsNomsCoordonnes, SomeNounsAfterABareConjunctionOfKind4Or8)
{
    // Lexeme 960 (or 237, or a reading of 234) right after «et» or «ou»:
    // 40 %; after a comma, nothing.
    struct Cas {
        uint16_t mot, lexie;
        uint8_t poids;
    };
    // The four cases separate the two conditions. Lexemes 960 and 237 after a conjunction give 51,
    // which is 40 % of 128; no lexeme after «et», or lexeme 960 after a comma, leaves 128. All
    // four are accepted, so only the weight tells them apart.
    for (const Cas& k : {Cas{157, 960, 51}, Cas{164, 237, 51}, Cas{157, 0, 128}, Cas{184, 960, 128}}) {
        auto f = Feuilles({{.debut = 0, .categorie = 45},
                           {.debut = 1, .categorie = k.mot},
                           {.debut = 2, .categorie = 45, .lexie = k.lexie},
                           {.debut = 3, .categorie = 151}});
        SArbre* et = Lie(f[0], f[1], 3, k.mot == 184 ? 571 : 563);
        CandidatArbre* c = Candidat(369);
        EXPECT_TRUE(Cond2NomCoordonne(et, f[2])) << k.mot << " " << k.lexie;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.mot << " " << k.lexie;
    }
}

}  // namespace

namespace {

// A noun, a verb or a noun phrase after «A et», its marks 0, 0x100000,
// 0x200000 or 0x80 (one the test does not look at), with or without a
// comma after it: the answer and the weight are the ones the test gave when
// it searched the reading after the noun before reading its marks and its
// category, and a marked noun or a verb reads no reading after it.
TEST_F(ConditionsNomsCoordonnes, TheMarksAndTheCategoryBeforeTheReadingAfter)
{
    // One entry per case, in the order of the loops: eight for each category, and within these two
    // for each value of the marks, without and then with the comma. A weighed case would show
    // «w/». Changing the order of the loops or of their values means rewriting this string.
    const char* attendu = "1/1/0/0/0/0/1/1/1/1/0/0/0/0/1/1/1/1/0/0/0/0/1/1/";
    std::string obtenu;
    for (uint16_t categorie : {45, 151, 511}) {
        for (uint64_t marques : {uint64_t{0}, uint64_t{0x100000}, uint64_t{0x200000}, uint64_t{0x80}}) {
            for (bool virgule : {false, true}) {
                std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 45},
                                                {.debut = 1, .categorie = 157},
                                                {.debut = 2, .categorie = categorie}};
                if (virgule) l.push_back({.debut = 3, .categorie = 184, .forme = ","});
                auto f = Feuilles(l);
                SArbre* et = Coordination(f, 0, 1);
                f[2]->MetsMarques(marques);
                CandidatArbre* c = Candidat(511);
                // The counter is a running total, so only a difference means anything. It is read
                // right before and right after the call, which keeps out any reading done while
                // the tree is built.
                const uint64_t avant = Analex::DonneLecturesLues();
                const bool accepte = EstNomCompatibleAvecCoordination(et, f[2]);
                const uint64_t lues = Analex::DonneLecturesLues() - avant;
                obtenu += std::to_string(accepte) + (c->facteurPoids == 128 ? "/" : "w/");
                // The comma after an unmarked noun is read, as before.
                const uint64_t attendues = (marques & 0x300000) == 0 && categorie != 151 && virgule ? 1 : 0;
                // A reading is expected in four of the 24 cases: categories 45 and 511, marks 0 or
                // 0x80, with the comma. Mark 0x80 lies outside 0x300000 and so does not stop the
                // search, while a verb is accepted without any reading at all.
                EXPECT_EQ(lues, attendues) << categorie << " " << marques << " " << virgule;
            }
        }
    }
    EXPECT_EQ(obtenu, attendu);
}

}  // namespace
