// The searches' admission test of a word record: hidden by any of the three
// hiding flags or by category 38, shown otherwise.
#include <gtest/gtest.h>

#include "dictionaries/RechercheDico.h"

namespace {

TEST(RechercheDicoAdmission, HidingFlagsAndCategory)
{
    struct Cas {
        uint32_t booleens;
        uint32_t categorie;
        bool admis;
    };
    const Cas cas[] = {
        {0, 45, true},    {0x10, 45, false}, {0x40, 45, false}, {0x4, 45, false}, {0, 38, false},    {0x200, 45, true},
        {0x1, 151, true}, {0x8, 0, true},    {0x54, 38, false}, {0x20, 37, true}, {0x400, 39, true},
    };
    for (const Cas& c : cas) {
        bdx::InfoPourFormeDico info;
        info.booleens = c.booleens;
        info.maCateg = c.categorie;
        EXPECT_EQ(bdx::RechercheDico::EstFormeVisible(info), c.admis) << std::hex << c.booleens << " " << c.categorie;
    }
}

}  // namespace
