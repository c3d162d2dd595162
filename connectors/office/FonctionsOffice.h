#pragma once
// Questions asked of a running office program given its process: which
// generation its bundle is of, whether its presentation is in a slide show,
// whether one of its objects is enabled; and the clean-up of its menus of
// the items an older connector of ours left there. The request server uses
// the generation tests to choose a host's connector, the agent uses them
// when it adds its palette, checks the active program and the word
// processor's menus.
//
// None throws: every failure gives the stated default. A program that has
// no event port of ours (every program on this system but the ones built to
// answer) answers false.
#include <optional>
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

// The bundle folder of the process's program; none when it runs no bundled
// program or is gone.
std::optional<std::string> PaquetDuProcessus(const plat::ProcessSerialNumber& psn);

// The process's bundle version ("CFBundleVersion") begins with "12." (the
// 2008 generation) or "14." (2011): anchored at its start, so «112.0» is
// neither. False when the process, its bundle or the key is missing.
bool EstOffice2008(const plat::ProcessSerialNumber& psn);
bool EstOffice2011(const plat::ProcessSerialNumber& psn);

// The presentation program counts at least one slide-show window (event
// 'core'/'cnte' of class 'pSSw', waited for at most kDelaiQuestionOffice
// ticks); false on any failure (no event port, an error, a reply that is
// not a number).
bool DiaporamaEnCours(const plat::ProcessSerialNumber& psn);
inline constexpr int kDelaiQuestionOffice = 60;

// The object's property 'enbl' read as a boolean; true when it cannot be
// read (an object that does not say is taken as enabled).
bool EstActivee(const AEDesc& cible, const AEDesc& objet);

// Takes out of the program's menus every item whose name holds «Elvorin»:
// in each control of its command bar «Menu Bar» whose name holds the Tools
// menu's name in one of its languages, then in each command bar of the
// pop-up type. Every step is an event of the host's command-bar model. True
// when the menu bar holds at least one control; false when the process has
// no bundle, no such bar, or answers none of it.
bool NettoieMenusOffice(const plat::ProcessSerialNumber& psn);

// Deletes the bar's controls whose name holds «Elvorin». After a deletion
// the walk reads the same index again, the later controls having moved up.
// Each deletion waits for its reply, so that the next reading sees it done
// (sent without one, it could reach the host after the next reading, which
// would then take out the deleted control's neighbour); a failed deletion
// leaves the control in its place.
void EnleveControlesElvorin(const AEDesc& cible, const AEDesc& barre);
