// The noun «temps» with a single determiner word; the measure that «il
// fait» takes, a number or a noun a number determines.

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

class MesureDeIlFait : public TetesEssai {
protected:
    // A cardinal at that token («trente», «deux»): a number node.
    SArbre* Nombre(int debut, const char* forme) { return N({.categorie = 69, .debut = debut, .forme = forme}); }
    // A determiner word of that kind (1064 indefinite article, 1066 definite
    // article, 1068 demonstrative, 1072 possessive).
    SArbre* Determinant(int debut, const char* forme, uint16_t sorte)
    {
        return N({.categorie = 53, .traits = {{0, sorte, 0}}, .debut = debut, .forme = forme});
    }
    SArbre* Nom(int debut, const char* forme) { return N({.categorie = 45, .debut = debut, .forme = forme}); }
};

TEST_F(MesureDeIlFait, ANumberOrANounANumberDeterminesIsAMeasure)
{
    // «Il fait trente degrés à l'ombre.»: the number node, where numbers
    // are asked for.
    EXPECT_TRUE(ComplementDetermineParUnNombre(Nombre(2, "trente"), true));
    // «deux degrés» read as a noun phrase: its determiner is a number.
    EXPECT_TRUE(
        ComplementDetermineParUnNombre(Reel(Nom(3, "degrés"), Nombre(2, "deux"), fonction::determinant), false));
    EXPECT_TRUE(ComplementDetermineParUnNombre(Reel(Nom(3, "degrés"), Nombre(2, "deux"), fonction::determinant), true));
}

TEST_F(MesureDeIlFait, ANounWithAnArticleADemonstrativeOrAPossessiveIsNone)
{
    const struct {
        const char* determinant;
        uint16_t sorte;
        const char* nom;
    } cas[] = {
        {"une", 1064, "étude"},    // «Il a fait une étude de marché les années passées.»
        {"le", 1066, "ménage"},    // «Il fait le ménage.»
        {"ce", 1068, "travail"},   // «Il fait ce travail.»
        {"ses", 1072, "devoirs"},  // «Il fait ses devoirs.»
    };
    for (const auto& k : cas) {
        SArbre* groupe = Reel(Nom(3, k.nom), Determinant(2, k.determinant, k.sorte), fonction::determinant);
        EXPECT_FALSE(ComplementDetermineParUnNombre(groupe, true)) << k.determinant;
        EXPECT_FALSE(ComplementDetermineParUnNombre(groupe, false)) << k.determinant;
    }
    // A bare noun, a number where numbers are not asked for, no node.
    EXPECT_FALSE(ComplementDetermineParUnNombre(Nom(2, "nuit"), true));
    EXPECT_FALSE(ComplementDetermineParUnNombre(Nombre(2, "trente"), false));
    EXPECT_FALSE(ComplementDetermineParUnNombre(nullptr, true));
}

}  // namespace
