// The updater against the tests' loopback HTTP server: an installed folder
// brought from 7.6.0 to 7.6.1 (one file patched, one deleted, one bundle
// removed) and its module registered again; every refusal leaves the
// installed files as they were, with nothing fetched left behind.
#include "tools/maj/MiseAJour.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/sys/Dossiers.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/platform/net/ServeurHTTPEssai.h"
#include "tests/tools/rustines/ClesEssai.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/maj/Telechargement.h"
#include "tools/recense/RecenseModules.h"
#include "tools/rustines/AppliqueurRustines.h"
#include "tools/rustines/Empreintes.h"

namespace {

namespace fs = std::filesystem;
using essai::Octets;
using plat::ValeurPref;

void Ecris(const fs::path& chemin, const std::string& texte)
{
    fs::create_directories(chemin.parent_path());
    outils_fichiers::EcrisFichier(chemin, texte);
}

Octets EnOctets(const std::string& s)
{
    return Octets(s.begin(), s.end());
}

std::string Info(const std::string& version)
{
    std::string texte;
    plat::EcrisListeProprietes(
        ValeurPref::DeDictionnaire({{"CFBundleIdentifier", ValeurPref::Chaine("ca.quorel.Elvorin")},
                                    {"CFBundleName", ValeurPref::Chaine("Elvorin")},
                                    {"CFBundleShortVersionString", ValeurPref::Chaine(version)},
                                    {"CFBundleVersion", ValeurPref::Chaine(version)}}),
        texte);
    return texte;
}

class MiseAJourTest : public testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-maj-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        maBase = modele;
        maRacine = maBase / "installe";
        plat::MetsDossierDonneesInstallees((maBase / "donnees").string());
        Ecris(maBase / "donnees" / outils::kCleMaj, mesCles.PublicPEM());
        Ecris(maRacine / "Elvorin.bundle/Info.plist", Info("7.6.0"));
        Ecris(maRacine / "Elvorin.bundle/elvorin", "programme");
        Ecris(maRacine / "ancien.txt", "fichier retiré en 7.6.1");
        Ecris(maRacine / "Modules/Ancien.bundle/Info.plist", Info("1.0"));
        std::ostringstream rien;
        outils::RecenseModules({(maRacine / "Elvorin.bundle").string()}, rien);
    }
    void TearDown() override
    {
        plat::MetsDossierDonneesInstallees("");
        fs::remove_all(maBase);
    }

    // The feed's pages: the manifest of 7.6.1 and its patch (as served,
    // perhaps changed by the test).
    essai::ServeurHTTPEssai::Pages Flux(const std::function<void(Octets& manifeste, Octets& rustine)>& change = {},
                                        std::string tailleAnnoncee = {})
    {
        const Octets ancien = EnOctets(Info("7.6.0"));
        const Octets nouveau = EnOctets(Info("7.6.1"));
        Octets rustine = essai::FaisRustine(ancien, nouveau);
        const std::vector<outils::EntreeRustine> entrees = {
            {{"action", "rustine_donnees"},
             {"chemin", "Elvorin.bundle/Info.plist"},
             {"nom_fichier", "rustines/Info.plist.bsdiff"},
             {"md5", outils::EmpreinteOctets(outils::SorteEmpreinte::kMD5, ancien)},
             {"sha256_rustine", outils::EmpreinteOctets(outils::SorteEmpreinte::kSHA256, rustine)},
             {"sha256_resultat", outils::EmpreinteOctets(outils::SorteEmpreinte::kSHA256, nouveau)},
             {"taille_rustine", tailleAnnoncee.empty() ? std::to_string(rustine.size()) : tailleAnnoncee}},
            {{"action", "supprime_fichier"}, {"chemin", "ancien.txt"}},
            {{"action", "supprime_bundle"}, {"chemin", "Modules/Ancien.bundle"}}};
        Octets manifeste = outils::EcrisManifeste(entrees);
        const Octets signature = mesCles.Signe(manifeste);
        if (change) change(manifeste, rustine);
        const auto page = [](const Octets& o) {
            essai::PageEssai p;
            p.type = "application/octet-stream";
            p.corps.assign(o.begin(), o.end());
            return p;
        };
        return {{"/maj/_infopatch.idbsdiff", page(manifeste)},
                {"/maj/_infopatch.idbsdiff.sig", page(signature)},
                {"/maj/rustines/Info.plist.bsdiff", page(rustine)}};
    }

    void MetsAdresse(const std::string& adresse)
    {
        plat::DomainePreferences d(kIdentifiantApplication, outils::DossierPreferencesMachine());
        d.Mets(outils::kCleAdresseMaj, ValeurPref::Chaine(adresse));
        ASSERT_TRUE(d.Synchronise());
    }

    std::string VersionRecensee() const
    {
        const plat::DomainePreferences d(kIdentifiantApplication, outils::DossierPreferencesMachine());
        const ValeurPref* liste = d.Donne(outils::kCleModules);
        if (liste == nullptr || liste->DonneTableau().size() != 1) return "?";
        return liste->DonneTableau()[0].Cherche("CFBundleShortVersionString")->DonneChaine();
    }

    // The installed folder is as it was, with nothing fetched in it.
    void ExpectInchange()
    {
        EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "Elvorin.bundle/Info.plist"), Info("7.6.0"));
        EXPECT_TRUE(fs::exists(maRacine / "ancien.txt"));
        EXPECT_TRUE(fs::exists(maRacine / "Modules/Ancien.bundle/Info.plist"));
        EXPECT_FALSE(fs::exists(maRacine / outils::kNomManifeste));
        EXPECT_FALSE(fs::exists(maRacine / (std::string(outils::kNomManifeste) + outils::kSuffixeSignature)));
        if (fs::exists(maRacine / "rustines")) {
            EXPECT_TRUE(fs::is_empty(maRacine / "rustines"));
        }
        EXPECT_EQ(VersionRecensee(), "7.6.0");
    }

    int Lance(essai::ServeurHTTPEssai& serveur)
    {
        EXPECT_TRUE(serveur.EstPret());
        MetsAdresse("http://" + serveur.Hote() + "/maj/");
        mesMessages.str("");
        return outils::MiseAJour(maRacine.string(), mesMessages).Execute();
    }

    essai::PaireCles mesCles;
    fs::path maBase;
    fs::path maRacine;
    std::ostringstream mesMessages;
};

