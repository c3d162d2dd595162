// The lexical-trait tests on a node's head word, its determiner and the
// other node, on fixture nodes whose children the analyser's builder
// attaches (TraitsLexicauxLecturesTest.cpp has those that read the other
// readings).

#include "engine/rules/predicates/TraitsLexicaux.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

using TraitsLexicaux = CandidatTetesEssai;

// The second argument lifts the exclusion of lexemes 287 and 781 but does not replace the trait.
// With trait 2537 the two pass on true and fail on false, and without it they fail on both.
// Another lexeme that carries the trait passes even on false, and a null node is answered with
// false.
TEST_F(TraitsLexicaux, Trait2537IsNeededEvenByLexemes287And781)
{
    for (int lexie : {287, 781}) {
        EXPECT_FALSE(EstTrait2537Hors287Ou781(N({.lexie = lexie}), true)) << lexie;
        EXPECT_FALSE(EstTrait2537Hors287Ou781(N({.lexie = lexie}), false)) << lexie;
        EXPECT_TRUE(EstTrait2537Hors287Ou781(N({.lexie = lexie, .traits = {T(2537)}}), true)) << lexie;
        EXPECT_FALSE(EstTrait2537Hors287Ou781(N({.lexie = lexie, .traits = {T(2537)}}), false)) << lexie;
    }
    EXPECT_TRUE(EstTrait2537Hors287Ou781(N({.traits = {T(2537)}}), false));
    EXPECT_FALSE(EstTrait2537Hors287Ou781(F(45), true));
    EXPECT_FALSE(EstTrait2537Hors287Ou781(nullptr, true));
}

TEST_F(TraitsLexicaux, ChildlessUnmarkedCategory43DependsOnlyOnTrait1256)
{
    // The three sets hold neither trait, 1026 alone and 1027 alone. The expected answers are the
    // same for each, so in category 43 the pair 1026 and 1027 must not be consulted; adding 1256
    // is what turns true into false.
    for (const std::vector<TraitLexie>& autres : {std::vector<TraitLexie>{}, {T(1026)}, {T(1027)}}) {
        std::vector<TraitLexie> avec1256 = autres;
        avec1256.push_back(T(1256));
        EXPECT_TRUE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.traits = autres, .categorieArbre = 43})));
        EXPECT_FALSE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.traits = avec1256, .categorieArbre = 43})));
    }
    // Other categories: without 1026 and 1027 true, with one of them false.
    EXPECT_TRUE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.traits = {T(1256)}, .categorieArbre = 45})));
    EXPECT_FALSE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.traits = {T(1026)}, .categorieArbre = 45})));
    // Marked, with children, or lexeme 874: true.
    EXPECT_TRUE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.traits = {T(1026)}, .marques = 0x800000})));
    // Trait 1026 is present on the marked node, on this one with a child and on the one of lexeme
    // 874, so the absence of the trait cannot explain the answer true.
    EXPECT_TRUE(EstMarqueOuCompletOuSansTrait1026Ni1027(Reel(N({.traits = {T(1026)}}), F(51, 1), 137)));
    EXPECT_TRUE(EstMarqueOuCompletOuSansTrait1026Ni1027(N({.lexie = 874, .traits = {T(1026)}})));
}

