// The conditions of the adverbial and comparative rules and their shared
// tests on fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsAdverbes.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

// A trait's value 2704 + i names the weight i of the cooccurrence tables:
// 2707 weighs 64.
constexpr int32_t kPoids64 = 2707;

class ConditionsAdverbes : public CandidatEssai {
protected:
    // An adverb (35) at the token, with its traits.
    SArbre* Adverbe(int debut, std::vector<TraitLexie> traits = {}, int lexie = 0, uint16_t categorie = 35)
    {
        return N({.categorie = categorie, .lexie = lexie, .traits = std::move(traits), .debut = debut});
    }
    // A group of node category `categorie` at token 2 introduced by a
    // preposition of the lexeme at token 1.
    SArbre* Introduit(uint16_t categorie, int lexie = 166)
    {
        SArbre* g = N({.categorie = 45, .debut = 2, .categorieArbre = categorie});
        return Avec(g, N({.categorie = 4, .lexie = lexie, .debut = 1}), 227, 1);
    }
};

TEST_F(ConditionsAdverbes, TwoAdverbsFollowOneAnotherByTheirTraits)
{
    struct Cas {
        uint16_t premier;
        std::vector<TraitLexie> traitsPremier;
        std::vector<TraitLexie> traitsSecond;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {35, {}, {T(375)}, true},
        {38, {}, {T(375)}, true},
        {35, {}, {}, false},
        {35, {}, {T(376)}, false},
        {21, {}, {T(376)}, true},
        {21, {}, {T(375)}, false},
        {35, {T(991)}, {T(375)}, false},
        {35, {T(1344)}, {T(375)}, false},
        {35, {}, {T(375), T(1344)}, false},
        {35, {T(1036)}, {T(375), T(1036)}, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(AdverbesSEnchainent(Adverbe(0, k.traitsPremier, 0, k.premier), Adverbe(1, k.traitsSecond)), k.attendu)
            << k.premier;
    // A marked second adverb, or a first with a right dependant.
    SArbre* marque = N({.categorie = 35, .traits = {T(375)}, .debut = 1, .marques = 0x100000});
    EXPECT_FALSE(AdverbesSEnchainent(Adverbe(0), marque));
    EXPECT_FALSE(AdverbesSEnchainent(Reel(Adverbe(0), F(45, 1), 40), Adverbe(2, {T(375)})));
    EXPECT_FALSE(AdverbesSEnchainent(nullptr, Adverbe(1, {T(375)})));
}

TEST_F(ConditionsAdverbes, Function91TakesCategory388BeforeACardinalAndOtherwiseTheTraitWeight)
{
    Phrase(4);
    // Lexeme 591 before «huit» introduced by lexeme 166: 388, weight kept.
    SArbre* huit = Avec(N({.categorie = 69, .debut = 2, .forme = "huit", .valeur = 8}),
                        N({.categorie = 4, .lexie = 166, .debut = 1}), 223, 1);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionFonction91(Adverbe(0, {}, 591), huit));
    EXPECT_EQ(c->categorie, 388);
    EXPECT_EQ(Poids(), 128);
    // An adverb whose trait 2537 weighs 64 before an introduced group 404.
    c = Frais();
    EXPECT_TRUE(ConditionFonction91(Adverbe(0, {T(2537, kPoids64)}), Introduit(404)));
    EXPECT_EQ(Poids(), 64);
    EXPECT_EQ(c->categorie, 35);
    // Without the trait the group needs.
    Frais();
    EXPECT_FALSE(ConditionFonction91(Adverbe(0), Introduit(404)));
}

TEST_F(ConditionsAdverbes, TheTraitWeightWritesNothingWithApplyClear)
{
    Phrase(4);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSelonTraitIntroducteur(Adverbe(0, {T(2537, kPoids64)}), Introduit(404), false));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(c->categorie, 0);
    // The introducer's lexeme chooses the trait of a group of class 637.
    for (int lexie : {458, 284, 335}) {
        const uint16_t trait = lexie == 458 ? 2543 : lexie == 284 ? 2565 : 2567;
        Frais();
        EXPECT_TRUE(PondereSelonTraitIntroducteur(Adverbe(0, {T(trait)}), Introduit(447, lexie), true)) << lexie;
        Frais();
        EXPECT_FALSE(PondereSelonTraitIntroducteur(Adverbe(0, {T(2537)}), Introduit(447, lexie), true)) << lexie;
    }
    // A marked dependant, or a head of trait 1344.
    SArbre* marque = Introduit(404);
    marque->MetsMarques(0x100000);
    EXPECT_FALSE(PondereSelonTraitIntroducteur(Adverbe(0, {T(2537)}), marque, true));
    EXPECT_FALSE(PondereSelonTraitIntroducteur(Adverbe(0, {T(2537), T(1344)}), Introduit(404), true));
}

