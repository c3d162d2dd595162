#pragma once
// The built-in text-relay plug-in: its factory for the plug-in type of
// TableRelaisCocoa.h makes an instance answering the text-host interface,
// whose fourteen entries send each message to the text server of the
// identifier they are given: a host of the loading process for a
// "!!local!!-" identifier (through the service that process offers), else
// the service of that name between processes (platform/ipc). A server that
// cannot be reached, refuses the call or answers something malformed makes
// the entry fail: false, -1 for textLength and posFinBoite:. An identifier
// of 256 bytes or more is refused. The servers found are kept by name (see
// RelaisCocoa.cpp) until a read or a replacement fails; a connection to a
// server elsewhere waits 10 s at most each way.
//
// The shared object exports only the factory and the liaison entry.

#include "platform/plugins/InterfacePlugin.h"

extern "C" {
// The factory named in the plug-in's information dictionary.
void* RelaisCocoaFactory(void* allocateur, OctetsUUIDPlugin type);
// Its other name, which earlier information dictionaries give.
void* RelaisCocoaFabrique(void* allocateur, OctetsUUIDPlugin type);
// The services of the loading process.
void ElvorinLiePlugin(ChercheServicePlugin cherche);
}

#include <cstddef>

namespace relais {

// How many connection names the instance keeps a server for (not exported).
std::size_t NbEntreesCache(void* moi);

}  // namespace relais
