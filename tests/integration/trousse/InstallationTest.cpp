// Installing into and removing from a host of the tests: the checks, the
// old connector removed first, the current one left alone, a running host,
// a failing step, the privileged steps, the state refreshed.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAListeApplicationsIntegration.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"
#include "tests/integration/trousse/EssaiExecuteur.h"

// Installs and removes a small connector, a folder holding a version file, for a host application
// that is really a copy of the test program. Description() joins the steps, the variables naming
// the profile and source folders, and a state object that reads the connector back from disk. The
// tests run the result and then compare the files, the host's flags, the error number or the log.
// Privileged steps go through a dispatcher installed for the whole process, so it has to be in
// place before the run starts.
extern char** environ;

namespace {

using essai_integration::AvecExecuteur;
using namespace integ;
namespace fs = std::filesystem;

// The connector is the folder «connecteur» of the host's profile; its
// version is the file «version» inside it; 7.6 is current.
class EtatConnecteur : public IAScriptEtat {
public:
    explicit EtatConnecteur(std::string profil) : monProfil(std::move(profil)) {}
    // Reads the disk again at each call and keeps nothing. A version file holding «1.0» gives
    // installed but not current; only the exact text «7.6» gives current.
    void Application(IAApplication&, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& version) const override
    {
        estIntegray = fs::is_directory(monProfil + "/connecteur");
        // With no folder, estAJour and version keep the values the caller passed in.
        if (!estIntegray) return;
        version = outils_fichiers::LisFichier(monProfil + "/connecteur/version");
        estAJour = version == "7.6";
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<EtatConnecteur>(*this); }
    std::string NomClasse() const override { return "EtatConnecteur"; }

private:
    std::string monProfil;
};

// A dispatcher standing for the executor: runs what it receives by copy.
class ExecuteurEssai : public IARepartiteurExecuteurAction {
public:
    // Sends the action through its sequential archive and runs the rebuilt one, so a step that
    // loses a field in the archive fails here too. The run stays in this process and its result is
    // returned unchanged.
    bool ExecuteAction(const IAAction& action, const plat::ValeurPref& variables) override
    {
        // Counted before the run, so a step that fails counts as received.
        ++recues;
        return IAAction::DepuisArchiveSequentielle(action.EnArchiveSequentielle())->ExecuteAvecVariables(variables);
    }
    int recues = 0;
};

class Installation : public AvecExecuteur {
protected:
    Installation()
    {
        programme = Chemin("hote/bin/hote");
        fs::create_directories(fs::path(programme).parent_path());
        // A real executable at a path of its own: a test can start it and have it recognised as
        // the host, apart from the test program itself.
        fs::copy_file(ELVORIN_ESSAI_INTEGRATION, programme);
        const std::string entree =
            Fichier("applications/hote.desktop", "[Desktop Entry]\nName=Hote\nExec=" + programme + "\n");
        ::chmod(entree.c_str(), 0644);
        // Built last, once the entry and the program its Exec line names are both on disk.
        hote = std::make_unique<IAApplication>(entree);
        Fichier("source/version", "7.6");
        Dossier("profil");
    }
    // Without avecEtat nothing reads the connector back; with an empty critere no host is
    // accepted. The default critere is the Name written in the host's desktop entry.
    IAIntegration Description(IAScriptIntegration::Actions installation, bool avecEtat = true,
                              std::optional<IACritereRecherche> critere = IACritereRecherche("Hote"))
    {
        // Erases the whole folder, so files that the install steps never wrote go as well.
        IAScriptIntegration::Actions desinstallation{
            std::shared_ptr<const IAAction>(IAActionEfface::ActionAvecFichier("${PROFIL}/connecteur"))};
        plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
        variables.Ajoute("PROFIL", plat::ValeurPref::Chaine(Chemin("profil")));
        variables.Ajoute("SOURCE", plat::ValeurPref::Chaine(Chemin("source")));
        // Lives only until this method returns, so the integration cannot go on using this
        // address; Copie() gives a holder an object of its own.
        const EtatConnecteur etat(Chemin("profil"));
        return IAIntegration("Hote", "7.6", critere, nullptr, avecEtat ? &etat : nullptr,
                             IAScriptIntegration::ScriptAvecActions(std::move(installation), false),
                             IAScriptIntegration::ScriptAvecActions(desinstallation, false), std::nullopt, "txt",
                             variables, 1, 2);
    }
    // The order matters: the folder is made first because the copy writes inside it. The paths
    // keep their ${...} names, which get their values from the variables set in Description().
    static IAScriptIntegration::Actions Installe()
    {
        return {std::shared_ptr<const IAAction>(
                    IAActionCreeDossier::ActionAvecChemin("${PROFIL}/connecteur", std::nullopt, true)),
                std::shared_ptr<const IAAction>(
                    IAActionCopie::ActionAvecSource("${SOURCE}/version", "${PROFIL}/connecteur/version"))};
    }
    std::string Connecteur(const std::string& nom = "version") const { return Chemin("profil/connecteur/" + nom); }
    std::string programme;
    std::unique_ptr<IAApplication> hote;
};

TEST_F(Installation, InstalleRafraichitEtSauteLeCourant)
{
    const IAIntegration d = Description(Installe());
    std::optional<IAErreur> e;
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, &e));
    EXPECT_FALSE(e);
    EXPECT_EQ(outils_fichiers::LisFichier(Connecteur()), "7.6");
    // No search was asked for: the installation itself has to refresh the host it was given.
    EXPECT_TRUE(hote->EstIntegray());
    EXPECT_TRUE(hote->IntegrationEstAJour());
    EXPECT_EQ(hote->VersionIntegrationInstallee(), std::string("7.6"));
    // Current: nothing runs, with or without force.
    Fichier("source/version", "9.9");
    // The source now says 9.9, so a copy made again would show up as 9.9 in the connector.
    for (bool force : {false, true}) {
        EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, force, &e));
        EXPECT_EQ(outils_fichiers::LisFichier(Connecteur()), "7.6");
    }
    EXPECT_NE(Journal().find("On saute l'intégration de <IAApplication : nom(Hote)"), std::string::npos);
}