TEST_F(ConditionsAdverbes, Function27KeepsThe60PercentOfTheChildTestThatRefused)
{
    Phrase(4);
    // The head's left child 23 is an adverb of category 35 at token 1; the
    // dependant is lexeme 326 at the sentence start, the child not final:
    // the chained-adverbs test weighs 60 % and refuses (the dependant has
    // no trait 375), so the rule of function 27 is taken at 76.
    SArbre* tete = Avec(N({.categorie = 45, .debut = 2, .categorieArbre = 632}), Adverbe(1), 23, 1);
    Frais();
    EXPECT_TRUE(ConditionFonction27(tete, Adverbe(0, {}, 326)));
    EXPECT_EQ(Poids(), 76);
    // When the child's test accepts (trait 375 on the dependant), 27 refuses.
    Frais();
    EXPECT_FALSE(ConditionFonction27(tete, Adverbe(0, {T(375)})));
    // Without a left child 23 the rule is refused.
    EXPECT_FALSE(ConditionFonction27(N({.categorie = 45, .debut = 2, .categorieArbre = 632}), Adverbe(0)));
}

TEST_F(ConditionsAdverbes, Function23And18TakesCategory531BeforeLexeme874)
{
    Phrase(4);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionFonction23Et18(Adverbe(0), Adverbe(1, {}, 874)));
    EXPECT_EQ(c->categorie, 531);
    // After lexeme 269 the head's own category.
    c = Frais();
    EXPECT_TRUE(ConditionFonction23Et18(Adverbe(0, {}, 269), Adverbe(1, {}, 874)));
    EXPECT_EQ(c->categorie, 35);
    // Lexeme 579 needs the head's trait 1451 (or 1037 without 1036).
    Frais();
    EXPECT_FALSE(ConditionFonction23Et18(Adverbe(0), Adverbe(1, {T(375)}, 579)));
    Frais();
    EXPECT_TRUE(ConditionFonction23Et18(Adverbe(0, {T(1451)}), Adverbe(1, {T(375)}, 579)));
}

TEST_F(ConditionsAdverbes, Function143AAcceptsAPlainDependantOf289Unweighed)
{
    Phrase(6);
    SArbre* tete = N({.categorie = 45, .debut = 0, .categorieArbre = 585});
    Frais();
    EXPECT_TRUE(ConditionFonction143A(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 289})));
    EXPECT_EQ(Poids(), 128);
    // Of category 119 without a left child 234: refused.
    EXPECT_FALSE(ConditionFonction143A(tete, N({.categorie = 119, .debut = 2, .categorieArbre = 289})));
    // Neither lexeme 117 (or a demonstrative) nor 289.
    EXPECT_FALSE(ConditionFonction143A(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 290})));
    // A group 511 without lexeme 1128 and its determiner.
    EXPECT_FALSE(ConditionFonction143A(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 511})));
    // A head excluded by its lexeme 856, or marked.
    EXPECT_FALSE(ConditionFonction143A(N({.categorie = 45, .lexie = 856, .debut = 0, .categorieArbre = 585}),
                                       N({.categorie = 45, .debut = 2, .categorieArbre = 289})));
    EXPECT_FALSE(ConditionFonction143A(N({.categorie = 45, .debut = 0, .categorieArbre = 585, .marques = 0x100000}),
                                       N({.categorie = 45, .debut = 2, .categorieArbre = 289})));
}

