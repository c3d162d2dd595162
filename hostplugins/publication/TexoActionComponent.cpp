/*
 * Turns a main menu action into an about alert or a tool launch, using the table in ActionsTexo
 * for the second.
 */
#include "hostplugins/publication/TexoActionComponent.h"

#include "hostplugins/publication/ActionsTexo.h"

TexoActionComponent::TexoActionComponent(mise_en_page::IActiveContext* contexte) : monContexte(contexte) {}

void TexoActionComponent::DoAction(mise_en_page::ActionID action)
{
    if (action == ActionsTexo::kActionAPropos) {
        // A missing context or alert host shows nothing, and the action still ends here without
        // reaching the tool table.
        mise_en_page::IAlerteHote* alerte = monContexte != nullptr ? monContexte->Alerte() : nullptr;
        if (alerte != nullptr) alerte->ModalAlert(kCleAPropos, {"OK"}, 1);
        return;
    }
    ActionsTexo::OuvreOutil(ActionsTexo::OutilActionPrincipale(action));
}

void TexoActionComponent::UpdateActionStates(const std::vector<mise_en_page::ActionID>& actions)
{
    (void)actions;
}
