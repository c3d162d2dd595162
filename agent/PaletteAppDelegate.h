#pragma once
// The agent's delegate, as far as its request server goes: it puts the
// server object of "PaletteElvorin" up on a run loop and takes it down.
// (The rest of the agent's start-up is not here.)

#include <memory>

#include "agent/PaletteElvorinInterface.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

class PaletteAppDelegate {
public:
    PaletteAppDelegate() = default;
    ~PaletteAppDelegate();
    PaletteAppDelegate(const PaletteAppDelegate&) = delete;
    PaletteAppDelegate& operator=(const PaletteAppDelegate&) = delete;

    // The server object (owner: this delegate) registered under the
    // service name, served on `boucle`. When the name is already served the
    // delegate has no connection (EstServi).
    void monteAntennePaletteElvorin(plat::Boucle& boucle = plat::Boucle::Principale());
    // Unregisters the name and forgets the connection (nothing without one).
    void cleanupAntennePaletteElvorin();
    bool EstServi() const { return maConnexion != nullptr; }

private:
    std::shared_ptr<PaletteElvorinInterface> monServeur;
    std::unique_ptr<plat::ServiceIPC> maConnexion;
};