TEST_F(ConditionsAdverbes, Function123LeavesTheCategoryOfAHeadOutsideClass627AtTheEdges)
{
    // The head opens the sentence, the dependant ends it.
    Phrase(2);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionFonction123(N({.categorie = 51, .debut = 0, .categorieArbre = 384}),
                                     N({.categorie = 35, .traits = {T(1026)}, .debut = 1, .categorieArbre = 328})));
    EXPECT_EQ(c->categorie, 0);
    EXPECT_EQ(Poids(), 128);
    // Away from the edges a head outside class 627 is refused.
    Phrase(4);
    Frais();
    EXPECT_FALSE(ConditionFonction123(N({.categorie = 51, .debut = 1, .categorieArbre = 384}),
                                      N({.categorie = 35, .traits = {T(1026)}, .debut = 2, .categorieArbre = 328})));
}

// The first test of function 123 refuses a head of class 627 that is no
// quantity group at the gate (no measure word, trait 1166 or fraction), with
// a dependant of another category than 407, when neither node nor any of
// their children is a coordination; the condition and the head's test
// refuse it too, the candidate left as it was. A head outside class 627,
// of category 167, a time of minutes or with trait 1166 or a fraction, a
// dependant 407 and a coordination on either side go on to the condition.
TEST_F(ConditionsAdverbes, Function123RefusesAtOnceAHeadOfClass627ThatIsNoQuantityGroup)
{
    Phrase(6);
    const auto coordination = [&](int debut) { return Coordination(45, debut); };
    struct Cas {
        const char* quoi;
        SArbre* tete;
        SArbre* dependant;
        bool refuse;
    };
    const std::vector<Cas> cas = {
        {"noun", N({.categorie = 45, .debut = 1}), Adverbe(2), true},
        {"group 511", N({.categorie = 45, .debut = 1, .categorieArbre = 511}), Adverbe(2), true},
        {"group 514", N({.categorie = 45, .debut = 1, .categorieArbre = 514}), Adverbe(2), true},
        {"noun before a noun", N({.categorie = 45, .debut = 1}), N({.categorie = 45, .debut = 2}), true},
        {"trait 1166", N({.categorie = 45, .traits = {T(1166)}, .debut = 1}), Adverbe(2), false},
        {"fraction", N({.categorie = 86, .debut = 1, .categorieArbre = 511}), Adverbe(2), false},
        {"head word 167", N({.categorie = 167, .debut = 1, .categorieArbre = 45}), Adverbe(2), false},
        {"time of minutes", N({.categorie = 45, .lexie = 825, .debut = 1}), Adverbe(2), false},
        {"head 391", N({.categorie = 45, .debut = 1, .categorieArbre = 391}), Adverbe(2), false},
        {"dependant 407", N({.categorie = 45, .debut = 1}), N({.categorie = 45, .debut = 2, .categorieArbre = 407}),
         false},
        {"coordinated head", coordination(0), Adverbe(3), false},
        {"coordination under the head", Avec(N({.categorie = 45, .debut = 3}), coordination(0), 137, 1), Adverbe(4),
         false},
        {"coordination under the dependant", N({.categorie = 45, .debut = 0}),
         Avec(N({.categorie = 45, .debut = 1}), coordination(2), 137, 1), false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        VerifiePremierTest(&ConditionFonction123RefuseDEmblee, &ConditionFonction123, k.tete, k.dependant, k.refuse);
        if (k.refuse) {
            EXPECT_FALSE(NoeudAdmisPourFonction123(k.tete));
        }
    }
    // Without head words, refused as the condition refuses them.
    EXPECT_TRUE(ConditionFonction123RefuseDEmblee(nullptr, Adverbe(2)));
}

// The first tests of function 19's first condition (the head's words, the
// dependant's marks, children and traits 1026 and 1027) and of the element
// put before (a head without right children), asked alone: where one
// refuses, its condition refuses too, the candidate left as it was.
TEST_F(ConditionsAdverbes, TheFirstTestsOfFunction19AAndOfTheElementPutBeforeRefuseOnlyWhatTheirConditionsRefuse)
{
    Phrase(5);
    const std::vector<CasPremierTest> cas = {
        {"adverb 1026", &ConditionFonction19ARefuseDEmblee, &ConditionFonction19A, N({.categorie = 45, .debut = 1}),
         Adverbe(2, {T(1026)}), false},
        {"adverb 1027", &ConditionFonction19ARefuseDEmblee, &ConditionFonction19A, N({.categorie = 45, .debut = 1}),
         Adverbe(2, {T(1027)}), false},
        {"adverb without the traits", &ConditionFonction19ARefuseDEmblee, &ConditionFonction19A,
         N({.categorie = 45, .debut = 1}), Adverbe(2), true},
        {"adverb 1026 with a child", &ConditionFonction19ARefuseDEmblee, &ConditionFonction19A,
         N({.categorie = 45, .debut = 1}), Reel(Adverbe(2, {T(1026)}), F(45, 3), 41), true},
        {"head of category 456", &ConditionFonction19ARefuseDEmblee, &ConditionFonction19A,
         N({.categorie = 45, .debut = 1, .categorieArbre = 456}), Adverbe(2, {T(1026)}), true},
        {"head without right children", &Cond10ElementAnteposeRefuseDEmblee, &Cond10ElementAntepose,
         N({.categorie = 151, .debut = 1}), N({.categorie = 45, .debut = 0}), true},
        {"head with a right child", &Cond10ElementAnteposeRefuseDEmblee, &Cond10ElementAntepose,
         Reel(N({.categorie = 151, .debut = 1}), F(45, 2), 74), N({.categorie = 45, .debut = 0}), false},
    };
    for (const CasPremierTest& k : cas) VerifiePremierTest(k);
    EXPECT_TRUE(ConditionFonction19ARefuseDEmblee(nullptr, Adverbe(2, {T(1026)})));
    EXPECT_TRUE(Cond10ElementAnteposeRefuseDEmblee(nullptr, Adverbe(2)));
}

// The first tests of function 86 (a head word of trait 372), of the
// complement 206 of function 267 (an unmarked head that is a present
// participle) and of the attribute 276 (an adjective of lexeme 1115 after a
// verb that is no coordination), asked alone: where one refuses, its
// condition refuses too, the candidate left as it was.
TEST_F(ConditionsAdverbes, TheFirstTestsOfFunctions86_267And276RefuseOnlyWhatTheirConditionsRefuse)
{
    Phrase(5);
    SArbre* verbes = Coordination(151, 0);
    const std::vector<CasPremierTest> cas = {
        {"a head of trait 372", &ConditionFonction86RefuseDEmblee, &ConditionFonction86,
         N({.categorie = 45, .traits = {T(372)}, .debut = 1}), Adverbe(0), false},
        {"a head without it", &ConditionFonction86RefuseDEmblee, &ConditionFonction86, N({.categorie = 45, .debut = 1}),
         Adverbe(0), true},
        {"a present participle", &Cond267Complement206RefuseDEmblee, &Cond267Complement206,
         N({.categorie = 151, .debut = 1, .modes = 32}), N({.categorie = 45, .debut = 0}), false},
        {"an infinitive", &Cond267Complement206RefuseDEmblee, &Cond267Complement206,
         N({.categorie = 151, .debut = 1, .modes = 16}), N({.categorie = 45, .debut = 0}), true},
        {"a noun", &Cond267Complement206RefuseDEmblee, &Cond267Complement206, N({.categorie = 45, .debut = 1}),
         N({.categorie = 45, .debut = 0}), true},
        {"a marked participle", &Cond267Complement206RefuseDEmblee, &Cond267Complement206,
         N({.categorie = 151, .debut = 1, .modes = 32, .marques = 0x800000}), N({.categorie = 45, .debut = 0}), true},
        {"coordinated verbs", &Cond267Complement206RefuseDEmblee, &Cond267Complement206, verbes,
         N({.categorie = 45, .debut = 4}), false},
        {"lexeme 1115", &Cond276AttributRefuseDEmblee, &Cond276Attribut, N({.categorie = 151, .debut = 0}),
         N({.categorie = 51, .lexie = 1115, .debut = 1}), false},
        {"another adjective", &Cond276AttributRefuseDEmblee, &Cond276Attribut, N({.categorie = 151, .debut = 0}),
         N({.categorie = 51, .debut = 1}), true},
        {"after coordinated verbs", &Cond276AttributRefuseDEmblee, &Cond276Attribut, verbes,
         N({.categorie = 51, .debut = 4}), false},
    };
    for (const CasPremierTest& k : cas) VerifiePremierTest(k);
    EXPECT_TRUE(ConditionFonction86RefuseDEmblee(nullptr, Adverbe(0)));
    EXPECT_FALSE(Cond276AttributRefuseDEmblee(nullptr, Adverbe(0)));
}

TEST_F(ConditionsAdverbes, Function19AChoosesItsCategoryByTheHeadsClass)
{
    Phrase(4);
    // No word of category 157 before the head: 501 for a head of class 633,
    // else 503.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionFonction19A(N({.categorie = 45, .debut = 1, .categorieArbre = 511}), Adverbe(2, {T(1026)})));
    EXPECT_EQ(c->categorie, 501);
    c = Frais();
    EXPECT_TRUE(ConditionFonction19A(N({.categorie = 51, .debut = 1, .categorieArbre = 384}), Adverbe(2, {T(1026)})));
    EXPECT_EQ(c->categorie, 503);
    // A dependant of trait 1027 without 1026 is refused.
    Frais();
    EXPECT_FALSE(ConditionFonction19A(N({.categorie = 45, .debut = 1, .categorieArbre = 511}), Adverbe(2, {T(1027)})));
    // A head of category 456, or of lexeme 346.
    EXPECT_FALSE(ConditionFonction19A(N({.categorie = 45, .debut = 1, .categorieArbre = 456}), Adverbe(2, {T(1026)})));
    EXPECT_FALSE(ConditionFonction19A(N({.categorie = 45, .lexie = 346, .debut = 1}), Adverbe(2, {T(1026)})));
}

TEST_F(ConditionsAdverbes, Function32WeighsANumberLackingBit1ByTheInitialVowel)
{
    Phrase(3);
    struct Cas {
        const char* forme;
        uint8_t attendu;
    };
    for (const Cas& k : {Cas{"ainsi", 108}, Cas{"tant", 96}}) {
        Frais();
        EXPECT_TRUE(ConditionFonction32(N({.categorie = 35, .traits = {T(1038)}, .debut = 0, .forme = k.forme}),
                                        N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 2})))
            << k.forme;
        EXPECT_EQ(Poids(), k.attendu) << k.forme;
    }
    // Singular masculine: no weight.
    Frais();
    EXPECT_TRUE(ConditionFonction32(N({.categorie = 35, .traits = {T(1038)}, .debut = 0}),
                                    N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1})));
    EXPECT_EQ(Poids(), 128);
    // Without trait 1038 (and not an adverb of trait 1037).
    EXPECT_FALSE(ConditionFonction32(N({.categorie = 35, .debut = 0}), N({.categorie = 45, .debut = 1})));
}

