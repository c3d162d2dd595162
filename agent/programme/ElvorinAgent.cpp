// The program elvorin-agent: the resident agent of the connectors and the
// mail plug-ins. It registers its request server under "PaletteElvorin" on
// its main run loop, warms the engine framework's library up (a first call
// on an empty text, so that the first mail check does not pay for the
// library's start), and serves until SIGTERM, SIGINT or `--quitte`, after
// which it unregisters the name and ends. At its start it keeps itself in
// the session's autostart entry and writes its launcher entry, whose
// actions run `elvorin-agent --commande N`.
//
// Beside "PaletteElvorin" it serves a private control service
// (kServiceControle): a second start of the agent asks the first to reopen
// (it re-reads its settings and checks its bar) and ends with status 0;
// `--commande N` hands the tool command N to the running agent, or runs it
// itself when none runs; `--quitte` ends the running agent (status 0, or 3
// when none runs). When another process serves "PaletteElvorin" without
// the control service the agent says so and ends with status 2, touching
// nothing of the other.
//
// It answers the reopen event ('aevt' 'rapp') on its event port as the
// control service's reopen: the in-process module sends it after changing
// the agent's setting of a host's bar, starting the agent first when none
// runs (the launcher's background start, `--arriere-plan`, which the agent
// takes as its ordinary start).
//
// `elvorin-agent --etat` prints the application's installation state (0
// installed or running with a compatible version, 1 installed with another
// one, 3 not found) and ends.
//
// Without $ELVORIN_DATA the library is given the lexicon the build compiles
// when it is there; the application the agent launches inherits it.

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "agent/DefautsAgent.h"
#include "agent/PaletteAppDelegate.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/io/DossierPreferences.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"

namespace {

constexpr const char* kNom = "elvorin-agent";
constexpr const char* kServiceControle = "ElvorinAgentControle";
constexpr int kSortieMauvaisUsage = 1;
constexpr int kSortieDejaServi = 2;
constexpr int kSortieAucunAgent = 3;

int gFdFin = -1;

void DemandeFin(int)
{
    if (gFdFin >= 0) eventfd_write(gFdFin, 1);
}

void DonneLexique()
{
    const std::string donnees = DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES);
    std::error_code ec;
    if (std::filesystem::is_regular_file(donnees + "/Zaduzodu.psi", ec)) setenv("ELVORIN_DATA", donnees.c_str(), 0);
}

// Asks the running agent through its control service; false when none
// answers.
bool DemandeAgent(const std::string& selecteur, std::vector<plat::ValeurIPC> arguments = {})
{
    auto connexion = plat::ConnexionIPC::Connecte(kServiceControle);
    if (!connexion) return false;
    return connexion->Appelle(selecteur, arguments) == plat::StatutIPC::Reussi;
}

