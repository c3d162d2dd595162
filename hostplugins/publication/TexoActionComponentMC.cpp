/*
 * Looks up the action in the context menu's own table, separate from the main menu's, and opens
 * the tool found there.
 */
#include "hostplugins/publication/TexoActionComponentMC.h"

#include "hostplugins/publication/ActionsTexo.h"

void TexoActionComponentMC::DoAction(mise_en_page::ActionID action)
{
    ActionsTexo::OuvreOutil(ActionsTexo::OutilActionContextuelle(action));
}

void TexoActionComponentMC::UpdateActionStates(const std::vector<mise_en_page::ActionID>& actions)
{
    (void)actions;
}
