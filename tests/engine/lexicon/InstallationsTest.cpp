// The record of installations: the last note of a name holds, a name never
// noted is neither noted nor installed, and the names installed come out in
// order.

#include "engine/lexicon/Installations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

TEST(Installations, TheLastNoteOfANameHolds)
{
    EXPECT_FALSE(EstInstallationNotee("EssaiJamaisNote"));
    EXPECT_FALSE(EstInstalle("EssaiJamaisNote"));
    NoteInstallation("EssaiB", true);
    NoteInstallation("EssaiA", true);
    EXPECT_TRUE(EstInstalle("EssaiA"));
    // Taken away again (a null installed): noted, not installed.
    NoteInstallation("EssaiA", false);
    EXPECT_TRUE(EstInstallationNotee("EssaiA"));
    EXPECT_FALSE(EstInstalle("EssaiA"));
    const std::vector<std::string> noms = DonneInstallations();
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "EssaiA"), 0);
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "EssaiB"), 1);
}

TEST(Installations, ConcurrentNotesAreAllKept)
{
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([i] {
            for (int k = 0; k < 100; ++k) NoteInstallation("EssaiFil" + std::to_string(i * 100 + k), true);
        });
    for (std::thread& f : fils) f.join();
    for (int n = 0; n < 800; ++n) EXPECT_TRUE(EstInstalle("EssaiFil" + std::to_string(n))) << n;
}
