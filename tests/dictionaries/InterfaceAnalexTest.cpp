#include "dictionaries/InterfaceAnalex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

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

// A new word record is cleared, and records are copied with their bytes.
TEST(InterfaceAnalex, ANewWordRecordIsCleared)
{
    static_assert(std::is_trivially_copyable_v<InterfaceAnalexAbs::MotResultat>);
    static_assert(std::is_base_of_v<InterfaceAnalexAbs, InterfaceAnalex>);
    const InterfaceAnalexAbs::MotResultat r;
    for (const char* texte :
         {r.mot, r.fCanon, r.categorieMot, r.categorieMotPourTri, r.prefixe, r.suffixe, r.etiquette})
        EXPECT_STREQ(texte, "");
    EXPECT_EQ(r.masqueFormat, 0u);
    EXPECT_EQ(r.noInsertion, -1);
    EXPECT_EQ(r.noMot, 0);
    EXPECT_EQ(r.noCateg, 0);
    EXPECT_EQ(r.freq, 0);
    EXPECT_EQ(r.leMot, nullptr);
}

}  // namespace
