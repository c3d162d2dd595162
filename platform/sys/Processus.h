#pragma once
// The process table of the machine, read from /proc.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/CodesQuatreCar.h"

namespace plat {

// Identifies a running process; the low word is its process identifier.
struct ProcessSerialNumber {
    uint32_t highLongOfPSN = 0;
    uint32_t lowLongOfPSN = 0;
};

// The value that names no process, from which walks of the table start.
inline constexpr uint32_t kNoProcess = 0;

// What the table tells about one process.
struct DescriptionProcessus {
    pid_t pid = 0;
    pid_t ppid = 0;
    std::string nom;               // the command name
    std::string cheminExecutable;  // empty when it cannot be read
    OSType type = 0;               // codes of the executable file, 0 when none
    OSType createur = 0;
};

// The identifiers of the running processes, in increasing order.
std::vector<pid_t> ListeProcessus();

// The program a process runs (the target of its executable link): false
// when the process is gone or its link cannot be read.
bool LisCheminProgramme(pid_t pid, std::string& chemin);

// The description of one process; false when it is gone. With avecCodes
// false the executable's type and creator codes are not read.
bool DecrisProcessus(pid_t pid, DescriptionProcessus& description, bool avecCodes = true);

}  // namespace plat
