// The conditions of the pronoun complements, vocatives, modifiers, amounts
// of money and negation on fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsFonctions162a188 : public CandidatEssai {
protected:
    void TearDown() override { InstalleAdmissionsEnAttente(nullptr); }

    AdmissionsEnAttente admissions;
};

TEST_F(ConditionsFonctions162a188, TheObjectPronomBeforeTheVerbByThePairsCooccurrences)
{
    InstalleAdmissionsEnAttente(&admissions);
    Phrase(2);
    auto verbe = [&] { return N({.categorie = 151, .debut = 1}); };
    auto pronom = [&] { return N({.categorie = 108}); };
    struct Cas {
        uint16_t sortes;
        uint8_t poids;
    };
    // 0x8: × 35 %; 0x20: × 45 %, or × 75 % after 0x8 (128 → 44 → 33).
    const std::vector<Cas> cas = {{0, 128}, {0x8, 44}, {0x20, 57}, {0x28, 33}};
    for (const Cas& k : cas) {
        CooccurrencesPaire(k.sortes);
        Frais();
        EXPECT_TRUE(Cond165PronomPersonnelObjetAvant(verbe(), pronom())) << k.sortes;
        EXPECT_EQ(Poids(), k.poids) << k.sortes;
    }
    CooccurrencesPaire(0);
    // A verb of trait 2671, or of trait 2166, takes no object pronoun.
    EXPECT_FALSE(Cond165PronomPersonnelObjetAvant(N({.categorie = 151, .traits = {T(2671)}, .debut = 1}), pronom()));
    EXPECT_FALSE(Cond165PronomPersonnelObjetAvant(N({.categorie = 151, .traits = {T(2166)}, .debut = 1}), pronom()));
    // Lexeme 110: × 40 %.
    Frais();
    EXPECT_TRUE(Cond165PronomPersonnelObjetAvant(N({.categorie = 151, .lexie = 110, .debut = 1}), pronom()));
    EXPECT_EQ(Poids(), 51);
}

// The clitic before its verb is the clitic condition's; the one after it
// waits for its admission, which refuses.
TEST_F(ConditionsFonctions162a188, TheObjectPronounBeforeTheVerbIsTheCliticsCondition)
{
    Phrase(2);
    EXPECT_TRUE(Cond165PronomPersonnelObjetAvant(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = 108})));
    EXPECT_FALSE(Cond165PronomPersonnelObjetAvant(Avec(N({.categorie = 151, .debut = 1, .modes = 1}), F(45, 1), 40, 2),
                                                  N({.categorie = 108})));
    EXPECT_FALSE(Cond165PronomPersonnelObjetApres(N({.categorie = 151}), N({.categorie = 108, .debut = 1})));
}