TEST_F(Installation, AncienConnecteurRetireAvant)
{
    // «1.0» makes the connector installed but out of date. The file «ancien» is one the install
    // steps would not overwrite, so its absence afterwards shows that the removal ran first.
    Fichier("profil/connecteur/version", "1.0");
    Fichier("profil/connecteur/ancien", "x");
    const IAIntegration d = Description(Installe());
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, nullptr));
    EXPECT_FALSE(fs::exists(Connecteur("ancien")));
    EXPECT_EQ(outils_fichiers::LisFichier(Connecteur()), "7.6");
}

TEST_F(Installation, RetraitSansConnecteurSaufForce)
{
    const IAIntegration d = Description(Installe());
    d.RechercheIntegrationExistantePourApp(*hote);
    // Only the length is used: the searches below start there and see just the lines written
    // since.
    const std::string avant = Journal();
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, false, false, nullptr));
    EXPECT_EQ(Journal().find("Debut de l'integration", avant.size()), std::string::npos);
    // Forced, the removal script runs with nothing to erase and still succeeds, so a missing
    // folder is no failure for the erasing step.
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, false, true, nullptr));
    EXPECT_NE(Journal().find("Debut de l'integration", avant.size()), std::string::npos);
    // And removing an installed one.
    ASSERT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, nullptr));
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, false, false, nullptr));
    EXPECT_FALSE(fs::exists(Chemin("profil/connecteur")));
    EXPECT_FALSE(hote->EstIntegray());
}

