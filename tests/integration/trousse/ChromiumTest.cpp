// Debian's Chromium on a configuration folder of the test's whose profiles
// are files of the test's (the real browser's run is the end-to-end test):
// the package and the external-extensions entry, the native-messaging
// manifest, the state read from the profiles' two preference files, and
// removal leaving no file of ours.
#include <chrono>
#include <cstdlib>
#include <functional>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAIntegration.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IntegrationChrome14.h"
#include "integration/trousse/IntegrationChrome16.h"
#include "integration/trousse/IntegrationChrome5.h"
#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/UtilJSONPreferences.h"
#include "platform/foundation/JSON.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IAApplication;
using integ::IAIntegration;
using integ::IntegrationChromium;
using integ::UtilJSONPreferences;
namespace fs = std::filesystem;

constexpr char kDesktop[] = "/usr/share/applications/chromium.desktop";
const std::string kId = UtilJSONPreferences::kCleInstallation;

class Chromium : public AvecMaison {
protected:
    Chromium()
    {
        plat::MetsDossierDonneesInstallees(Dossier("donnees"));
        const std::string contenu = Dossier("paquet");
        outils_fichiers::EcrisFichier(contenu + "/manifest.json", R"({"name": "Elvorin", "version": "7.6.0"})");
        const std::string dossier = Dossier("donnees/Integration/Donnees/Installer dans Google Chrome");
        const std::string commande = "cd '" + contenu + "' && /usr/bin/zip -q '" + dossier + "/" +
                                     UtilJSONPreferences::kNomFichierInstallation + "' manifest.json";
        EXPECT_EQ(std::system(commande.c_str()), 0);
        Fichier("donnees/Integration/Donnees/NativeMessaging/fr.elvorin.pair.chromium.json",
                R"({"name": "fr.elvorin.pair.chromium"})");
        chromium = Dossier("config/chromium");
        Fichier("config/chromium/Local State", "{}");
    }
    ~Chromium() override { plat::MetsDossierDonneesInstallees(""); }

