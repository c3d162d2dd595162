// The program elvorin: the alert table, the event port through which the
// connectors reach it, the delegate's launch, then the application loop
// with the installed back end (the headless recording one when none) until
// the application quits or the process is asked to end (SIGINT, SIGTERM).

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"

int main()
{
    DDialogue::InstalleTableAlertes();
    // The end is asked through a descriptor the loop watches.
    sigset_t fin;
    sigemptyset(&fin);
    sigaddset(&fin, SIGINT);
    sigaddset(&fin, SIGTERM);
    sigprocmask(SIG_BLOCK, &fin, nullptr);
    const int fdFin = signalfd(-1, &fin, SFD_CLOEXEC);
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::Boucle::IdSource source = 0;
    if (fdFin >= 0) source = boucle.AjouteSourceFd(fdFin, POLLIN, [&boucle](int, short) { boucle.Arrete(); });
    plat::PortEvenementsAE::Ouvre(boucle);
    {
        CtrlApp application;
        application.Lance();
        boucle.Tourne();
        if (application.ApplicationShouldTerminate()) application.ApplicationWillTerminate();
    }
    plat::PortEvenementsAE::Ferme();
    if (fdFin >= 0) {
        boucle.RetireSourceFd(source);
        close(fdFin);
    }
    return 0;
}
