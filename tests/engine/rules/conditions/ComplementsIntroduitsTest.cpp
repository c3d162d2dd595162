// The introduced complements of adjectives on fixture pairs: the adjective
// at token 0 is the head, the complement (its introducer at token 1, its
// own word at token 2) the dependant; the construction traits and their
// weight bytes are on the head word.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A trait's value 2704 + i names the weight i of the cooccurrence tables:
// 2707 weighs 64, 2708 weighs 96.
constexpr int32_t kPoids64 = 2707;
constexpr int32_t kPoids96 = 2708;

class ComplementsIntroduits : public CandidatEssai {
protected:
    // The adjective head: word category 51, node category `categorie`.
    SArbre* Adjectif(std::vector<TraitLexie> traits, uint16_t categorie = 51)
    {
        return N({.categorie = 51, .traits = std::move(traits), .debut = 0, .categorieArbre = categorie});
    }
    // A complement of the node category, its introducer (a preposition of
    // the lexeme, or a word of category 154 for lexeme 0) before it.
    SArbre* Introduit(uint16_t categorie, int lexieIntroducteur = 166, uint64_t marques = 0)
    {
        SArbre* c = N({.categorie = 45, .debut = 2, .categorieArbre = categorie, .marques = marques});
        SArbre* introducteur = lexieIntroducteur != 0 ? N({.categorie = 4, .lexie = lexieIntroducteur, .debut = 1})
                                                      : N({.categorie = 154, .debut = 1});
        return Avec(c, introducteur, 227, 1);
    }
};

TEST_F(ComplementsIntroduits, TheChosenTraitsWeightScalesTheCandidateAndAPureTestRefusesIt)
{
    // Trait 2537 of weight 96 for a complement of category 418: 75 %, the
    // head's category (241 written 242).
    for (uint16_t categorie : {51, 241}) {
        SCOPED_TRACE(categorie);
        Frais();
        EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2537, kPoids96)}, categorie), Introduit(418)));
        EXPECT_EQ(Poids(), 96);
        EXPECT_EQ(Candidat()->categorie, categorie == 241 ? 242 : 51);
    }
    Frais();
    EXPECT_FALSE(VerifieComplementIntroduit(Adjectif({T(2537, kPoids96)}), Introduit(418), false));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Candidat()->categorie, 0);
    // At 128 the pure test accepts and changes nothing.
    EXPECT_TRUE(VerifieComplementIntroduit(Adjectif({T(2537)}), Introduit(418), false));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Candidat()->categorie, 0);
    // Without one of its traits 2537, 2536, 2570 the complement is refused.
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2538)}), Introduit(418)));
    // Without an introducer too.
    EXPECT_FALSE(
        ConditionComplementIntroduit(Adjectif({T(2537)}), N({.categorie = 45, .debut = 2, .categorieArbre = 418})));
}

TEST_F(ComplementsIntroduits, TheConstructionTraitsOfTheInfinitiveGiveCategory354)
{
    // A head with 2467 only: trait 2467, category 354; with 2532 that
    // trait, the head's category.
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2467)}), Introduit(424)));
    EXPECT_EQ(Candidat()->categorie, 354);
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2532), T(2467)}), Introduit(424)));
    EXPECT_EQ(Candidat()->categorie, 51);
    // Neither, nor 2529 or 2474 for a skilled writer, nor 974: refused.
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2529)}), Introduit(424)));
}

