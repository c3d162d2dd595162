#include "engine/framework/AllocationOuArret.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(AllocationOuArret, LeManqueDeMemoireArreteLeProgramme)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A size no allocator grants (the sanitizers' allocator reports it in
    // its own words).
    EXPECT_DEATH(AlloueOuArrete(static_cast<std::size_t>(-1) / 2), "Fatal error allocating|allocat");
    EXPECT_DEATH(RealloueOuArrete(nullptr, static_cast<std::size_t>(-1) / 2), "Fatal error allocating|allocat");
}

TEST(AllocationOuArret, AlloueEtRealloue)
{
    auto* p = static_cast<char*>(AlloueOuArrete(4));
    p[0] = 'a';
    p = static_cast<char*>(RealloueOuArrete(p, 64));
    EXPECT_EQ(p[0], 'a');
    LibereSiNonNul(p);
    LibereSiNonNul(nullptr);
}

}  // namespace
