// The introduced group of time among the coordinated complements.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/GroupeIntroduitDeTemps.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

constexpr uint16_t kIntroducteur = 223;

class GroupeIntroduitDeTemps : public TetesEssai {
protected:
    SArbre* Introduit(SArbre* tete, uint16_t categorie, const char* preposition)
    {
        return Avec(tete, N({.categorie = categorie, .debut = 0, .forme = preposition}), kIntroducteur);
    }
};

TEST_F(GroupeIntroduitDeTemps, AGroupOfTimeIsAdmitted)
{
    // «souvent et en hiver», «trois fois et pendant la nuit».
    EXPECT_TRUE(EstGroupeIntroduitDeTemps(Introduit(N({.sens = {S(0, 1862)}, .debut = 1, .forme = "hiver"}), 4, "en")));
    EXPECT_TRUE(
        EstGroupeIntroduitDeTemps(Introduit(N({.sens = {S(0, 1862)}, .debut = 1, .forme = "nuit"}), 4, "pendant")));
}

TEST_F(GroupeIntroduitDeTemps, AGroupOfAPlaceOrAThingABareNounOrAVerbIsRefused)
{
    // «à Paris»: a place; «avec un outil»: a thing.
    EXPECT_FALSE(EstGroupeIntroduitDeTemps(Introduit(N({.categorie = 68, .debut = 1, .forme = "Paris"}), 5, "a")));
    EXPECT_FALSE(
        EstGroupeIntroduitDeTemps(Introduit(N({.sens = {S(0, 1511)}, .debut = 1, .forme = "outil"}), 4, "avec")));
    // «hiver» alone, a verb introduced, no node.
    EXPECT_FALSE(EstGroupeIntroduitDeTemps(N({.sens = {S(0, 1862)}, .forme = "hiver"})));
    EXPECT_FALSE(EstGroupeIntroduitDeTemps(Introduit(N({.categorie = 151, .debut = 1, .forme = "partir"}), 4, "pour")));
    EXPECT_FALSE(EstGroupeIntroduitDeTemps(nullptr));
}

}  // namespace
