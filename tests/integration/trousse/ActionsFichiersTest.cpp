// The file-system actions of the scripts on temporary trees, their log
// lines, the places they never remove, and their passage by copy.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "integration/trousse/IAActionAlias.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using plat::ValeurPref;
namespace fs = std::filesystem;

mode_t Mode(const std::string& chemin)
{
    struct stat st {};
    ::lstat(chemin.c_str(), &st);
    return st.st_mode & 07777;
}

class Actions : public AvecMaison {
protected:
    ValeurPref Variables() const
    {
        ValeurPref v = ValeurPref::DeDictionnaire();
        v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
        return v;
    }
};

TEST_F(Actions, EffacerCeQueNommeUnMotif)
{
    // Nothing named: success, nothing touched.
    const std::string garde = Fichier("garde/f.txt");
    EXPECT_TRUE(integ::IAActionEfface::ActionAvecFichier("${BASE}/rien/*")->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(integ::IAActionEfface::ActionAvecFichier(std::nullopt)->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(fs::exists(garde));
    // One folder up from a matched file removes the folder that holds it.
    Fichier("ext/paquet/chrome.jar");
    Fichier("ext/paquet/install.rdf");
    EXPECT_TRUE(
        integ::IAActionEfface::ActionAvecFichier("${BASE}/ext/*/chrome.jar", 1)->ExecuteAvecVariables(Variables()));
    EXPECT_FALSE(fs::exists(Chemin("ext/paquet")));
    EXPECT_TRUE(fs::exists(Chemin("ext")));
    const std::string journal = Journal();
    EXPECT_NE(journal.find("IAActionEfface - cible: " + racine.Chemin() + "/ext/*/chrome.jar"), std::string::npos);
    EXPECT_NE(journal.find("IAActionEfface - Efface moins rep :" + Chemin("ext/paquet")), std::string::npos);
}

// Makes a file that cannot be removed: its folder read-only for a user;
// the file immutable for the administrator, whom modes do not stop.
class Inamovible {
public:
    explicit Inamovible(const std::string& fichier) : monFichier(fichier), monDossier(fs::path(fichier).parent_path())
    {
        if (::geteuid() != 0) {
            reussi = ::chmod(monDossier.c_str(), 0555) == 0;
            return;
        }
        const int fd = ::open(monFichier.c_str(), O_RDONLY);
        int drapeaux = 0;
        reussi = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0 &&
                 (drapeaux |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0);
        if (fd >= 0) ::close(fd);
    }
    ~Inamovible()
    {
        if (::geteuid() != 0) {
            ::chmod(monDossier.c_str(), 0755);
            return;
        }
        const int fd = ::open(monFichier.c_str(), O_RDONLY);
        int drapeaux = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
        }
        if (fd >= 0) ::close(fd);
    }
    bool reussi = false;

private:
    std::string monFichier;
    std::string monDossier;
};

TEST_F(Actions, EffacerVaJusquAuBoutApresUnEchec)
{
    Fichier("a/verrou/x.tmp");
    Fichier("b/libre/x.tmp");
    bool reussi = true;
    {
        Inamovible verrou(Chemin("a/verrou/x.tmp"));
        ASSERT_TRUE(verrou.reussi) << "this file system cannot keep a file from being removed";
        reussi = integ::IAActionEfface::ActionAvecFichier("${BASE}/*/*/x.tmp")->ExecuteAvecVariables(Variables());
    }
    EXPECT_FALSE(reussi);
    EXPECT_TRUE(fs::exists(Chemin("a/verrou/x.tmp")));
    EXPECT_FALSE(fs::exists(Chemin("b/libre/x.tmp")));
    EXPECT_NE(Journal().find("IAActionEfface - Une erreur s'est produite: "), std::string::npos);
}

TEST_F(Actions, EffacerNeTouchePasAuxDossiersProteges)
{
    // The home and the folders above it, and short paths, whatever the
    // pattern and its «..» resolve to.
    Fichier("maison/.mozilla/firefox/p/x.xpi");
    struct Cas {
        const char* motif;
        int remontees;
    } cas[] = {
        {"~/.mozilla/firefox/*/x.xpi", 4},  // up to the home itself
        {"~/.mozilla/firefox/*/x.xpi", 5},  // above it
        {"~", 0},
        {"/", 0},
        {"/tmp", 0},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(integ::IAActionEfface::ActionAvecFichier(c.motif, c.remontees)->ExecuteAvecVariables(Variables()))
            << c.motif << " " << c.remontees;
        EXPECT_TRUE(fs::exists(Chemin("maison/.mozilla/firefox/p/x.xpi"))) << c.motif;
    }
    // Within the home, removing is allowed.
    EXPECT_TRUE(
        integ::IAActionEfface::ActionAvecFichier("~/.mozilla/firefox/*/x.xpi", 1)->ExecuteAvecVariables(Variables()));
    EXPECT_FALSE(fs::exists(Chemin("maison/.mozilla/firefox/p")));
}

TEST_F(Actions, CopierRemplaceEtRefuseSaPropreSource)
{
    Fichier("src/paquet/a.txt", "nouveau");
    Fichier("dst/paquet/ancien.txt", "ancien");
    auto copie = integ::IAActionCopie::ActionAvecSource("${BASE}/src/paquet", "${BASE}/dst/paquet");
    EXPECT_TRUE(copie->ExecuteAvecVariables(Variables()));
    EXPECT_EQ(outils_fichiers::LisFichier(Chemin("dst/paquet/a.txt")), "nouveau");
    EXPECT_FALSE(fs::exists(Chemin("dst/paquet/ancien.txt")));
    EXPECT_NE(Journal().find("on doit effacer toute version déjà existante"), std::string::npos);

    // Into its own source: refused, the source intact.
    EXPECT_FALSE(integ::IAActionCopie::ActionAvecSource("${BASE}/src", "${BASE}/src/paquet/dedans")
                     ->ExecuteAvecVariables(Variables()));
    EXPECT_FALSE(fs::exists(Chemin("src/paquet/dedans")));
    EXPECT_NE(Journal().find("IAActionCopie - Les fichiers n'ont pas été copiés."), std::string::npos);
}

TEST_F(Actions, CopierUneSourceQuiNeNommeRien)
{
    const std::string avant = Journal();
    EXPECT_FALSE(
        integ::IAActionCopie::ActionAvecSource("${BASE}/absent/*", "${BASE}/dst")->ExecuteAvecVariables(Variables()));
    const std::string lignes = Journal().substr(avant.size());
    EXPECT_NE(lignes.find("IAActionCopie - executeAvecVariables:"), std::string::npos);
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), '\n'), 1) << lignes;
    EXPECT_FALSE(
        integ::IAActionCopie::ActionAvecSource(std::nullopt, "${BASE}/dst")->ExecuteAvecVariables(Variables()));
}

