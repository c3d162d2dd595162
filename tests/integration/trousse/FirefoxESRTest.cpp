// Debian's Firefox ESR on a home of the test's whose profiles are folders
// of the test's (the real browser's run is the end-to-end test): the
// package into every listed profile, the marked «user.js» line, the
// native-messaging manifest; the state; removal leaving no file of ours.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "integration/trousse/IAActionPrefMozilla.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAIntegration.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IntegrationFirefoxESR.h"
#include "integration/trousse/IntegrationThunderbirdESR.h"
#include "integration/trousse/ProfilsMozilla.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IAApplication;
using integ::IAIntegration;
using integ::IntegrationFirefoxESR;
namespace fs = std::filesystem;

constexpr char kDesktop[] = "/usr/share/applications/firefox-esr.desktop";

class FirefoxESR : public AvecMaison {
protected:
    FirefoxESR()
    {
        donnees = Dossier("donnees");
        plat::MetsDossierDonneesInstallees(donnees);
        Paquet("7.6.0", Chemin("donnees/Integration/Donnees/Installer dans Firefox/Installation.Elvorin.Firefox.xpi"));
        Fichier("donnees/Integration/Donnees/NativeMessaging/fr.elvorin.pair.firefox.json",
                R"({"name": "fr.elvorin.pair.firefox", "type": "stdio"})");
        racine = Dossier("config/mozilla/firefox");
        Dossier("config/mozilla/firefox/a1.default-esr");
        Dossier("config/mozilla/firefox/b2.travail");
        Dossier("config/mozilla/firefox/b2.travail/extensions");
        Fichier("config/mozilla/firefox/b2.travail/extensions/autre@exemple.org.xpi", "autre");
        Fichier("config/mozilla/firefox/b2.travail/user.js", "user_pref(\"browser.startup.page\", 3);\n");
        Fichier("config/mozilla/firefox/profiles.ini",
                "[Profile1]\nName=travail\nIsRelative=1\nPath=b2.travail\n\n[Profile0]\nName=default-esr\n"
                "IsRelative=1\nPath=a1.default-esr\nDefault=1\n\n[Profile2]\nName=dehors\nIsRelative=1\n"
                "Path=../../../maison\n\n[General]\nStartWithLastProfile=1\nVersion=2\n");
    }
    ~FirefoxESR() override { plat::MetsDossierDonneesInstallees(""); }

    // A WebExtension package of that version.
    void Paquet(const std::string& version, const std::string& chemin)
    {
        const std::string dossier = Dossier("paquet-" + version);
        outils_fichiers::EcrisFichier(
            dossier + "/manifest.json",
            R"({"manifest_version": 2, "name": "Elvorin", "version": ")" + version +
                R"(", "browser_specific_settings": {"gecko": {"id": "connecteur@elvorin.fr"}}})");
        fs::create_directories(fs::path(chemin).parent_path());
        fs::remove(chemin);
        const std::string commande = "cd '" + dossier + "' && /usr/bin/zip -q '" + chemin + "' manifest.json";
        ASSERT_EQ(std::system(commande.c_str()), 0);
    }
    bool Script(const IAIntegration& ff, bool installe)
    {
        IAApplication app(kDesktop);
        plat::ValeurPref variables = app.VariablesPourChemins();
        for (const auto* e : ff.Variables().DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
        std::optional<integ::IAErreur> erreur;
        return (installe ? ff.Script() : ff.ScriptDesinstallation())
            .EffectueScriptPourApplication(app, variables, &erreur);
    }
    void Etat(const IAIntegration& ff, bool& present, bool& aJour, std::optional<std::string>& version)
    {
        IAApplication app(kDesktop);
        present = aJour = false;
        version.reset();
        ff.ScriptEtat()->Application(app, present, aJour, version);
    }

    std::string donnees, racine;
};