TEST_F(Installation, HoteEnCoursRefuseAvecErreurZero)
{
    pid_t pid = 0;
    // posix_spawn takes an array of non-const char* ended by a null pointer, hence data() and the
    // casts.
    char* argv[] = {programme.data(), const_cast<char*>("dors"), const_cast<char*>("30"), nullptr};
    ASSERT_EQ(::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, environ), 0);
    // The child needs a moment before it can be recognised. This waits at most 100 times 20 ms,
    // about 2 seconds, then goes on and lets the checks fail.
    for (int i = 0; i < 100 && !IAIntegration::ApplicationEnCours(*hote); ++i) ::usleep(20000);
    const IAIntegration d = Description(Installe());
    std::optional<IAErreur> e;
    // The result is kept and checked only after the child has been killed and reaped; an ASSERT
    // before that could leave it running.
    const bool reussi = d.EffectueIntegrationPourApplication(*hote, true, false, &e);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(reussi);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->No(), IAErreur::kApplicationOuverte);
    EXPECT_FALSE(fs::exists(Chemin("profil/connecteur")));
}

TEST_F(Installation, EtapeEnEchecArreteLeScript)
{
    // The failing step stands between two that would succeed, so the folders «un» and «trois» show
    // how far the script went.
    IAScriptIntegration::Actions etapes{
        std::shared_ptr<const IAAction>(IAActionCreeDossier::ActionAvecChemin("${PROFIL}/un", std::nullopt, true)),
        std::shared_ptr<const IAAction>(IAActionFichierExiste::ActionAvecFichier("${PROFIL}/absent")),
        std::shared_ptr<const IAAction>(IAActionCreeDossier::ActionAvecChemin("${PROFIL}/trois", std::nullopt, true))};
    const IAIntegration d = Description(etapes);
    std::optional<IAErreur> e;
    EXPECT_FALSE(d.EffectueIntegrationPourApplication(*hote, true, false, &e));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->No(), IAErreur::kEchecInstallation);
    EXPECT_TRUE(fs::exists(Chemin("profil/un")));  // not undone
    EXPECT_FALSE(fs::exists(Chemin("profil/trois")));
    const std::string journal = Journal();
    const auto debut = journal.find("IAScriptIntegration Debut de l'integration pour ");
    const auto erreur = journal.find("IAScriptIntegration Une erreur est survenue durant l'integration");
    const auto fin = journal.find("IAScriptIntegration Fin de l'integration pour ");
    ASSERT_NE(debut, std::string::npos);
    // A missing error line would give npos, the largest value: this check would pass, but the next
    // one would fail.
    EXPECT_LT(debut, erreur);
    EXPECT_LT(erreur, fin);
    // Needed because the check above also passes when the end line is missing.
    EXPECT_NE(fin, std::string::npos);
}

TEST_F(Installation, EtapesPrivilegieesParLExecuteur)
{
    auto privilegiee = IAActionCreeDossier::ActionAvecChemin("${PROFIL}/connecteur", std::nullopt, true);
    // Has to come before the move below, after which the action is reachable only as const.
    privilegiee->MetsPrivilegeRootNecessaire(true);
    IAScriptIntegration::Actions etapes{std::shared_ptr<const IAAction>(std::move(privilegiee))};
    const IAIntegration d = Description(etapes, false);
    auto executeur = std::make_shared<ExecuteurEssai>();
    // Replaces the dispatcher of the whole process until it is set back to null below.
    IARepartiteurExecuteurAction::Installe(executeur);
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, nullptr));
    EXPECT_EQ(executeur->recues, 1);
    // With the class-wide switch, in this process.
    fs::remove_all(Chemin("profil/connecteur"));
    // A static switch that holds for every script, so it is turned off again right after the run.
    // The checks up to there are EXPECT, which let a failed test reach the resets.
    IAScriptIntegration::OnEffectueScriptLocalement(true);
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, nullptr));
    IAScriptIntegration::OnEffectueScriptLocalement(false);
    IARepartiteurExecuteurAction::Installe(nullptr);
    // Still 1: the local run did not pass through the dispatcher, yet the folder is back.
    EXPECT_EQ(executeur->recues, 1);
    EXPECT_TRUE(fs::exists(Chemin("profil/connecteur")));
    EXPECT_NE(Journal().find("IAScriptIntegration onEffectueScriptLocalement:true"), std::string::npos);
}