TEST_F(Actions, LienALEmplacementDeLaSource)
{
    const std::string cible = Fichier("paquet/elvorin.xpi");
    auto alias = integ::IAActionAlias::ActionAvecSource("${BASE}/lien.xpi", "${BASE}/paquet/elvorin.xpi");
    EXPECT_TRUE(alias->ExecuteAvecVariables(Variables()));
    EXPECT_EQ(fs::read_symlink(Chemin("lien.xpi")), cible);
    // A second time: the link is there, its making fails.
    EXPECT_FALSE(alias->ExecuteAvecVariables(Variables()));
}

TEST_F(Actions, PermissionsDuFichierOuDuContenu)
{
    const std::string f = Fichier("seul.txt");
    ::chmod(f.c_str(), 0600);
    EXPECT_TRUE(integ::IAActionChangePermission::ActionAvecFichier("${BASE}/seul.txt", 0640, false)
                    ->ExecuteAvecVariables(Variables()));
    EXPECT_EQ(Mode(f), 0640u);

    const std::string d = Dossier("ext/paquet");
    const std::string dedans = Fichier("ext/paquet/chrome/a.jar");
    ::chmod(d.c_str(), 0700);
    EXPECT_TRUE(integ::IAActionChangePermission::ActionAvecFichier("${BASE}/ext/paquet", 0775, true)
                    ->ExecuteAvecVariables(Variables()));
    EXPECT_EQ(Mode(d), 0700u);  // the folder itself is not among the targets
    EXPECT_EQ(Mode(dedans), 0775u);
    EXPECT_EQ(Mode(Chemin("ext/paquet/chrome")), 0775u);

    EXPECT_FALSE(integ::IAActionChangePermission::ActionAvecFichier("${BASE}/absent", 0644, false)
                     ->ExecuteAvecVariables(Variables()));
    EXPECT_NE(
        Journal().find("IAActionChangePermissions - le fichier ciblé est introuvable (" + Chemin("absent") + ")."),
        std::string::npos);
    EXPECT_FALSE(integ::IAActionChangePermission::ActionAvecFichier(std::nullopt, 0644, false)
                     ->ExecuteAvecVariables(Variables()));
    EXPECT_NE(Journal().find("Erreur de programmation: aucun fichier cible."), std::string::npos);
}

