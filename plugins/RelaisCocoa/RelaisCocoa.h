#pragma once
// The built-in text-relay plug-in: its factory for the plug-in type of
// TableRelaisCocoa.h makes an instance answering the text-host interface,
// whose fourteen entries send each message to the text server of the
// identifier they are given: a host of the loading process for a
// "!!local!!-" identifier (through the service that process offers), else
// the service of that name between processes (platform/ipc). A server that
// cannot be reached, refuses the call or answers something malformed makes
// the entry fail: false, -1 for textLength and posFinBoite:. An identifier
// of 256 bytes or more is refused.
//
// The shared object exports only the factory and the liaison entry.

#include "platform/plugins/InterfacePlugin.h"

extern "C" {
// The factory named in the plug-in's information dictionary.
void* RelaisCocoaFabrique(void* allocateur, OctetsUUIDPlugin type);
// The services of the loading process.
void ElvorinLiePlugin(ChercheServicePlugin cherche);
}
