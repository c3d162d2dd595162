/*
 * Ties a module window to the application object, when there is one. LibereTexteur keeps the agent
 * in a local, since the member is already null when the application gets it.
 */
#include "app/shell/FenModule.h"

#include "app/shell/AppliElvorin.h"
#include "connectors/core/AgentTexteur.h"

FenModule::~FenModule()
{
    if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr) appli->EnregistreFenModule(this);
}

void FenModule::LibereTexteur()
{
    if (monTexteur == nullptr) return;
    AgentTexteur* agent = monTexteur;
    // Forgotten first: the release may delete the agent.
    OublieTexteur();
    monTexteur = nullptr;
    if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr)
        appli->LibereTexteur(maSorte, agent, false);
}
