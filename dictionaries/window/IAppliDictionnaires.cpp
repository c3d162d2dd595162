/*
 * Cross-casts the installed application object to the dictionaries' interface, and looks help
 * texts up through it; a null cast gives an empty text.
 */
#include "dictionaries/window/IAppliDictionnaires.h"

#include "settings/Appli.h"

IAppliDictionnaires::~IAppliDictionnaires() = default;

IAppliDictionnaires* IAppliDictionnaires::DonneInstance()
{
    return dynamic_cast<IAppliDictionnaires*>(Appli::DonneInstance());
}

UniChaine DonneNomCommande(int index)
{
    const IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance();
    return appli != nullptr ? appli->DonneNomCommande(index) : UniChaine();
}