TEST_F(ConditionsFonctions162a188, TheVocativeAfterItsNounByGender)
{
    Phrase(3);
    // Both words of trait 1177 and 1127; the vocative with its comma
    // (mark 0x10000000).
    auto Tete = [&](uint16_t genre) {
        return N({.categorie = 51, .traits = {T(1177), T(1127)}, .genre = genre, .categorieArbre = 511});
    };
    auto Apostrophe = [&](uint16_t genre) {
        return N({.categorie = 45,
                  .traits = {T(1177), T(1127)},
                  .debut = 2,
                  .genre = genre,
                  .categorieArbre = 293,
                  .marques = 0x10000000});
    };
    struct Cas {
        uint16_t tete, dependant;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {2, 1, false},  // a masculine vocative after a feminine head
        {1, 3, true},   // both genders after a masculine head goes on
        {2, 3, false}, {1, 1, true}, {2, 2, true}, {1, 2, true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Cond176ApostropheApres(Tete(k.tete), Apostrophe(k.dependant)), k.attendu)
            << k.tete << " " << k.dependant;
    // Without its comma mark, the vocative needs a right child of function
    // 264.
    EXPECT_FALSE(Cond176ApostropheApres(
        Tete(1), N({.categorie = 45, .traits = {T(1177), T(1127)}, .debut = 2, .genre = 1, .categorieArbre = 293})));
    // A head carrying mark 0x100000 refuses.
    SArbre* marquee =
        N({.categorie = 51, .traits = {T(1177), T(1127)}, .genre = 1, .categorieArbre = 511, .marques = 0x100000});
    EXPECT_FALSE(Cond176ApostropheApres(marquee, Apostrophe(1)));
}

TEST_F(ConditionsFonctions162a188, TheModifierOfADeterminerByItsRows)
{
    Phrase(2);
    auto Adverbe = [&](int lexie, std::vector<TraitLexie> traits) {
        traits.push_back(T(1039));
        return N({.categorie = 35, .lexie = lexie, .traits = traits, .debut = 1});
    };
    auto Determinant = [&](std::vector<TraitLexie> traits) { return N({.categorie = 53, .traits = traits}); };
    EXPECT_TRUE(Cond182AdverbeDeterminant(Determinant({T(1084)}), Adverbe(346, {})));
    EXPECT_TRUE(Cond182AdverbeDeterminant(Determinant({T(1084)}), Adverbe(1133, {})));
    EXPECT_FALSE(Cond182AdverbeDeterminant(Determinant({T(1085)}), Adverbe(346, {})));
    EXPECT_TRUE(Cond182AdverbeDeterminant(Determinant({T(1083)}), Adverbe(500, {T(1029)})));
    // Lexeme 269 before a head without trait 2049: refused, though no row
    // above it matched.
    EXPECT_FALSE(Cond182AdverbeDeterminant(Determinant({T(1084)}), Adverbe(269, {})));
    Frais();
    EXPECT_TRUE(Cond182AdverbeDeterminant(Determinant({T(2049)}), Adverbe(269, {})));
    EXPECT_EQ(Poids(), 96);
    // A modifier that is not neutral is refused before any row.
    EXPECT_FALSE(Cond182AdverbeDeterminant(
        Determinant({T(1084)}),
        N({.categorie = 35, .lexie = 346, .traits = {T(1039)}, .debut = 1, .marques = 0x100000})));
    // Without trait 1039: an indefinite pronoun of trait 2134 and a modifier
    // of trait 2133, at 85 % without a preposition before it.
    Frais();
    EXPECT_TRUE(Cond182AdverbeDeterminant(N({.categorie = 131, .traits = {T(2134)}}),
                                          N({.categorie = 35, .traits = {T(2133)}, .debut = 1})));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond182AdverbeDeterminant(N({.categorie = 53, .traits = {T(2134)}}),
                                           N({.categorie = 35, .traits = {T(2133)}, .debut = 1})));
}

TEST_F(ConditionsFonctions162a188, AnAmountAfterLexeme505ByItsValue)
{
    Phrase(3);
    // «euros» of semantic trait 1717 and trait 346, lexeme 505, the number
    // after it.
    auto Nom = [&] { return N({.categorie = 45, .lexie = 505, .traits = {T(346)}, .sens = {S(0, 1717)}}); };
    struct Cas {
        int64_t valeur;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {5, 96}, {11, 96},   {19, 96},  {2, 76},   {4, 76},    {6, 76},
        {9, 76}, {1000, 76}, {10, 128}, {20, 128}, {999, 128}, {SArbre::kSansValeur, 76},
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_TRUE(
            Cond184MontantNombre(Nom(), N({.categorie = 69, .debut = 1, .categorieArbre = 583, .valeur = k.valeur})))
            << k.valeur;
        EXPECT_EQ(Poids(), k.poids) << k.valeur;
    }
    // A head without the semantic trait is no amount; a head after its
    // number needs no trait 346.
    EXPECT_FALSE(
        Cond184MontantNombre(N({.categorie = 45, .lexie = 505}), N({.categorie = 69, .debut = 1, .valeur = 10})));
    EXPECT_TRUE(Cond184MontantNombre(N({.categorie = 45, .sens = {S(0, 1717)}, .debut = 1}),
                                     N({.categorie = 71, .valeur = 10})));
    EXPECT_FALSE(Cond184MontantNombre(N({.categorie = 45, .sens = {S(0, 1717)}}),
                                      N({.categorie = 71, .debut = 1, .valeur = 10})));
}

