// The node tests of the rule base that the attachment predicates call, and
// the word tests of the pronoun 133 before a verb (MotsRattachement rows).

#include <gtest/gtest.h>

#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsRattachement.h"
#include "tests/engine/predicates/TetesEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

// Both helpers only adapt argument types; the nodes themselves come from the inherited builders.
class NoeudsRattachement : public TetesEssai {
protected:
    // This declaration hides the base class overloads of the same name, so the tests below can
    // only attach with a head, a dependant and a function.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        return TetesEssai::Reel(tete, dependant, fonction);
    }
    // The predicates take the dependant as an integer value, so the pointer is cast without a copy
    // and the node must outlive the call. Zero stands for no node.
    static ValeurArbre V(SArbre* n) { return reinterpret_cast<ValeurArbre>(n); }
};

}  // namespace

TEST_F(NoeudsRattachement, WordTestsOfThePronoun133)
{
    // Each row gives a label, the word test, the fields of the word and the expected result;
    // fields left out keep the defaults of Tete. Paired rows change one field: the adjective
    // passes until its weight is set to 60, and the feminine noun passes until its degree is 5.
    VerifieCas({
        {"a plain noun", &MotNomOuAdjectifPlein, {.categorie = 45}, true},
        {"an adjective", &MotNomOuAdjectifPlein, {.categorie = 51}, true},
        {"a light adjective", &MotNomOuAdjectifPlein, {.categorie = 51, .poids = 60}, false},
        {"an adverb", &MotNomOuAdjectifPlein, {.categorie = 35}, false},
        {"a feminine noun", &MotNomOuAdjectifFeminin, {.categorie = 45, .genre = 2}, true},
        {"a feminine noun of degree 5", &MotNomOuAdjectifFeminin, {.categorie = 45, .genre = 2, .sorte = 5}, false},
        {"a masculine noun", &MotNomOuAdjectifFeminin, {.categorie = 45, .genre = 1}, false},
        {"a masculine noun", &MotNomMasculin, {.categorie = 45, .genre = 1}, true},
        {"a masculine noun of degree 5", &MotNomMasculin, {.categorie = 45, .genre = 1, .sorte = 5}, false},
        {"a masculine noun of degree 2", &MotNomMasculin, {.categorie = 45, .genre = 1, .sorte = 2}, false},
        {"a feminine noun", &MotNomMasculin, {.categorie = 45, .genre = 2}, false},
        {"a masculine adjective", &MotAdjectifMasculinPossible, {.categorie = 51, .genre = 1}, true},
        {"a masculine adjective of degree 5",
         &MotAdjectifMasculinPossible,
         {.categorie = 51, .genre = 1, .sorte = 5},
         false},
        {"a feminine adjective", &MotAdjectifMasculinPossible, {.categorie = 51, .genre = 2, .forme = "belle"}, false},
    });
}

// A noun of the head's right edge that agrees with the dependant, or a
// dependant of category 455 or 456.
TEST_F(NoeudsRattachement, NomCompatibleAvecDependant)
{
    // This noun never receives a child: the cases with a right child build their own head, so the
    // last check still sees a bare noun.
    SArbre* nom = N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
    EXPECT_TRUE(NomCompatibleAvecDependant(nom, V(N({.categorie = 51, .debut = 2, .genre = 1, .nombre = 1}))));
    // One feature differs at a time, first gender (1 against 2), then number (1 against 2), so
    // each mismatch is shown to refuse by itself.
    EXPECT_FALSE(NomCompatibleAvecDependant(nom, V(N({.categorie = 51, .debut = 2, .genre = 2, .nombre = 1}))));
    EXPECT_FALSE(NomCompatibleAvecDependant(nom, V(N({.categorie = 51, .debut = 2, .genre = 1, .nombre = 2}))));
    // The genders disagree here, 1 against 2, yet node category 455 is enough to pass.
    EXPECT_TRUE(
        NomCompatibleAvecDependant(nom, V(N({.categorie = 45, .debut = 2, .genre = 2, .categorieArbre = 455}))));
    EXPECT_TRUE(
        NomCompatibleAvecDependant(nom, V(N({.categorie = 45, .debut = 2, .genre = 2, .categorieArbre = 456}))));
    // Right children of the functions listed only.
    const Tete masculin{.categorie = 51, .debut = 3, .genre = 1, .nombre = 1};
    // The child occupies position 2, so the dependant starts at 3. Gender and number agree in both
    // cases, which leaves the function, 137 or 91, to decide.
    EXPECT_TRUE(NomCompatibleAvecDependant(
        Reel(N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}), F(51, 2), 137), V(N(masculin))));
    EXPECT_FALSE(NomCompatibleAvecDependant(
        Reel(N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}), F(51, 2), 91), V(N(masculin))));
    // Not a noun; a noun of semantic trait 1862 (its own test is not given).
    EXPECT_FALSE(NomCompatibleAvecDependant(N({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}), V(N(masculin))));
    // Category and agreement would both pass, so the refusal comes from the semantic trait.
    EXPECT_FALSE(NomCompatibleAvecDependant(
        N({.categorie = 45, .sens = {S(0, 1862)}, .debut = 1, .genre = 1, .nombre = 1}), V(N(masculin))));
    EXPECT_FALSE(NomCompatibleAvecDependant(nom, 0));
}

TEST_F(NoeudsRattachement, NoyauDetermineParTraits1066_1068_1072)
{
    // The determiner at position 0 precedes the noun at 1, and the two traits vary independently.
    const auto determine = [&](uint16_t traitNom, uint16_t traitDeterminant) {
        return Reel(N({.categorie = 45, .traits = {T(traitNom)}, .debut = 1}),
                    N({.categorie = 53, .traits = {T(traitDeterminant)}, .debut = 0}), 110);
    };
    // All twelve pairs of the three determiner traits and four noun traits must pass.
    for (uint16_t d : {1066, 1068, 1072})
        for (uint16_t n : {192, 243, 242, 234}) EXPECT_TRUE(NoyauDetermineParTraits1066_1068_1072(determine(n, d), 0));
    // One side of the pair stays admitted in each refusal: determiner trait 1066 here, noun trait
    // 192 in the next.
    EXPECT_FALSE(NoyauDetermineParTraits1066_1068_1072(determine(500, 1066), 0));
    EXPECT_FALSE(NoyauDetermineParTraits1066_1068_1072(determine(192, 1064), 0));
    EXPECT_FALSE(NoyauDetermineParTraits1066_1068_1072(F(45), 0));
    // With 1 as second argument, a noun without determiner passes through its right child of
    // function 92.
    EXPECT_TRUE(NoyauDetermineParTraits1066_1068_1072(Reel(F(45, 0), F(45, 1), 92), 1));
    EXPECT_FALSE(NoyauDetermineParTraits1066_1068_1072(nullptr, 0));
}
