/*
 * Checks that a raw dictionary file is loaded byte for byte and that a missing file or an empty
 * folder or name leaves an empty, unloaded object. It also checks that the two dictionaries built
 * on such files are distinct objects, each at a stable address.
 */
#include "dictionaries/DonneesDicoBrutes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"

namespace {

namespace fs = std::filesystem;

TEST(DonneesDicoBrutes, LeFichierEstLuQuandIlEstLa)
{
    // The process number keeps test runs in parallel from sharing, or deleting, each other's
    // folder.
    const fs::path dossier = fs::temp_directory_path() / ("donnees-dico-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(dossier / "Zaduzodu.02.psi", std::ios::binary) << "abc";
    }
    const DonneesDicoBrutes lues(dossier.string(), "Zaduzodu.02.psi");
    EXPECT_TRUE(lues.EstCharge());
    EXPECT_EQ(std::string(lues.DonneOctets().begin(), lues.DonneOctets().end()), "abc");
    // Absent, unnamed or without folder: empty.
    for (const auto& [d, n] : {std::pair<std::string, const char*>{dossier.string(), "Zaduzodu.05.psi"},
                               {dossier.string(), ""},
                               {"", "Zaduzodu.02.psi"}}) {
        const DonneesDicoBrutes vide(d, n);
        EXPECT_FALSE(vide.EstCharge()) << n;
        EXPECT_TRUE(vide.DonneOctets().empty()) << n;
    }
    fs::remove_all(dossier);
}

// One instance a process each, made on first use.
TEST(DonneesDicoBrutes, UneInstanceDeChaqueParProcessus)
{
    EXPECT_EQ(&DicoDiacro::DonneInstance(), &DicoDiacro::DonneInstance());
    EXPECT_EQ(&DicoHistorique::DonneInstance(), &DicoHistorique::DonneInstance());
    // The two classes differ, so their addresses are compared as untyped pointers.
    EXPECT_NE(static_cast<const void*>(&DicoDiacro::DonneInstance()),
              static_cast<const void*>(&DicoHistorique::DonneInstance()));
    EXPECT_STREQ(DicoDiacro::kNomFichier, "Zaduzodu.02.psi");
    EXPECT_STREQ(DicoHistorique::kNomFichier, "Zaduzodu.05.psi");
}

}  // namespace