TEST_F(ConditionsFonctions162a188, SmallTestsOfTheHeadAndDependantWords)
{
    Phrase(2);
    EXPECT_TRUE(Cond168Lexie761(F(205), N({.categorie = 4, .lexie = 761, .debut = 1})));
    EXPECT_FALSE(Cond168Lexie761(F(205), N({.categorie = 4, .lexie = 762, .debut = 1})));
    EXPECT_TRUE(Cond170GroupeApresPronom(F(109), N({.categorie = 45, .traits = {T(1082)}, .debut = 1})));
    EXPECT_FALSE(Cond170GroupeApresPronom(F(109), F(45, 1)));
    // The negation of a pronoun: × 80 % unless the adverb carries mark 277
    // (none on the fixture words).
    Frais();
    EXPECT_TRUE(Cond188NegationPronom(F(146, 1), F(20)));
    EXPECT_EQ(Poids(), 102);
    // The interjection and its emotive adverb: traits 2070 and 2071; an
    // adverb before the interjection needs an interjection without children.
    EXPECT_TRUE(Cond178InterjectionAdverbe(N({.categorie = 1, .traits = {T(2070)}}),
                                           N({.categorie = 35, .traits = {T(2071)}, .debut = 1})));
    EXPECT_TRUE(Cond178InterjectionAdverbe(N({.categorie = 1, .traits = {T(2070)}, .debut = 1}),
                                           N({.categorie = 35, .traits = {T(2071)}})));
    EXPECT_FALSE(
        Cond178InterjectionAdverbe(N({.categorie = 1}), N({.categorie = 35, .traits = {T(2071)}, .debut = 1})));
}

TEST_F(ConditionsFonctions162a188, TheNegationOfAVerbAndTheWordsBeforeIt)
{
    Phrase(4);
    // The verb at token 2, «ne» after it as the dependant here.
    auto Verbe = [&](uint16_t modes) { return N({.categorie = 151, .debut = 2, .modes = modes}); };
    Frais();
    EXPECT_TRUE(Cond187NegationVerbe(Verbe(1), F(20, 3)));
    EXPECT_EQ(Poids(), 128);
    // A clitic pronoun before the verb does not stand in the way; an adverb
    // does, except before an infinitive.
    EXPECT_TRUE(Cond187NegationVerbe(Avec(Verbe(1), F(146, 1), 170), F(20, 3)));
    EXPECT_FALSE(Cond187NegationVerbe(Avec(Verbe(1), F(35, 1), 20), F(20, 3)));
    EXPECT_TRUE(Cond187NegationVerbe(Avec(Verbe(16), F(35, 1), 20), F(20, 3)));
    // A complement of function 60 of lexeme 277 («rien», before the
    // infinitive) without one of function 24: × 50 %.
    Frais();
    EXPECT_TRUE(Cond187NegationVerbe(Avec(Verbe(16), N({.categorie = 35, .lexie = 277, .debut = 1}), 60), F(20, 3)));
    EXPECT_EQ(Poids(), 64);
}

