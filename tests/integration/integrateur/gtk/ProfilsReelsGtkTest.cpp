// The integrator on screen over this machine's own host programs, on a home
// of the test's whose profiles those programs made themselves: Firefox ESR's
// and the mail client's by «-CreateProfile», Chromium's by a first run on
// its user folder, the office suite's user installation by a first start. The search tool lists
// them before; the window lists them, checked (picture
// «integrateur-profils-reels.png»), a screen reader finds «Installer» and
// the rows, «Installer» pressed through it installs the connectors into the
// profiles (picture «integrateur-profils-reels-succes.png»); the removal
// view then removes them. The office suite's package tool refuses root's
// own installation, so a run as root runs this test again in a user
// namespace where its user is uid 1000, with a session bus of its own there
// (the outer bus would refuse a peer whose identity changed).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "integration/integrateur/IAFenIntegrateur.h"
#include "integration/integrateur/IAListeApplicationsOutlineView.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/UtilJSONPreferences.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"
#include "platform/ui/DumpArbre.h"
#include "tests/integration/trousse/EssaiTrousse.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using namespace integ;
namespace fs = std::filesystem;

constexpr char kEspace[] = "ELVORIN_ESSAI_ESPACE_UTILISATEUR";

// A program's standard output and exit status (-1 when it did not end by
// itself).
struct Sortie {
    std::string texte;
    int statut = -1;
};
Sortie Lance(const std::string& commande)
{
    Sortie s;
    FILE* f = ::popen(commande.c_str(), "r");
    if (f == nullptr) return s;
    char tampon[4096];
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) s.texte.append(tampon, n);
    const int statut = ::pclose(f);
    s.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return s;
}

class IntegrateurProfilsReels : public essai_integration::AvecMaison {
protected:
    IntegrateurProfilsReels()
        : configuration("XDG_CONFIG_HOME", nullptr),
          donneesUtilisateur("XDG_DATA_HOME", nullptr),
          donneesSysteme("XDG_DATA_DIRS", nullptr),
          cache("XDG_CACHE_HOME", (maison + "/.cache").c_str()),
          tmp("TMPDIR", Dossier("tmp").c_str())
    {}
    ~IntegrateurProfilsReels() override { plat::MetsDossierDonneesInstallees(""); }

    // The build's connector packages in a data folder of the test's; a
    // package of the test's for Chromium where the build made none (a build
    // without the signing tool).
    void Donnees()
    {
        donnees = Dossier("donnees");
        fs::copy(ELVORIN_DONNEES_INTEGRATION, donnees + "/Integration", fs::copy_options::recursive);
        plat::MetsDossierDonneesInstallees(donnees);
        if (fs::exists(donnees + "/Integration/Donnees/Installer dans Google Chrome/" +
                       UtilJSONPreferences::kNomFichierInstallation))
            return;
        const std::string contenu = Dossier("paquet-chromium");
        outils_fichiers::EcrisFichier(contenu + "/manifest.json", R"({"name": "Elvorin", "version": "7.6.0"})");
        const std::string dossier = Dossier("donnees/Integration/Donnees/Installer dans Google Chrome");
        const std::string zip = "cd '" + contenu + "' && /usr/bin/zip -q '" + dossier + "/" +
                                UtilJSONPreferences::kNomFichierInstallation + "' manifest.json";
        ASSERT_EQ(std::system(zip.c_str()), 0);
    }

    // The four programs' own first runs on the home.
    void Profils()
    {
        ASSERT_EQ(std::system("/usr/bin/firefox-esr --headless -CreateProfile essai >/dev/null 2>&1"), 0);
        ASSERT_TRUE(fs::exists(maison + "/.config/mozilla/firefox/profiles.ini"));
        ASSERT_EQ(std::system("/usr/bin/thunderbird --headless -CreateProfile essai >/dev/null 2>&1"), 0);
        ASSERT_TRUE(fs::exists(maison + "/.thunderbird/profiles.ini"));
        const std::string chromium = maison + "/.config/chromium";
        const std::string premier = "/usr/bin/chromium --headless --no-sandbox --no-first-run --user-data-dir='" +
                                    chromium + "' --dump-dom about:blank >/dev/null 2>&1";
        ASSERT_EQ(std::system(premier.c_str()), 0);
        ASSERT_TRUE(fs::exists(chromium + "/Local State"));
        const std::string profil = "-env:UserInstallation=file://" + maison + "/.config/libreoffice/4";
        ASSERT_EQ(IATacheUnix::ExecuteCommande("/usr/lib/libreoffice/program/soffice",
                                               {"--headless", "--terminate_after_init", profil}, nullptr, nullptr),
                  0);
        ASSERT_TRUE(fs::is_directory(maison + "/.config/libreoffice/4/user"));
    }

