#pragma once
// The object the privileged executor serves: it runs, in the executor's
// process, each action it receives by copy, with the variables received,
// and answers the action's result. It refuses what does not read as one of
// the framework's actions, logs every action before running it, and runs
// nothing once it was told to stop (by its starter, or by the death of the
// connection).
#include <memory>
#include <optional>
#include <string>

#include "platform/defaults/ValeurPref.h"
#include "platform/ipc/MessageIPC.h"

namespace integ {

class IAAction;

class IAExecuteurAction {
public:
    bool ExecuteAction(const IAAction& action, const plat::ValeurPref& variables);
    void ArreteProcessus() { jeSuisArretay = true; }
    bool EstArretay() const { return jeSuisArretay; }
    // The connection to the starter died: logs the notice and stops.
    void ConnectionEstMorte(const std::string& notification);

    // A request off the channel: its reply (a call), nothing (a one-way
    // call), or a refusal (none, and `refusee` set) for a message that does
    // not read; the executor stops on a refusal.
    std::optional<plat::MessageIPC> Traite(const plat::MessageIPC& requete, bool& refusee);

    // A call of kExecuteAction read back into its action and variables,
    // without running anything; false when it does not read.
    static bool LisRequete(const plat::MessageIPC& requete, std::unique_ptr<IAAction>& action,
                           plat::ValeurPref& variables);
    // The call the dispatcher sends.
    static plat::MessageIPC Requete(uint64_t id, const IAAction& action, const plat::ValeurPref& variables);

private:
    bool jeSuisArretay = false;
};

}  // namespace integ
