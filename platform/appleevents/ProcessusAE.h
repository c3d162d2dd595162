#pragma once
// Processes as the event layer sees them: a process's creator signature is
// the "CFBundleSignature" of the bundle its program lives in
// (<bundle>/Contents/MacOS/<program>, read from <bundle>/Contents/Info.plist).

#include <sys/types.h>

#include <string>

#include "platform/sys/CodesQuatreCar.h"

namespace plat {

class ProcessusAE {
public:
    // The bundle folder of a program path; empty when it is in none.
    static std::string PaquetDuProgramme(const std::string& chemin);
    // The signature of a running process; false when it has no bundle or
    // its bundle no four-character signature.
    static bool Signature(pid_t pid, OSType& signature);
    // The first running process (in the order of the process table) whose
    // signature is `signature` and whose event port is in this user's
    // services folder, else the first one with that signature; 0 when none.
    static pid_t TrouveParSignature(OSType signature);
    // Whether a process with this identifier runs.
    static bool Existe(pid_t pid);
};

}  // namespace plat
