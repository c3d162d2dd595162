// The program elvorin: the alert table, the maker of corrector windows,
// the agents of the browsers and the mail client, the event port through
// which the connectors reach it, the delegate's launch, then the application
// loop with the installed back end (the headless recording one when none)
// until the application quits. A request to end the process (SIGINT, SIGTERM) is
// the application's quit: the unsaved documents are reviewed first, and a
// document kept open keeps the program running.

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "app/corrector/window/FenCorrecteur.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"

int main()
{
    DDialogue::InstalleTableAlertes();
    // The corrector windows the application makes.
    FenCorrecteur::Installe();
    // The browsers' and the mail client's agents, built when their requests
    // are served.
    EnregistrePreparateursPairs();
    // The end is asked through a descriptor the loop watches.
    sigset_t fin;
    sigemptyset(&fin);
    sigaddset(&fin, SIGINT);
    sigaddset(&fin, SIGTERM);
    sigprocmask(SIG_BLOCK, &fin, nullptr);
    const int fdFin = signalfd(-1, &fin, SFD_CLOEXEC | SFD_NONBLOCK);
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::Boucle::IdSource source = 0;
    plat::PortEvenementsAE::Ouvre(boucle);
    {
        CtrlApp application;
        if (fdFin >= 0) {
            source = boucle.AjouteSourceFd(fdFin, POLLIN, [&boucle, &application, fdFin](int, short) {
                signalfd_siginfo info;
                while (read(fdFin, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                }
                application.Terminate([&boucle] { boucle.Arrete(); });
            });
        }
        application.Lance();
        boucle.Tourne();
        if (!application.EstTermine() && application.ApplicationShouldTerminate())
            application.ApplicationWillTerminate();
        if (fdFin >= 0) boucle.RetireSourceFd(source);
    }
    plat::PortEvenementsAE::Ferme();
    if (fdFin >= 0) close(fdFin);
    return 0;
}
