// Sets of semantic trait positions: the word layout, the one-position
// constructor, the bit operations and the union.

#include "base/containers/EnsembleTraitsSemantiques.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Mots = std::array<uint64_t, 9>;

// Copies the nine words into a std::array, so that whole sets can be compared with one equality.
Mots MotsDe(const EnsembleTraitsSemantiques& e)
{
    Mots m{};
    for (int i = 0; i < 9; ++i) m[i] = e.mots[i];
    return m;
}

constexpr uint64_t kTous = ~uint64_t{0};
constexpr Mots kVide{};
constexpr Mots kPlein{kTous, kTous, kTous, kTous, kTous, kTous, kTous, kTous, kTous};

TEST(EnsembleTraitsSemantiques, EmptyByDefaultAndAfterVide)
{
    EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques()), kVide);
    EnsembleTraitsSemantiques e(true, 560);
    e.Vide();
    EXPECT_EQ(MotsDe(e), kVide);
}

TEST(EnsembleTraitsSemantiques, OnePositionConstructor)
{
    struct Cas {
        bool valeur;
        int position;
        Mots attendu;
    };
    Mots seul554{};
    // Position 554 lies in word 0, which starts at 512: 554 - 512 = 42.
    seul554[0] = uint64_t{1} << 42;
    Mots sauf560 = kPlein;
    sauf560[0] &= ~(uint64_t{1} << (560 - 512));
    Mots seul0{};
    seul0[8] = 1;
    // With true, a position up to 554 gives that bit alone, while 555 and 575 fill the whole set.
    // With false, 560 gives the full set without that bit, and 3 gives the empty set.
    const Cas cas[] = {
        {true, 554, seul554},  {true, 555, kPlein}, {true, 575, kPlein},
        {false, 560, sauf560}, {false, 3, kVide},   {true, 0, seul0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques(c.valeur, c.position)), c.attendu) << c.valeur << " " << c.position;
        // Starting from a set that holds 100 shows that Initialise replaces the content and does
        // not add to it.
        EnsembleTraitsSemantiques e(true, 100);
        e.Initialise(c.valeur, c.position);
        EXPECT_EQ(MotsDe(e), c.attendu) << "Initialise " << c.valeur << " " << c.position;
    }
}

TEST(EnsembleTraitsSemantiques, PositionsRunFromTheLastWordToTheFirst)
{
    struct Cas {
        int position, mot, bit;
    };
    // Position p is bit p % 64 of word 8 - p / 64. For 127 that is bit 63 of word 7, and for 64
    // bit 0 of the same word.
    const Cas cas[] = {{0, 8, 0}, {63, 8, 63}, {64, 7, 0}, {127, 7, 63}, {554, 0, 42}, {575, 0, 63}};
    for (const Cas& c : cas) {
        EnsembleTraitsSemantiques e;
        e.AjouteBit(c.position);
        Mots attendu{};
        attendu[c.mot] = uint64_t{1} << c.bit;
        EXPECT_EQ(MotsDe(e), attendu) << c.position;
        EXPECT_TRUE(e.Contient(c.position));
        e.EnleveBit(c.position);
        EXPECT_EQ(MotsDe(e), kVide) << c.position;
    }
}

TEST(EnsembleTraitsSemantiques, MetsBitTakesThePositionFirst)
{
    EnsembleTraitsSemantiques e;
    // The constructor takes the value first, this method the position first. Since int and bool
    // convert to each other, swapped arguments would still compile.
    e.MetsBit(70, true);
    EXPECT_TRUE(e.Contient(70));
    const Mots avant = MotsDe(e);
    e.MetsBit(71, false);  // a clear bit stays clear, nothing else moves
    EXPECT_EQ(MotsDe(e), avant);
    e.MetsBit(70, false);
    EXPECT_EQ(MotsDe(e), kVide);
}

TEST(EnsembleTraitsSemantiques, UnionWordByWord)
{
    EnsembleTraitsSemantiques a(true, 5);
    a.AjouteBit(300);
    const EnsembleTraitsSemantiques b(true, 554);
    const EnsembleTraitsSemantiques vide;
    EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques::Union(a, a)), MotsDe(a));
    EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques::Union(a, vide)), MotsDe(a));
    EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques::Union(vide, a)), MotsDe(a));
    // The three positions fall in different words, 5 in word 8, 300 in word 4 and 554 in word 0,
    // so the union must combine more than one word.
    const EnsembleTraitsSemantiques u = EnsembleTraitsSemantiques::Union(a, b);
    for (int k : {5, 300, 554}) EXPECT_TRUE(u.Contient(k)) << k;
    EXPECT_FALSE(u.Contient(6));
}

TEST(EnsembleTraitsSemantiques, ConstantEvaluation)
{
    // The table of ancestors is built by the compiler from these operations.
    constexpr EnsembleTraitsSemantiques e =
        EnsembleTraitsSemantiques::Union(EnsembleTraitsSemantiques(true, 1), EnsembleTraitsSemantiques(true, 64));
    // Position 1 is bit 1 of word 8, hence the value 2; position 64 is bit 0 of word 7, hence 1.
    static_assert(e.mots[8] == 2 && e.mots[7] == 1);
    static_assert(!e.Contient(0) && e.Contient(1) && e.Contient(64));
}

// Positions outside 0-575 would write before word 0 or past word 8: they are
// refused and the set is left as it was; a build that checks contracts stops
// on the first.
TEST(EnsembleTraitsSemantiques, PositionsOutsideTheSetAreRefused)
{
    // -1 and 576 are the nearest positions outside, while -64 and 640 are a whole word beyond the
    // ends.
    for (int k : {-1, -64, 576, 640, 100000}) {
        EnsembleTraitsSemantiques e(true, 10);
        if constexpr (bdx::kContratsVerifies) {
            // EXPECT_DEATH runs the call in a child process, so this set stays usable afterwards.
            // The bracketed parentheses match literally in the pattern.
            EXPECT_DEATH(e.AjouteBit(k), "contract broken: PositionValide[(]k[)]") << k;
            EXPECT_DEATH(e.Initialise(true, k), "contract broken") << k;
            EXPECT_FALSE(e.Contient(k)) << k;
            continue;
        }
        const Mots avant = MotsDe(e);
        e.AjouteBit(k);
        e.EnleveBit(k);
        e.MetsBit(k, true);
        e.Initialise(true, k);
        EXPECT_EQ(MotsDe(e), avant) << k;
        EXPECT_FALSE(e.Contient(k)) << k;
        // A refused Initialise keeps the earlier content, here position 10, but a constructor has
        // none to keep and yields the empty set.
        EXPECT_EQ(MotsDe(EnsembleTraitsSemantiques(true, k)), kVide) << k;
    }
}

}  // namespace
