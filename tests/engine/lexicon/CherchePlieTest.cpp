// The search of a folded letter among a node's (CherchePlie) against
// memchr: every length up to a few blocks of 16, every start in a block,
// bytes present once, many times, past the end only, or not at all.

#include "engine/lexicon/CherchePlie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

TEST(CherchePlie, CommeMemchr)
{
    std::mt19937 hasard(31122026);
    // The room the search may read past the bytes asked.
    std::vector<unsigned char> octets(200 + 16);
    for (int tour = 0; tour < 400; ++tour) {
        // Few distinct values, so that a value is often present, often
        // repeated and often only past the end.
        const unsigned alphabet = 1 + hasard() % 6;
        for (unsigned char& o : octets) o = static_cast<unsigned char>(hasard() % alphabet);
        for (std::size_t debut = 0; debut < 16; ++debut) {
            for (std::size_t n = 0; n <= 70; ++n) {
                for (unsigned v = 0; v <= alphabet; ++v) {
                    const auto cle = static_cast<unsigned char>(v);
                    const unsigned char* p = octets.data() + debut;
                    const auto* attendu = static_cast<const unsigned char*>(std::memchr(p, cle, n));
                    ASSERT_EQ(CherchePlie(p, cle, n), attendu) << "début " << debut << " n " << n << " octet " << v;
                }
            }
        }
    }
}

TEST(CherchePlie, OctetsDeToutesValeurs)
{
    // Each of the 256 values, alone at every place of 40 bytes of another
    // value, with the same value again right past the end.
    for (unsigned v = 0; v < 256; ++v) {
        const auto cle = static_cast<unsigned char>(v);
        const auto autre = static_cast<unsigned char>(v ^ 0x80);
        for (std::size_t place = 0; place < 40; ++place) {
            std::vector<unsigned char> octets(40 + 16, autre);
            octets[place] = cle;
            octets[40] = cle;
            EXPECT_EQ(CherchePlie(octets.data(), cle, 40), octets.data() + place);
            EXPECT_EQ(CherchePlie(octets.data(), cle, place), nullptr);
            EXPECT_EQ(CherchePlie(octets.data(), cle, place + 1), octets.data() + place);
        }
    }
}

}  // namespace
