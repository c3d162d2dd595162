// Images of any loaded bundle and the resource containers shared by a
// class.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "controls/ImagesPaquets.h"
#include "controls/QCRessourcesDeClasse.h"
#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/Images.h"
#include "tests/controls/PNGDeTest.h"

namespace {

namespace fs = std::filesystem;

using testcontroles::EcrisPNG;

class ImagesDePaquets : public ::testing::Test {
protected:
    void SetUp() override
    {
        racine_ = fs::temp_directory_path() / ("controles-images-" + std::to_string(::getpid()));
        fs::remove_all(racine_);
        EcrisPNG(racine_ / "principal/Resources/Commun.png", 10, 11);
        EcrisPNG(racine_ / "greffon/Resources/Greffon.png", 4, 4);
        EcrisPNG(racine_ / "framework/Resources/Commun.png", 20, 21);
        EcrisPNG(racine_ / "framework/Resources/Seul.png", 30, 31);
        EcrisPNG(racine_ / "framework/Resources/Greffon.png", 5, 5);
        plat::Paquet::MetsDossierPrincipal((racine_ / "principal").string());
        plat::PaquetsCharges::Oublie();
        plat::PaquetsCharges::AjouteFramework((racine_ / "framework").string());
        plat::PaquetsCharges::AjoutePaquet((racine_ / "greffon").string());
        plat::ui::Images::Oublie();
    }
    void TearDown() override
    {
        plat::PaquetsCharges::Oublie();
        plat::Paquet::MetsDossierPrincipal({});
        plat::ui::Images::Oublie();
        fs::remove_all(racine_);
    }
    fs::path racine_;
};

TEST_F(ImagesDePaquets, PrincipalPuisPaquetsPuisFrameworks)
{
    auto commun = imageFromAnyBundleWithName("Commun");
    ASSERT_TRUE(commun);
    EXPECT_EQ(commun->chemin, (racine_ / "principal/Resources/Commun.png").string());
    EXPECT_EQ(commun->taille, (plat::ui::Taille{10, 11}));
    auto seul = imageFromAnyBundleWithName("Seul");
    ASSERT_TRUE(seul);
    EXPECT_EQ(seul->chemin, (racine_ / "framework/Resources/Seul.png").string());
    // The loaded bundles come before the frameworks, whatever their order of loading.
    EXPECT_EQ(imageFromAnyBundleWithName("Greffon")->chemin, (racine_ / "greffon/Resources/Greffon.png").string());
    // With its extension too; a found image is known to the window model.
    EXPECT_EQ(imageFromAnyBundleWithName("Seul.png")->taille, (plat::ui::Taille{30, 31}));
    EXPECT_EQ(plat::ui::Images::Taille("Seul"), (plat::ui::Taille{30, 31}));
}

TEST_F(ImagesDePaquets, NomAbsentOuHorsDuPaquet)
{
    EXPECT_FALSE(imageFromAnyBundleWithName("Absente"));
    EXPECT_FALSE(imageFromAnyBundleWithName(""));
    EXPECT_FALSE(imageFromAnyBundleWithName("../../framework/Resources/Seul"));
}

struct Proprietaire {};
struct AutreProprietaire {};
struct ConteneurA : ConteneurRessources {
    int valeur = 1;
};
struct ConteneurB : ConteneurRessources {};

TEST(QCRessourcesDeClasse, PretsEtLiberations)
{
    auto& premier = QCRessourcesDeClasse::preteConteneurDeRessources<ConteneurA, Proprietaire>();
    auto& second = QCRessourcesDeClasse::preteConteneurDeRessources<ConteneurB, Proprietaire>();
    EXPECT_EQ(&premier, &second);
    EXPECT_NE(dynamic_cast<ConteneurA*>(&second), nullptr);
    EXPECT_EQ(QCRessourcesDeClasse::NombreDeDetenteurs(typeid(Proprietaire)), 2);
    // Another owner class has its own container.
    auto& autre = QCRessourcesDeClasse::preteConteneurDeRessources<ConteneurB, AutreProprietaire>();
    EXPECT_NE(&autre, &premier);
    QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse<AutreProprietaire>();
    EXPECT_EQ(QCRessourcesDeClasse::NombreDeDetenteurs(typeid(AutreProprietaire)), 0);

    QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse<Proprietaire>();
    EXPECT_EQ(QCRessourcesDeClasse::NombreDeDetenteurs(typeid(Proprietaire)), 1);
    QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse<Proprietaire>();
    EXPECT_EQ(QCRessourcesDeClasse::NombreDeDetenteurs(typeid(Proprietaire)), 0);
    // A release without entry does nothing and makes none.
    QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse<Proprietaire>();
    EXPECT_EQ(QCRessourcesDeClasse::NombreDeDetenteurs(typeid(Proprietaire)), 0);
    // A lending after the removal makes a new container, of its own class.
    auto& nouveau = QCRessourcesDeClasse::preteConteneurDeRessources<ConteneurB, Proprietaire>();
    EXPECT_NE(dynamic_cast<ConteneurB*>(&nouveau), nullptr);
    QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse<Proprietaire>();
}

}  // namespace
