// The conditions of the complements of words that are not verbs on fixture
// pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsComplements91_92 : public CandidatEssai {};

TEST_F(ConditionsComplements91_92, TheTraitWeightBecomesTheCandidatesWeight)
{
    struct Cas {
        uint8_t poidsTrait, poids;
    };
    // 128: unchanged; 64: × 50 %; 1: × 0 % (floor of 0.78); above 128 the
    // weighting never raises the weight.
    const std::vector<Cas> cas = {{128, 128}, {64, 64}, {96, 96}, {1, 0}, {0, 0}, {200, 128}, {255, 128}};
    for (const Cas& k : cas) {
        Frais();
        PondereSelonPoidsTrait(k.poidsTrait);
        EXPECT_EQ(Poids(), k.poids) << int{k.poidsTrait};
    }
}

TEST_F(ConditionsComplements91_92, AnInterjectionTakesTheComplementItsTraitLicenses)
{
    // «merci pour tout»: the interjection opens the sentence, its
    // complement (category 401) ends it.
    Phrase(3);
    auto Interjection = [&](std::vector<TraitLexie> traits) { return N({.categorie = 1, .traits = traits}); };
    auto Complement = [&](uint16_t categorie) { return N({.categorie = 45, .debut = 2, .categorieArbre = categorie}); };
    Frais();
    EXPECT_TRUE(Cond91InterjectionComplement(Interjection({T(2539)}), Complement(401)));
    EXPECT_EQ(Poids(), 128);  // a trait without a weight is full weight
    EXPECT_FALSE(Cond91InterjectionComplement(Interjection({T(2537)}), Complement(401)));
    EXPECT_TRUE(Cond91InterjectionComplement(Interjection({T(2536)}), Complement(418)));
    EXPECT_TRUE(Cond91InterjectionComplement(Interjection({T(2537)}), Complement(418)));
    EXPECT_FALSE(Cond91InterjectionComplement(Interjection({T(2539)}), Complement(418)));
    EXPECT_TRUE(Cond91InterjectionComplement(Interjection({T(2532)}), Complement(424)));
    // A category with no licensing trait refuses.
    EXPECT_FALSE(Cond91InterjectionComplement(Interjection({T(2539)}), Complement(511)));
    // A complement that is not neutral refuses.
    EXPECT_FALSE(Cond91InterjectionComplement(
        Interjection({T(2539)}), N({.categorie = 45, .debut = 2, .categorieArbre = 401, .marques = 0x100000})));
    // A complement that neither ends the sentence nor comes before a comma
    // or a conjunction: × 75 %.
    Phrase(4);
    Frais();
    EXPECT_TRUE(Cond91InterjectionComplement(Interjection({T(2539)}), Complement(401)));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ConditionsComplements91_92, APronounsComplementIsAcceptedWithOrWithoutItsMark)
{
    Phrase(3);
    // An indefinite pronoun of word category 129: mark 0x200000000000.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond91PronomComplement420(F(129), N({.categorie = 45, .debut = 1, .categorieArbre = 420})));
    EXPECT_EQ(c->marquesAAjouter, 0x200000000000u);
    // A demonstrative (120) in mid-sentence: mark 0x100000000000.
    c = Frais();
    EXPECT_TRUE(Cond91PronomComplement420(N({.categorie = 120, .debut = 1}),
                                          N({.categorie = 45, .debut = 2, .categorieArbre = 420})));
    EXPECT_EQ(c->marquesAAjouter, 0x100000000000u);
    // Filling the sentence: × 75 % and no mark.
    c = Frais();
    EXPECT_TRUE(Cond91PronomComplement420(F(120), N({.categorie = 45, .debut = 2, .categorieArbre = 420})));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    EXPECT_EQ(Poids(), 96);
    // A complement with a child of function 74 refuses.
    EXPECT_FALSE(Cond91PronomComplement420(
        F(129), Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 420}), F(45, 2), 74, 2)));
}