TEST_F(TraitsLexicaux, Trait374Lexeme326And1368BeforeOrAfterTheOtherNode)
{
    // Makes the fixture's analyser current for this scope, so that the marks and weights the
    // predicates set can be read back from the candidate that Frais() returns.
    Analyseur::Courant courant(&analyseur);
    // Lexeme 326 of another category than 555 refuses, after the second
    // mark 512 was given (the node before the other, not at the start).
    CandidatArbre* c = Frais();
    SArbre* n326 = N({.categorie = 35, .lexie = 326, .debut = 1, .categorieArbre = 35});
    EXPECT_FALSE(EstTrait1368OuLexie874Ou326(n326, F(45, 2)));
    // The mark stays in the candidate although the answer was false: a refusal does not mean that
    // the candidate is untouched. That is why a new Frais() precedes each case whose marks are
    // checked.
    EXPECT_EQ(c->marquesEtatAAjouter, 512u);
    // In category 555: mark 0x40000 removed, true.
    c = Frais();
    EXPECT_TRUE(
        EstTrait1368OuLexie874Ou326(N({.categorie = 35, .lexie = 326, .debut = 1, .categorieArbre = 555}), F(45, 2)));
    EXPECT_EQ(c->marquesARetirer, 0x40000u);
    // At the sentence start: no mark 512; category 21 loses 0x80.
    c = Frais();
    // Trait 1368 admits the node here without any of the named lexemes. Starting at token 0 is
    // what spares it mark 512, which the nodes starting at token 1 are exposed to.
    EXPECT_TRUE(EstTrait1368OuLexie874Ou326(N({.categorie = 21, .traits = {T(1368)}, .debut = 0}), F(45, 2)));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    EXPECT_EQ(c->marquesARetirer, 0x80u);
    // After the other node: the first-word mark 0x1000000 or a node set
    // apart is needed.
    EXPECT_FALSE(EstTrait1368OuLexie874Ou326(N({.categorie = 35, .traits = {T(1368)}, .debut = 3}), F(45, 1)));
    // Same node and same order as the refused case above, token 3 after token 1; only the mark
    // 0x1000000 differs.
    EXPECT_TRUE(EstTrait1368OuLexie874Ou326(N({.categorie = 35, .traits = {T(1368)}, .debut = 3, .marques = 0x1000000}),
                                            F(45, 1)));
    // The position before the other node is not enough: with neither trait 1368 nor one of the
    // lexemes the node is refused.
    EXPECT_FALSE(EstTrait1368OuLexie874Ou326(N({.categorie = 35, .debut = 1}), F(45, 2)));
    // Trait 374 on the other node, unmarked, before a node without right
    // child.
    EXPECT_TRUE(EstTrait374SansLexie1112(F(45, 0), N({.traits = {T(374)}, .debut = 1})));
    // The two arguments play different parts: lexeme 1112 refuses on the first node, while trait
    // 374 and the refusing mark 0x100000 are read on the second.
    EXPECT_FALSE(EstTrait374SansLexie1112(N({.lexie = 1112}), N({.traits = {T(374)}, .debut = 1})));
    EXPECT_FALSE(EstTrait374SansLexie1112(F(45, 0), N({.traits = {T(374)}, .debut = 1, .marques = 0x100000})));
}

