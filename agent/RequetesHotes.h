#pragma once
// Questions the agent asks of a host process: its bundle's version, and,
// through the host's event port, whether its presentation is in a slide
// show. A host that has no event port of ours (every program on this
// system but the ones built to answer) answers false.
#include <optional>
#include <string>

#include "platform/sys/Processus.h"

namespace agent {

// The bundle folder of the process's program; none when it runs no
// bundled program or is gone.
std::optional<std::string> PaquetDuProcessus(const plat::ProcessSerialNumber& psn);
// The process's "CFBundleVersion" begins with "12."; false when the
// process, its bundle or the key is missing.
bool EstWord2008(const plat::ProcessSerialNumber& psn);
// The host counts its slide-show windows (event 'core'/'cnte' of class
// 'pSSw', waited for at most kDelaiQuestion ticks): true when above 0;
// false on any failure (no event port, an error, a reply not a number).
bool PowerPointEnDiaporama(const plat::ProcessSerialNumber& psn);
inline constexpr int kDelaiQuestion = 60;

}  // namespace agent