    // The search tool on the home.
    Sortie Chercheur() const
    {
        return Lance("ELVORIN_DATA='" + donnees + "' " + ELVORIN_CHERCHEUR_APPLICATIONS + " 2>/dev/null");
    }

    // Our files in each profile.
    std::string ProfilFirefox() const
    {
        const auto profils = TrouveCheminSelonExpReg(maison + "/.config/mozilla/firefox/*.essai");
        return profils.value_or(std::string());
    }
    bool ConnecteurFirefox() const { return fs::exists(ProfilFirefox() + "/extensions/connecteur@elvorin.fr.xpi"); }
    std::string ProfilCourriel() const
    {
        return TrouveCheminSelonExpReg(maison + "/.thunderbird/*.essai").value_or(std::string());
    }
    bool ConnecteurCourriel() const
    {
        return fs::exists(ProfilCourriel() + "/extensions/connecteur@elvorin.fr.xpi") ||
               fs::exists(maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.thunderbird.json");
    }
    bool ConnecteurChromium() const
    {
        return fs::exists(maison + "/.config/chromium/External Extensions/" +
                          UtilJSONPreferences::kNomFichierInstallation) ||
               fs::exists(maison + "/.config/chromium/NativeMessagingHosts/fr.elvorin.pair.chromium.json");
    }
    bool ConnecteurSuite() const
    {
        return TrouveCheminSelonExpReg(maison +
                                       "/.config/libreoffice/4/user/uno_packages/cache/uno_packages/*/"
                                       "Installation.Elvorin.LibreOffice.oxt")
            .has_value();
    }

    void Corps();

    outils_fichiers::VariableTemporaire configuration, donneesUtilisateur, donneesSysteme, cache, tmp;
    std::string donnees;
};

void IntegrateurProfilsReels::Corps()
{
    for (const char* p : {"/usr/bin/firefox-esr", "/usr/bin/thunderbird", "/usr/bin/chromium",
                          "/usr/lib/libreoffice/program/soffice", "/usr/bin/zip"})
        ASSERT_TRUE(fs::exists(p)) << p << " is not installed (scripts/test installs it)";
    ASSERT_NO_FATAL_FAILURE(Donnees());
    ASSERT_NO_FATAL_FAILURE(Profils());

    const Sortie avant = Chercheur();
    EXPECT_EQ(avant.statut, 1) << avant.texte;
    EXPECT_NE(avant.texte.find("Application a integrer: LibreOffice 7.4\n"), std::string::npos) << avant.texte;
    EXPECT_NE(avant.texte.find("Application a integrer: Firefox ESR "), std::string::npos) << avant.texte;
    EXPECT_NE(avant.texte.find("Application a integrer: Chromium "), std::string::npos) << avant.texte;
    EXPECT_NE(avant.texte.find("Application a integrer: Thunderbird "), std::string::npos) << avant.texte;

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    int aucunes = 0;
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++aucunes;
        a.Boutons().at(1)->Clique();
    });
    auto fen = IAFenIntegrateur::AvecCatalogue(IAListeIntegrations::Liste());
    int recherches = 0, fins = 0;
    fen->MetsQuitter([] {});
    fen->MetsQuandRechercheTerminee([&] { ++recherches; });
    plat::ui::Fenetre& f = fen->Fenetre();
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    fen->LanceRechercheComplete();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return recherches > 0; }, 60s));
    ASSERT_EQ(fen->NombreLignes(), 4);
    std::vector<std::string> noms;
    for (long i = 0; i < fen->NombreLignes(); ++i) {
        noms.push_back(fen->ValeurColonne("Nom", i));
        EXPECT_EQ(fen->ValeurColonne("DoitIntegray", i), IAListeApplicationsOutlineView::kCoche) << noms.back();
    }
    EXPECT_EQ(noms[0].rfind("Chromium ", 0), 0u) << noms[0];
    EXPECT_EQ(noms[1].rfind("Firefox ESR ", 0), 0u) << noms[1];
    EXPECT_EQ(noms[2], "LibreOffice 7.4");
    EXPECT_EQ(noms[3].rfind("Thunderbird ", 0), 0u) << noms[3];
    const std::string dossier = ELVORIN_DOSSIER_ESSAI;
    essai_ecran::Laisse(500ms);
    std::ofstream(dossier + "/integrateur-profils-reels.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/integrateur-profils-reels.png"));

    std::string succes;
    fen->MetsQuandFinInstallation([&] {
        ++fins;
        succes = fen->TitreSucces().Titre();
        essai_ecran::AttendsFenetre(fen->PanneauInstallation());
        essai_ecran::Laisse(500ms);
        EXPECT_TRUE(
            essai_ecran::Capture(fen->PanneauInstallation(), dossier + "/integrateur-profils-reels-succes.png"));
        plat::Boucle::Principale().Poste([&] { fen->ContinuerApresInstallation(); });
    });