    bool Script(const IAIntegration& c, bool installe)
    {
        IAApplication app(kDesktop);
        plat::ValeurPref variables = app.VariablesPourChemins();
        for (const auto* e : c.Variables().DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
        std::optional<integ::IAErreur> erreur;
        return (installe ? c.Script() : c.ScriptDesinstallation())
            .EffectueScriptPourApplication(app, variables, &erreur);
    }
    void Etat(const IAIntegration& c, bool& present, bool& aJour, std::optional<std::string>& version)
    {
        IAApplication app(kDesktop);
        present = aJour = false;
        version.reset();
        c.ScriptEtat()->Application(app, present, aJour, version);
    }
    // A profile's preference file holding the connector's entry.
    void Profil(const std::string& profil, const std::string& fichier, const std::string& entree)
    {
        Fichier("config/chromium/" + profil + "/" + fichier,
                R"({"extensions": {"settings": {")" + kId + R"(": )" + entree + "}}}");
    }

    std::string chromium;
};

TEST_F(Chromium, InstalleParLeDossierDesExtensionsExternesPuisRetire)
{
    const IAIntegration c = IntegrationChromium::Integration();
    EXPECT_EQ(c.Version(), "7.6");
    const std::string externes = chromium + "/External Extensions";
    Fichier("config/chromium/External Extensions/external_extensions.json",
            R"({"autre": {"external_crx": "/opt/autre.crx", "external_version": "2"}})");
    ASSERT_TRUE(Script(c, true));
    EXPECT_TRUE(fs::is_regular_file(externes + "/Installation.Elvorin.GoogleChrome.crx"));
    const auto lu = plat::JSON::Lis(outils_fichiers::LisFichier(externes + "/external_extensions.json"));
    ASSERT_TRUE(lu);
    EXPECT_TRUE(lu->Cherche("autre"));
    ASSERT_TRUE(lu->Cherche(kId));
    EXPECT_EQ(*lu->Cherche(kId)->Cherche("external_version"), plat::ValeurPref::Chaine("7.6.0"));
    EXPECT_EQ(outils_fichiers::LisFichier(chromium + "/NativeMessagingHosts/fr.elvorin.pair.chromium.json"),
              R"({"name": "fr.elvorin.pair.chromium"})");
    bool present = true, aJour = true;
    std::optional<std::string> version;
    // Offered, before the browser's next start: present and current.
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    EXPECT_EQ(version, std::string("7.6"));
    // The browser ran since and took nothing into a profile: not present.
    fs::last_write_time(chromium + "/Local State",
                        fs::last_write_time(externes + "/external_extensions.json") + std::chrono::seconds(2));
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    Profil("Default", "Secure Preferences", R"({"path": ")" + kId + R"(/7.6.0_0", "state": 1})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    EXPECT_EQ(version, std::string("7.6"));

    ASSERT_TRUE(Script(c, false));
    const auto apres = plat::JSON::Lis(outils_fichiers::LisFichier(externes + "/external_extensions.json"));
    ASSERT_TRUE(apres);
    EXPECT_TRUE(apres->Cherche("autre"));
    EXPECT_FALSE(apres->Cherche(kId));
    EXPECT_FALSE(fs::exists(externes + "/Installation.Elvorin.GoogleChrome.crx"));
    EXPECT_FALSE(fs::exists(chromium + "/NativeMessagingHosts/fr.elvorin.pair.chromium.json"));
}

TEST_F(Chromium, EtatSelonLesProfils)
{
    const IAIntegration c = IntegrationChromium::Integration();
    bool present = false, aJour = false;
    std::optional<std::string> version;
    // Two profiles holding 1.2 and 1.4: 1.2 shown, not current.
    Profil("Default", "Preferences", R"({"manifest": {"name": "Elvorin", "version": "1.4"}, "state": 1})");
    Profil("Profile 1", "Secure Preferences", R"({"manifest": {"name": "Elvorin", "version": "1.2"}})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::string("1.2"));
    // Current versions, but one disabled («state» 0): not current.
    Profil("Default", "Preferences", R"({"manifest": {"version": "7.6.0"}, "state": 0})");
    Profil("Profile 1", "Secure Preferences", R"({"path": ")" + kId + R"(/7.6.0_0"})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    Profil("Default", "Preferences", R"({"manifest": {"version": "7.6.0"}, "state": 1})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(aJour);
    // Chromium 156 lists its reasons to keep an extension disabled.
    Profil("Default", "Preferences", R"({"manifest": {"version": "7.6.0"}, "disable_reasons": [1]})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    Profil("Default", "Preferences", R"({"manifest": {"version": "7.6.0"}, "disable_reasons": []})");
    Etat(c, present, aJour, version);
    EXPECT_TRUE(aJour);
    // What the browser leaves of an extension it uninstalled is none.
    Profil("Default", "Preferences", "{}");
    Profil("Profile 1", "Secure Preferences", R"({"state": 1})");
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    // Files that do not read are no profile of ours.
    Fichier("config/chromium/Default/Preferences", "{pas du JSON");
    Fichier("config/chromium/Profile 1/Secure Preferences", "[]");
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    EXPECT_FALSE(aJour);
}

// An offer counts only with its package beside the file and before the
// browser's next start; its version decides whether it is current.
TEST_F(Chromium, UneOffreEnAttenteCompteJusquAuProchainDemarrage)
{
    const IAIntegration c = IntegrationChromium::Integration();
    const std::string externes = chromium + "/External Extensions";
    struct Cas {
        const char* entree;
        bool paquet, lanceDepuis;
        bool present, aJour;
        const char* version;
    };
    const std::string crx = UtilJSONPreferences::kNomFichierInstallation;
    const Cas cas[] = {
        {R"({"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"})", true, false, true,
         true, "7.6"},
        {R"({"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.4"})", true, false, true,
         false, "7.4"},
        // The package gone, the browser ran since, or an entry of no use.
        {R"({"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"})", false, false,
         false, false, nullptr},
        {R"({"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"})", true, true, false,
         false, nullptr},
        {R"({"external_version": "7.6.0"})", true, false, false, false, nullptr},
        {R"("7.6.0")", true, false, false, false, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.entree) + (k.paquet ? " paquet" : "") + (k.lanceDepuis ? " lancé" : ""));
        fs::remove(externes + "/" + crx);
        if (k.paquet) Fichier("config/chromium/External Extensions/" + crx, "crx");
        Fichier("config/chromium/External Extensions/external_extensions.json",
                R"({")" + kId + R"(": )" + k.entree + "}");
        const auto offre = fs::last_write_time(externes + "/external_extensions.json");
        fs::last_write_time(chromium + "/Local State",
                            offre + (k.lanceDepuis ? std::chrono::seconds(2) : -std::chrono::seconds(2)));
        bool present = !k.present, aJour = !k.aJour;
        std::optional<std::string> version;
        Etat(c, present, aJour, version);
        EXPECT_EQ(present, k.present);
        EXPECT_EQ(aJour, k.aJour);
        EXPECT_EQ(version, k.version ? std::optional<std::string>(k.version) : std::nullopt);
    }
}

// The mirror: a profile still holding the connector after its removal
// withdrew the offer counts as without it until the browser's next start,
// which uninstalls it; a file that still offers it, or that does not read,
// is no withdrawal.
TEST_F(Chromium, UnRetraitEnAttenteCompteJusquAuProchainDemarrage)
{
    const IAIntegration c = IntegrationChromium::Integration();
    const std::string externes = chromium + "/External Extensions";
    const std::string offre =
        R"({")" + kId + R"(": {"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"}})";
    struct Cas {
        std::optional<std::string> fichier;  // none: no file
        bool lanceDepuis;
        bool present;
    };
    const Cas cas[] = {
        {R"({"autre": {"external_crx": "/opt/autre.crx", "external_version": "2"}})", false, false},
        {"{}", false, false},
        // The browser ran since and kept it: installed some other way.
        {"{}", true, true},
        {offre, false, true},
        {std::nullopt, false, true},
        {"{pas du JSON", false, true},
    };
    Profil("Default", "Secure Preferences", R"({"path": ")" + kId + R"(/7.6.0_0", "state": 1})");
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fichier.value_or("(aucun fichier)") + (k.lanceDepuis ? " lancé" : ""));
        fs::remove(externes + "/external_extensions.json");
        if (k.fichier) {
            Fichier("config/chromium/External Extensions/external_extensions.json", *k.fichier);
            const auto retrait = fs::last_write_time(externes + "/external_extensions.json");
            fs::last_write_time(chromium + "/Local State",
                                retrait + (k.lanceDepuis ? std::chrono::seconds(2) : -std::chrono::seconds(2)));
        }
        bool present = !k.present, aJour = true;
        std::optional<std::string> version;
        Etat(c, present, aJour, version);
        EXPECT_EQ(present, k.present);
        EXPECT_EQ(aJour, k.present);
        EXPECT_EQ(version, k.present ? std::optional<std::string>("7.6") : std::nullopt);
    }
}

// Through the scripts: installed and taken by the browser, removed (absent
// at once), offered again before the browser ran (present again), removed,
// then the browser's start that uninstalls it.
TEST_F(Chromium, LeRetraitSeVoitAussitotEtUneNouvelleOffreLeRemplace)
{
    const IAIntegration c = IntegrationChromium::Integration();
    const std::string fichier = chromium + "/External Extensions/external_extensions.json";
    bool present = false, aJour = false;
    std::optional<std::string> version;
    ASSERT_TRUE(Script(c, true));
    Profil("Default", "Secure Preferences", R"({"path": ")" + kId + R"(/7.6.0_0", "state": 1})");
    fs::last_write_time(chromium + "/Local State", fs::last_write_time(fichier) + std::chrono::seconds(2));
    Etat(c, present, aJour, version);
    ASSERT_TRUE(present);

    ASSERT_TRUE(Script(c, false));
    fs::last_write_time(chromium + "/Local State", fs::last_write_time(fichier) - std::chrono::seconds(2));
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::nullopt);

    ASSERT_TRUE(Script(c, true));
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    EXPECT_EQ(version, std::string("7.6"));

    ASSERT_TRUE(Script(c, false));
    fs::last_write_time(chromium + "/Local State", fs::last_write_time(fichier) + std::chrono::seconds(2));
    Profil("Default", "Secure Preferences", "{}");
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
}

TEST_F(Chromium, NavigateurJamaisLance)
{
    fs::remove_all(chromium);
    const IAIntegration c = IntegrationChromium::Integration();
    IAApplication app(kDesktop);
    std::optional<integ::IAErreur> erreur;
    EXPECT_FALSE(c.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->No(), 1);
}

// The other desktop's three generations of the browser, on a home and a
// browser bundle of the test's: the installed version is the lowest of the
// profiles'; a profile where the user disabled the connector keeps the
// version-14 and version-16 forms from being current (not the version-5
// one, which registers itself in the profiles); a version-16 browser that
// still carries the version-14 entry in its bundle is present and not
// current; a package that is not the connector's is never current.
TEST_F(Chromium, LesTroisGenerationsDeChrome)
{
    const std::string bundle = Dossier("Applications/Google Chrome.app");
    const std::string profils = "maison/Library/Application Support/Google/Chrome/";
    const auto etat = [&](const IAIntegration& c, bool& present, bool& aJour, std::optional<std::string>& version) {
        IAApplication app(bundle);
        present = aJour = false;
        version.reset();
        c.ScriptEtat()->Application(app, present, aJour, version);
    };
    const auto profil = [&](const std::string& nom, const std::string& entree) {
        Fichier(profils + nom + "/Preferences", R"({"extensions": {"settings": {")" + kId + R"(": )" + entree + "}}}");
    };
    const IAIntegration c5 = integ::IntegrationChrome5::Integration();
    const IAIntegration c14 = integ::IntegrationChrome14::Integration();
    const IAIntegration c16 = integ::IntegrationChrome16::Integration();
    EXPECT_EQ(c5.Version(), "7.6");
    bool present = false, aJour = false;
    std::optional<std::string> version;
    for (const IAIntegration* c : {&c5, &c14, &c16}) {
        etat(*c, present, aJour, version);
        EXPECT_FALSE(present);
    }
    // The version-5 form: the connector's bundle in a profile's extension.
    Fichier(profils + "Default/Extensions/abc/7.6.0_0/Elvorin.GoogleChrome.P100.bundle");
    // The version-14 form: the package and the entry in the bundle.
    Fichier("Applications/Google Chrome.app/Contents/Extensions/Installation.Elvorin.GoogleChrome.crx");
    Fichier("Applications/Google Chrome.app/Contents/Extensions/external_extensions.json",
            R"({")" + kId +
                R"(": {"external_crx": "Installation.Elvorin.GoogleChrome.crx", "external_version": "7.6.0"}})");
    profil("Default", R"({"manifest": {"name": "Elvorin", "version": "7.6.0"}, "state": 1})");
    struct Cas {
        const IAIntegration* c;
        bool present, aJour;
    };
    for (const Cas& k : {Cas{&c5, true, true}, Cas{&c14, true, true}, Cas{&c16, true, false}}) {
        SCOPED_TRACE(k.c->ScriptEtat()->NomClasse());
        etat(*k.c, present, aJour, version);
        EXPECT_EQ(present, k.present);
        EXPECT_EQ(aJour, k.aJour);
    }
    // Disabled by the user in one profile.
    profil("Profile 1", R"({"manifest": {"name": "Elvorin", "version": "7.6.0"}, "state": 0})");
    for (const Cas& k : {Cas{&c5, true, true}, Cas{&c14, true, false}, Cas{&c16, true, false}}) {
        SCOPED_TRACE(k.c->ScriptEtat()->NomClasse());
        etat(*k.c, present, aJour, version);
        EXPECT_EQ(present, k.present);
        EXPECT_EQ(aJour, k.aJour);
    }
    // Two profiles holding 1.2 and 1.4: 1.2 shown, not current.
    profil("Default", R"({"manifest": {"name": "Elvorin", "version": "1.4"}, "state": 1})");
    profil("Profile 1", R"({"manifest": {"name": "Elvorin", "version": "1.2"}, "state": 1})");
    etat(c5, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::string("1.2"));
    // A package that is not the connector's: no version, never current.
    profil("Default", R"({"manifest": {"name": "Elvorin", "version": "7.6.0"}, "state": 1})");
    profil("Profile 1", R"({"manifest": {"name": "Elvorin", "version": "7.6.0"}, "state": 1})");
    etat(c5, present, aJour, version);
    EXPECT_TRUE(aJour);
    const std::string contenu = Dossier("paquet-autre");
    outils_fichiers::EcrisFichier(contenu + "/manifest.json", R"({"name": "Autre", "version": "9.0"})");
    const std::string commande = "cd '" + contenu + "' && /usr/bin/zip -q '" +
                                 Chemin("donnees/Integration/Donnees/Installer dans Google Chrome/") +
                                 UtilJSONPreferences::kNomFichierInstallation + "' manifest.json";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const IAIntegration autre = integ::IntegrationChrome5::Integration();
    EXPECT_EQ(autre.Version(), "");
    etat(autre, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
}