TEST_F(FirefoxESR, InstalleDansChaqueProfilPuisRetire)
{
    ASSERT_TRUE(fs::exists(kDesktop)) << "Firefox ESR is not installed";
    const IAIntegration ff = IntegrationFirefoxESR::Integration();
    EXPECT_EQ(ff.Version(), "7.6");
    EXPECT_EQ(*ff.Variables().Cherche("PROFILS_MOZILLA"), plat::ValeurPref::Chaine(racine + "/profiles.ini"));
    bool present = true, aJour = true;
    std::optional<std::string> version;
    Etat(ff, present, aJour, version);
    EXPECT_FALSE(present);
    ASSERT_TRUE(Script(ff, true));
    const std::string marquee =
        std::string(IntegrationFirefoxESR::kLigneSignatures) + integ::IAActionPrefMozilla::kMarque + "\n";
    for (const char* profil : {"/a1.default-esr", "/b2.travail"}) {
        EXPECT_TRUE(fs::is_regular_file(racine + profil + "/extensions/connecteur@elvorin.fr.xpi")) << profil;
    }
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/a1.default-esr/user.js"), marquee);
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/b2.travail/user.js"),
              "user_pref(\"browser.startup.page\", 3);\n" + marquee);
    // The profile outside the browser's folder got nothing.
    EXPECT_FALSE(fs::exists(maison + "/extensions"));
    EXPECT_FALSE(fs::exists(maison + "/user.js"));
    EXPECT_NE(Journal().find("profil refusé"), std::string::npos);
    const std::string manifeste = maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.firefox.json";
    EXPECT_EQ(outils_fichiers::LisFichier(manifeste), R"({"name": "fr.elvorin.pair.firefox", "type": "stdio"})");
    Etat(ff, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    EXPECT_EQ(version, std::string("7.6"));

    ASSERT_TRUE(Script(ff, false));
    for (const char* profil : {"/a1.default-esr", "/b2.travail"})
        EXPECT_FALSE(fs::exists(racine + profil + "/extensions/connecteur@elvorin.fr.xpi")) << profil;
    EXPECT_FALSE(fs::exists(racine + "/a1.default-esr/user.js"));
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/b2.travail/user.js"), "user_pref(\"browser.startup.page\", 3);\n");
    EXPECT_TRUE(fs::exists(racine + "/b2.travail/extensions/autre@exemple.org.xpi"));
    EXPECT_FALSE(fs::exists(manifeste));
    Etat(ff, present, aJour, version);
    EXPECT_FALSE(present);
}

