// The word tests of the rule conditions that read the readings around the
// word: the last comma, the determiner before an adjective, the way to a
// conjunction of category 170, the conjunction at the sentence start.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// The word rows that read the readings around the word.
class VoisinsConditionsRegles : public PhrasesEssai {
protected:
    // The head with the dependant under the function, the span widened as
    // the analyser builds it; the node keeps the head's category.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
};

TEST_F(VoisinsConditionsRegles, WordRowsOverTheNeighbouringReadings)
{
    auto p = Phrase({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184, .forme = ","}});
    EXPECT_TRUE(MotEstVirguleFinale(p[1]));
    EXPECT_FALSE(MotEstVirguleFinale(p[0]));
    p = Phrase({{.debut = 0, .categorie = 184, .forme = ","}, {.debut = 1, .categorie = 45}});
    EXPECT_FALSE(MotEstVirguleFinale(p[0])) << "a word follows";

    p = Phrase({{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 51}, {.debut = 2, .categorie = 51}});
    EXPECT_TRUE(MotEstDeterminantOuAdjectifDetermine(p[0]));
    EXPECT_TRUE(MotEstDeterminantOuAdjectifDetermine(p[1]));
    EXPECT_FALSE(MotEstDeterminantOuAdjectifDetermine(p[2]));

    p = Phrase({{.debut = 0, .categorie = 45},
                {.debut = 1, .categorie = 35, .lexie = 813},
                {.debut = 2, .categorie = 170},
                {.debut = 3, .categorie = 45}});
    EXPECT_TRUE(MotMeneAConjonction170(p[2]));
    EXPECT_TRUE(MotMeneAConjonction170(p[1])) << "813 before 170";
    EXPECT_TRUE(MotMeneAConjonction170(p[0])) << "before 813 and 170";
    EXPECT_FALSE(MotMeneAConjonction170(p[3]));

    p = Phrase({{.debut = 0, .categorie = 157}, {.debut = 1, .categorie = 157}});
    EXPECT_TRUE(MotEstConjonctionEnDebut(p[0]));
    EXPECT_FALSE(MotEstConjonctionEnDebut(p[1]));
}

// A determiner whose gender the noun refuses is refused when another noun or
// adjective reading of the noun is written the same way, and left to the
// agreement rules otherwise: a verb written the same way cannot take the
// determiner in the noun's place. Asked for a reading that agrees, only an
// other reading whose gender meets the determiner's refuses it.
TEST_F(VoisinsConditionsRegles, GenderRefusedWhenAnotherReadingIsWrittenTheSameWay)
{
    auto p = Phrase({{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
                     {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1},
                     {.debut = 1, .categorie = 51, .forme = "voyage", .genre = 1}});
    SArbre* det = new (&tas) SArbre(p[0], &tas);
    SArbre* nom = new (&tas) SArbre(p[1], &tas);
    EXPECT_TRUE(GenreIncompatibleSansExceptions(nom, det));
    EXPECT_FALSE(GenreIncompatibleSansExceptions(nom, det, true)) << "the other reading is masculine too";

    p = Phrase({{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 2}});
    EXPECT_TRUE(GenreIncompatibleSansExceptions(new (&tas) SArbre(p[1], &tas), new (&tas) SArbre(p[0], &tas), true))
        << "a feminine noun written the same way";

    p = Phrase({{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1},
                {.debut = 1, .categorie = 151, .forme = "voyage"}});
    EXPECT_FALSE(GenreIncompatibleSansExceptions(new (&tas) SArbre(p[1], &tas), new (&tas) SArbre(p[0], &tas)))
        << "the other reading is a verb";

    p = Phrase({{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1},
                {.debut = 1, .categorie = 45, .forme = "voyages"}});
    EXPECT_FALSE(GenreIncompatibleSansExceptions(new (&tas) SArbre(p[1], &tas), new (&tas) SArbre(p[0], &tas)))
        << "the other reading written otherwise";

    p = Phrase({{.debut = 0, .categorie = 53, .forme = "le", .genre = 1},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1},
                {.debut = 1, .categorie = 45, .forme = "voyage"}});
    EXPECT_FALSE(GenreIncompatibleSansExceptions(new (&tas) SArbre(p[1], &tas), new (&tas) SArbre(p[0], &tas)))
        << "the genders meet";

    p = Phrase({{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
                {.debut = 1, .categorie = 45, .forme = "voyage", .genre = 1}});
    EXPECT_FALSE(GenreIncompatibleSansExceptions(new (&tas) SArbre(p[1], &tas), new (&tas) SArbre(p[0], &tas)))
        << "no other reading";
}

// The relative on the right edge of the head's complement, right before the
// dependant, after the reading of lexeme 117.
TEST_F(VoisinsConditionsRegles, RelativeOfTheComplementBesideTheDependant)
{
    auto arbre = [&](uint16_t lexie, int debutDependant) {
        auto p = Phrase({{.debut = 0, .categorie = 45},
                         {.debut = 1, .categorie = 45},
                         {.debut = 2, .categorie = 136, .lexie = lexie},
                         {.debut = 3, .categorie = 151},
                         {.debut = 4, .categorie = 45},
                         {.debut = 5, .categorie = 45}});
        SArbre* relative = new (&tas) SArbre(p[3], &tas);
        relative->MetsCategorie(489);
        SArbre* complement = Reel(new (&tas) SArbre(p[1], &tas), relative, 137);
        SArbre* tete = Reel(new (&tas) SArbre(p[0], &tas), complement, 85);
        return std::make_pair(tete, new (&tas) SArbre(p[static_cast<std::size_t>(debutDependant)], &tas));
    };
    auto [tete, dependant] = arbre(117, 4);
    EXPECT_TRUE(RelativeDuComplementJouxteDependant(tete, dependant));
    auto [tete2, loin] = arbre(117, 5);
    EXPECT_FALSE(RelativeDuComplementJouxteDependant(tete2, loin)) << "not beside the dependant";
    auto [tete3, dependant3] = arbre(119, 4);
    EXPECT_FALSE(RelativeDuComplementJouxteDependant(tete3, dependant3)) << "after another lexeme";
    EXPECT_FALSE(RelativeDuComplementJouxteDependant(dependant, tete));
}

}  // namespace
