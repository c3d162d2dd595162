// The browser preference and external-extension actions on profiles of the
// test's home, the package a zip of the test's in a data folder of its own;
// the profiles a «profiles.ini» lists; the marked line of a «user.js».
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/IAActionPaquetMozilla.h"
#include "integration/trousse/IAActionPrefMozilla.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/InstalleDeJSONPreferences.h"
#include "integration/trousse/ProfilsMozilla.h"
#include "integration/trousse/UtilJSONPreferences.h"
#include "platform/foundation/JSON.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IANumeroVersion;
using integ::UtilJSONPreferences;
using plat::ValeurPref;
namespace fs = std::filesystem;

const std::string kId = UtilJSONPreferences::kCleInstallation;

ValeurPref Json(const std::string& texte)
{
    auto v = plat::JSON::Lis(texte);
    EXPECT_TRUE(v) << texte;
    return v.value_or(ValeurPref());
}

TEST(UtilJSONPreferences, ConnecteurReconnuParSonNom)
{
    const struct {
        const char* manifeste;
        std::optional<IANumeroVersion> version;
    } cas[] = {
        {R"({"name": "Elvorin", "version": "7.6.0"})", IANumeroVersion(7, 6, 0)},
        {R"({"name": "Elvorin", "version": "6"})", IANumeroVersion(6)},
        {R"({"name": "Autre", "version": "7.6.0"})", std::nullopt},
        {R"({"name": "Elvorin"})", std::nullopt},
        {R"({"version": "7.6.0"})", std::nullopt},
        {R"({"name": "Elvorin", "version": 7})", std::nullopt},
        {R"(["Elvorin", "7.6.0"])", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(UtilJSONPreferences::TrouveVersionDansManifest(Json(c.manifeste)), c.version) << c.manifeste;
}

class PreferencesNavigateur : public AvecMaison {
protected:
    PreferencesNavigateur()
    {
        const std::string donnees = Dossier("donnees");
        plat::MetsDossierDonneesInstallees(donnees);
        const std::string dossier = Dossier("donnees/Integration/Donnees/Installer dans Google Chrome");
        const std::string contenu = Dossier("paquet");
        outils_fichiers::EcrisFichier(contenu + "/manifest.json",
                                      R"({"name": "Elvorin", "version": "7.6.0", "manifest_version": 3})");
        outils_fichiers::EcrisFichier(contenu + "/fond.js", "// fond");
        const std::string commande = "cd '" + contenu + "' && /usr/bin/zip -q '" + dossier + "/" +
                                     UtilJSONPreferences::kNomFichierInstallation + "' manifest.json fond.js";
        EXPECT_EQ(std::system(commande.c_str()), 0);
        variables = integ::IAGestionRessources::Partagee().Variables();
    }
    ~PreferencesNavigateur() override { plat::MetsDossierDonneesInstallees(""); }

    std::string Profil(const std::string& nom) const
    {
        return maison + "/Library/Application Support/Google/Chrome/" + nom;
    }
    std::string Preferences(const std::string& nom, const std::string& texte) const
    {
        fs::create_directories(Profil(nom));
        outils_fichiers::EcrisFichier(Profil(nom) + "/Preferences", texte);
        return Profil(nom) + "/Preferences";
    }

    ValeurPref variables;
};

TEST_F(PreferencesNavigateur, InstalleRemplaceLAncienConnecteurEtGardeLesAutres)
{
    const std::string ancien = std::string(32, 'a');
    const std::string p =
        Preferences("Default", R"({"browser": {"x": 1}, "extensions": {"settings": {")" + ancien +
                                   R"(": {"manifest": {"name": "Elvorin", "version": "6.0"}, "state": 1},
        "autre": {"manifest": {"name": "Autre", "version": "1"}, "state": 1}},
        "toolbar": [")" + ancien + R"(", "autre", ")" +
                                   kId + R"("]}})");
    ASSERT_TRUE(integ::InstalleDeJSONPreferences::Action()->ExecuteAvecVariables(variables));
    const ValeurPref lu = Json(outils_fichiers::LisFichier(p));
    const ValeurPref& ext = *lu.Cherche("extensions");
    EXPECT_EQ(*ext.Cherche("toolbar"), Json(R"(["autre", ")" + kId + R"("])"));
    const ValeurPref& reglages = *ext.Cherche("settings");
    EXPECT_EQ(reglages.DonneDictionnaire().size(), 2u);
    EXPECT_FALSE(reglages.Cherche(ancien));
    EXPECT_EQ(*reglages.Cherche("autre"), Json(R"({"manifest": {"name": "Autre", "version": "1"}, "state": 1})"));
    const ValeurPref& entree = *reglages.Cherche(kId);
    EXPECT_EQ(*entree.Cherche("location"), ValeurPref::Entier(1));
    EXPECT_EQ(*entree.Cherche("state"), ValeurPref::Entier(1));
    EXPECT_EQ(*entree.Cherche("path"), ValeurPref::Chaine(kId + "/7.6.0"));
    EXPECT_EQ(*entree.Cherche("manifest"), Json(R"({"name": "Elvorin", "version": "7.6.0", "manifest_version": 3})"));
    EXPECT_EQ(*lu.Cherche("browser"), Json(R"({"x": 1})"));
    EXPECT_TRUE(fs::exists(Profil("Default") + "/Extensions/" + kId + "/7.6.0/fond.js"));
    // Installed again: the same file, the identifier still once.
    const std::string une = outils_fichiers::LisFichier(p);
    ASSERT_TRUE(integ::InstalleDeJSONPreferences::Action()->ExecuteAvecVariables(variables));
    EXPECT_EQ(outils_fichiers::LisFichier(p), une);
    EXPECT_NE(Journal().find("InstalleDeJSONPreferences executeAvecVariables:"), std::string::npos);
}