TEST_F(FirefoxESR, DeuxProfilsMontrentLaPlusBasseVersion)
{
    const IAIntegration ff = IntegrationFirefoxESR::Integration();
    Paquet("1.4", racine + "/a1.default-esr/extensions/connecteur@elvorin.fr.xpi");
    Paquet("1.2", racine + "/b2.travail/extensions/connecteur@elvorin.fr.xpi");
    bool present = false, aJour = true;
    std::optional<std::string> version;
    Etat(ff, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::string("1.2"));
    // A package that does not read is not current.
    outils_fichiers::EcrisFichier(racine + "/b2.travail/extensions/connecteur@elvorin.fr.xpi", "pas un zip");
    Paquet("7.6.0", racine + "/a1.default-esr/extensions/connecteur@elvorin.fr.xpi");
    Etat(ff, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
}

TEST_F(FirefoxESR, AncienDossierEtNavigateurJamaisLance)
{
    // Older versions' folder, when the configuration folder has none.
    fs::remove_all(Chemin("config/mozilla"));
    const IAIntegration jamais = IntegrationFirefoxESR::Integration();
    IAApplication app(kDesktop);
    std::optional<integ::IAErreur> erreur;
    EXPECT_FALSE(jamais.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->No(), 1);
    Dossier("maison/.mozilla/firefox/x.default");
    Fichier("maison/.mozilla/firefox/profiles.ini", "[Profile0]\nPath=x.default\n");
    const IAIntegration ff = IntegrationFirefoxESR::Integration();
    EXPECT_TRUE(ff.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(Script(ff, true));
    EXPECT_TRUE(fs::exists(maison + "/.mozilla/firefox/x.default/extensions/connecteur@elvorin.fr.xpi"));
}

// The real browser on a home of the test's: its profile made by the
// browser itself, the connector installed through the description, then
// the browser started headless on that profile records the package of the
// profile in its add-on database («extensions.json»); after removal, a new
// start records it no more and the profile holds no file of ours.
class FirefoxESRReel : public FirefoxESR {
protected:
    // Starts the browser on the profile, waits until its add-on database
    // answers `attendu` (or 90 s), then stops it; the database's text.
    std::string Demarre(const std::string& profil, const std::function<bool(const std::string&)>& attendu)
    {
        const std::string base = profil + "/extensions.json";
        fs::remove(base);
        std::vector<std::string> args = {ELVORIN_FIREFOX_ESR, "--headless", "-no-remote",
                                         "-profile",          profil,       "about:blank"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        std::string texte;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (std::chrono::steady_clock::now() < fin) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            texte = fs::exists(base) ? outils_fichiers::LisFichier(base) : std::string();
            if (!texte.empty() && attendu(texte)) break;
        }
        // A moment more, so that the database is written whole.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        texte = fs::exists(base) ? outils_fichiers::LisFichier(base) : std::string();
        ::kill(pid, SIGTERM);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        return texte;
    }
};

TEST_F(FirefoxESRReel, LeNavigateurTrouveLeConnecteurDuProfil)
{
#ifndef ELVORIN_FIREFOX_ESR
    GTEST_FAIL() << "firefox-esr is not installed (scripts/test installs it)";
#else
    fs::remove_all(Chemin("config/mozilla"));
    outils_fichiers::VariableTemporaire configuration("XDG_CONFIG_HOME", nullptr);
    const std::string commande = std::string(ELVORIN_FIREFOX_ESR) + " --headless -CreateProfile essai >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const IAIntegration ff = IntegrationFirefoxESR::Integration();
    const std::string ini = ff.Variables().Cherche("PROFILS_MOZILLA")->DonneChaine();
    ASSERT_EQ(ini, maison + "/.config/mozilla/firefox/profiles.ini");
    ASSERT_TRUE(Script(ff, true));
    const auto profils = integ::ProfilsMozilla::Dossiers(ini);
    ASSERT_EQ(profils.size(), 1u);
    ASSERT_TRUE(fs::exists(profils[0] + "/extensions/connecteur@elvorin.fr.xpi"));
    const auto avecConnecteur = [](const std::string& t) {
        return t.find("connecteur@elvorin.fr") != std::string::npos;
    };
    const std::string base = Demarre(profils[0], avecConnecteur);
    EXPECT_TRUE(avecConnecteur(base)) << base.substr(0, 2000);
    // Our entry of the database (up to the next add-on's): found in the profile, accepted unsigned
    // (the user.js line), and kept disabled until the user enables it.
    const size_t debut = base.find("\"id\":\"connecteur@elvorin.fr\"");
    ASSERT_NE(debut, std::string::npos) << base.substr(0, 2000);
    const std::string entree = base.substr(debut, base.find("\"syncGUID\"", debut + 30) - debut);
    for (const char* champ :
         {"\"location\":\"app-profile\"", "\"appDisabled\":false", "\"signedState\":0", "\"userDisabled\":true"})
        EXPECT_NE(entree.find(champ), std::string::npos) << champ << " " << entree.substr(0, 2000);

    ASSERT_TRUE(Script(ff, false));
    EXPECT_FALSE(fs::exists(profils[0] + "/extensions/connecteur@elvorin.fr.xpi"));
    EXPECT_FALSE(fs::exists(profils[0] + "/user.js"));
    EXPECT_FALSE(fs::exists(maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.firefox.json"));
    const std::string apres = Demarre(profils[0], [&](const std::string& t) { return !avecConnecteur(t); });
    EXPECT_FALSE(avecConnecteur(apres)) << apres.substr(0, 2000);
#endif
}

// The same browser with the connector enabled: the build's package and
// native-messaging manifest installed, the add-on enabled as the user would
// after the prompt (the test's own line in «user.js» lets the browser enable
// the add-ons of the profile at once), then the background of the headless
// browser starts the pairing program, which accepts its caller and keeps
// serving; after removal, a new start starts it no more.
TEST_F(FirefoxESRReel, LeConnecteurActiveLanceLeProgramme)
{
#ifndef ELVORIN_FIREFOX_ESR
    GTEST_FAIL() << "firefox-esr is not installed (scripts/test installs it)";
#else
    plat::MetsDossierDonneesInstallees(ELVORIN_DONNEES_CONSTRUCTION);
    fs::remove_all(Chemin("config/mozilla"));
    outils_fichiers::VariableTemporaire configuration("XDG_CONFIG_HOME", nullptr);
    const std::string commande = std::string(ELVORIN_FIREFOX_ESR) + " --headless -CreateProfile essai >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const IAIntegration ff = IntegrationFirefoxESR::Integration();
    ASSERT_TRUE(Script(ff, true)) << Journal();
    const auto profils = integ::ProfilsMozilla::Dossiers(ff.Variables().Cherche("PROFILS_MOZILLA")->DonneChaine());
    ASSERT_EQ(profils.size(), 1u);
    const std::string activation = "user_pref(\"extensions.autoDisableScopes\", 0);\n";
    {
        std::ofstream userjs(profils[0] + "/user.js", std::ios::app);
        userjs << activation;
    }
    const auto lancee = [&] {
        return essai_integration::ProcessusLance(ELVORIN_PAIR_FIREFOX, "connecteur@elvorin.fr", maison);
    };
    {
        essai_integration::ProgrammeLance navigateur(
            {ELVORIN_FIREFOX_ESR, "--headless", "-no-remote", "-profile", profils[0], "about:blank"},
            Chemin("firefox.log"));
        ASSERT_TRUE(navigateur.EstLance());
        EXPECT_TRUE(essai_integration::Attends(lancee, 120))
            << outils_fichiers::LisFichier(Chemin("firefox.log")).substr(0, 4000);
        // It accepted its caller: a refused caller ends the program at once.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_TRUE(lancee());
    }
    EXPECT_TRUE(essai_integration::Attends([&] { return !lancee(); }, 30));

    ASSERT_TRUE(Script(ff, false)) << Journal();
    EXPECT_FALSE(fs::exists(profils[0] + "/extensions/connecteur@elvorin.fr.xpi"));
    EXPECT_FALSE(fs::exists(maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.firefox.json"));
    // Only the test's own line is left.
    EXPECT_EQ(outils_fichiers::LisFichier(profils[0] + "/user.js"), activation);
    const std::string base = profils[0] + "/extensions.json";
    {
        essai_integration::ProgrammeLance navigateur(
            {ELVORIN_FIREFOX_ESR, "--headless", "-no-remote", "-profile", profils[0], "about:blank"},
            Chemin("firefox.log"));
        EXPECT_TRUE(essai_integration::Attends(
            [&] {
                const std::string texte = outils_fichiers::LisFichier(base);
                return !texte.empty() && texte.find("connecteur@elvorin.fr") == std::string::npos;
            },
            90));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_FALSE(lancee());
    }
#endif
}

// Debian's mail client on a profile tree and a desktop entry of the
// test's: the same steps into «~/.thunderbird», its manifest in the folder
// the mail client reads manifests from (the browser's).
TEST_F(FirefoxESR, LeClientDeCourrielSurUnArbreDEssai)
{
    Paquet("7.6.0",
           Chemin("donnees/Integration/Donnees/Installer dans Thunderbird/Installation.Elvorin.Thunderbird.xpi"));
    Fichier("donnees/Integration/Donnees/NativeMessaging/fr.elvorin.pair.thunderbird.json", R"({"name": "tb"})");
    const std::string entree =
        Fichier("applications/thunderbird.desktop",
                "[Desktop Entry]\nType=Application\nName=Thunderbird\nExec=/usr/bin/thunderbird %u\n");
    IAApplication app(entree);
    std::optional<integ::IAErreur> erreur;
    // Never started: error 1.
    const IAIntegration jamais = integ::IntegrationThunderbirdESR::Integration();
    EXPECT_FALSE(jamais.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->No(), 1);
    Dossier("maison/.thunderbird/q7.default-esr");
    Fichier("maison/.thunderbird/profiles.ini", "[Profile0]\nName=default-esr\nIsRelative=1\nPath=q7.default-esr\n");
    const IAIntegration tb = integ::IntegrationThunderbirdESR::Integration();
    EXPECT_EQ(tb.Version(), "7.6");
    EXPECT_TRUE(tb.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    plat::ValeurPref variables = app.VariablesPourChemins();
    for (const auto* e : tb.Variables().DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
    ASSERT_TRUE(tb.Script().EffectueScriptPourApplication(app, variables, &erreur));
    const std::string profil = maison + "/.thunderbird/q7.default-esr";
    EXPECT_TRUE(fs::is_regular_file(profil + "/extensions/connecteur@elvorin.fr.xpi"));
    EXPECT_TRUE(fs::is_regular_file(profil + "/user.js"));
    const std::string manifeste = maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.thunderbird.json";
    EXPECT_EQ(outils_fichiers::LisFichier(manifeste), R"({"name": "tb"})");
    bool present = false, aJour = false;
    std::optional<std::string> version;
    tb.ScriptEtat()->Application(app, present, aJour, version);
    EXPECT_TRUE(present && aJour);
    EXPECT_EQ(version, std::string("7.6"));
    ASSERT_TRUE(tb.ScriptDesinstallation().EffectueScriptPourApplication(app, variables, &erreur));
    EXPECT_FALSE(fs::exists(profil + "/extensions/connecteur@elvorin.fr.xpi"));
    EXPECT_FALSE(fs::exists(profil + "/user.js"));
    EXPECT_FALSE(fs::exists(manifeste));
    tb.ScriptEtat()->Application(app, present, aJour, version);
    EXPECT_FALSE(present);
}

// The real mail client on a home of the test's: its profile made by itself
// («-CreateProfile», in «~/.thunderbird»), the build's package and
// native-messaging manifest installed through the description, the add-on
// enabled by the test's own «user.js» line as the user would after the
// prompt; the mail client started headless records the package in its
// add-on database and its background starts the pairing program of the
// mail client's bundle, found through the manifest in the folder the mail
// client reads («~/.mozilla/native-messaging-hosts»); after removal a new
// start records it no more, starts it no more, and the profile holds no
// file of ours.
TEST_F(FirefoxESR, LeClientDeCourrielReelLanceLeProgramme)
{
#ifndef ELVORIN_THUNDERBIRD
    GTEST_FAIL() << "thunderbird is not installed (scripts/test installs it)";
#else
    plat::MetsDossierDonneesInstallees(ELVORIN_DONNEES_CONSTRUCTION);
    outils_fichiers::VariableTemporaire configuration("XDG_CONFIG_HOME", nullptr);
    const std::string commande = std::string(ELVORIN_THUNDERBIRD) + " --headless -CreateProfile essai >/dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const IAIntegration tb = integ::IntegrationThunderbirdESR::Integration();
    const std::string ini = tb.Variables().Cherche("PROFILS_MOZILLA")->DonneChaine();
    ASSERT_EQ(ini, maison + "/.thunderbird/profiles.ini");
    const std::string entree = "/usr/share/applications/thunderbird.desktop";
    ASSERT_TRUE(fs::exists(entree));
    IAApplication app(entree);
    EXPECT_TRUE(tb.AccepteApplication(app));
    plat::ValeurPref variables = app.VariablesPourChemins();
    for (const auto* e : tb.Variables().DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
    std::optional<integ::IAErreur> erreur;
    ASSERT_TRUE(tb.Script().EffectueScriptPourApplication(app, variables, &erreur)) << Journal();
    const auto profils = integ::ProfilsMozilla::Dossiers(ini);
    ASSERT_EQ(profils.size(), 1u);
    const std::string paquet = profils[0] + "/extensions/connecteur@elvorin.fr.xpi";
    const std::string manifeste = maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.thunderbird.json";
    ASSERT_TRUE(fs::exists(paquet));
    ASSERT_TRUE(fs::exists(manifeste));
    bool present = false, aJour = false;
    std::optional<std::string> version;
    tb.ScriptEtat()->Application(app, present, aJour, version);
    EXPECT_TRUE(present && aJour);
    const std::string activation = "user_pref(\"extensions.autoDisableScopes\", 0);\n";
    {
        std::ofstream userjs(profils[0] + "/user.js", std::ios::app);
        userjs << activation;
    }
    const auto lancee = [&] {
        return essai_integration::ProcessusLance(ELVORIN_PAIR_THUNDERBIRD, "connecteur@elvorin.fr", maison);
    };
    const std::string base = profils[0] + "/extensions.json";
    const auto avecConnecteur = [&] {
        return outils_fichiers::LisFichier(base).find("\"id\":\"connecteur@elvorin.fr\"") != std::string::npos;
    };
    {
        essai_integration::ProgrammeLance courriel(
            {ELVORIN_THUNDERBIRD, "--headless", "-no-remote", "-profile", profils[0]}, Chemin("thunderbird.log"));
        ASSERT_TRUE(courriel.EstLance());
        EXPECT_TRUE(essai_integration::Attends(lancee, 120))
            << outils_fichiers::LisFichier(Chemin("thunderbird.log")).substr(0, 4000);
        EXPECT_TRUE(avecConnecteur());
        // It accepted its caller: a refused caller ends the program at once.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_TRUE(lancee());
    }
    EXPECT_TRUE(essai_integration::Attends([&] { return !lancee(); }, 30));

    ASSERT_TRUE(tb.ScriptDesinstallation().EffectueScriptPourApplication(app, variables, &erreur)) << Journal();
    EXPECT_FALSE(fs::exists(paquet));
    EXPECT_FALSE(fs::exists(manifeste));
    EXPECT_EQ(outils_fichiers::LisFichier(profils[0] + "/user.js"), activation);
    tb.ScriptEtat()->Application(app, present, aJour, version);
    EXPECT_FALSE(present);
    {
        essai_integration::ProgrammeLance courriel(
            {ELVORIN_THUNDERBIRD, "--headless", "-no-remote", "-profile", profils[0]}, Chemin("thunderbird.log"));
        EXPECT_TRUE(essai_integration::Attends(
            [&] { return fs::exists(base) && !outils_fichiers::LisFichier(base).empty() && !avecConnecteur(); }, 90));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_FALSE(lancee());
    }
#endif
}

TEST(CatalogueNavigateurs, LesFamillesDuCourrielEtDesNavigateurs)
{
    const auto liste = integ::IAListeIntegrations::Liste();
    ASSERT_GT(liste.size(), 19u);
    // The other desktop's generations, then Debian's program last.
    const struct {
        size_t rang;
        const char* nom;
        std::vector<const char*> classes;
    } familles[] = {
        {18,
         "Thunderbird",
         {"IntegrationThunderbird2", "IntegrationThunderbird3", "IntegrationThunderbird3", "IntegrationThunderbird3",
          "IntegrationThunderbird7", "IntegrationEudoraOSE", "IntegrationPostbox2", "IntegrationPostbox2",
          "IntegrationPostboxExpress1", "IntegrationThunderbirdESR"}},
        {19,
         "Firefox ESR",
         {"IntegrationFirefox", "IntegrationFirefox36", "IntegrationFirefox4", "IntegrationFirefox4",
          "IntegrationFirefox4", "IntegrationFirefox7", "IntegrationFirefoxESR"}},
    };
    for (const auto& f : familles) {
        const auto* famille = std::get_if<integ::IAListeIntegrations::Famille>(&liste[f.rang]);
        ASSERT_TRUE(famille) << f.nom;
        ASSERT_EQ(famille->size(), f.classes.size());
        EXPECT_EQ(famille->back()->Nom(), f.nom);
        // Each archived and read back under its own class.
        for (std::size_t i = 0; i < famille->size(); ++i) {
            const auto relue = IAIntegration::DepuisArchive((*famille)[i]->Archive());
            ASSERT_TRUE(relue) << f.classes[i];
            EXPECT_EQ(relue->ScriptEtat()->NomClasse(), f.classes[i]);
        }
    }
    if (fs::exists(kDesktop)) {
        IAApplication ff(kDesktop);
        const auto& navigateurs = std::get<integ::IAListeIntegrations::Famille>(liste[19]);
        EXPECT_TRUE(navigateurs.back()->AccepteApplication(ff));
        for (std::size_t i = 0; i + 1 < navigateurs.size(); ++i) EXPECT_FALSE(navigateurs[i]->AccepteApplication(ff));
    }
}

}  // namespace