// The real browser on a home of the test's: its data folder made by the
// browser itself, the build's package and native-messaging manifest
// installed through the description, then the browser started headless on
// that folder installs the external extension, whose background starts the
// pairing program; after removal, a new start uninstalls it, starts the
// program no more, and the folder holds no file of ours.
class ChromiumReel : public Chromium {
protected:
    ChromiumReel()
    {
        // The build's data folder: the signed package and the manifests
        // naming the built program.
        plat::MetsDossierDonneesInstallees(ELVORIN_DONNEES_CONSTRUCTION);
        fs::remove_all(chromium);
    }
    // Starts the browser on its data folder until `attendu` holds (or 120 s);
    // whether it held.
    bool Demarre(const std::function<bool()>& attendu)
    {
        essai_integration::ProgrammeLance navigateur(
            {ELVORIN_CHROMIUM, "--headless=new", "--no-sandbox", "--no-first-run", "--disable-gpu",
             "--user-data-dir=" + chromium, "about:blank"},
            Chemin("chromium.log"));
        EXPECT_TRUE(navigateur.EstLance());
        return essai_integration::Attends(attendu, 120);
    }
    // The connector's entry in the default profile's two preference files.
    std::optional<std::pair<integ::IANumeroVersion, bool>> Entree() const
    {
        for (const char* nom : {"Secure Preferences", "Preferences"}) {
            const auto lu = plat::JSON::Lis(outils_fichiers::LisFichier(chromium + "/Default/" + nom));
            if (const auto entree = lu ? IntegrationChromium::EntreeConnecteur(*lu) : std::nullopt) return entree;
        }
        return std::nullopt;
    }
    bool PaireLancee() const
    {
        return essai_integration::ProcessusLance(ELVORIN_PAIR, "chrome-extension://" + kId + "/", maison);
    }
};

