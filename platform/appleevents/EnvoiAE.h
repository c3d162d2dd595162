#pragma once
// Sending an event to the process its 'addr' attribute names: 'psn ' (high
// word 0, low word the process identifier; (0, 2) is this process) or
// 'sign' (the first running process whose bundle has that signature).
// Events to this process are served by its handler table on the main
// thread; others go to the target's event port, through the connections of
// the reply channel named by the 'repp' attribute when there is one (those
// of the main thread on the main thread, else a connection for this send).
//
// Send modes: kAENoReply | kAENeverInteract (17) sends and returns;
// kAEWaitReply | kAENeverInteract (19) waits for the reply, at most
// `delai` ticks (kAEDefaultTimeout: 60 s; kNoTimeOut: no limit). The main
// thread waits in a nested run of its loop, so its events keep being
// served. Answers noErr, procNotFound (no such process, or it has no event
// port), connectionInvalid (the target went away), errAETimeout, or
// memFullErr for an event too big to carry.

#include <sys/types.h>

#include "platform/appleevents/DescripteurAE.h"

namespace plat {

class EnvoiAE {
public:
    static OSErr Envoie(const DescripteurAE& evenement, DescripteurAE* reponse, int32_t mode, int32_t delai);
    // The 'psn ' address of the process `pid` (high word 0).
    static DescripteurAE AdresseProcessus(pid_t pid);
};

}  // namespace plat
