// The indefinite adjectives of nouns and proper nouns where they read the
// determiner before them, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsSignesVoisins : public NoeudsVoisinsEssai {};

TEST_F(ConditionsSignesVoisins, TheIndefiniteAdjectiveOfAProperNounAfterAMasculineSingularDeterminer)
{
    // «le même Dupont» gives 524; «la même Dupont» (no masculine singular
    // determiner) gives a proper noun 68, weighed down.
    for (uint16_t genre : {1, 2}) {
        auto p = Feuilles({
            {.debut = 0, .categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = genre, .nombre = 1},
            {.debut = 1, .categorie = 63, .forme = "même", .genre = genre, .nombre = 1},
            {.debut = 2, .categorie = 68, .forme = "Dupont", .sens = {S(0, 1524)}},
        });
        CandidatArbre* c = Frais(3);
        EXPECT_TRUE(Cond286AdjectifIndefiniNomPropre(p[2], p[1])) << genre;
        EXPECT_EQ(c->categorie, genre == 1 ? 524 : 68) << genre;
        EXPECT_EQ(c->facteurPoids, genre == 1 ? 128 : 81) << genre;  // 75 % then 85 %
    }
}

}  // namespace