// «À» and an infinitive (420) right after an adjective complete it: with
// the lexicon's construction trait 2529 at that trait's weight; without it,
// when the rule is applied, at 75 % («facile à lire»); a pure test, a word
// between them or a head that is no adjective refuses.
TEST_F(ComplementsIntroduits, AnInfinitiveWithAAfterAnAdjectiveCompletesIt)
{
    // «à» (lexeme 1) at token `a`, the infinitive right after it.
    auto infinitif = [&](int a, int lexieIntroducteur = 1, uint16_t modes = 16) {
        SArbre* c = N({.categorie = 151, .debut = a + 1, .modes = modes, .categorieArbre = 420});
        return Avec(c, N({.categorie = 5, .lexie = lexieIntroducteur, .debut = a}), 224, 1);
    };
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2529)}), infinitif(1)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Candidat()->categorie, 51);
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({}), infinitif(1)));
    EXPECT_EQ(Poids(), 96);
    EXPECT_EQ(Candidat()->categorie, 51);
    Frais();
    EXPECT_FALSE(VerifieComplementIntroduit(Adjectif({}), infinitif(1), false));
    EXPECT_TRUE(VerifieComplementIntroduit(Adjectif({T(2529)}), infinitif(1), false));
    // Refused: a word between the adjective and «à», another introducer, a
    // dependant that is no infinitive, a head that is no adjective.
    Frais();
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({}), infinitif(2)));
    Frais();
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({}), infinitif(1, 166)));
    Frais();
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({}), infinitif(1, 1, 1)));
    Frais();
    EXPECT_FALSE(ConditionComplementIntroduit(N({.categorie = 45, .debut = 0, .categorieArbre = 45}), infinitif(1)));
}

