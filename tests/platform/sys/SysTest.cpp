/*
 * Checks the processor count against the affinity mask given by the system, the forced count used
 * by tests, and the form of a log line on standard error.
 */
#include <gtest/gtest.h>

#include <sched.h>

#include "platform/sys/Journal.h"
#include "platform/sys/Processeurs.h"

TEST(Processeurs, CountsTheAffinitySet)
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    ASSERT_EQ(sched_getaffinity(0, sizeof ensemble, &ensemble), 0);
    // The count is of the processors this process may use: on a machine of eight, a mask of two
    // gives 2.
    EXPECT_EQ(plat::NbProcesseurs(), CPU_COUNT(&ensemble));
    EXPECT_GE(plat::NbProcesseurs(), 1);
}

TEST(Processeurs, CountSetForTests)
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    ASSERT_EQ(sched_getaffinity(0, sizeof ensemble, &ensemble), 0);
    plat::MetsNbProcesseursEssai(4);
    EXPECT_EQ(plat::NbProcesseurs(), 4);
    plat::MetsNbProcesseursEssai(-3);  // back to the system's count
    EXPECT_EQ(plat::NbProcesseurs(), CPU_COUNT(&ensemble));
    // Zero withdraws the forced count just as a negative number does.
    plat::MetsNbProcesseursEssai(0);
    EXPECT_EQ(plat::NbProcesseurs(), CPU_COUNT(&ensemble));
}

TEST(Journal, WritesOneLineWithThePrefix)
{
    testing::internal::CaptureStderr();
    plat::JournalF("RelaisCocoa", "connexion %d: %s", 3, "ouverte");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RelaisCocoa: connexion 3: ouverte\n");
}
