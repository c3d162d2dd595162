// The mark of a call to a host in progress on the application object.
#include "settings/GardeAppelTexteur.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "settings/Appli.h"

namespace {

class AppliMarque : public Appli {
public:
    void MarqueAppelHote() override { enAppel = true; }
    void EffaceAppelHote() override { enAppel = false; }
    bool EstEnAppelHote() const override { return enAppel; }
    bool enAppel = false;
};

class GardeAppel : public ::testing::Test {
protected:
    void SetUp() override { Appli::MetsInstance(&monAppli); }
    void TearDown() override { Appli::MetsInstance(nullptr); }
    AppliMarque monAppli;
};

TEST_F(GardeAppel, LaMarqueDureCeQueDureLaGarde)
{
    {
        GardeAppelTexteur garde;
        EXPECT_TRUE(monAppli.enAppel);
        {
            // A call inside a call: the mark stays until the outer one ends.
            GardeAppelTexteur interieure;
            EXPECT_TRUE(monAppli.enAppel);
        }
        EXPECT_TRUE(monAppli.enAppel);
    }
    EXPECT_FALSE(monAppli.enAppel);
}

TEST_F(GardeAppel, UneExceptionQuiPasseEnleveLaMarque)
{
    EXPECT_THROW(
        {
            GardeAppelTexteur garde;
            throw std::runtime_error("hôte parti");
        },
        std::runtime_error);
    EXPECT_FALSE(monAppli.enAppel);
}

TEST(GardeAppelSansApplication, NeFaitRien)
{
    ASSERT_EQ(Appli::DonneInstance(), nullptr);
    GardeAppelTexteur garde;
    SUCCEED();
}

}  // namespace