TEST_F(ComplementsIntroduits, TheClauseComplementsByTheirIntroducer)
{
    struct Cas {
        const char* quoi;
        int introducteur;
        std::vector<TraitLexie> traits;
        bool admis;
        uint16_t categorie;
    };
    const Cas cas[] = {
        {"458 with 2466", 458, {T(2466)}, true, 354},
        {"458 without 2466", 458, {T(2528), T(2468)}, false, 0},
        {"284 with 2528", 284, {T(2528)}, true, 51},
        {"284 with 2468", 284, {T(2468)}, true, 354},
        {"284 without either", 284, {T(2466)}, false, 0},
        {"another introducer", 166, {T(2466), T(2528), T(2468)}, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (uint16_t categorie : {434, 436}) {
            Frais();
            EXPECT_EQ(ConditionComplementIntroduit(Adjectif(c.traits), Introduit(categorie, c.introducteur)), c.admis);
            if (c.admis) {
                EXPECT_EQ(Candidat()->categorie, c.categorie);
            }
        }
    }
}

TEST_F(ComplementsIntroduits, TheIntroducerRowsOfTheCircumstantialComplements)
{
    // Category 447 (of the rows of class 637): the introducer's lexeme
    // names the trait; a pair (A, B) takes B for a complement that is not
    // circumstantial. `trait` on the head, expected chosen.
    struct Cas {
        int introducteur;
        uint16_t trait;
        bool admis;
    };
    const Cas cas[] = {
        {398, 2540, true},  {437, 2541, true},  {442, 2542, true},  {458, 2543, true},  {518, 2544, true},
        {555, 2547, true},  {145, 2548, true},  {612, 2550, true},  {642, 2553, true},  {647, 2561, true},
        {166, 2551, true},  {166, 2552, false}, {263, 2563, true},  {263, 2562, false}, {284, 2564, true},
        {284, 2565, false}, {335, 2566, true},  {335, 2567, false}, {398, 2541, false}, {700, 2540, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.introducteur << " " << c.trait);
        SArbre* complement = Introduit(447, c.introducteur);
        uint16_t trait = 0;
        EXPECT_EQ(ChoisitTraitDeConstruction(Adjectif({T(c.trait)}), complement, complement->DonneIntroducteur(), 447,
                                             &trait, true),
                  c.admis);
        EXPECT_EQ(trait, c.admis ? c.trait : 0);
    }
    // A subordinating conjunction chooses nothing and accepts.
    SArbre* complement = Introduit(447, 0);
    uint16_t trait = 7;
    EXPECT_TRUE(
        ChoisitTraitDeConstruction(Adjectif({}), complement, complement->DonneIntroducteur(), 447, &trait, true));
    EXPECT_EQ(trait, 7);
}

// «payable par chèque» against «payable par le client»: under «par» (263)
// the pair (2562, 2563) takes A (2562) for a bare noun of trait 1127 after an
// introducer of trait 1127 as for a circumstantial complement; a determined
// noun, or one without trait 1127, needs B, which a head with A alone lacks.
TEST_F(ComplementsIntroduits, ABareNounOfTrait1127TakesTheCircumstantialTraitOfItsPair)
{
    struct Cas {
        const char* quoi;
        bool trait1127;
        bool determine;
        bool admis;
    };
    const Cas cas[] = {
        {"payable par chèque", true, false, true},
        {"payable par le client", true, true, false},
        {"payable par virement, a noun without trait 1127", false, false, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        std::vector<TraitLexie> traits;
        if (k.trait1127) traits.push_back(T(1127));
        SArbre* nom = N({.categorie = 45, .traits = traits, .debut = k.determine ? 3 : 2, .categorieArbre = 447});
        if (k.determine) {
            nom = Reel(nom, N({.categorie = 53, .traits = {T(1066)}, .debut = 2}), 110);
            nom->MetsCategorie(447);
        }
        SArbre* complement = Avec(nom, N({.categorie = 4, .lexie = 263, .traits = {T(1127)}, .debut = 1}), 227, 1);
        uint16_t trait = 0;
        EXPECT_EQ(ChoisitTraitDeConstruction(Adjectif({T(2562)}), complement, complement->DonneIntroducteur(), 447,
                                             &trait, true),
                  k.admis);
        EXPECT_EQ(trait, k.admis ? 2562 : 0);
    }
}

TEST_F(ComplementsIntroduits, MarkedComplementsAreWeighedBeforeTheTraitOrRefused)
{
    // Mark 0x08000000: category 405 at 50 % (then its trait 2536, 128).
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2536)}), Introduit(405, 166, 0x08000000)));
    EXPECT_EQ(Poids(), 64);
    // Another category at 70 %.
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2537)}), Introduit(418, 166, 0x08000000)));
    EXPECT_EQ(Poids(), PoidsPondere(128, 70));
    // Categories 345, 346, 347, 451 and 452 refused.
    for (uint16_t categorie : {345, 346, 347, 451, 452}) {
        EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2537), T(2570), T(2539), T(2482), T(2483)}),
                                                  Introduit(categorie, 398, 0x08000000)))
            << categorie;
    }
    // Category 451 needs trait 2482 on the head.
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2483)}), Introduit(451)));
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2482)}), Introduit(451)));
    // A pure test does not weigh a marked complement.
    Frais();
    EXPECT_TRUE(VerifieComplementIntroduit(Adjectif({T(2536)}), Introduit(405, 166, 0x08000000), false));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ComplementsIntroduits, ARowOfRequiredTraitsRefusesWithoutIt)
{
    // Category 390 needs trait 2538, 405 trait 2536; a row of traits tried
    // in order (401: 2539, 2538, 2469) takes the first the head has.
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({T(2538)}), Introduit(390)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2539), T(2537)}), Introduit(390)));
    EXPECT_FALSE(ConditionComplementIntroduit(Adjectif({T(2537)}), Introduit(405)));
    for (uint16_t trait : {2539, 2538, 2469}) {
        SArbre* complement = Introduit(401);
        uint16_t choisi = 0;
        EXPECT_TRUE(ChoisitTraitDeConstruction(Adjectif({T(2469), T(trait)}), complement,
                                               complement->DonneIntroducteur(), 401, &choisi, true));
        EXPECT_EQ(choisi, trait) << trait;
    }
    // A category no row names is refused.
    SArbre* autre = Introduit(300);
    uint16_t choisi = 0;
    EXPECT_FALSE(ChoisitTraitDeConstruction(Adjectif({T(2537), T(2538), T(2539)}), autre, autre->DonneIntroducteur(),
                                            300, &choisi, true));
}