TEST_F(ConditionsFonctions162a188, AReciprocalDeterminerAfterAutre)
{
    Phrase(4);
    // «les uns ... les autres»: lexeme 447 with its determiner of trait
    // 1066; the dependant a masculine singular determiner of trait 1064.
    auto Tete = [&](uint16_t nombre) {
        return Reel(N({.categorie = 45, .lexie = 447, .debut = 2, .categorieArbre = 391}),
                    N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = nombre}), 110);
    };
    auto Determinant = [&](uint16_t genre) {
        return N({.categorie = 53, .traits = {T(1064)}, .debut = 3, .genre = genre, .nombre = 1});
    };
    Frais();
    EXPECT_TRUE(Cond173PronomReciproque(Tete(1), Determinant(1)));
    EXPECT_EQ(Poids(), 96);
    EXPECT_FALSE(Cond173PronomReciproque(Tete(1), Determinant(2)));
    EXPECT_FALSE(Cond173PronomReciproque(Tete(2), Determinant(1)));  // numbers differ
    // Another head lexeme refuses.
    EXPECT_FALSE(Cond173PronomReciproque(Reel(N({.categorie = 45, .lexie = 448, .debut = 2, .categorieArbre = 391}),
                                              N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = 1}), 110),
                                         Determinant(1)));
}

TEST_F(ConditionsFonctions162a188, AnInciseOpenedBySayingWords)
{
    // The incise opening the sentence (its span at token 0) with its
    // introducing word of lexeme 527 (left child of function 95); the head
    // after it.
    auto Incise = [&](int lexie, uint64_t marques = 0) {
        SArbre* d = N({.categorie = 151, .categorieArbre = 234, .marques = marques});
        return Avec(d, N({.categorie = 170, .lexie = lexie}), 95);
    };
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond166IncisePonctuee(N({.categorie = 45, .debut = 2, .categorieArbre = 363}), Incise(527)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond166IncisePonctuee(N({.categorie = 45, .debut = 2, .categorieArbre = 363}), Incise(528)));
    EXPECT_FALSE(Cond166IncisePonctuee(N({.categorie = 45, .debut = 2, .categorieArbre = 363}), Incise(527, 0x100000)));
    // A head that does not end the sentence: × 50 %.
    Phrase(4);
    Frais();
    EXPECT_TRUE(Cond166IncisePonctuee(N({.categorie = 45, .debut = 2, .categorieArbre = 363}), Incise(527)));
    EXPECT_EQ(Poids(), 64);
}

TEST_F(ConditionsFonctions162a188, ACharacterisingGroupAfterADeterminedNoun)
{
    Phrase(4);
    // «une femme de tête»-like pairs: the head noun group (tokens 0-1) with
    // its determiner of trait 1072, the group after it (tokens 2-3) with its
    // determiner of trait 1066.
    auto Tete = [&](std::vector<TraitLexie> traits) {
        return Reel(N({.categorie = 45, .debut = 1, .genre = 2, .categorieArbre = 511}),
                    N({.categorie = 53, .traits = traits, .genre = 2, .nombre = 1}), 110);
    };
    auto Groupe = [&](uint16_t categorieMot, std::vector<TraitLexie> traits, uint16_t genre = 2) {
        return Reel(N({.categorie = categorieMot, .debut = 3, .categorieArbre = 511}),
                    N({.categorie = 53, .traits = traits, .debut = 2, .genre = genre, .nombre = 1}), 110);
    };
    Frais();
    EXPECT_TRUE(Cond167NomCaracterise(Tete({T(1072)}), Groupe(51, {T(1066)})));
    EXPECT_EQ(Poids(), 128);
    // Determiners of genders that share nothing: × 75 %; a dependant word
    // of category 208: × 75 %.
    Frais();
    EXPECT_TRUE(Cond167NomCaracterise(Tete({T(1072)}), Groupe(51, {T(1066)}, 1)));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_TRUE(Cond167NomCaracterise(Tete({T(1072)}), Groupe(208, {T(1066)})));
    EXPECT_EQ(Poids(), 96);
    // Without the determiners' traits, or for a plain noun without the
    // senses that admit it: refused.
    EXPECT_FALSE(Cond167NomCaracterise(Tete({T(1072)}), Groupe(51, {})));
    EXPECT_FALSE(Cond167NomCaracterise(Tete({}), Groupe(51, {T(1066)})));
    EXPECT_FALSE(Cond167NomCaracterise(Tete({T(1072)}), Groupe(45, {T(1066)})));
}

}  // namespace
