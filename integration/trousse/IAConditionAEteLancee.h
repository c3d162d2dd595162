#pragma once
// The host's program was ever started: its last access time is set (the
// high 16 bits of its seconds are not all 0). On a file system mounted
// without access times, a program's creation sets it, so an existing
// program counts as started.
#include "integration/trousse/IACondition.h"

namespace integ {

class IAConditionAEteLancee : public IACondition {
public:
    explicit IAConditionAEteLancee(IAErreur erreur) : IACondition(erreur) {}
    bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                      std::optional<IAErreur>* erreur) const override;
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<IAConditionAEteLancee>(*this); }
    std::string NomClasse() const override { return "_IAConditionAEteLancee"; }
};

}  // namespace integ