TEST_F(TraitsLexicaux, NounOfTrait2514AndANumberOfAtMost100)
{
    auto nombre = [&](int64_t valeur) { return N({.categorie = 71, .valeur = valeur}); };
    // Both bounds are inclusive: 100 and -50 pass here, while 101 and -51 fail below.
    EXPECT_TRUE(EstNomTrait2514Determine(nombre(100), true, false));
    EXPECT_TRUE(EstNomTrait2514Determine(nombre(-50), true, false));
    EXPECT_TRUE(EstNomTrait2514Determine(nombre(0), true, false));
    // 101, -51 and a number without an exact value go on to the noun test,
    // which refuses a number word.
    EXPECT_FALSE(EstNomTrait2514Determine(nombre(101), true, false));
    EXPECT_FALSE(EstNomTrait2514Determine(nombre(-51), true, false));
    EXPECT_FALSE(EstNomTrait2514Determine(nombre(SArbre::kSansValeur), true, false));
    // The shortcut for numbers is open only when the second argument is true; the same 100 that
    // passed above is refused without it.
    EXPECT_FALSE(EstNomTrait2514Determine(nombre(100), false, false));
    // The noun of trait 2514 and its determiner.
    auto nom = [&](SArbre* d, std::vector<TraitLexie> traits = {T(2514)}) {
        // The noun starts at token 1 to leave token 0 to its determiner, attached with function
        // 110. A null determiner gives the bare noun.
        SArbre* n = N({.traits = std::move(traits), .debut = 1, .categorieArbre = 407});
        return d != nullptr ? Reel(n, d, 110) : n;
    };
    // The parameter categorie sets the category of the tree node; the word category stays 53
    // whatever is passed. The cases with 255, 61, 63 and 71 therefore vary the node, not the word.
    auto det = [&](std::vector<TraitLexie> traits, uint16_t categorie = 53) {
        return N({.categorie = 53, .traits = std::move(traits), .debut = 0, .categorieArbre = categorie});
    };
    // A noun without determiner passes here in node category 45 with the third argument true. The
    // next case, in node category 407 with both arguments false, is refused.
    EXPECT_TRUE(EstNomTrait2514Determine(N({.traits = {T(2514)}, .categorieArbre = 45}), false, true));
    EXPECT_FALSE(EstNomTrait2514Determine(nom(nullptr), false, false));
    EXPECT_TRUE(EstNomTrait2514Determine(nom(det({T(1064)})), true, false));
    EXPECT_TRUE(EstNomTrait2514Determine(nom(det({}, 255)), true, false));
    // The second argument narrows the determiners admitted: trait 1064 or node category 255 passes
    // with it, while trait 1066 passes only once it is false.
    EXPECT_FALSE(EstNomTrait2514Determine(nom(det({T(1066)})), true, false));
    EXPECT_TRUE(EstNomTrait2514Determine(nom(det({T(1066)})), false, false));
    // The third argument narrows them too: a determiner node of category 61 is refused with it and
    // admitted without it. Category 63 is refused even with both arguments false.
    EXPECT_FALSE(EstNomTrait2514Determine(nom(det({}, 61)), false, true));
    EXPECT_TRUE(EstNomTrait2514Determine(nom(det({}, 61)), false, false));
    EXPECT_FALSE(EstNomTrait2514Determine(nom(det({}, 63)), false, false));
    // Trait 2032: the determiner of lexeme 307 or 961 or of class 583.
    EXPECT_TRUE(EstNomTrait2514Determine(nom(det({}, 71), {T(2514), T(2032)}), false, false));
    // Trait 2032 on the noun replaces the usual choice of determiners: trait 1064, which served a
    // noun of trait 2514 alone, no longer helps, whereas node category 71 passes.
    EXPECT_FALSE(EstNomTrait2514Determine(nom(det({T(1064)}), {T(2514), T(2032)}), false, false));
}

