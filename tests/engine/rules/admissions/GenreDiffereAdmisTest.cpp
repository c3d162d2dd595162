// The noun read in both genders admits a determiner of the other gender.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/GenreDiffereAdmis.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class GenreDiffereAdmis : public PhrasesEssai {
protected:
    SArbre* Noeud(Mot* mot) { return new (&tas) SArbre(mot, &tas); }
};

TEST_F(GenreDiffereAdmis, ANounOfBothGendersAdmitsTheOtherDeterminer)
{
    // «une après-midi»: «après-midi», masculine and feminine noun.
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "une", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "apres-midi", .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "apres-midi", .genre = 2, .nombre = 1},
    });
    EXPECT_TRUE(NomLuDansLesDeuxGenres(Noeud(p[1]), Noeud(p[0])));
    EXPECT_TRUE(NomLuDansLesDeuxGenres(Noeud(p[2]), Noeud(p[0])));
}

TEST_F(GenreDiffereAdmis, ANounOfOneGenderOrAnotherReadingIsRefused)
{
    // «une fichier»: one masculine reading; «une ferme»: the feminine
    // reading is an adjective, the noun masculine (made up for the case).
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "une", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "fichier", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 45, .forme = "ferme", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 51, .forme = "ferme", .genre = 2, .nombre = 1},
    });
    EXPECT_FALSE(NomLuDansLesDeuxGenres(Noeud(p[1]), Noeud(p[0])));
    EXPECT_FALSE(NomLuDansLesDeuxGenres(Noeud(p[2]), Noeud(p[0])));
    // The determiner is no noun; no node.
    EXPECT_FALSE(NomLuDansLesDeuxGenres(Noeud(p[0]), Noeud(p[1])));
    EXPECT_FALSE(NomLuDansLesDeuxGenres(nullptr, Noeud(p[0])));
}

}  // namespace
