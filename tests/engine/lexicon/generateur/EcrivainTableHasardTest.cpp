#include "engine/lexicon/generateur/EcrivainTableHasard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/io/TableHasard.h"

namespace {

constexpr std::uint32_t B(int k)
{
    return bdx::TableHasard::BitClasse(k);
}

struct Cas {
    int16_t categorie;
    int16_t trait;
    std::vector<std::uint16_t> sens;
    std::uint8_t frequence;
    std::uint32_t classes;
};

}  // namespace

TEST(EcrivainTableHasard, ClassesDesLieuxDesNomsEtDesFrequences)
{
    const Cas cas[] = {
        {68, 1726, {}, 0, B(0)},                    // family name
        {68, 1783, {}, 30, B(1)},                   // first name (no frequency class for a proper noun)
        {68, 0, {1560}, 0, B(2)},                   // country
        {68, 0, {1811}, 0, B(3)},                   // region
        {68, 0, {1647}, 0, B(3)},                   // island
        {68, 0, {1524}, 0, B(4) | B(5)},            // town: both classes
        {68, 1783, {1524}, 0, B(1) | B(4) | B(5)},  // a first name that is also a town
        {45, 0, {}, 1, B(6)},                       // rare noun
        {51, 0, {}, 25, B(6)},                      // rare adjective, upper bound
        {151, 0, {}, 26, 0},                        // neither rare nor common
        {151, 0, {}, 40, 0},
        {151, 0, {}, 41, B(7)},     // common verb
        {45, 0, {}, 0, B(6)},       // absent from the frequency lists
        {35, 0, {}, 10, 0},         // an adverb is never drawn as a word
        {45, 0, {1600}, 50, B(7)},  // another sense changes nothing
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcrivainTableHasard::Classes(c.categorie, c.trait, c.sens, c.frequence, true), c.classes)
            << c.categorie << " " << c.trait << " " << int(c.frequence);
    // Without word frequencies no word is rare nor common.
    EXPECT_EQ(EcrivainTableHasard::Classes(45, 0, {}, 0, false), 0u);
    EXPECT_EQ(EcrivainTableHasard::Classes(68, 1783, {}, 0, false), B(1));
}

TEST(EcrivainTableHasard, LaTableDuLexiqueCompileSeLitEtRemplitSesClasses)
{
    bdx::TableHasard table;
    ASSERT_TRUE(table.LisFichier(std::string(ELVORIN_DONNEES_COMPILEES_TEST) + "/" + bdx::TableHasard::kNomFichier));
    for (int k : {0, 1, 2, 3, 4, 6, 7}) EXPECT_GT(table.DonneNbDeClasse(k), 0u) << k;
    // The towns: one set under both classes.
    EXPECT_EQ(table.DonneNbDeClasse(4), table.DonneNbDeClasse(5));
    for (std::size_t i = 0; i < table.DonneNbEntrees(); ++i)
        ASSERT_EQ(bdx::TableHasard::EstDeClasse(table.DonneEntree(i), 4),
                  bdx::TableHasard::EstDeClasse(table.DonneEntree(i), 5));
}
