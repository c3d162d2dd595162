#include "app/corrector/IAppliCorrecteur.h"

#include "settings/Appli.h"

IAppliCorrecteur::~IAppliCorrecteur() = default;

IAppliCorrecteur* IAppliCorrecteur::DonneInstance()
{
    return dynamic_cast<IAppliCorrecteur*>(Appli::DonneInstance());
}
