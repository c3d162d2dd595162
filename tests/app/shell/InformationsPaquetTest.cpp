// Tests of the bundle-information functions and of the documentation window.

#include "app/shell/InformationsPaquet.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/DAlerte.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenNouveautes.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/AlertesEnregistrees.h"
#include "tests/app/shell/PaquetTemporaire.h"

namespace {

// Gives the results as UTF-8 bytes, so that they compare directly with the accented literals in
// the tests.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Each test gets a temporary bundle of its own, made the main one when paquet_ is built and
// removed with it. No Info.plist exists until a test writes one.
class InformationsPaquetTest : public ::testing::Test {
protected:
    // Rewrites the whole dictionary: an entry of an earlier call that is not given again is gone.
    void Info(const std::vector<std::pair<std::string, std::string>>& entrees) { paquet_.Info(entrees); }
    PaquetTemporaire paquet_;
    // Refers to a string inside paquet_, so it has to be declared after it: members are
    // initialised in the order of their declaration.
    const std::string& dossier_ = paquet_.Dossier();
};

TEST_F(InformationsPaquetTest, VersionsNomsEtDroits)
{
    // With a dot, the part before the first one is dropped and "v" is put before the rest: "7.2.1"
    // gives "v2.1". Without a dot the text stays as it is.
    const struct {
        const char* courte;
        const char* affichee;
    } versions[] = {{"7.2", "v2"}, {"7", "7"}, {"7.2.1", "v2.1"}};
    for (const auto& v : versions) {
        Info({{"CFBundleShortVersionString", v.courte}});
        EXPECT_EQ(Utf8(DonneVersionAffichee()), v.affichee) << v.courte;
    }
    // This dictionary has no CFBundleShortVersionString, hence the empty displayed version, while
    // the internal one comes from CFBundleVersion. The short name is the name up to its first
    // space. The rights text splits at its first comma and space: "A" before, "B, C" after, the
    // later comma being kept.
    Info({{"CFBundleVersion", "1204"}, {"CFBundleName", "Elvorin Vantor"}, {"NSHumanReadableCopyright", "A, B, C"}});
    EXPECT_EQ(Utf8(DonneVersionAffichee()), "");
    EXPECT_EQ(Utf8(DonneVersionInterne()), "1204");
    EXPECT_EQ(Utf8(DonneNomApplication()), "Elvorin Vantor");
    EXPECT_EQ(Utf8(DonneNomCourtApplication()), "Elvorin");
    EXPECT_EQ(Utf8(DonneNomApplication("Autre")), "Elvorin Vantor") << "the bundle's name comes first";
    EXPECT_EQ(Utf8(DonneNomCourtApplication("Autre")), "Elvorin");
    EXPECT_EQ(Utf8(DonneMentionDroits()), "A");
    EXPECT_EQ(Utf8(DonneTitulaireDroits()), "B, C");
    // A comma without a space still ends the notice, but not the search for the holder, which then
    // gets the whole text "A,B". A name of one word is its own short name.
    Info({{"NSHumanReadableCopyright", "A,B"}, {"CFBundleName", "Elvorin"}});
    EXPECT_EQ(Utf8(DonneMentionDroits()), "A");
    EXPECT_EQ(Utf8(DonneTitulaireDroits()), "A,B");
    EXPECT_EQ(Utf8(DonneNomCourtApplication()), "Elvorin");
}

TEST_F(InformationsPaquetTest, DictionnaireIllisibleDonneDesChainesVides)
{
    // The XML stops in the middle of a key, so no entry can be read from it.
    std::ofstream(dossier_ + "/Info.plist") << "<plist><dict><key>CFBundleName";
    EXPECT_EQ(Utf8(DonneVersionAffichee()), "");
    EXPECT_EQ(Utf8(DonneVersionInterne()), "");
    EXPECT_EQ(Utf8(DonneMentionDroits()), "");
    EXPECT_EQ(Utf8(DonneTitulaireDroits()), "");
    // Without a bundle name: the process's name.
    EXPECT_EQ(Utf8(DonneNomApplication()).substr(0, 8), "test_app");
    // The short form cuts at a space; without one, both forms are equal.
    EXPECT_EQ(Utf8(DonneNomCourtApplication()), Utf8(DonneNomApplication()));
    // Or the program's own name, when it gives one.
    EXPECT_EQ(Utf8(DonneNomApplication("Elvorin")), "Elvorin");
    EXPECT_EQ(Utf8(DonneNomCourtApplication("Elvorin Vantor")), "Elvorin");
}

TEST_F(InformationsPaquetTest, TitresDesBoutonsLocalises)
{
    // The bundle has no strings table yet, so the titles come from the fallbacks.
    EXPECT_EQ(Utf8(TitreBoutonDlg(DDialogue::kBoutonReessayer)), "Réessayer") << "the default title";
    EXPECT_EQ(Utf8(TitreBoutonDlg(DDialogue::kBoutonQuitter)), "Quitter") << "the key itself";
    mkdir((dossier_ + "/Resources").c_str(), 0755);
    mkdir((dossier_ + "/Resources/fr.lproj").c_str(), 0755);
    std::ofstream(dossier_ + "/Resources/fr.lproj/Localizable.strings") << "\"Quitter\" = \"Fermer Elvorin\";\n";
    // The main folder is set again now that the table exists, since titles have already been asked
    // for without it.
    plat::Paquet::MetsDossierPrincipal(dossier_);
    EXPECT_EQ(Utf8(TitreBoutonDlg(DDialogue::kBoutonQuitter)), "Fermer Elvorin");
    // The table has no entry for this button, so its fallback still serves beside the translated
    // "Quitter".
    EXPECT_EQ(Utf8(TitreBoutonDlg(DDialogue::kBoutonOuiATout)), "Oui à tout");
}

// Adds to the temporary bundle what the documentation window needs: the alert table, an installed
// data folder and a recorder in place of the URL opener.
class FenNouveautesTest : public InformationsPaquetTest {
protected:
    void SetUp() override
    {
        InformationsPaquetTest::SetUp();
        DDialogue::InstalleTableAlertes();
        plat::MetsDossierDonneesInstallees(dossier_);
        // The recorder answers true, as if the address had been opened, and no browser starts. It
        // captures this fixture, so TearDown must put the former opener back before the fixture
        // goes.
        ancien_ = plat::MetsOuvreurURL([this](const std::string& url) {
            ouvertes_.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        plat::MetsOuvreurURL(ancien_);
        plat::MetsDossierDonneesInstallees({});
        InformationsPaquetTest::TearDown();
    }
    plat::OuvreurURL ancien_;
    std::vector<std::string> ouvertes_;
};

TEST_F(FenNouveautesTest, FenetreParCheminTitreEtLiensNouvelleFenetre)
{
    const std::string chemin = dossier_ + "/guide.html";
    EXPECT_FALSE(FenNouveautes::DocumentationEstVisible(chemin)) << "never shown: no controller made";
    std::ofstream(chemin) << "<html><head><title>Guide</title></head><body>"
                             "<a href=\"https://exemple.org/\" target=\"_blank\">site</a></body></html>";
    FenNouveautes::MontreDocumentation(chemin);
    EXPECT_TRUE(FenNouveautes::DocumentationEstVisible(chemin));
    // The controller is kept by path outside the test, so this reference stays good through the
    // hiding and showing below.
    FenNouveautes& f = FenNouveautes::DocumentationAvecChemin(chemin);
    ASSERT_NE(f.Fenetre(), nullptr);
    EXPECT_EQ(f.Fenetre()->Titre(), "Guide") << "the page title once loaded";
    EXPECT_EQ(f.Fenetre()->Propriete("texture"), "metal");
    // The page's only link asks for a new window: it goes to the URL opener, and the view does not
    // navigate.
    f.VueWeb()->CliqueLien(0);
    EXPECT_EQ(ouvertes_, (std::vector<std::string>{"https://exemple.org/"}));
    EXPECT_EQ(f.VueWeb()->URLCourante(), "file://" + chemin) << "the window keeps its page";
    // The same window again; another path has its own.
    f.Fenetre()->Cache();
    FenNouveautes::MontreDocumentation(chemin);
    EXPECT_EQ(&FenNouveautes::DocumentationAvecChemin(chemin), &f);
    const std::string autre = dossier_ + "/autre.html";
    std::ofstream(autre) << "<html><head><title>Autre</title></head></html>";
    FenNouveautes::MontreDocumentation(autre);
    EXPECT_NE(FenNouveautes::DocumentationAvecChemin(autre).Fenetre(), f.Fenetre());
    EXPECT_TRUE(f.ValidateMenuItem(plat::ui::ElementMenu("Imprimer")));
    // Both windows are closed here because their controllers outlive the test.
    f.Fenetre()->Ferme();
    FenNouveautes::DocumentationAvecChemin(autre).Fenetre()->Ferme();
}

TEST_F(FenNouveautesTest, FichierAbsentAlerteSaufPourLesNouveautes)
{
    AlertesEnregistrees alertes;
    const std::string absent = dossier_ + "/absent.html";
    // Asked twice on purpose: the first failure must not silence the second.
    FenNouveautes::MontreDocumentation(absent);
    FenNouveautes::MontreDocumentation(absent);
    EXPECT_FALSE(FenNouveautes::DocumentationEstVisible(absent));
    // Stops the test on a wrong count, since the first alert is read next.
    ASSERT_EQ(alertes.mesAlertes.size(), 2u) << "the alert at each request";
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].message), "Le fichier est introuvable");
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].explication),
              "Le fichier de documentation que vous souhaitiez consulter est introuvable. Veuillez réinstaller "
              "Elvorin afin de remédier à ce problème.");
    // The path starts from the installed data folder set in SetUp. No dictionary is written in
    // this test, so the name in it does not come from CFBundleName.
    EXPECT_EQ(FenNouveautes::CheminNouveautes(), dossier_ + "/Documentation/Nouveautés d'Elvorin Vantor.html");
    // This file does not exist either, yet the count of alerts stays at two.
    FenNouveautes::MontreDocumentation(FenNouveautes::CheminNouveautes());
    EXPECT_EQ(alertes.mesAlertes.size(), 2u) << "the built-in document is skipped silently";
    EXPECT_FALSE(FenNouveautes::DocumentationEstVisible(FenNouveautes::CheminNouveautes()));
}

}  // namespace