TEST_F(ComplementsIntroduits, AConjunctionIntroducerWithMark80RaisesTheIndicator)
{
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({}), Introduit(447, 0, 0x80)));
    EXPECT_EQ(Candidat()->drapeauxAnalyseur & 0x80, 0x80u);
    Frais();
    EXPECT_TRUE(ConditionComplementIntroduit(Adjectif({}), Introduit(447, 0)));
    EXPECT_EQ(Candidat()->drapeauxAnalyseur & 0x80, 0u);
}

TEST_F(ComplementsIntroduits, TheComplementsOf83)
{
    // A quantity group of category 514 (class 627) is refused, whatever
    // its analysis; another member of class 627 that is not a quantity
    // group (no analysis installed here) too.
    EXPECT_FALSE(ConditionComplement83(Adjectif({}), N({.categorie = 45, .debut = 1, .categorieArbre = 514})));
    EXPECT_FALSE(ConditionComplement83(Adjectif({}), N({.categorie = 45, .debut = 1, .categorieArbre = 511})));
    // Trait 2559 and lexeme 401 alone: accepted at once, unweighed.
    Frais();
    EXPECT_TRUE(ConditionComplement83(Adjectif({T(2559)}), N({.categorie = 35, .lexie = 401, .debut = 1})));
    EXPECT_EQ(Poids(), 128);
    // Lexeme 401 with a dependant goes on: an adverb without the traits
    // asked is refused.
    EXPECT_FALSE(
        ConditionComplement83(Adjectif({T(2559)}), Reel(N({.categorie = 35, .lexie = 401, .debut = 1}), F(35, 2), 18)));
    // An adverb of trait 1017: the accepting tail, 50 % for a head that is
    // not alone at the sentence start; a pure test does not weigh.
    Frais();
    EXPECT_TRUE(ConditionComplement83(Adjectif({}), N({.categorie = 35, .traits = {T(1017)}, .debut = 1})));
    EXPECT_EQ(Poids(), 64);
    Frais();
    EXPECT_TRUE(VerifieComplement83(Adjectif({}), N({.categorie = 35, .traits = {T(1017)}, .debut = 1}), false));
    EXPECT_EQ(Poids(), 128);
    // Trait 2560 on the head: no weighting.
    Frais();
    EXPECT_TRUE(ConditionComplement83(Adjectif({T(2560)}), N({.categorie = 35, .traits = {T(1017)}, .debut = 1})));
    EXPECT_EQ(Poids(), 128);
    // An adverb with a right child 6, or a marked one, is refused.
    EXPECT_FALSE(ConditionComplement83(Adjectif({}),
                                       Avec(N({.categorie = 35, .traits = {T(1017)}, .debut = 1}), F(4, 2), 6, 2)));
    EXPECT_FALSE(ConditionComplement83(Adjectif({}),
                                       N({.categorie = 35, .traits = {T(1017)}, .debut = 1, .marques = 0x100000})));
    // A group of 391 that the head governs as an introduced complement
    // belongs to function 82, not 83.
    SArbre* groupe = Avec(N({.categorie = 45, .traits = {T(1114)}, .debut = 2, .categorieArbre = 391}),
                          N({.categorie = 4, .lexie = 398, .debut = 1}), 227, 1);
    EXPECT_FALSE(ConditionComplement83(Adjectif({T(2539)}), groupe));
}