TEST_F(PreferencesNavigateur, InstalleSurDesProfilsSansExtensionsOuIllisibles)
{
    const std::string sans = Preferences("Profile 1", R"({"b": 1, "a": {"z": true, "y": [2, 1]}})");
    const std::string illisible = Preferences("Profile 2", "{pas du JSON");
    const std::string tableau = Preferences("Profile 3", "[1, 2]");
    const std::string sansBarre = Preferences("Profile 4", R"({"extensions": {}})");
    ASSERT_TRUE(integ::InstalleDeJSONPreferences::Action()->ExecuteAvecVariables(variables));
    // Same content, written sorted and indented.
    EXPECT_EQ(outils_fichiers::LisFichier(sans),
              *plat::JSON::EcrisLisible(Json(R"({"a": {"y": [2, 1], "z": true}, "b": 1})")));
    EXPECT_EQ(outils_fichiers::LisFichier(illisible), "{pas du JSON");
    EXPECT_EQ(outils_fichiers::LisFichier(tableau), "[1, 2]");
    EXPECT_NE(Journal().find("n'est pas un objet JSON, laissé tel quel"), std::string::npos);
    const ValeurPref lu = Json(outils_fichiers::LisFichier(sansBarre));
    EXPECT_EQ(*lu.Cherche("extensions")->Cherche("toolbar"), Json(R"([")" + kId + R"("])"));
    EXPECT_TRUE(lu.Cherche("extensions")->Cherche("settings")->Cherche(kId));
}

TEST_F(PreferencesNavigateur, DesinstalleNeRetireQueLeConnecteur)
{
    const std::string avec = Preferences("Default", R"({"extensions": {"settings": {")" + kId +
                                                        R"(": {"manifest": {"name": "Elvorin", "version": "7.6.0"}},
        "bbbb": {"manifest": {"name": "Elvorin", "version": "5"}},
        "autre": {"manifest": {"name": "Autre", "version": "1"}}}, "toolbar": ["bbbb", "autre", ")" +
                                                        kId + R"("]}})");
    const std::string sans = Preferences("Profile 1", R"({"z": 1, "extensions": {"settings": {}}})");
    ASSERT_TRUE(integ::DesinstalleDeJSONPreferences::Action()->ExecuteAvecVariables(variables));
    EXPECT_EQ(Json(outils_fichiers::LisFichier(avec)),
              Json(R"({"extensions": {"settings": {"autre": {"manifest": {"name": "Autre", "version": "1"}}},
                      "toolbar": ["autre"]}})"));
    // Nothing to remove: the file is not rewritten.
    EXPECT_EQ(outils_fichiers::LisFichier(sans), R"({"z": 1, "extensions": {"settings": {}}})");
}