TEST_F(TraitsLexicaux, TraitAlternativesOnTheHeadWordAndTheDeterminer)
{
    EXPECT_TRUE(EstTrait1419AvecDeterminant1064Ou1074(
        Reel(N({.traits = {T(1419)}, .debut = 1}), N({.categorie = 53, .traits = {T(1074)}}), 110)));
    // The head word's trait is not enough: without a determiner the answer is false.
    EXPECT_FALSE(EstTrait1419AvecDeterminant1064Ou1074(N({.traits = {T(1419)}})));
    // The number goes to the determiner and the traits go to the noun, so the cases below can vary
    // one without the other.
    auto avec1064 = [&](std::vector<TraitLexie> traits, uint16_t nombre) {
        return Reel(N({.traits = std::move(traits), .debut = 1}),
                    N({.categorie = 53, .traits = {T(1064)}, .debut = 0, .nombre = nombre}), 110);
    };
    EXPECT_TRUE(EstTrait1421AvecDeterminant1064Singulier(avec1064({T(1421)}, 1)));
    EXPECT_FALSE(EstTrait1421AvecDeterminant1064Singulier(avec1064({T(1421)}, 2)));
    // Trait 1166 on the noun is a veto: the singular determiner of trait 1064 and trait 1421 are
    // both still there.
    EXPECT_FALSE(EstTrait1421AvecDeterminant1064Singulier(avec1064({T(1421), T(1166)}, 1)));
    EXPECT_TRUE(EstTrait980OuSansComplement82(N({.traits = {T(980)}})));
    EXPECT_TRUE(EstTrait980OuSansComplement82(N({.traits = {T(981)}})));
    // Once a child of function 82 is attached, the node's own word decides: category 45 with trait
    // 990 is refused, category 51 with trait 981 still passes.
    EXPECT_FALSE(EstTrait980OuSansComplement82(Reel(N({.categorie = 45, .traits = {T(990)}}), F(45, 1), 82)));
    EXPECT_TRUE(EstTrait980OuSansComplement82(Reel(N({.categorie = 51, .traits = {T(981)}}), F(45, 1), 82)));
    // Traits 2499-2513 unless an adjective of the qualifying traits.
    EXPECT_TRUE(EstSansAdjectifQualifieAvecTraits2499a2513(N({.categorie = 51, .traits = {T(2512)}})));
    // Trait 985 cancels the acceptance that trait 2512 alone gave to the same word of category 51.
    EXPECT_FALSE(EstSansAdjectifQualifieAvecTraits2499a2513(N({.categorie = 51, .traits = {T(2512), T(985)}})));
    EXPECT_TRUE(
        AComplement45Adjectif51Trait(Reel(F(151, 0), N({.categorie = 51, .traits = {T(2499)}, .debut = 1}), 45)));
    // The 45 given to Reel is the function of the child, not a category. The child is found in
    // that function in both cases, and is refused here because its word category is 45 instead of
    // 51.
    EXPECT_FALSE(
        AComplement45Adjectif51Trait(Reel(F(151, 0), N({.categorie = 45, .traits = {T(2499)}, .debut = 1}), 45)));
    // Node categories 36 and 37.
    EXPECT_TRUE(EstNoeud36Ou37SansTrait1040(N({.categorie = 35, .categorieArbre = 36}), F(45, 1)));
    EXPECT_FALSE(
        EstNoeud36Ou37SansTrait1040(N({.categorie = 35, .traits = {T(1040)}, .categorieArbre = 36}), F(45, 1)));
    // A mark on the other node can refuse as well: the first node is the one accepted above, but
    // its neighbour carries 0x800000.
    EXPECT_FALSE(EstNoeud36Ou37SansTrait1040(N({.categorie = 35, .categorieArbre = 36}), N({.marques = 0x800000})));
    EXPECT_TRUE(EstNoeud36_37_287SansTrait1046(N({.categorieArbre = 287}), F(45, 1)));
    // Trait 1046 is read on the other node, unlike trait 1040 of the preceding test, which is read
    // on the first.
    EXPECT_FALSE(EstNoeud36_37_287SansTrait1046(N({.categorieArbre = 287}), N({.traits = {T(1046)}, .debut = 1})));
    // Lexeme 579 is admitted only beside a suitable neighbour: a plain noun node fails, one of
    // trait 1451 passes.
    EXPECT_FALSE(EstNoeud36_37_287SansTrait1046(N({.lexie = 579, .categorieArbre = 37}), F(45, 1)));
    EXPECT_TRUE(
        EstNoeud36_37_287SansTrait1046(N({.lexie = 579, .categorieArbre = 37}), N({.traits = {T(1451)}, .debut = 1})));
    // The other node of category 424 or 151.
    EXPECT_TRUE(EstNoeud424OuVerbeSansTrait2525(F(45), N({.categorieArbre = 424})));
    // The trait that refuses depends on the other node: 2467 is tried against category 424, and
    // 2525 against category 151.
    EXPECT_FALSE(EstNoeud424OuVerbeSansTrait2525(N({.traits = {T(2467)}}), N({.categorieArbre = 424})));
    EXPECT_FALSE(EstNoeud424OuVerbeSansTrait2525(N({.traits = {T(2525)}}), F(151, 1)));
    EXPECT_TRUE(EstNoeud424OuVerbeSansTrait2525(F(45), F(151, 1)));
}