TEST_F(Actions, CreerUnDossier)
{
    Dossier("profils/p1.default");
    Fichier("profils/profiles.ini");
    auto cree = integ::IAActionCreeDossier::ActionAvecChemin("${BASE}/profils/*/extensions", 0700, false);
    EXPECT_TRUE(cree->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(fs::is_directory(Chemin("profils/p1.default/extensions")));
    EXPECT_EQ(Mode(Chemin("profils/p1.default/extensions")), 0700u);
    // Already there: a failure without intermediate folders, a success with.
    EXPECT_FALSE(cree->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(integ::IAActionCreeDossier::ActionAvecChemin("${BASE}/profils/*/extensions", std::nullopt, true)
                    ->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(integ::IAActionCreeDossier::ActionAvecChemin("${BASE}/a/b/c", std::nullopt, true)
                    ->ExecuteAvecVariables(Variables()));
    EXPECT_TRUE(fs::is_directory(Chemin("a/b/c")));
    // A parent pattern that names nothing: the stored path in the line.
    EXPECT_FALSE(integ::IAActionCreeDossier::ActionAvecChemin("${BASE}/absent/*/extensions", std::nullopt, true)
                     ->ExecuteAvecVariables(Variables()));
    EXPECT_NE(Journal().find("IAActionCreeDossiers - le fichier ciblé est introuvable (${BASE}/absent/*/extensions)."),
              std::string::npos);
}

TEST_F(Actions, PresenceOuAbsence)
{
    Fichier("la.txt");
    struct Cas {
        const char* chemin;
        bool doitExister;
        bool attendu;
        const char* ligne;
    } cas[] = {
        {"${BASE}/la.txt", true, true, " existe: 1"},
        {"${BASE}/absent.txt", true, false, " existe: 0"},
        {"${BASE}/absent.txt", false, true, " est absent: 1"},
        {"${BASE}/*.txt", false, false, " est absent: 0"},
    };
    for (const Cas& c : cas) {
        const std::string avant = Journal();
        EXPECT_EQ(
            integ::IAActionFichierExiste::ActionAvecFichier(c.chemin, c.doitExister)->ExecuteAvecVariables(Variables()),
            c.attendu)
            << c.chemin;
        EXPECT_NE(Journal().substr(avant.size()).find(c.ligne), std::string::npos) << c.chemin;
    }
    // «~» is expanded when the action is made.
    Fichier("maison/note");
    auto tilde = integ::IAActionFichierExiste::ActionAvecFichier("~/note");
    EXPECT_TRUE(tilde->ExecuteAvecVariables(Variables()));
}

// A flagged step goes to the installed dispatcher, which receives a copy by
// its archive; the copy carries no flag and runs where it arrives.
class RepartiteurEssai : public integ::IARepartiteurExecuteurAction {
public:
    bool ExecuteAction(const integ::IAAction& action, const ValeurPref& variables) override
    {
        ++appels;
        auto recue = integ::IAAction::DepuisArchiveSequentielle(action.EnArchiveSequentielle());
        if (!recue) return false;
        drapeauRecu = recue->EstPrivilegeRootNecessaire();
        return recue->ExecuteEtVerifiePrivilegesAvecVariables(variables);
    }
    int appels = 0;
    bool drapeauRecu = true;
};

TEST_F(Actions, PrivilegesParLeRepartiteur)
{
    auto action = integ::IAActionCreeDossier::ActionAvecChemin("${BASE}/systeme", std::nullopt, true);
    action->MetsPrivilegeRootNecessaire(true);
    // No executor can be started (no pkexec): the flagged step fails, is
    // not run here, and the log says why.
    auto sansPkexec = std::make_shared<integ::IARepartiteurExecuteurAction>();
    sansPkexec->MetsCheminPkexec(Chemin("absent/pkexec"));
    integ::IARepartiteurExecuteurAction::Installe(sansPkexec);
    EXPECT_FALSE(action->ExecuteEtVerifiePrivilegesAvecVariables(Variables()));
    EXPECT_FALSE(fs::exists(Chemin("systeme")));
    EXPECT_NE(Journal().find("IARepartiteurExecuteurAction Erreur survenu lors du demarrage root no="),
              std::string::npos);

    auto repartiteur = std::make_shared<RepartiteurEssai>();
    integ::IARepartiteurExecuteurAction::Installe(repartiteur);
    EXPECT_TRUE(action->ExecuteEtVerifiePrivilegesAvecVariables(Variables()));
    integ::IARepartiteurExecuteurAction::Installe(nullptr);
    EXPECT_EQ(repartiteur->appels, 1);
    EXPECT_FALSE(repartiteur->drapeauRecu);
    EXPECT_TRUE(fs::is_directory(Chemin("systeme")));
    // A copy never carries the flag.
    EXPECT_FALSE(action->Copie()->EstPrivilegeRootNecessaire());
    EXPECT_TRUE(action->EstPrivilegeRootNecessaire());
}

}  // namespace