TEST_F(Installation, SansEtatNiCritere)
{
    // Without a state object the host's flags stay as they were.
    hote->MetsEstIntegray(true);
    // These values contradict the disk, where there is no connector, so any refresh would change
    // them.
    hote->MetsVersionIntegrationInstallee("5.0");
    const IAIntegration sansEtat = Description(Installe(), false);
    sansEtat.RechercheIntegrationExistantePourApp(*hote);
    EXPECT_TRUE(hote->EstIntegray());
    EXPECT_EQ(hote->VersionIntegrationInstallee(), std::string("5.0"));
    // Without a criterion, no host.
    EXPECT_TRUE(Description(Installe()).AccepteApplication(*hote));
    EXPECT_FALSE(Description(Installe(), true, std::nullopt).AccepteApplication(*hote));
    // The list refreshes every host it holds.
    IAListeApplicationsIntegration liste(std::make_shared<IAIntegration>(Description(Installe())), {*hote});
    // The host handed to the list was marked installed above. This integration has a state object,
    // which finds no folder, so the entry has to turn false.
    liste.RechercheIntegrationsExistantes();
    EXPECT_FALSE(liste.ListeApplications()[0].EstIntegray());
}

// The real dispatcher and executor (started by the tests' pkexec): two
// privileged steps of one installation ask the user once.
TEST_F(Installation, DeuxEtapesPrivilegieesUneSeuleAuthentification)
{
    IAScriptIntegration::Actions etapes;
    // The second folder lies inside the first, so the steps have to run in this order.
    for (const char* chemin : {"${PROFIL}/connecteur", "${PROFIL}/connecteur/partage"}) {
        auto etape = IAActionCreeDossier::ActionAvecChemin(chemin, std::nullopt, true);
        etape->MetsPrivilegeRootNecessaire(true);
        etapes.push_back(std::shared_ptr<const IAAction>(std::move(etape)));
    }
    IARepartiteurExecuteurAction::Installe(repartiteur);
    const IAIntegration d = Description(etapes, false);
    EXPECT_TRUE(d.EffectueIntegrationPourApplication(*hote, true, false, nullptr));
    EXPECT_EQ(Demarrages(), 1);
    EXPECT_TRUE(fs::is_directory(Chemin("profil/connecteur/partage")));
    // Both ran in the executor, not here.
    const std::string executeur = JournalExecuteur();
    EXPECT_NE(executeur.find("IAExecuteurAction executeAction:IAActionCreeDossier"), std::string::npos);
    // The first and last occurrence differ only if the text is there at least twice, once for each
    // step.
    EXPECT_NE(executeur.rfind("IAExecuteurAction executeAction:IAActionCreeDossier"),
              executeur.find("IAExecuteurAction executeAction:IAActionCreeDossier"));
}

// The authentication dismissed (pkexec's 126) or refused (127): the
// privileged step fails with error 3; another failure of the executor's
// start stays error 2.
TEST_F(Installation, DroitsRefusesErreurTrois)
{
    auto etape = IAActionCreeDossier::ActionAvecChemin("${PROFIL}/connecteur", std::nullopt, true);
    etape->MetsPrivilegeRootNecessaire(true);
    const IAIntegration d = Description({std::shared_ptr<const IAAction>(std::move(etape))}, false);
    const struct {
        const char* statut;
        int no;
    } cas[] = {{"126", IAErreur::kDroitsAdministrateur},
               {"127", IAErreur::kDroitsAdministrateur},
               {"1", IAErreur::kEchecInstallation}};
    for (const auto& c : cas) {
        // A new dispatcher for each status, so that no case relies on a start made for the one
        // before.
        IARepartiteurExecuteurAction::Installe(Repartiteur());
        outils_fichiers::VariableTemporaire statut("ELVORIN_ESSAI_PKEXEC_STATUT", c.statut);
        // Declared inside the loop, so an error left by the previous status cannot pass for this
        // one.
        std::optional<IAErreur> e;
        EXPECT_FALSE(d.EffectueIntegrationPourApplication(*hote, true, false, &e)) << c.statut;
        ASSERT_TRUE(e) << c.statut;
        EXPECT_EQ(e->No(), c.no) << c.statut;
        EXPECT_FALSE(fs::exists(Chemin("profil/connecteur")));
    }
}

}  // namespace
