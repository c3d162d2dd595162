#include "dictionaries/InterfaceAnalex.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/lexicon/DonneesZaduzodu.h"

namespace {

// Without a lexicon the analyser's set-up fails: the interface answers null,
// every time, rather than an analyser that finds nothing.
TEST(InterfaceAnalex, NoAnalyserWithoutALexicon)
{
    const std::string avant = DonneDossierLexique();
    const auto vide = std::filesystem::temp_directory_path() / "elvorin-interface-analex-vide";
    std::filesystem::create_directories(vide);
    MetsDossierLexique(vide.string());
    InterfaceAnalex interface;
    EXPECT_EQ(interface.DonneAnalex(), nullptr);
    EXPECT_EQ(interface.DonneAnalex(), nullptr);
    MetsDossierLexique(avant);
    std::filesystem::remove_all(vide);
}

}  // namespace