#ifdef ELVORIN_CADRES_ATSPI
    // A screen reader finds the button and each row's name.
    const std::string cadres = essai_ecran::SortieAtspi({"--boutons"}, "cellule\tLibreOffice 7.4\n");
    EXPECT_NE(cadres.find("bouton\tInstaller\n"), std::string::npos) << cadres;
    for (const std::string& nom : noms) EXPECT_NE(cadres.find("cellule\t" + nom + "\n"), std::string::npos) << cadres;
    ASSERT_TRUE(essai_ecran::PresseAtspi("Installer"));
#else
    fen->BoutonIntegray().Clique();
#endif
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }, 120s));
    EXPECT_EQ(succes, "Les intégrations ont été installées avec succès");
    EXPECT_TRUE(ConnecteurFirefox());
    EXPECT_TRUE(ConnecteurChromium());
    EXPECT_TRUE(ConnecteurSuite());
    EXPECT_TRUE(fs::exists(ProfilCourriel() + "/extensions/connecteur@elvorin.fr.xpi"));
    EXPECT_TRUE(fs::exists(maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.thunderbird.json"));
    EXPECT_TRUE(essai_ecran::AttendsFenetre(f));

    // Chromium takes the offered extension into a profile at its next
    // start; until then the offer counts: no host is left waiting, on the
    // window (which says so once, as after any run that leaves nothing to
    // install) or for the search tool.
    EXPECT_EQ(fen->NombreLignes(), 0);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return aucunes == 1; }, 10s));
    const Sortie apres = Chercheur();
    EXPECT_EQ(apres.statut, 0) << apres.texte;
    EXPECT_EQ(apres.texte.find("Application a integrer:"), std::string::npos) << apres.texte;

    // The removal view lists the installed four; «Désinstaller» removes
    // them from the profiles.
    fen->BoutonAlterner().Clique();
    ASSERT_EQ(fen->NombreLignes(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fen->ValeurColonne("Nom", i), noms[static_cast<std::size_t>(i)]);
    fen->ToutCocher();
    fen->MetsQuandFinInstallation([&] {
        ++fins;
        succes = fen->TitreSucces().Titre();
        plat::Boucle::Principale().Poste([&] { fen->ContinuerApresInstallation(); });
    });
    essai_ecran::Laisse(300ms);
#ifdef ELVORIN_CADRES_ATSPI
    ASSERT_TRUE(essai_ecran::PresseAtspi("Désinstaller"));
#else
    fen->BoutonIntegray().Clique();
#endif
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fins > 1 && !fen->PanneauInstallation().EstEnModal(); }, 120s));
    EXPECT_EQ(succes, "Les intégrations ont été désinstallées avec succès");
    EXPECT_FALSE(ConnecteurFirefox());
    EXPECT_FALSE(fs::exists(ProfilFirefox() + "/user.js"));
    EXPECT_FALSE(fs::exists(maison + "/.mozilla/native-messaging-hosts/fr.elvorin.pair.firefox.json"));
    EXPECT_FALSE(ConnecteurSuite());
    EXPECT_FALSE(ConnecteurCourriel());
    EXPECT_FALSE(ConnecteurChromium());
    EXPECT_FALSE(fs::exists(ProfilCourriel() + "/user.js"));
    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_GT(fs::file_size(dossier + "/integrateur-profils-reels.png"), 1000u);
    EXPECT_GT(fs::file_size(dossier + "/integrateur-profils-reels-succes.png"), 1000u);
}

TEST_F(IntegrateurProfilsReels, ListeInstalleEtRetireDansLesProfilsDesProgrammes)
{
    if (::getuid() != 0 || std::getenv(kEspace) != nullptr) {
        Corps();
        return;
    }
    // Root: the same test as uid 1000 of a user namespace, with a session
    // bus of that namespace (the accessibility bus it starts is its own).
    char programme[4096];
    const ssize_t n = ::readlink("/proc/self/exe", programme, sizeof programme - 1);
    ASSERT_GT(n, 0);
    programme[n] = '\0';
    const Sortie s = Lance(std::string(kEspace) + "=1 unshare --user --map-user=1000 --map-group=1000 " +
                           "dbus-run-session -- '" + programme + "' --gtest_filter=IntegrateurProfilsReels.* 2>&1");
    std::fputs(s.texte.c_str(), stdout);
    EXPECT_EQ(s.statut, 0);
    EXPECT_NE(s.texte.find("[  PASSED  ] 1 test."), std::string::npos);
}

}  // namespace
