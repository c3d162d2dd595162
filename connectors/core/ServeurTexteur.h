#pragma once
// The text server of a host document: the root object that answers the
// messages of the text-host protocol (TableRelaisCocoa.h's names) for one
// host, to be registered as a service under the host text's connection
// identifier. Arguments of the wrong kind or count fail the call.

#include <memory>

#include "platform/ipc/ObjetIPC.h"

class TexoProtoTexteur;

// The root object for the host, which must outlive the service.
std::shared_ptr<plat::ObjetIPC> CreeServeurTexteur(TexoProtoTexteur& hote);
