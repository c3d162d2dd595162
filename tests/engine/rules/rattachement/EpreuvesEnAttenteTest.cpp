// The noun «temps» with a single determiner word.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class TempsDetermine : public TetesEssai {
protected:
    SArbre* Temps(int debut) { return N({.categorie = 45, .lexie = lexie::temps, .debut = debut, .forme = "temps"}); }
    SArbre* Determinant(int debut, const char* forme)
    {
        return N({.categorie = 53, .debut = debut, .nombre = 1, .forme = forme});
    }
};

TEST_F(TempsDetermine, TempsWithOneDeterminerWordIsAdmitted)
{
    // «Il faut du temps.», «le temps».
    EXPECT_TRUE(NoyauEstLexie338DeterminantSimple(Reel(Temps(1), Determinant(0, "du"), fonction::determinant)));
    EXPECT_TRUE(NoyauEstLexie338DeterminantSimple(Reel(Temps(1), Determinant(0, "le"), fonction::determinant)));
}

TEST_F(TempsDetermine, BareTempsAnotherNounOrAWordBeforeTheDeterminerIsRefused)
{
    // «à temps»: no determiner.
    EXPECT_FALSE(NoyauEstLexie338DeterminantSimple(Temps(1)));
    // «le fichier»: another noun.
    SArbre* fichier = N({.categorie = 45, .debut = 1, .forme = "fichier"});
    EXPECT_FALSE(NoyauEstLexie338DeterminantSimple(Reel(fichier, Determinant(0, "le"), fonction::determinant)));
    // «tout le temps»: a word before the determiner.
    SArbre* leTemps = Reel(Temps(2), Determinant(1, "le"), fonction::determinant);
    SArbre* tout = N({.categorie = 35, .debut = 0, .forme = "tout"});
    EXPECT_FALSE(NoyauEstLexie338DeterminantSimple(Reel(leTemps, tout, 102)));
    // The determiner is no determiner word («beaucoup»).
    SArbre* beaucoup = N({.categorie = 35, .debut = 0, .forme = "beaucoup"});
    EXPECT_FALSE(NoyauEstLexie338DeterminantSimple(Reel(Temps(1), beaucoup, fonction::determinant)));
    EXPECT_FALSE(NoyauEstLexie338DeterminantSimple(nullptr));
}

}  // namespace