TEST_F(ConditionsAdverbes, AHeadWithoutRightChildrenThatIsNoVerb)
{
    EXPECT_TRUE(TeteSansDroitNonVerbale(N({.categorie = 45}), Adverbe(1)));
    EXPECT_FALSE(TeteSansDroitNonVerbale(N({.categorie = 151}), Adverbe(1)));
    EXPECT_FALSE(TeteSansDroitNonVerbale(N({.categorie = 45, .traits = {T(993)}}), Adverbe(1)));
    EXPECT_FALSE(TeteSansDroitNonVerbale(N({.categorie = 45}), Adverbe(1, {T(1344)})));
    EXPECT_FALSE(TeteSansDroitNonVerbale(Reel(F(45, 0), F(45, 1), 40), Adverbe(2)));
    EXPECT_TRUE(FonctionEst179(nullptr, 179));
    EXPECT_FALSE(FonctionEst179(nullptr, 178));
}

}  // namespace

namespace {

TEST_F(ConditionsAdverbes, Function98NeedsTrait1060OnTheDependant)
{
    Phrase(3);
    SArbre* dependant = N({.categorie = 174, .traits = {T(1060)}, .debut = 1});
    EXPECT_TRUE(ConditionFonction98(Adverbe(0), dependant));
    EXPECT_FALSE(ConditionFonction98(Adverbe(0), N({.categorie = 174, .debut = 1})));
    // An adverb head of trait 1036 or 1344, or lexeme 346.
    EXPECT_FALSE(ConditionFonction98(Adverbe(0, {T(1036)}), dependant));
    EXPECT_FALSE(ConditionFonction98(Adverbe(0, {T(1344)}), dependant));
    EXPECT_FALSE(ConditionFonction98(Adverbe(0, {}, 346), dependant));
    // Another head category is not asked about them.
    EXPECT_TRUE(ConditionFonction98(N({.categorie = 45, .traits = {T(1036)}, .categorieArbre = 637}), dependant));
}

TEST_F(ConditionsAdverbes, Function238ANeedsTheHeadsCorrelativeMark)
{
    Phrase(3);
    SArbre* dependant = N({.categorie = 151, .debut = 1, .categorieArbre = 469});
    EXPECT_TRUE(ConditionFonction238A(N({.categorie = 35, .debut = 0, .marques = 0x20000}), dependant));
    EXPECT_TRUE(ConditionFonction238A(N({.categorie = 35, .debut = 0, .marques = 0x40000}), dependant));
    EXPECT_FALSE(ConditionFonction238A(Adverbe(0), dependant));
    EXPECT_FALSE(
        ConditionFonction238A(N({.categorie = 35, .traits = {T(1344)}, .debut = 0, .marques = 0x20000}), dependant));
    EXPECT_FALSE(ConditionFonction238A(N({.categorie = 35, .debut = 0, .marques = 0x20000}),
                                       N({.categorie = 151, .debut = 1, .categorieArbre = 469, .marques = 0x10000})));
}

TEST_F(ConditionsAdverbes, Function23BWeighsAHeadWithoutTrait1037Or1017)
{
    Phrase(4);
    // No word of category 170 after the head: refused.
    EXPECT_FALSE(ConditionFonction23B(Adverbe(1), N({.categorie = 31, .debut = 0})));
    EXPECT_FALSE(ConditionFonction23B(Adverbe(1, {T(1344)}), N({.categorie = 31, .debut = 0})));
}

TEST_F(ConditionsAdverbes, TheHeadsExcludedFromFunction143)
{
    EXPECT_TRUE(NoeudExcluPourFonction143(N({.categorie = 45, .lexie = 856})));
    EXPECT_TRUE(NoeudExcluPourFonction143(N({.categorie = 35, .traits = {T(1344)}})));
    EXPECT_TRUE(NoeudExcluPourFonction143(N({.categorie = 45, .categorieArbre = 287})));
    EXPECT_TRUE(NoeudExcluPourFonction143(N({.categorie = 45, .categorieArbre = 390})));
    EXPECT_FALSE(NoeudExcluPourFonction143(N({.categorie = 45, .traits = {T(191)}, .categorieArbre = 390})));
    EXPECT_FALSE(NoeudExcluPourFonction143(N({.categorie = 45, .categorieArbre = 585})));
    EXPECT_TRUE(NoeudExcluPourFonction143(nullptr));
}

TEST_F(ConditionsAdverbes, TheNodesAdmittedByFunction123AndTheirWeights)
{
    Phrase(4);
    Frais();
    EXPECT_TRUE(NoeudAdmisPourFonction123(N({.categorie = 45, .categorieArbre = 390})));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_TRUE(NoeudAdmisPourFonction123(N({.categorie = 45, .traits = {T(191)}, .categorieArbre = 390})));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(NoeudAdmisPourFonction123(N({.categorie = 45, .lexie = 457})));
    EXPECT_FALSE(NoeudAdmisPourFonction123(N({.categorie = 35, .traits = {T(1344)}})));
    // A lexeme 402 at the sentence start, unweighed whatever its category.
    Frais();
    EXPECT_TRUE(NoeudAdmisPourFonction123(N({.categorie = 45, .lexie = 402, .debut = 0, .categorieArbre = 390})));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace

namespace {

TEST_F(ConditionsAdverbes, Function69TakesAnAdverbBeforeANounThatMayEndTheSentence)
{
    // «vite» (an adverb at token 1) under a noun head at token 0 that ends
    // the sentence: accepted, the second-word mark 0x200 given.
    Phrase(2);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionFonction69(N({.categorie = 45, .debut = 0}), Adverbe(1)));
    EXPECT_NE(c->marquesEtatAAjouter & 0x200, 0u);
    // A head outside classes 649 and 621 and category 341.
    Frais();
    EXPECT_FALSE(ConditionFonction69(N({.categorie = 45, .debut = 0, .categorieArbre = 184}), Adverbe(1)));
    // An adverb of trait 1344 or lexeme 346.
    EXPECT_FALSE(ConditionFonction69(N({.categorie = 45, .debut = 0}), Adverbe(1, {T(1344)})));
    EXPECT_FALSE(ConditionFonction69(N({.categorie = 45, .debut = 0}), Adverbe(1, {}, 346)));
    // A head that may not end the sentence (lexeme 1020).
    EXPECT_FALSE(ConditionFonction69(N({.categorie = 45, .lexie = 1020, .debut = 0}), Adverbe(1)));
}

TEST_F(ConditionsAdverbes, Function69RefusesAnAdverbInsideTheHeadsDeterminedGroup)
{
    // «les très fichiers»: the adverb at token 1, between the determiner
    // at token 0 and the noun at token 2, belongs to an adjective there; the
    // determined group does not take it.
    Phrase(3);
    Frais();
    SArbre* determine = Reel(N({.categorie = 45, .debut = 2}), N({.categorie = 53, .debut = 0}), 110);
    EXPECT_FALSE(ConditionFonction69(determine, Adverbe(1)));
    // «les fichiers vite»: after the noun, the determiner does not refuse
    // it.
    Phrase(3);
    Frais();
    SArbre* avant = Reel(N({.categorie = 45, .debut = 1}), N({.categorie = 53, .debut = 0}), 110);
    EXPECT_TRUE(ConditionFonction69(avant, Adverbe(2)));
}

TEST_F(ConditionsAdverbes, Function69LeavesASubjectPronounAfterAnAdverbAndItsCommaToItsVerb)
{
    // «Souvent, vous …»: the adverb at token 0 with its comma at token 1
    // (function 294) before a pronoun node (109) whose word reads as the
    // subject pronoun (113) at token 2 opens the clause; it is not the
    // pronoun's. Before a pronoun node with no subject reading («Souvent,
    // lui …») or a noun at the same place, the steps below decide and
    // accept; so they do for the adverb without its comma.
    Phrase(3);
    Frais();
    SArbre* pause = Reel(Adverbe(0), F(184, 1), 294);
    EXPECT_FALSE(ConditionFonction69(N({.categorie = 113, .debut = 2, .categorieArbre = 109, .forme = "vous"}), pause));
    Frais();
    EXPECT_TRUE(ConditionFonction69(N({.categorie = 109, .debut = 2, .forme = "lui"}), pause));
    Frais();
    EXPECT_TRUE(ConditionFonction69(N({.categorie = 45, .debut = 2}), pause));
    Frais();
    EXPECT_TRUE(
        ConditionFonction69(N({.categorie = 113, .debut = 2, .categorieArbre = 109, .forme = "vous"}), Adverbe(1)));
}

TEST_F(ConditionsAdverbes, Function69Lexeme256AtTheStartHasNoWordAfterItAtTheEnd)
{
    // Lexeme 256 alone at the start and the end: no word after it, so the
    // refusal by the word that follows does not apply.
    Phrase(2);
    Frais();
    EXPECT_TRUE(ConditionFonction69(N({.categorie = 45, .debut = 1}), Adverbe(0, {}, 256)));
}

}  // namespace

namespace {

// A point of comparison at the sentence's start before a verbal head
// («plus que jamais, il travaille»): admitted before a finite verb that
// holds its own subject after it and agrees with it; refused before a verb
// without its subject, before an infinitive, and before a subject that
// does not agree.
TEST_F(ConditionsAdverbes, APointOfComparisonBeforeAClauseThatHoldsItsSubject)
{
    Phrase(4);
    auto verbe = [&](uint16_t modes, uint16_t nombreSujet, bool sujet) {
        SArbre* v = N({.categorie = 151, .debut = 2, .nombre = 1, .personnes = 4, .modes = modes});
        if (!sujet) return v;
        return Avec(v, N({.categorie = 113, .debut = 1, .nombre = nombreSujet, .personnes = 4}), 270, 1);
    };
    // At the start, marked as opening the sentence (0x4000000).
    auto comparaison = [&] { return N({.categorie = 45, .debut = 0, .categorieArbre = 327, .marques = 0x4000000}); };
    Frais();
    EXPECT_TRUE(ConditionFonction238B(verbe(1, 1, true), comparaison()));
    EXPECT_FALSE(ConditionFonction238B(verbe(1, 1, false), comparaison()));
    EXPECT_FALSE(ConditionFonction238B(verbe(16, 1, true), comparaison()));
    EXPECT_FALSE(ConditionFonction238B(verbe(1, 2, true), comparaison()));
}

}  // namespace
