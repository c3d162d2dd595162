// Whether an imported word keeps its forms: the four forms of a word that
// inflects, a verb's ending against its model.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/FormesSontCompletes.h"

namespace {

struct CasFormes {
    bool ms, mp, fs, fp;  // present
    bool complet;
};

TEST(FormesSontCompletes, FourFormsOfAWordThatInflects)
{
    MotDicoUsager mot;
    mot.MetsSorte(MotDicoUsager::kNom);
    ASSERT_EQ(mot.maCategorie, MotDicoUsager::kCategorieNom);
    const std::vector<CasFormes> cas = {
        {true, true, false, false, true},                                      // MS MP
        {true, true, true, true, true},                                        // all four
        {true, false, true, false, false},                                     // MS FS only
        {true, true, true, false, false},                                      // FS without FP
        {true, false, false, false, false}, {false, false, true, true, true},  // feminine only
        {false, true, true, true, false},   {false, false, true, false, false}, {false, false, false, false, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormesSontCompletes(mot, !c.ms, !c.mp, !c.fs, !c.fp), c.complet) << c.ms << c.mp << c.fs << c.fp;
}

TEST(FormesSontCompletes, VerbEndsLikeItsModel)
{
    MotDicoUsager verbe;
    verbe.MetsSorte(MotDicoUsager::kVerbe);
    verbe.monModeleVerbe = DonneNoModeleDeNom("finir");
    ASSERT_LT(verbe.monModeleVerbe, kNbModelesVerbes);
    std::strcpy(verbe.maGraphie, "finer");
    EXPECT_FALSE(FormesSontCompletes(verbe, true, true, true, true));
    std::strcpy(verbe.maGraphie, "zibroulir");
    EXPECT_TRUE(FormesSontCompletes(verbe, true, true, true, true));
    // A model named by its ending and an example: the letters before the
    // space count.
    verbe.monModeleVerbe = DonneNoModeleDeNom("-ger (manger)");
    ASSERT_LT(verbe.monModeleVerbe, kNbModelesVerbes);
    std::strcpy(verbe.maGraphie, "googler");
    EXPECT_TRUE(FormesSontCompletes(verbe, true, true, true, true));
    std::strcpy(verbe.maGraphie, "r");
    EXPECT_FALSE(FormesSontCompletes(verbe, true, true, true, true));
    verbe.monModeleVerbe = kModeleVerbeHorsTable;
    EXPECT_TRUE(FormesSontCompletes(verbe, true, true, true, true));
}

TEST(FormesSontCompletes, OtherWordsAreComplete)
{
    MotDicoUsager adverbe;
    adverbe.MetsSorte(MotDicoUsager::kAdverbe);
    EXPECT_TRUE(FormesSontCompletes(adverbe, true, true, true, true));
}

}  // namespace