TEST_F(ChromiumReel, LeNavigateurInstalleLExtensionExterneQuiLanceLeProgramme)
{
#ifndef ELVORIN_CHROMIUM
    GTEST_FAIL() << "chromium is not installed (scripts/test installs it)";
#else
    ASSERT_TRUE(Demarre([&] { return fs::exists(chromium + "/Default/Preferences"); }))
        << outils_fichiers::LisFichier(Chemin("chromium.log"));
    const IAIntegration c = IntegrationChromium::Integration();
    ASSERT_TRUE(Script(c, true)) << Journal();
    ASSERT_TRUE(fs::exists(chromium + "/External Extensions/Installation.Elvorin.GoogleChrome.crx"));
    {
        // Offered, until the browser's next start.
        bool present = false, aJour = false;
        std::optional<std::string> version;
        Etat(c, present, aJour, version);
        EXPECT_TRUE(present);
        EXPECT_TRUE(aJour);
    }

    bool lance = false;
    EXPECT_TRUE(Demarre([&] { return (lance = lance || PaireLancee()) && Entree(); }))
        << outils_fichiers::LisFichier(Chemin("chromium.log")).substr(0, 4000);
    EXPECT_TRUE(lance) << "the pairing program was not started";
    // The browser's run rewrote its «Local State» after the offer.
    EXPECT_GT(fs::last_write_time(chromium + "/Local State"),
              fs::last_write_time(chromium + "/External Extensions/external_extensions.json"));
    const auto entree = Entree();
    ASSERT_TRUE(entree);
    // Debian's Chromium enables an external extension at once, without
    // asking the user.
    EXPECT_TRUE(entree->second);
    bool present = false, aJour = false;
    std::optional<std::string> version;
    Etat(c, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    EXPECT_EQ(version, c.Version());

    ASSERT_TRUE(Script(c, false)) << Journal();
    EXPECT_FALSE(fs::exists(chromium + "/External Extensions/Installation.Elvorin.GoogleChrome.crx"));
    EXPECT_FALSE(fs::exists(chromium + "/NativeMessagingHosts/fr.elvorin.pair.chromium.json"));
    // Withdrawn, until the browser's next start: the profile still holds
    // the extension, the host counts as without it.
    EXPECT_TRUE(Entree());
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    EXPECT_FALSE(aJour);
    EXPECT_TRUE(Demarre([&] { return !Entree() && !fs::exists(chromium + "/Default/Extensions/" + kId); }))
        << outils_fichiers::LisFichier(Chemin("chromium.log")).substr(0, 4000);
    EXPECT_FALSE(PaireLancee());
    Etat(c, present, aJour, version);
    EXPECT_FALSE(present);
    // Nothing of ours is left in the data folder.
    std::error_code ec;
    for (const auto& f : fs::recursive_directory_iterator(chromium, ec))
        EXPECT_EQ(f.path().string().find(kId), std::string::npos) << f.path();
#endif
}

TEST(CatalogueNavigateurs, LaFamilleChrome)
{
    const auto liste = integ::IAListeIntegrations::Liste();
    const auto* famille = std::get_if<integ::IAListeIntegrations::Famille>(&liste.back());
    ASSERT_TRUE(famille);
    // The other desktop's three generations, then Debian's Chromium.
    ASSERT_EQ(famille->size(), 4u);
    EXPECT_EQ(famille->back()->Nom(), "Chromium");
    if (fs::exists(kDesktop)) {
        IAApplication app(kDesktop);
        EXPECT_TRUE(famille->back()->AccepteApplication(app));
        for (std::size_t i = 0; i + 1 < famille->size(); ++i) EXPECT_FALSE((*famille)[i]->AccepteApplication(app));
    }
    const char* classes[] = {"IntegrationChrome5", "IntegrationChrome14", "IntegrationChrome16", "IntegrationChromium"};
    for (std::size_t i = 0; i < famille->size(); ++i) {
        SCOPED_TRACE(classes[i]);
        EXPECT_EQ((*famille)[i]->Nom(), i + 1 < famille->size() ? "Chrome" : "Chromium");
        const auto relue = IAIntegration::DepuisArchive((*famille)[i]->Archive());
        ASSERT_TRUE(relue);
        EXPECT_EQ(relue->ScriptEtat()->NomClasse(), classes[i]);
    }
}

}  // namespace
