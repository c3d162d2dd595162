// The program elvorin-agent: the resident agent of the connectors and the
// mail plug-ins. It registers its request server under "PaletteElvorin" on
// its main run loop, warms the engine framework's library up (a first call
// on an empty text, so that the first mail check does not pay for the
// library's start), and serves until SIGTERM or SIGINT, after which it
// unregisters the name and ends. When another process already serves the
// name it says so and ends with status 2, touching nothing of the other.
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

#include "agent/PaletteAppDelegate.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "platform/runloop/Boucle.h"

namespace {

constexpr const char* kNom = "elvorin-agent";
constexpr int kSortieMauvaisUsage = 1;
constexpr int kSortieDejaServi = 2;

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

}  // namespace

int main(int argc, char** argv)
{
    bool etat = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--etat") {
            etat = true;
        } else if (a == "--help") {
            std::cout << "usage : elvorin-agent [--etat]\n"
                         "  sans option : sert « PaletteElvorin » jusqu’à SIGTERM ou SIGINT\n"
                         "  --etat      écrit l’état d’installation de l’application (0, 1 ou 3)\n";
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
    // The applications it launches are reaped by the system.
    struct sigaction enfants {};
    enfants.sa_handler = SIG_DFL;
    enfants.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&enfants.sa_mask);
    sigaction(SIGCHLD, &enfants, nullptr);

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
    // The end asked is heard before the name is served.
    PaletteAppDelegate delegue;
    delegue.monteAntennePaletteElvorin(boucle);
    if (!delegue.EstServi()) {
        std::cerr << kNom << " : le service « " << PaletteElvorinProto::kNomService
                  << " » est déjà servi par un autre processus\n";
        if (fdFin >= 0) {
            boucle.RetireSourceFd(source);
            close(fdFin);
        }
        return kSortieDejaServi;
    }
    // The engine's start, before the first request is served.
    PaletteElvorinInterface().contientLangueTraitee(UniChaine());
    boucle.Tourne();
    if (fdFin >= 0) {
        boucle.RetireSourceFd(source);
        close(fdFin);
    }
    delegue.cleanupAntennePaletteElvorin();
    return 0;
}
