// The examination's test of a usage trait without text: the first of the
// usage traits the head word has, in the examination's order, decides by its
// byte value (321 reads that of 320; 307 counts only with the sense 1645);
// asking first for any trait from 307 to 335 gives the answer of each trait
// asked in turn.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

struct Cas {
    std::vector<uint16_t> traits;
    std::vector<uint16_t> octets;  // the codes whose byte value is 1
    bool sens1645;
    bool attendu;
};

class UsageSansTexte : public TetesEssai {};

TEST_F(UsageSansTexte, TheRangeFirstGivesTheAnswerOfEachTraitInTurn)
{
    const std::vector<Cas> cas = {
        {{}, {}, false, false},
        // Traits outside the usage ones, in the range and out of it.
        {{308, 325, 331}, {308, 325}, false, false},
        {{306, 336, 1100}, {}, false, false},
        {{309}, {}, false, false},
        {{309}, {309}, false, true},
        {{335}, {335}, false, true},
        // The first in the examination's order decides (309 before 333,
        // 316 before 315).
        {{333, 309}, {309}, false, true},
        {{309, 333}, {333}, false, false},
        {{315, 316}, {315}, false, false},
        {{315, 316}, {316}, false, true},
        // 321 reads the byte of 320.
        {{321}, {320}, false, true},
        {{321}, {321}, false, false},
        // 307 counts with the sense 1645 only.
        {{307, 309}, {309}, false, true},
        {{307, 309}, {307}, false, false},
        {{307, 309}, {307}, true, true},
        {{307, 309}, {309}, true, false},
    };
    for (const Cas& c : cas) {
        std::vector<TraitLexie> traits;
        for (uint16_t t : c.traits) traits.push_back(T(t));
        std::vector<SememeLexie> sens;
        if (c.sens1645) sens.push_back(SememeLexie{0, 1645});
        SArbre* n = N({.categorie = 45, .traits = traits, .sens = sens});
        for (uint16_t o : c.octets) lexies.back().MetsValeurOctet(o, 1);
        SCOPED_TRACE(testing::PrintToString(c.traits) + " " + testing::PrintToString(c.octets));
        EXPECT_EQ(EstUsageSansTexteUnParUn(n), c.attendu);
        EXPECT_EQ(EstUsageSansTexte(n), c.attendu);
    }
}

}  // namespace