TEST_F(MiseAJourTest, De760A761)
{
    EXPECT_EQ(VersionRecensee(), "7.6.0");
    essai::ServeurHTTPEssai serveur(Flux());
    EXPECT_EQ(Lance(serveur), 0) << mesMessages.str();
    EXPECT_EQ(mesMessages.str(), "");
    EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "Elvorin.bundle/Info.plist"), Info("7.6.1"));
    EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "Elvorin.bundle/elvorin"), "programme");
    EXPECT_FALSE(fs::exists(maRacine / "ancien.txt"));
    EXPECT_FALSE(fs::exists(maRacine / "Modules/Ancien.bundle"));
    EXPECT_FALSE(fs::exists(maRacine / "rustines/Info.plist.bsdiff"));
    EXPECT_FALSE(fs::exists(maRacine / outils::kNomManifeste));
    EXPECT_EQ(VersionRecensee(), "7.6.1");
    EXPECT_EQ(serveur.NbRequetes("/maj/rustines/Info.plist.bsdiff"), 1);
}

TEST_F(MiseAJourTest, ManifesteChangeApresSignatureRefuse)
{
    essai::ServeurHTTPEssai serveur(Flux([](Octets& manifeste, Octets&) { manifeste[manifeste.size() / 2] ^= 1; }));
    EXPECT_EQ(Lance(serveur), outils::MiseAJour::kEchecVerification);
    EXPECT_NE(mesMessages.str().find("Signature invalide"), std::string::npos) << mesMessages.str();
    // Refused before any patch was fetched.
    EXPECT_EQ(serveur.NbRequetes("/maj/rustines/Info.plist.bsdiff"), 0);
    ExpectInchange();
}

