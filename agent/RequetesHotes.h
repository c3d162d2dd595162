#pragma once
// Questions the agent asks of a host process: its bundle's version,
// and, through the host's event port, whether its presentation is in a
// slide show; and the clean-up of the word processor's menus of the items
// an older connector left there. A host that has no event port of ours
// (every program on this system but the ones built to answer) answers
// false.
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
// Takes out of the word processor's menus every item whose name holds
// "Elvorin": in each control of its command bar "Menu Bar" whose name
// holds the Tools menu's name in one of its languages, and in each command
// bar of the pop-up type. Every step is an event of the host's command-bar
// model; true when the menu bar holds at least one control, false when
// the process has no bundle, no such bar, or answers none of it. Each
// deletion waits for its reply (so that the next reading sees it done); a
// failed one is passed over, the control kept.
bool NettoieMenusWord2008(const plat::ProcessSerialNumber& psn);

}  // namespace agent
