/*
 * Holds the interface's defaults and its lookup on the application object.
 */
#include "app/corrector/IAppliCorrecteur.h"

#include "settings/Appli.h"

IAppliCorrecteur::~IAppliCorrecteur() = default;

std::string IAppliCorrecteur::RaisonOuvrageIndisponible(int) const
{
    return {};
}

IAppliCorrecteur* IAppliCorrecteur::DonneInstance()
{
    // Null also when the installed object does not implement this interface.
    return dynamic_cast<IAppliCorrecteur*>(Appli::DonneInstance());
}