TEST_F(ConditionsComplements91_92, ANumberGroupOfFiveHundredFollowsNoNumber)
{
    Phrase(3);
    // Both number words kept out of the checks (mark 275).
    auto Nombre = [&](int64_t valeur, int debut) {
        SArbre* n = N({.categorie = 71, .debut = debut, .categorieArbre = 391, .valeur = valeur});
        n->DonneNoyau()->MetsExclueDesVerifications(true);
        return n;
    };
    EXPECT_TRUE(Cond91NombreSuivi(Nombre(12, 0), Nombre(499, 1)));
    EXPECT_FALSE(Cond91NombreSuivi(Nombre(12, 0), Nombre(500, 1)));
    EXPECT_FALSE(Cond91NombreSuivi(Nombre(500, 0), Nombre(12, 1)));
    EXPECT_FALSE(Cond91NombreSuivi(Nombre(12, 0), Nombre(SArbre::kSansValeur, 1)));
    // A dependant word that is not a number in digits (71) refuses.
    EXPECT_FALSE(
        Cond91NombreSuivi(Nombre(12, 0), N({.categorie = 69, .debut = 1, .categorieArbre = 391, .valeur = 3})));
}

TEST_F(ConditionsComplements91_92, ACardinalOfElevenFallsThroughToTheGroupRules)
{
    Phrase(4);
    // «un ... un»: the same lexeme on both, the head without children.
    auto Tete = [&] { return N({.categorie = 69, .lexie = 900, .categorieArbre = 583, .valeur = 1}); };
    auto Groupe = [&](uint16_t categorie, int64_t valeur) {
        return N({.categorie = 69, .lexie = 900, .debut = 1, .categorieArbre = categorie, .valeur = valeur});
    };
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond91NombreComplement(Tete(), Groupe(391, 10)));
    EXPECT_EQ(c->categorie, 259);
    // Value 11: not taken by the first step; refused for category 391.
    EXPECT_FALSE(Cond91NombreComplement(Tete(), Groupe(391, 11)));
    // A value too large to hold is no small count.
    EXPECT_FALSE(Cond91NombreComplement(Tete(), Groupe(391, SArbre::kSansValeur)));
    // For category 437 it goes on to the complement rules, which set the
    // head's category.
    c = Frais();
    Cond91NombreComplement(Tete(), Groupe(437, 11));
    EXPECT_EQ(c->categorie, 583);
}

TEST_F(ConditionsComplements91_92, TheFirstStepOfAQuantityAcceptsBeforeAnyPosition)
{
    // «vingt fois»: lexeme 696 with a numeral determiner; the dependant of
    // lexeme 407 with a singular determiner of trait 1066; mid-sentence.
    Phrase(6);
    SArbre* tete = Reel(N({.categorie = 45, .lexie = 696, .debut = 2, .categorieArbre = 511}),
                        N({.categorie = 69, .debut = 1, .valeur = 20}), 110);
    SArbre* dependant = Reel(N({.categorie = 45, .lexie = 407, .debut = 4, .categorieArbre = 511}),
                             N({.categorie = 53, .traits = {T(1066)}, .debut = 3, .nombre = 1}), 110);
    Frais();
    EXPECT_TRUE(Cond91Quantite(tete, dependant));
    // Without the dependant's lexeme, the quantity groups are asked for,
    // and none is known here.
    SArbre* autre = Reel(N({.categorie = 45, .lexie = 408, .debut = 4, .categorieArbre = 511}),
                         N({.categorie = 53, .traits = {T(1066)}, .debut = 3, .nombre = 1}), 110);
    EXPECT_FALSE(Cond91Quantite(tete, autre));
}

TEST_F(ConditionsComplements91_92, SmallTests)
{
    Phrase(2);
    EXPECT_TRUE(Cond91PhraseEntiere(F(131), F(45, 1)));
    Phrase(3);
    EXPECT_FALSE(Cond91PhraseEntiere(F(131), F(45, 1)));
    EXPECT_TRUE(Cond91Lexie640SansFils(F(618), N({.categorie = 51, .lexie = 640, .debut = 1})));
    EXPECT_FALSE(Cond91Lexie640SansFils(F(618), N({.categorie = 51, .lexie = 176, .debut = 1})));
    EXPECT_TRUE(Cond91Lexie176SansFils(F(618), N({.categorie = 35, .lexie = 176, .debut = 1})));
    // The indefinite pronoun 133: masculine, × 85 % when not singular.
    Frais();
    EXPECT_TRUE(Cond91PronomIndefini507(N({.categorie = 133, .genre = 1, .nombre = 2}), F(45, 1)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond91PronomIndefini507(N({.categorie = 133, .genre = 2, .nombre = 1}), F(45, 1)));
    // The conjunction 781 between commas is the right node here.
    EXPECT_FALSE(Cond91Conjonction781(N({.categorie = 35, .lexie = 780, .debut = 1}), F(157)));
}

}  // namespace
