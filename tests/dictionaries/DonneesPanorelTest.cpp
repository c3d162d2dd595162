// The visual dictionary's data as the query interface hands them out: none
// without the maker the visual dictionary installs, then one object made on
// first use and kept until released.
#include <gtest/gtest.h>

#include <memory>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/dictionaries/AlertesEssai.h"

namespace {

// A data object over no file, counting its instances.
struct DonneesEssai : panorel::DonneesPanorelFormatElvorin {
    explicit DonneesEssai(int* vivantes)
        : panorel::DonneesPanorelFormatElvorin(panorel::SourcesPanorel()), mesVivantes(vivantes)
    {
        ++*mesVivantes;
    }
    ~DonneesEssai() override { --*mesVivantes; }
    int* mesVivantes;
};

class DonneesPanorelTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        panorel::LibereDonneesPanorel();
        panorel::InstalleFabriqueDonneesPanorel({});
    }
};

TEST_F(DonneesPanorelTest, NoneWithoutMaker)
{
    EXPECT_EQ(DonneDonneesPanorel(), nullptr);
    EXPECT_EQ(InterfaceAnalex::DonneDonneesPanorel(), nullptr);
}

TEST_F(DonneesPanorelTest, MadeOnceOnFirstUseAndKeptUntilReleased)
{
    int faites = 0;
    int vivantes = 0;
    panorel::InstalleFabriqueDonneesPanorel([&]() {
        ++faites;
        return std::make_unique<DonneesEssai>(&vivantes);
    });
    EXPECT_EQ(faites, 0);
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(InterfaceAnalex::DonneDonneesPanorel(), d);
    EXPECT_EQ(faites, 1);
    EXPECT_EQ(vivantes, 1);
    // Releasing deletes them; the next use makes new ones.
    panorel::LibereDonneesPanorel();
    EXPECT_EQ(vivantes, 0);
    ASSERT_NE(DonneDonneesPanorel(), nullptr);
    EXPECT_EQ(faites, 2);
    EXPECT_EQ(vivantes, 1);
    // Removing the maker keeps the data made.
    panorel::InstalleFabriqueDonneesPanorel({});
    EXPECT_NE(DonneDonneesPanorel(), nullptr);
    panorel::LibereDonneesPanorel();
    EXPECT_EQ(vivantes, 0);
    EXPECT_EQ(DonneDonneesPanorel(), nullptr);
}

TEST_F(DonneesPanorelTest, AMakerThatReadsNothingIsAskedAgain)
{
    int essais = 0;
    panorel::InstalleFabriqueDonneesPanorel([&]() {
        ++essais;
        return std::unique_ptr<panorel::DonneesPanorelFormatElvorin>();
    });
    EXPECT_EQ(DonneDonneesPanorel(), nullptr);
    EXPECT_EQ(DonneDonneesPanorel(), nullptr);
    EXPECT_EQ(essais, 2);
}

TEST_F(DonneesPanorelTest, ReloadingMakesNewDataAtOnce)
{
    int faites = 0;
    int vivantes = 0;
    panorel::InstalleFabriqueDonneesPanorel([&]() {
        ++faites;
        return std::make_unique<DonneesEssai>(&vivantes);
    });
    panorel::RechargeDonneesPanorel();
    EXPECT_EQ(faites, 1);
    EXPECT_EQ(vivantes, 1);
    panorel::RechargeDonneesPanorel();
    EXPECT_EQ(faites, 2);
    EXPECT_EQ(vivantes, 1);
    // The data go before the counter their destructor lowers.
    panorel::LibereDonneesPanorel();
    EXPECT_EQ(vivantes, 0);
}

TEST_F(DonneesPanorelTest, TheInstalledDataHoldNoIllustration)
{
    AlertesEssai alertes;
    panorel::InstalleDonneesPanorelInstallees();
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->ModuleEstDisponible());
    EXPECT_EQ(d->DonneNbIllustrationsLexie(1), 0u);
    EXPECT_EQ(d->DonneImageIllustrationBase64(3, false), nullptr);
    EXPECT_TRUE(alertes.Alertes().empty());
}

}  // namespace