ConfigurationAgent Configuration()
{
    ConfigurationAgent c;
    std::string programme;
    plat::LisCheminProgramme(getpid(), programme);
    c.programme = programme;
    c.paquet = plat::ProcessusAE::PaquetDuProgramme(programme);
    if (!c.paquet.empty()) {
        const std::string nom = plat::RegistreApplications::ChaineInfo(c.paquet, "CFBundleName");
        if (!nom.empty()) c.nom = nom;
        c.versionCourte = plat::RegistreApplications::ChaineInfo(c.paquet, "CFBundleShortVersionString");
        c.version = plat::RegistreApplications::ChaineInfo(c.paquet, "CFBundleVersion");
    } else {
        c.paquet = std::filesystem::path(programme).parent_path().string();
    }
    c.dossierConfiguration = plat::DossierConfigurationUtilisateur();
    c.dossierDonnees = plat::DossierDonneesUtilisateur();
    c.bibliotheque = plat::DossierDonneesInstallees() + "/Library";
    c.dossiersApps = plat::RegistreApplications::Dossiers();
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    bool etat = false, quitte = false;
    int commande = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--etat") {
            etat = true;
        } else if (a == "--quitte") {
            quitte = true;
        } else if (a == "--commande" && i + 1 < argc) {
            char* fin = nullptr;
            const long n = std::strtol(argv[++i], &fin, 10);
            if (fin == argv[i] || *fin != '\0' || n < 0 || n >= RoutinesConnexionElvorin::kNbCommandes) {
                std::cerr << kNom << " : commande invalide « " << argv[i] << " »\n";
                return kSortieMauvaisUsage;
            }
            commande = static_cast<int>(n);
        } else if (a == plat::RegistreApplications::kArgumentArrierePlan) {
            // Started by the launcher: the agent always runs in the
            // background.
        } else if (a == "--help") {
            std::cout << "usage : elvorin-agent [--etat | --commande N | --quitte]\n"
                         "  sans option   : sert « PaletteElvorin » jusqu’à SIGTERM, SIGINT ou --quitte\n"
                         "  --etat        écrit l’état d’installation de l’application (0, 1 ou 3)\n"
                         "  --commande N  ouvre l’outil N par l’agent en marche (ou sans lui)\n"
                         "  --quitte      met fin à l’agent en marche\n";
            return 0;
        } else {
            std::cerr << kNom << " : option inconnue « " << a << " »\n";
            return kSortieMauvaisUsage;
        }
    }
    DonneLexique();
    if (etat) {
        plat::OSStatus statut = 0;
        std::cout << RoutinesConnexionElvorin::CalculeEtatInstallationElvorin(statut) << '\n';
        return 0;
    }
    if (quitte) return DemandeAgent("quitte") ? 0 : kSortieAucunAgent;
    if (commande >= 0 && DemandeAgent("commande", {plat::ValeurIPC::Entier32(commande)})) return 0;
    if (commande < 0 && DemandeAgent("rouvre")) return 0;
    // The applications it launches are reaped by the system.
    struct sigaction enfants {};
    enfants.sa_handler = SIG_DFL;
    enfants.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&enfants.sa_mask);
    sigaction(SIGCHLD, &enfants, nullptr);

    plat::PreferencesUtilisateur preferences(agent::kDomaineAgent, DonneCheminDossierPreferences(nullptr));
    if (commande >= 0) {
        // No agent runs: the command goes to the application for no host.
        PaletteAppDelegate seul(preferences, Configuration());
        seul.ExecuteCommande(commande);
        return 0;
    }

    plat::Boucle& boucle = plat::Boucle::Principale();
    const int fdFin = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    gFdFin = fdFin;
    plat::Boucle::IdSource source = 0;
    if (fdFin >= 0) {
        struct sigaction action {};
        action.sa_handler = &DemandeFin;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
        source = boucle.AjouteSourceFd(fdFin, POLLIN, [&boucle, fdFin](int, short) {
            eventfd_t n = 0;
            eventfd_read(fdFin, &n);
            boucle.Arrete();
        });
    }
    const auto fermeFin = [&] {
        if (fdFin >= 0) {
            boucle.RetireSourceFd(source);
            close(fdFin);
        }
    };
    // The end asked is heard before the name is served.
    PaletteAppDelegate delegue(preferences, Configuration(), ServicesAgent::Reels(), boucle);
    auto racine = std::make_shared<plat::ObjetIPC>();
    racine->Ajoute("rouvre", [&delegue](std::vector<plat::ValeurIPC>&, const plat::ContexteAppelIPC&) {
        delegue.applicationShouldHandleReopen(false);
        return plat::ValeurIPC();
    });
    racine->Ajoute("commande",
                   [&delegue, &boucle](std::vector<plat::ValeurIPC>& arguments, const plat::ContexteAppelIPC&) {
                       // Run once the caller has its answer: a launch of the application
                       // may take a while.
                       const int n = arguments.empty() ? -1 : arguments[0].EnEntier32();
                       if (n >= 0 && n < RoutinesConnexionElvorin::kNbCommandes)
                           boucle.Poste([&delegue, n] { delegue.ExecuteCommande(n); });
                       return plat::ValeurIPC();
                   });
    racine->Ajoute("quitte", [&boucle](std::vector<plat::ValeurIPC>&, const plat::ContexteAppelIPC&) {
        boucle.Poste([&boucle] { boucle.Arrete(); });
        return plat::ValeurIPC();
    });
    auto controle = plat::ServiceIPC::Enregistre(kServiceControle, racine, boucle);
    if (!controle) {
        std::cerr << kNom << " : le service « " << kServiceControle << " » est déjà servi par un autre processus\n";
        fermeFin();
        return kSortieDejaServi;
    }
    // The reopen event, served on the main loop once it runs; the port
    // opened before the launch's steps, as a launcher waits for it.
    plat::TableGestionnairesAE::Installe(plat::CodeQuatreCar("aevt"), plat::CodeQuatreCar("rapp"),
                                         [&delegue](const plat::DescripteurAE&, plat::DescripteurAE&) -> plat::OSErr {
                                             delegue.applicationShouldHandleReopen(false);
                                             return 0;
                                         });
    if (!plat::PortEvenementsAE::Ouvre(boucle)) std::cerr << kNom << " : pas de port d'événements\n";
    delegue.applicationWillFinishLaunching();
    delegue.applicationDidFinishLaunching();
    if (!delegue.EstServi()) {
        std::cerr << kNom << " : le service « " << PaletteElvorinProto::kNomService
                  << " » est déjà servi par un autre processus\n";
        plat::PortEvenementsAE::Ferme();
        controle.reset();
        fermeFin();
        return kSortieDejaServi;
    }
    boucle.Tourne();
    plat::PortEvenementsAE::Ferme();
    controle.reset();
    delegue.applicationWillTerminate();
    fermeFin();
    return 0;
}
