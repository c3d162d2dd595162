#pragma once
// The event port of this process: the service "ae-<pid>" through which
// other processes of the user send it events. Each event received is read
// back from its bytes (an unreadable one closes the connection, and no
// handler sees it), gets as sender address 'addr' the serial number of the
// connection's peer process (never what the bytes say), and is served by the
// handler table on the port's run loop.

#include <sys/types.h>

#include <string>

#include "platform/runloop/Boucle.h"

namespace plat {

class PortEvenementsAE {
public:
    static std::string NomPort(pid_t pid) { return "ae-" + std::to_string(pid); }
    // Opens the port, served on `boucle` (the main loop unless given);
    // false when it cannot be registered. Opening an open port does
    // nothing.
    static bool Ouvre(Boucle& boucle = Boucle::Principale());
    static void Ferme();
    static bool EstOuvert();
};

}  // namespace plat