TEST_F(MiseAJourTest, RustineDifferenteDeSonEmpreinteRefusee)
{
    essai::ServeurHTTPEssai serveur(Flux([](Octets&, Octets& rustine) { rustine.back() ^= 1; }));
    EXPECT_EQ(Lance(serveur), outils::MiseAJour::kEchecVerification);
    EXPECT_NE(mesMessages.str().find("Empreinte de la rustine incorrecte"), std::string::npos) << mesMessages.str();
    ExpectInchange();
}

TEST_F(MiseAJourTest, TelechargementsBornes)
{
    // A patch longer than the signed size announces, and an announced size
    // above 1 GiB.
    essai::ServeurHTTPEssai serveur(Flux({}, "10"));
    EXPECT_EQ(Lance(serveur), outils::MiseAJour::kEchecTelechargement);
    EXPECT_NE(mesMessages.str().find("plus grand que prévu"), std::string::npos) << mesMessages.str();
    ExpectInchange();
    essai::ServeurHTTPEssai autre(Flux({}, std::to_string((std::uint64_t{1} << 30) + 1)));
    EXPECT_EQ(Lance(autre), outils::MiseAJour::kEchecVerification);
    ExpectInchange();
}

TEST_F(MiseAJourTest, CibleDUneAutreVersionLaisseToutEnPlace)
{
    Ecris(maRacine / "Elvorin.bundle/Info.plist", Info("7.5.9"));
    essai::ServeurHTTPEssai serveur(Flux());
    EXPECT_EQ(Lance(serveur), -4);
    EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "Elvorin.bundle/Info.plist"), Info("7.5.9"));
    EXPECT_TRUE(fs::exists(maRacine / "ancien.txt"));
    EXPECT_TRUE(fs::exists(maRacine / "Modules/Ancien.bundle"));
    EXPECT_FALSE(fs::exists(maRacine / "rustines/Info.plist.bsdiff"));
    EXPECT_FALSE(fs::exists(maRacine / outils::kNomManifeste));
}

TEST_F(MiseAJourTest, RustineALaPlaceDUnFichierInstalleRefusee)
{
    // The signed manifest names an installed file as the patch's name.
    Ecris(maRacine / "rustines/Info.plist.bsdiff", "fichier installé");
    essai::ServeurHTTPEssai serveur(Flux());
    EXPECT_EQ(Lance(serveur), outils::MiseAJour::kEchecVerification);
    EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "rustines/Info.plist.bsdiff"), "fichier installé");
    EXPECT_EQ(serveur.NbRequetes("/maj/rustines/Info.plist.bsdiff"), 0);
    EXPECT_EQ(outils_fichiers::LisFichier(maRacine / "Elvorin.bundle/Info.plist"), Info("7.6.0"));
    EXPECT_TRUE(fs::exists(maRacine / "ancien.txt"));
}

TEST_F(MiseAJourTest, SansAdresseOuServeur)
{
    mesMessages.str("");
    EXPECT_EQ(outils::MiseAJour(maRacine.string(), mesMessages).Execute(), outils::MiseAJour::kSansAdresse);
    EXPECT_EQ(mesMessages.str(), "Aucune adresse de mise à jour\n");
    int port = 0;
    const int fd = essai::OuvreEcouteLocale(&port);
    ::close(fd);
    outils::MiseAJour maj(maRacine.string(), mesMessages);
    maj.MetsAdresse("http://127.0.0.1:" + std::to_string(port) + "/maj");
    EXPECT_EQ(maj.Execute(), outils::MiseAJour::kEchecTelechargement);
    ExpectInchange();
}

TEST(Telechargement, AdressesAdmises)
{
    const std::vector<std::pair<std::string, bool>> cas = {
        {"https://maj.example.org/elvorin/", true},
        {"http://127.0.0.1:8080/maj", true},
        {"http://localhost/maj", true},
        {"http://[::1]:80/", true},
        {"http://maj.example.org/", false},
        {"http://127.0.0.1:1@maj.example.org/", false},
        {"http://127.0.0.2/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [adresse, admise] : cas)
        EXPECT_EQ(outils::Telechargement::AdresseAdmise(adresse), admise) << adresse;
}

}  // namespace
