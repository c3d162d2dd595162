#pragma once
// What the agents of the text servers ask of the process table: whether a
// host process still runs, its signature, the walk for the X11 server
// (signature '????', bundle name "X11") and bringing a process to the
// front. Each is a hook that a test may replace; by default they read the
// process table and send the activation event. Main thread only.

#include <functional>
#include <string>

#include "platform/sys/Processus.h"

class ProcessusHote {
public:
    // The signature of a process ('????' when it has none; see
    // DonneSignatureProcessus).
    static std::function<plat::OSType(const plat::ProcessSerialNumber&)> sSignature;
    // Whether the process's information can still be read.
    static std::function<bool(const plat::ProcessSerialNumber&)> sExiste;
    // The first running process whose signature is '????' and bundle name
    // `nomPaquet`; {0, 0} when none.
    static std::function<plat::ProcessSerialNumber(const std::string& nomPaquet)> sTrouveParNomPaquet;
    // Brings a process to the front.
    static std::function<void(const plat::ProcessSerialNumber&)> sAmeneDevant;

    // The hooks' defaults again.
    static void Reinitialise();

    // The "CFBundleName" of the bundle the process's program lives in;
    // empty when none.
    static std::string NomPaquet(pid_t pid);
};
