// The «de» complement of the other gender after a number: the reading
// that another reading of its noun outdoes is excluded, the others kept
// for the agreement checks.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/GenreContraireExclu.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class GenreContraireExclu : public PhrasesEssai {
protected:
    SArbre* Noeud(Mot* mot) { return new (&tas) SArbre(mot, &tas); }
    // The noun with its determiner.
    SArbre* Determine(Mot* nom, Mot* determinant)
    {
        return noeuds_essai::Avec(tas, Noeud(nom), Noeud(determinant), fonction::determinant, 1);
    }
};

TEST_F(GenreContraireExclu, TheReadingThatTheOtherGenderOutdoesIsExcluded)
{
    // «un de ces après-midi»: «après-midi» also reads masculine, «ces»
    // tells no gender; the feminine reading gives way.
    const auto p = Phrase({
        {.debut = 0, .categorie = 71, .forme = "un", .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 6, .forme = "de"},
        {.debut = 2, .categorie = 53, .forme = "ces", .genre = 3, .nombre = 2},
        {.debut = 3, .categorie = 45, .forme = "apres-midi", .genre = 2, .nombre = 2},
        {.debut = 3, .categorie = 45, .forme = "apres-midi", .genre = 1, .nombre = 2},
    });
    EXPECT_TRUE(GenreDuComplementContraire(Noeud(p[0]), Determine(p[3], p[2])));
}

TEST_F(GenreContraireExclu, ANounOfOneGenderOrADeterminerOfOneGenderIsKept)
{
    // «un de ces filles»: no masculine reading; «un de cette maison»: the
    // determiner is feminine. Both are kept for the agreement checks.
    const auto p = Phrase({
        {.debut = 0, .categorie = 71, .forme = "un", .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 6, .forme = "de"},
        {.debut = 2, .categorie = 53, .forme = "ces", .genre = 3, .nombre = 2},
        {.debut = 3, .categorie = 45, .forme = "filles", .genre = 2, .nombre = 2},
        {.debut = 4, .categorie = 53, .forme = "cette", .genre = 2, .nombre = 1},
        {.debut = 5, .categorie = 45, .forme = "maison", .genre = 2, .nombre = 1},
        {.debut = 5, .categorie = 45, .forme = "maison", .genre = 1, .nombre = 1},
    });
    EXPECT_FALSE(GenreDuComplementContraire(Noeud(p[0]), Determine(p[3], p[2])));
    EXPECT_FALSE(GenreDuComplementContraire(Noeud(p[0]), Determine(p[5], p[4])));
    // Without a determiner or a node.
    EXPECT_FALSE(GenreDuComplementContraire(Noeud(p[0]), Noeud(p[3])));
    EXPECT_FALSE(GenreDuComplementContraire(nullptr, Noeud(p[3])));
}

}  // namespace