TEST_F(TraitsLexicaux, TraitsOfADeterminedQuantityNoun)
{
    EXPECT_FALSE(EstTraitsDeterminant1066Admis(F(45)));
    // Trait 170 is enough on a node that has no determiner, so the requirement of a complement
    // tested below does not reach it.
    EXPECT_TRUE(EstTraitsDeterminant1066Admis(N({.traits = {T(170)}})));
    // Lexeme 803 with a determiner of trait 1066: it needs a complement
    // other than its determiner and introducer.
    auto determine = [&]() {
        // Builds a new noun on each call, so that a complement attached for one case cannot leak
        // into the next.
        return Reel(N({.lexie = 803, .traits = {T(194)}, .debut = 1}), N({.categorie = 53, .traits = {T(1066)}}), 110);
    };
    EXPECT_FALSE(EstTraitsDeterminant1066Admis(determine()));
    EXPECT_TRUE(EstTraitsDeterminant1066Admis(Reel(determine(), F(51, 2), 137)));
    // Being attached is not enough to count as the complement. Category 489 in function 248 does
    // not count, and in function 87 the category decides: 470 leaves the noun refused, 469 admits
    // it.
    EXPECT_FALSE(EstTraitsDeterminant1066Admis(Reel(determine(), N({.debut = 2, .categorieArbre = 489}), 248)));
    EXPECT_FALSE(EstTraitsDeterminant1066Admis(Reel(determine(), N({.debut = 2, .categorieArbre = 470}), 87)));
    EXPECT_TRUE(EstTraitsDeterminant1066Admis(Reel(determine(), N({.debut = 2, .categorieArbre = 469}), 87)));
}

TEST_F(TraitsLexicaux, Complement84OfCategory469Weighs)
{
    Analyseur::Courant courant(&analyseur);
    EXPECT_TRUE(EstNoeud368OuComplement84(N({.categorieArbre = 368})));
    // A node of category 367 whose complement 469 carries mark 2: 75 %.
    CandidatArbre* c = Frais();
    SArbre* complement = N({.categorie = 151, .debut = 1, .categorieArbre = 469, .marques = 0x2});
    EXPECT_TRUE(EstNoeud368OuComplement84(Reel(N({.categorieArbre = 367}), complement, 84)));
    // The factor starts at 128, so 75 % gives 128 x 3 / 4 = 96. The next case, a node of category
    // 45 with an unmarked complement, is accepted with 128 unchanged.
    EXPECT_EQ(c->facteurPoids, 96);
    c = Frais();
    EXPECT_TRUE(EstNoeud368OuComplement84(Reel(N({.categorieArbre = 45}), N({.debut = 1, .categorieArbre = 469}), 84)));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(
        EstNoeud368OuComplement84(Reel(F(45), N({.traits = {T(1290)}, .debut = 1, .categorieArbre = 492}), 84)));
    // Neither category 553 nor category 45 qualifies as complement 84 here, whereas 492 with trait
    // 1290 did.
    EXPECT_FALSE(EstNoeud368OuComplement84(Reel(F(45), N({.debut = 1, .categorieArbre = 553}), 84)));
    EXPECT_FALSE(EstNoeud368OuComplement84(Reel(F(45), N({.debut = 1, .categorieArbre = 45}), 84)));
}

