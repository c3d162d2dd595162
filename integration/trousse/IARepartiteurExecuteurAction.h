#pragma once
// Where a flagged action goes: the privileged executor's side installs the
// dispatcher that carries an action and its variables to the executor and
// answers its result. The framework only declares it.
#include <memory>

#include "platform/defaults/ValeurPref.h"

namespace integ {

class IAAction;

class IARepartiteurExecuteurAction {
public:
    virtual ~IARepartiteurExecuteurAction() = default;
    virtual bool ExecuteAction(const IAAction& action, const plat::ValeurPref& variables) = 0;

    // The installed dispatcher; null when none is.
    static std::shared_ptr<IARepartiteurExecuteurAction> Partage();
    static void Installe(std::shared_ptr<IARepartiteurExecuteurAction> repartiteur);
};

}  // namespace integ
