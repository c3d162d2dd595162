#include <gtest/gtest.h>

#include <sched.h>

#include "platform/sys/Journal.h"
#include "platform/sys/Processeurs.h"

TEST(Processeurs, CountsTheAffinitySet)
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    ASSERT_EQ(sched_getaffinity(0, sizeof ensemble, &ensemble), 0);
    EXPECT_EQ(plat::NbProcesseurs(), CPU_COUNT(&ensemble));
    EXPECT_GE(plat::NbProcesseurs(), 1);
}

TEST(Journal, WritesOneLineWithThePrefix)
{
    testing::internal::CaptureStderr();
    plat::JournalF("RelaisCocoa", "connexion %d: %s", 3, "ouverte");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RelaisCocoa: connexion 3: ouverte\n");
}