TEST_F(TraitsLexicaux, FeminineDeterminerOfSemanticTrait1641AndTheRelief137)
{
    // Gender and number are those of the determiner; the noun receives only the semantic traits.
    auto avecDeterminant = [&](std::vector<SememeLexie> sens, uint16_t genre, uint16_t nombre) {
        return Reel(N({.sens = std::move(sens), .debut = 1}),
                    N({.categorie = 53, .traits = {T(1066)}, .debut = 0, .genre = genre, .nombre = nombre}), 110);
    };
    EXPECT_TRUE(EstSemantique1641AvecDeterminant1066Feminin(avecDeterminant({S(0, 1726)}, 2, 1)));
    // Gender 3 passes like gender 2 while gender 1 fails, so a determiner that includes the
    // feminine among its genders is enough; an equality with 2 would break this case.
    EXPECT_TRUE(EstSemantique1641AvecDeterminant1066Feminin(avecDeterminant({S(0, 1641)}, 3, 1)));
    EXPECT_FALSE(EstSemantique1641AvecDeterminant1066Feminin(avecDeterminant({S(0, 1641)}, 1, 1)));
    EXPECT_FALSE(EstSemantique1641AvecDeterminant1066Feminin(avecDeterminant({S(0, 1641)}, 2, 2)));
    // The complement 137 refuses semantic trait 1641 but not 1726, as the next case shows with an
    // otherwise identical noun.
    EXPECT_FALSE(EstSemantique1641AvecDeterminant1066Feminin(Reel(avecDeterminant({S(0, 1641)}, 2, 1), F(51, 2), 137)));
    EXPECT_TRUE(EstSemantique1641AvecDeterminant1066Feminin(Reel(avecDeterminant({S(0, 1726)}, 2, 1), F(51, 2), 137)));
    // Semantic trait 1664 with a complement 137 of lexeme 996.
    SArbre* sans = N({.sens = {S(0, 1664)}, .debut = 0});
    // The node is tested bare first, then with its complement: no complement at all is accepted,
    // and one that is present must be of lexeme 996.
    EXPECT_TRUE(EstSemantique1664AvecComplement137Lexie996(sans));
    EXPECT_TRUE(EstSemantique1664AvecComplement137Lexie996(Reel(sans, N({.lexie = 996, .debut = 1}), 137)));
    EXPECT_FALSE(EstSemantique1664AvecComplement137Lexie996(
        Reel(N({.sens = {S(0, 1664)}, .debut = 0}), N({.lexie = 995, .debut = 1}), 137)));
    // The complement has the right lexeme 996, so the determiner is what refuses.
    EXPECT_FALSE(EstSemantique1664AvecComplement137Lexie996(
        Reel(avecDeterminant({S(0, 1664)}, 2, 1), N({.lexie = 996, .debut = 2}), 137)));
    EXPECT_FALSE(EstSemantique1664AvecComplement137Lexie996(F(45)));
}

TEST_F(TraitsLexicaux, SameLexemeAfterTheIntroducer166)
{
    // The complement starts at token 2 and its introducer of lexeme 166 at token 1, which places
    // the introducer between the two occurrences of lexeme 700.
    SArbre* complement = Reel(N({.lexie = 700, .debut = 2}), N({.categorie = 157, .lexie = 166, .debut = 1}), 223);
    SArbre* n = Reel(N({.lexie = 700, .debut = 0}), complement, 85);
    // Accepted through the repeated lexeme alone: the node is neither 673 nor 803 and has no
    // trait. With 701 in the complement the same structure fails.
    EXPECT_TRUE(EstLexie673Ou803AvecComplementOuTrait193(n));
    SArbre* autreLexie = Reel(N({.lexie = 701, .debut = 2}), N({.categorie = 157, .lexie = 166, .debut = 1}), 223);
    EXPECT_FALSE(EstLexie673Ou803AvecComplementOuTrait193(Reel(N({.lexie = 700, .debut = 0}), autreLexie, 85)));
    EXPECT_TRUE(EstLexie673Ou803AvecComplementOuTrait193(N({.traits = {T(169)}})));
    // Trait 169 passes only on the bare node here; lexeme 673 is accepted with the very complement
    // that refuses the trait.
    EXPECT_FALSE(EstLexie673Ou803AvecComplementOuTrait193(Reel(N({.traits = {T(169)}}), F(51, 1), 137)));
    EXPECT_TRUE(EstLexie673Ou803AvecComplementOuTrait193(Reel(N({.lexie = 673}), F(51, 1), 137)));
}