TEST_F(ComplementsIntroduits, TheComplementsOf91OfAnAdjective)
{
    // Class 636 after an adjective of trait 2537 of weight 128 without
    // trait 434: refused; with 434 accepted.
    SArbre* complement = N({.categorie = 45, .debut = 1, .categorieArbre = 407});
    EXPECT_FALSE(ConditionComplement91Adjectival(Adjectif({T(2537)}, 286), complement));
    Frais();
    EXPECT_TRUE(ConditionComplement91Adjectival(Adjectif({T(2537), T(434)}, 286), complement));
    EXPECT_EQ(Poids(), 128);
    // Not class 636: refused when the head governs it as an introduced
    // complement (a group 437 introduced by 398, through trait 2540),
    // accepted otherwise.
    EXPECT_FALSE(ConditionComplement91Adjectival(Adjectif({T(2540)}, 286), Introduit(437, 398)));
    EXPECT_TRUE(ConditionComplement91Adjectival(Adjectif({T(2537)}, 286), Introduit(437, 398)));
    // A group of category 391: lexeme 844, or a proper noun with a sense of
    // place; it starts where the adjective ends.
    EXPECT_TRUE(
        ConditionComplement91Adjectival(Adjectif({}, 286), N({.lexie = 844, .debut = 1, .categorieArbre = 391})));
    EXPECT_FALSE(
        ConditionComplement91Adjectival(Adjectif({}, 286), N({.lexie = 844, .debut = 3, .categorieArbre = 391})));
    EXPECT_FALSE(
        ConditionComplement91Adjectival(Adjectif({}, 286), N({.categorie = 68, .debut = 1, .categorieArbre = 391})));
    // Its determiner must have trait 1066.
    SArbre* determine = Reel(N({.lexie = 844, .debut = 2, .categorieArbre = 391}), F(53, 1), 110);
    EXPECT_FALSE(ConditionComplement91Adjectival(Adjectif({}, 286), determine));
}

TEST_F(ComplementsIntroduits, AnAdjectiveOfTheRightEdgeTakesTheOtherNode)
{
    // The adjective takes the complement by the pure test.
    EXPECT_TRUE(AdjectifAccepteComplementIntroduit(Adjectif({T(2537)}), Introduit(418)));
    // Not with a weight byte other than 128, not for a noun head, not with
    // bit 10 of its category field.
    EXPECT_FALSE(AdjectifAccepteComplementIntroduit(Adjectif({T(2537, kPoids64)}), Introduit(418)));
    EXPECT_FALSE(
        AdjectifAccepteComplementIntroduit(N({.categorie = 45, .traits = {T(2537)}, .debut = 0}), Introduit(418)));
    SArbre* determine = Reel(N({.categorie = 51, .traits = {T(2537)}, .debut = 1}), F(53, 0), 110);
    ASSERT_TRUE(determine->ADeterminant());
    EXPECT_FALSE(AdjectifAccepteComplementIntroduit(determine, Introduit(418)));
    // Category 424: trait 2532 or 2467 needed, and none of 2510, 2509, 2511.
    EXPECT_TRUE(AdjectifAccepteComplementIntroduit(Adjectif({T(2532)}), Introduit(424)));
    EXPECT_FALSE(AdjectifAccepteComplementIntroduit(Adjectif({T(2532), T(2510)}), Introduit(424)));

    // The right-edge walk: the adjective ending a noun group takes it; a
    // marked other node, one after a comma (none here), a null node do not.
    SArbre* groupe = Reel(F(45, 0), N({.categorie = 51, .traits = {T(2537)}, .debut = 1}), 137);
    EXPECT_TRUE(DescendantDroitAccepteAutre(groupe, Introduit(418)));
    EXPECT_FALSE(DescendantDroitAccepteAutre(groupe, Introduit(418, 166, 0x100000)));
    EXPECT_FALSE(DescendantDroitAccepteAutre(F(45, 0), F(51, 1)));
    EXPECT_FALSE(DescendantDroitAccepteAutre(F(45, 0), N({.debut = 1, .marques = 0x100000})));
    EXPECT_FALSE(DescendantDroitAccepteAutre(nullptr, F(51, 1)));
    EXPECT_FALSE(DescendantDroitAccepteAutre(F(45, 0), nullptr));
}

}  // namespace
