#pragma once
// The root object of a service: its selectors and their handlers. A
// handler receives the call's arguments (which it may change: they go back
// to the caller as out-parameters) and the caller's credentials, and answers
// the result. A handler's exception never crosses to the caller: the call
// fails with the exception's message.

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/ValeurIPC.h"

namespace plat {

// Who called, from the connection's credentials (this process for a local
// object).
// Thrown by a handler that finds the call's contents unreadable: the
// service closes the connection instead of answering.
struct RefusIPC : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ContexteAppelIPC {
    pid_t pid = 0;
    uid_t uid = 0;
};

class ObjetIPC {
public:
    using Gestionnaire = std::function<ValeurIPC(std::vector<ValeurIPC>& arguments, const ContexteAppelIPC& appelant)>;

    // Adds or replaces the handler of a selector; any thread.
    void Ajoute(const std::string& selecteur, Gestionnaire gestionnaire);
    bool RepondA(const std::string& selecteur) const;
    // Runs the selector's handler: Reussi with the result, SelecteurInconnu,
    // or Echec with the exception's message in `erreur`; a RefusIPC goes
    // through to the caller.
    StatutIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC>& arguments, const ContexteAppelIPC& appelant,
                      ValeurIPC& resultat, std::string& erreur) const;

private:
    mutable std::mutex monVerrou;
    std::map<std::string, std::shared_ptr<Gestionnaire>> mesGestionnaires;
};

}  // namespace plat