// Gives the analyser's lexical part a settings object owned by the fixture, so that a test can
// change the author's skill level between two calls.
class TraitsLexicauxReglages : public TraitsLexicaux {
protected:
    void SetUp() override
    {
        TraitsLexicaux::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        // A fatal assertion leaves SetUp at once, which keeps the next line from using a null
        // pointer. TearDown still runs after such a failure, hence its own null check.
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        // The settings belong to this derived class and are destroyed before the analyser
        // inherited from the base, so the pointer to them is withdrawn first.
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        TraitsLexicaux::TearDown();
    }
    _Reglages reglages;
};

TEST_F(TraitsLexicauxReglages, AtSkillLevel2OnlyTrait1451Passes)
{
    Analyseur::Courant courant(&analyseur);
    // Each row gives the traits and the answers expected at levels 1 and 2. Trait 1036 cancels
    // 1037 at level 1, and level 2 drops 1037 altogether.
    struct Cas {
        std::vector<TraitLexie> traits;
        bool niveau1, niveau2;
    };
    const Cas cas[] = {
        {{T(1451)}, true, true},
        {{T(1037)}, true, false},
        {{T(1037), T(1036)}, false, false},
        {{}, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.categorie = 35, .traits = c.traits});
        // The level changes in the object already handed to the analyser, and the same node is
        // asked twice. The predicate must therefore read the setting at each call; an answer kept
        // from the first would fail the row of trait 1037 alone.
        reglages.auteur.habilete = 1;
        EXPECT_EQ(EstTrait1451OuTrait1037Sans1036(n), c.niveau1) << c.traits.size();
        reglages.auteur.habilete = 2;
        EXPECT_EQ(EstTrait1451OuTrait1037Sans1036(n), c.niveau2) << c.traits.size();
    }
}

TEST_F(TraitsLexicaux, NonPronounsAndAdverbsBeforeAComplement23)
{
    for (uint16_t c : {113, 122, 176})
        EXPECT_FALSE(EstNonPronomSansComplementVirgule(N({.categorieArbre = c}), F(45, 3)));
    EXPECT_FALSE(EstNonPronomSansComplementVirgule(F(108), F(45, 3)));
    EXPECT_TRUE(EstNonPronomSansComplementVirgule(F(45), F(45, 3)));
    // An adverb of trait 1036 whose head word ends where the other node's
    // left child 23 begins.
    SArbre* autre = Reel(F(51, 2), F(35, 1), 23);
    EXPECT_FALSE(EstNonPronomSansComplementVirgule(N({.categorie = 35, .traits = {T(1036)}, .debut = 0}), autre));
    // Each of these two cases removes one condition from the refusal above, first trait 1036, then
    // the child 23, and each time the answer returns to true.
    EXPECT_TRUE(EstNonPronomSansComplementVirgule(N({.categorie = 35, .debut = 0}), autre));
    EXPECT_TRUE(EstNonPronomSansComplementVirgule(N({.categorie = 35, .traits = {T(1036)}, .debut = 0}), F(51, 2)));
}

TEST_F(TraitsLexicaux, Trait1343OnTheOtherNodeWithSemanticTrait1703)
{
    SArbre* n = N({.sens = {S(0, 1703)}});
    // The semantic trait 1703 is on the first node and trait 1343 on the other; the cases below
    // add mark 0x200000 to the other node, then take 1703 from the first, and both refuse.
    EXPECT_TRUE(EstTrait1343Semantique1703OuAdverbe(n, N({.categorie = 35, .traits = {T(1343)}, .debut = 1})));
    EXPECT_FALSE(EstTrait1343Semantique1703OuAdverbe(
        n, N({.categorie = 35, .traits = {T(1343)}, .debut = 1, .marques = 0x200000})));
    EXPECT_FALSE(EstTrait1343Semantique1703OuAdverbe(F(45), N({.categorie = 35, .traits = {T(1343)}, .debut = 1})));
}

