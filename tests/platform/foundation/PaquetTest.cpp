// Tests of the bundle folder and of the notification centre.

#include "platform/foundation/CentreNotifications.h"
#include "platform/foundation/Paquet.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using plat::Paquet;

// gtest builds a fresh fixture for every test, so each test works in a folder of its own. Files
// must be written with Ecris before the Paquet that should see them is built.
class PaquetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, which is why the template is a writable array and
        // not a pointer to a literal.
        char modele[] = "/tmp/paquetXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier_ = modele;
        mkdir((dossier_ + "/Resources").c_str(), 0755);
        mkdir((dossier_ + "/Resources/fr.lproj").c_str(), 0755);
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + dossier_ + "'").c_str()), 0); }
    void Ecris(const std::string& relatif, const std::string& texte)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next call reads it. The parent folder must exist already, since ofstream creates
        // none.
        std::ofstream(dossier_ + "/" + relatif, std::ios::binary) << texte;
    }
    std::string dossier_;
};

TEST_F(PaquetTest, DictionnaireRessourcesEtChainesLocalisees)
{
    Ecris("Info.plist",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
          "<key>CFBundleName</key><string>Elvorin Vantor</string>"
          "<key>CFBundleVersion</key><integer>12</integer></dict></plist>\n");
    Ecris("Resources/icone.png", "x");
    Ecris("Resources/fr.lproj/Aide.html", "x");
    Ecris("Resources/fr.lproj/Localizable.strings",
          "/* Buttons */\n\"Reessayer\" = \"Réessayer\";\n\"Cite\" = \"Il dit \\\"oui\\\"\";\nmal formée\n");
    Paquet p(dossier_);
    EXPECT_EQ(p.ChaineInfo("CFBundleName"), std::optional<std::string>("Elvorin Vantor"));
    EXPECT_EQ(p.ChaineInfo("CFBundleVersion"), std::nullopt) << "not a string";
    EXPECT_EQ(p.ChaineInfo("Absente"), std::nullopt);
    EXPECT_EQ(p.CheminRessource("icone", "png"), dossier_ + "/Resources/icone.png");
    // Aide.html exists only under fr.lproj, yet the caller names no language folder.
    EXPECT_EQ(p.CheminRessource("Aide", "html"), dossier_ + "/Resources/fr.lproj/Aide.html");
    EXPECT_EQ(p.CheminRessource("absente", "png"), "");
    // Info.plist does exist one level above Resources, so the empty result shows that the climb is
    // refused and not that the file is absent.
    EXPECT_EQ(p.CheminRessource("../Info", "plist"), "");
    EXPECT_EQ(p.ChaineLocalisee("Reessayer", "Ré-essayer"), "Réessayer");
    EXPECT_EQ(p.ChaineLocalisee("Cite"), "Il dit \"oui\"");
    EXPECT_EQ(p.ChaineLocalisee("Non a tout", "Non à tout"), "Non à tout");
    EXPECT_EQ(p.ChaineLocalisee("OK"), "OK");
}

TEST_F(PaquetTest, DictionnaireIllisibleOuAbsentDonneDuVide)
{
    Paquet sans(dossier_ + "/absent");
    EXPECT_TRUE(sans.DictionnaireInfo().empty());
    EXPECT_EQ(sans.ChaineLocalisee("Cle", "Défaut"), "Défaut");
    Ecris("Info.plist", "<plist><dict><key>CFBundleName</key>");
    Paquet abime(dossier_);
    EXPECT_TRUE(abime.DictionnaireInfo().empty());
    EXPECT_EQ(abime.ChaineInfo("CFBundleName"), std::nullopt);
    // The main bundle follows the folder it is given.
    Ecris("Info.plist", "<plist><dict><key>CFBundleName</key><string>Essai</string></dict></plist>");
    Paquet::MetsDossierPrincipal(dossier_);
    EXPECT_EQ(Paquet::Principal().ChaineInfo("CFBundleName"), std::optional<std::string>("Essai"));
    // The main folder is static state that outlives this test, so it is put back before TearDown
    // deletes the folder it names.
    Paquet::MetsDossierPrincipal({});
}

TEST(CentreNotifications, NomsObjetsEtRetraitPendantLAppel)
{
    plat::CentreNotifications centre;
    std::vector<std::string> vus;
    int emetteur = 0, autre = 0;
    centre.AjouteObservateur("A", nullptr, [&](const plat::Notification& n) { vus.push_back("tous:" + n.nom); });
    auto id = centre.AjouteObservateur("A", &emetteur, [&](const plat::Notification&) { vus.push_back("emetteur"); });
    // Declared before the lambda that captures it by reference; it gets its real value before the
    // first Poste.
    plat::CentreNotifications::IdObservateur idSecond = 0;
    centre.AjouteObservateur("", nullptr, [&](const plat::Notification& n) {
        vus.push_back("chaque:" + n.nom);
        // The first post of A already removes the observer of B, in the middle of a delivery.
        // Later posts pass the same identifier again.
        centre.RetireObservateur(idSecond);
    });
    idSecond = centre.AjouteObservateur("B", nullptr, [&](const plat::Notification&) { vus.push_back("B"); });
    centre.Poste("A", &emetteur);
    centre.Poste("A", &autre);
    centre.RetireObservateur(id);
    centre.Poste("A", &emetteur);
    centre.Poste("B");
    // The posts give 3, 2, 2 and 1 entries: the second has another sender, the third comes after
    // the removal of id, and B reaches only the observer with an empty name.
    EXPECT_EQ(vus, (std::vector<std::string>{"tous:A", "emetteur", "chaque:A", "tous:A", "chaque:A", "tous:A",
                                             "chaque:A", "chaque:B"}));
}

}  // namespace
