// The hour or determined noun group admitted beside a date.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/HeureOuGroupeDetermine.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class HeureOuGroupeDetermine : public TetesEssai {};

TEST_F(HeureOuGroupeDetermine, AnHourOrANounWithItsDeterminerIsAdmitted)
{
    // «à dix heures», «vers midi», «minuit».
    EXPECT_TRUE(EstHeureOuGroupeDetermine(N({.categorie = 45, .lexie = lexie::heure, .forme = "heures"})));
    EXPECT_TRUE(EstHeureOuGroupeDetermine(N({.categorie = 45, .lexie = 825, .forme = "midi"})));
    EXPECT_TRUE(EstHeureOuGroupeDetermine(N({.categorie = 45, .lexie = 832, .forme = "minuit"})));
    // «le jour de la fête»: the noun with its determiner.
    SArbre* jour = Avec(N({.categorie = 45, .debut = 1, .forme = "jour"}), N({.categorie = 53, .forme = "le"}),
                        fonction::determinant);
    EXPECT_TRUE(EstHeureOuGroupeDetermine(jour));
}

TEST_F(HeureOuGroupeDetermine, ABareNounOrAnotherWordIsRefused)
{
    // «jour» alone, the adverb «demain», a number alone.
    EXPECT_FALSE(EstHeureOuGroupeDetermine(N({.categorie = 45, .forme = "jour"})));
    EXPECT_FALSE(EstHeureOuGroupeDetermine(N({.categorie = 35, .forme = "demain"})));
    EXPECT_FALSE(EstHeureOuGroupeDetermine(N({.categorie = 69, .forme = "trois"})));
    // A verb with a determiner-like child is no noun group.
    SArbre* verbe = Avec(N({.categorie = 151, .debut = 1, .forme = "part"}), N({.categorie = 53, .forme = "le"}),
                         fonction::determinant);
    EXPECT_FALSE(EstHeureOuGroupeDetermine(verbe));
    EXPECT_FALSE(EstHeureOuGroupeDetermine(nullptr));
}

}  // namespace