TEST_F(TraitsLexicaux, IntroducerAtTheStartBeforeADeterminer1066)
{
    // «de» (227) at token 0, a determiner of trait 1066 at token 1, the
    // noun at token 2.
    auto noeud = [&](uint16_t nombre) {
        // The determiner at token 1 is attached before the introducer at token 0, so the left
        // children are added from the nearest to the farthest.
        SArbre* n = Reel(F(45, 2), N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = nombre}), 110);
        return Reel(n, F(6, 0), 227);
    };
    EXPECT_TRUE(EstIntroduitMemeDebutDetermine1066(noeud(2)));
    // Number 3 passes like 2 while 1 fails: it is enough that the determiner's number includes the
    // plural.
    EXPECT_TRUE(EstIntroduitMemeDebutDetermine1066(noeud(3)));
    EXPECT_FALSE(EstIntroduitMemeDebutDetermine1066(noeud(1)));  // singular, no trait 1069
    SArbre* sansIntroducteur = Reel(F(45, 2), N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = 2}), 110);
    EXPECT_FALSE(EstIntroduitMemeDebutDetermine1066(sansIntroducteur));
}

TEST_F(TraitsLexicaux, OneExpressionTraitTests)
{
    EXPECT_TRUE(EstVideAvecTrait1052(N({.traits = {T(1052)}})));
    EXPECT_FALSE(EstVideAvecTrait1052(Reel(N({.traits = {T(1052)}}), F(51, 1), 137)));
    // Without any complement the condition holds trivially. A child in function 23 must carry
    // trait 991, and a child in function 24 refuses even though it has the trait.
    EXPECT_TRUE(ComplementsParmi23AvecTrait991(F(51)));
    EXPECT_TRUE(ComplementsParmi23AvecTrait991(Reel(F(51, 1), N({.categorie = 35, .traits = {T(991)}}), 23)));
    EXPECT_FALSE(ComplementsParmi23AvecTrait991(Reel(F(51, 1), F(35, 0), 23)));
    EXPECT_FALSE(ComplementsParmi23AvecTrait991(Reel(F(51, 1), N({.categorie = 35, .traits = {T(991)}}), 24)));
    EXPECT_TRUE(NoyauATrait191_167_172_197Sans1348(N({.traits = {T(172)}})));
    // Trait 1348 overrides trait 172, which was sufficient alone.
    EXPECT_FALSE(NoyauATrait191_167_172_197Sans1348(N({.traits = {T(172), T(1348)}})));
    EXPECT_TRUE(EstSansCategorie208AvecTrait1003Ou1002(N({.categorie = 51, .traits = {T(1002)}})));
    EXPECT_FALSE(EstSansCategorie208AvecTrait1003Ou1002(N({.categorie = 208, .traits = {T(1002)}})));
    EXPECT_TRUE(NoyauEstAdverbe35Trait1345(N({.categorie = 35, .traits = {T(1345)}})));
    EXPECT_FALSE(NoyauAvecFanionEntree2SansTrait1166(F(45)));  // no entry flag is recorded yet
    // Node categories 36 and 37 without right child nor trait 1047.
    EXPECT_TRUE(EstNoeud36Ou37SansTrait1047(N({.categorie = 35, .categorieArbre = 37})));
    EXPECT_FALSE(EstNoeud36Ou37SansTrait1047(N({.categorie = 35, .traits = {T(1047)}, .categorieArbre = 37})));
    // The word and node category are those accepted above; the right child alone makes the test
    // fail.
    EXPECT_FALSE(EstNoeud36Ou37SansTrait1047(Reel(N({.categorie = 35, .categorieArbre = 37}), F(45, 1), 137)));
}

}  // namespace
