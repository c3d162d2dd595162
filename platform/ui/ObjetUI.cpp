/*
 * Asks the installed factory, if any, for the object's peer and signals identifier changes to it.
 */
#include "platform/ui/ObjetUI.h"

#include "platform/ui/FabriquePairs.h"

namespace plat::ui {

ObjetUI::ObjetUI(std::string role) : role_(std::move(role))
{
    // Runs in the base constructor: the derived object is not built yet, so a virtual call on it
    // would not reach its overrides.
    if (auto fabrique = FabriquePairs::Installee()) pair_ = fabrique->CreePair(*this);
}

ObjetUI::~ObjetUI() = default;

void ObjetUI::MetsIdentifiant(std::string identifiant)
{
    identifiant_ = std::move(identifiant);
    SignalePropriete("identifiant", identifiant_);
}

}  // namespace plat::ui