TEST_F(PreferencesNavigateur, FichierExternalExtensions)
{
    const std::string chemin = Chemin("ext/external_extensions.json");
    fs::create_directories(Chemin("ext"));
    const auto efface = integ::EffacerExternalExtensionJSON::ActionAvecChemin(chemin);
    // Removed from a missing file: success, and still no file.
    EXPECT_TRUE(efface->ExecuteAvecVariables(variables));
    EXPECT_FALSE(fs::exists(chemin));
    // Written into a missing file: that single entry.
    ASSERT_TRUE(integ::EcrireFichierExternalExtensionsJSON::ActionAvecChemin(chemin)->ExecuteAvecVariables(variables));
    EXPECT_EQ(Json(outils_fichiers::LisFichier(chemin)),
              Json(R"({")" + kId + R"(": {"external_crx": "Installation.Elvorin.GoogleChrome.crx",
                      "external_version": "7.6.0"}})"));
    EXPECT_NE(Journal().find("cheminExternalExtensions: " + chemin), std::string::npos);
    // Other entries stay, through both actions; the path takes variables.
    outils_fichiers::EcrisFichier(chemin, R"({"autre": {"external_crx": "a.crx", "external_version": "1"}})");
    ValeurPref vars = variables;
    vars.Ajoute("EXT", ValeurPref::Chaine(Chemin("ext")));
    ASSERT_TRUE(integ::EcrireFichierExternalExtensionsJSON::ActionAvecChemin("${EXT}/external_extensions.json")
                    ->ExecuteAvecVariables(vars));
    EXPECT_EQ(Json(outils_fichiers::LisFichier(chemin)).DonneDictionnaire().size(), 2u);
    EXPECT_TRUE(efface->ExecuteAvecVariables(variables));
    EXPECT_EQ(Json(outils_fichiers::LisFichier(chemin)),
              Json(R"({"autre": {"external_crx": "a.crx", "external_version": "1"}})"));
    // A file that is not an object is left as it was by both.
    for (const char* mauvais : {"[]", "\"texte\"", "{\"a\": 1,}", "\xff\xfe"}) {
        outils_fichiers::EcrisFichier(chemin, mauvais);
        EXPECT_TRUE(
            integ::EcrireFichierExternalExtensionsJSON::ActionAvecChemin(chemin)->ExecuteAvecVariables(variables));
        EXPECT_TRUE(efface->ExecuteAvecVariables(variables));
        EXPECT_EQ(outils_fichiers::LisFichier(chemin), mauvais);
    }
}

TEST_F(PreferencesNavigateur, EcrisPrefsGardeLesPermissionsEtNeCoupeRien)
{
    const std::string chemin = Fichier("prefs.json", "{\"a\": 1}");
    ASSERT_EQ(::chmod(chemin.c_str(), 0600), 0);
    ASSERT_TRUE(UtilJSONPreferences::EcrisPrefs(Json(R"({"b": 2, "a": 1})"), chemin));
    EXPECT_EQ(outils_fichiers::LisFichier(chemin), "{\n  \"a\": 1,\n  \"b\": 2\n}\n");
    struct stat s {};
    ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    // A value JSON cannot carry: the file stays whole.
    ValeurPref nan = ValeurPref::DeDictionnaire();
    nan.Ajoute("x", ValeurPref::Reel(std::nan("")));
    EXPECT_FALSE(UtilJSONPreferences::EcrisPrefs(nan, chemin));
    EXPECT_EQ(outils_fichiers::LisFichier(chemin), "{\n  \"a\": 1,\n  \"b\": 2\n}\n");
    // No folder to write into.
    EXPECT_FALSE(UtilJSONPreferences::EcrisPrefs(Json("{}"), Chemin("absent/prefs.json")));
}

class ProfilsMozilla : public AvecMaison {};

TEST_F(ProfilsMozilla, SeulsLesDossiersDansLaRacine)
{
    const std::string racine = Dossier("maison/.mozilla/firefox");
    Dossier("maison/.mozilla/firefox/abc.default-esr");
    Dossier("maison/.mozilla/firefox/Profiles/def.autre");
    Dossier("maison/.mozilla/firefox/absolu");
    Dossier("ailleurs");
    fs::create_symlink(Chemin("ailleurs"), racine + "/lien");
    const std::string ini =
        "[General]\nStartWithLastProfile=1\nPath=../general\n\n"
        "[Install4F96D1932A9F858E]\nDefault=abc.default-esr\n\n"
        "[Profile0]\nName=default-esr\nIsRelative=1\nPath=abc.default-esr\nDefault=1\r\n\n"
        "[Profile1]\nName=b\nPath=Profiles/def.autre\n\n"
        "[Profile2]\nIsRelative=1\nPath=../../../ailleurs\n\n"
        "[Profile3]\nIsRelative=0\nPath=" +
        Chemin("ailleurs") + "\n\n[Profile4]\nIsRelative=0\nPath=" + racine +
        "/absolu\n\n[Profile5]\nPath=lien\n\n[Profile6]\nPath=manquant\n\n"
        "[Profile7]\nPath=abc.default-esr/\n\n[Profile8]\nPath=.\n\n[Profile9]\nName=sans\n";
    outils_fichiers::EcrisFichier(racine + "/profiles.ini", ini);
    const std::vector<std::string> attendus = {racine + "/abc.default-esr", racine + "/Profiles/def.autre",
                                               racine + "/absolu"};
    EXPECT_EQ(integ::ProfilsMozilla::Dossiers(racine + "/profiles.ini"), attendus);
    const std::string journal = Journal();
    EXPECT_NE(journal.find("profil refusé (« .. ») : ../../../ailleurs"), std::string::npos);
    EXPECT_NE(journal.find("profil refusé (hors de"), std::string::npos);
    EXPECT_NE(journal.find("profil absent : " + racine + "/manquant"), std::string::npos);
    EXPECT_TRUE(integ::ProfilsMozilla::Dossiers(Chemin("absent/profiles.ini")).empty());
}

