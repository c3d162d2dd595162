#pragma once
// A message to a program of another process started by a test (a fake
// host, the application), the test's run loop running while it waits for
// the answer.

#include <string>
#include <vector>

#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"

namespace essai {

// The answer of `service` to `selecteur` with its arguments; an empty
// value when the service cannot be reached.
inline plat::ValeurIPC Dis(const std::string& service, const std::string& selecteur,
                           std::vector<plat::ValeurIPC> arguments = {})
{
    auto c = plat::ConnexionIPC::Connecte(service);
    plat::ValeurIPC r;
    if (c) c->Appelle(selecteur, arguments, &r, nullptr, &plat::Boucle::Courante());
    return r;
}

}  // namespace essai