TEST_F(ProfilsMozilla, LigneMarqueeDansUserJs)
{
    using integ::IAActionPrefMozilla;
    const std::string ligne = "user_pref(\"xpinstall.signatures.required\", false);";
    const std::string marquee = ligne + IAActionPrefMozilla::kMarque;
    const struct {
        std::string avant;
        bool ajoute;
        std::string apres;
    } cas[] = {
        {"", true, marquee + "\n"},
        {"user_pref(\"a\", 1);", true, "user_pref(\"a\", 1);\n" + marquee + "\n"},
        {marquee + "\n", true, marquee + "\n"},
        {marquee + "\n" + marquee + "\n", true, marquee + "\n"},
        // The user's own line, the same preference unmarked, stays.
        {ligne + "\n", true, ligne + "\n" + marquee + "\n"},
        {ligne + "\n" + marquee + "\r\n", false, ligne + "\n"},
        {"a\n" + marquee + "\nb\n", false, "a\nb\n"},
        {marquee + "\n", false, ""},
        {"a\n", false, "a\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(IAActionPrefMozilla::TexteAvecLigne(c.avant, ligne, c.ajoute), c.apres) << c.avant;
}

TEST_F(ProfilsMozilla, PrefMozillaDansChaqueProfil)
{
    using integ::IAActionPrefMozilla;
    const std::string ligne = "user_pref(\"xpinstall.signatures.required\", false);";
    const std::string racine = Dossier("maison/.mozilla/firefox");
    Dossier("maison/.mozilla/firefox/a.default");
    Dossier("maison/.mozilla/firefox/b.autre");
    outils_fichiers::EcrisFichier(racine + "/b.autre/user.js", "user_pref(\"x\", 2);\n");
    outils_fichiers::EcrisFichier(racine + "/profiles.ini",
                                  "[Profile0]\nPath=a.default\n[Profile1]\nPath=b.autre\n[Profile2]\nPath=../..\n");
    const ValeurPref vars = ValeurPref::DeDictionnaire();
    // Without a profile (a program never started), adding fails.
    EXPECT_FALSE(IAActionPrefMozilla::ActionAjoute("~/.thunderbird/profiles.ini", ligne)->ExecuteAvecVariables(vars));
    EXPECT_TRUE(IAActionPrefMozilla::ActionRetire("~/.thunderbird/profiles.ini", ligne)->ExecuteAvecVariables(vars));
    ASSERT_TRUE(
        IAActionPrefMozilla::ActionAjoute("~/.mozilla/firefox/profiles.ini", ligne)->ExecuteAvecVariables(vars));
    const std::string marquee = ligne + IAActionPrefMozilla::kMarque + "\n";
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/a.default/user.js"), marquee);
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/b.autre/user.js"), "user_pref(\"x\", 2);\n" + marquee);
    EXPECT_FALSE(fs::exists(Chemin("user.js")));
    ASSERT_TRUE(
        IAActionPrefMozilla::ActionRetire("~/.mozilla/firefox/profiles.ini", ligne)->ExecuteAvecVariables(vars));
    // The file of ours alone is gone; the user's keeps its own line.
    EXPECT_FALSE(fs::exists(racine + "/a.default/user.js"));
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/b.autre/user.js"), "user_pref(\"x\", 2);\n");
}

TEST_F(ProfilsMozilla, LiensDesProfilsJamaisSuivis)
{
    using integ::IAActionPrefMozilla;
    const std::string racine = Dossier("maison/.mozilla/firefox");
    Dossier("maison/.mozilla/firefox/a.default");
    const std::string dehors = Fichier("dehors/user.js", "user_pref(\"x\", 1);\n");
    fs::create_symlink(dehors, racine + "/a.default/user.js");
    outils_fichiers::EcrisFichier(racine + "/profiles.ini", "[Profile0]\nPath=a.default\n");
    const ValeurPref vars = ValeurPref::DeDictionnaire();
    EXPECT_FALSE(IAActionPrefMozilla::ActionAjoute("~/.mozilla/firefox/profiles.ini", "user_pref(\"y\", 2);")
                     ->ExecuteAvecVariables(vars));
    EXPECT_EQ(outils_fichiers::LisFichier(dehors), "user_pref(\"x\", 1);\n");
    EXPECT_NE(Journal().find("n'est pas un fichier du profil"), std::string::npos);
}

TEST_F(ProfilsMozilla, PaquetDansChaqueProfil)
{
    using integ::IAActionPaquetMozilla;
    const std::string racine = Dossier("maison/.mozilla/firefox");
    Dossier("maison/.mozilla/firefox/a.default");
    Dossier("maison/.mozilla/firefox/b.autre/extensions");
    Fichier("maison/.mozilla/firefox/b.autre/extensions/autre@exemple.org.xpi", "autre");
    const std::string paquet = Fichier("paquet.xpi", "PK paquet");
    const std::string ini = racine + "/profiles.ini";
    outils_fichiers::EcrisFichier(ini, "[Profile0]\nPath=a.default\n[Profile1]\nPath=b.autre\n");
    const ValeurPref vars = ValeurPref::DeDictionnaire();
    ASSERT_TRUE(IAActionPaquetMozilla::ActionPlace(ini, paquet, "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/a.default/extensions/c@e.xpi"), "PK paquet");
    EXPECT_EQ(outils_fichiers::LisFichier(racine + "/b.autre/extensions/c@e.xpi"), "PK paquet");
    EXPECT_EQ(IAActionPaquetMozilla::PaquetsInstalles(ini, "c@e.xpi").size(), 2u);
    // Refused: no package, a name with a folder, no profile.
    EXPECT_FALSE(IAActionPaquetMozilla::ActionPlace(ini, Chemin("absent.xpi"), "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_FALSE(IAActionPaquetMozilla::ActionPlace(ini, paquet, "../c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_FALSE(IAActionPaquetMozilla::ActionPlace(Chemin("absent/profiles.ini"), paquet, "c@e.xpi")
                     ->ExecuteAvecVariables(vars));
    ASSERT_TRUE(IAActionPaquetMozilla::ActionRetire(ini, "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_TRUE(IAActionPaquetMozilla::PaquetsInstalles(ini, "c@e.xpi").empty());
    EXPECT_TRUE(fs::exists(racine + "/b.autre/extensions/autre@exemple.org.xpi"));
    // A link at the package's name, or an «extensions» that is a link, is
    // never written through.
    const std::string dehors = Fichier("dehors/cible", "à garder");
    fs::create_symlink(dehors, racine + "/a.default/extensions/c@e.xpi");
    fs::remove_all(racine + "/b.autre/extensions");
    fs::create_directory_symlink(Chemin("dehors"), racine + "/b.autre/extensions");
    EXPECT_FALSE(IAActionPaquetMozilla::ActionPlace(ini, paquet, "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_EQ(outils_fichiers::LisFichier(dehors), "à garder");
    EXPECT_FALSE(fs::exists(Chemin("dehors/c@e.xpi")));
}

// A package placed again replaces the old one whole, keeping its mode; a
// new one is readable by all, writable by its user; no temporary file is
// left beside it.
TEST_F(ProfilsMozilla, PaquetRemplaceEntierGardeSonMode)
{
    using integ::IAActionPaquetMozilla;
    const std::string racine = Dossier("maison/.mozilla/firefox");
    Dossier("maison/.mozilla/firefox/a.default/extensions");
    const std::string ini = racine + "/profiles.ini";
    outils_fichiers::EcrisFichier(ini, "[Profile0]\nPath=a.default\n");
    const std::string cible = racine + "/a.default/extensions/c@e.xpi";
    const ValeurPref vars = ValeurPref::DeDictionnaire();
    const std::string paquet = Fichier("paquet.xpi", std::string(300000, 'p'));
    ASSERT_TRUE(IAActionPaquetMozilla::ActionPlace(ini, paquet, "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_EQ(fs::status(cible).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fs::file_size(cible), 300000u);
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write);
    outils_fichiers::EcrisFichier(paquet, "PK nouveau");
    ASSERT_TRUE(IAActionPaquetMozilla::ActionPlace(ini, paquet, "c@e.xpi")->ExecuteAvecVariables(vars));
    EXPECT_EQ(outils_fichiers::LisFichier(cible), "PK nouveau");
    EXPECT_EQ(fs::status(cible).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::size_t fichiers = 0;
    for (const auto& f : fs::directory_iterator(racine + "/a.default/extensions")) {
        (void)f;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1u);
}

}  // namespace
