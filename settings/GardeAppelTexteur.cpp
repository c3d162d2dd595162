#include "settings/GardeAppelTexteur.h"

#include "settings/Appli.h"

GardeAppelTexteur::GardeAppelTexteur() : monAppli(Appli::DonneInstance())
{
    if (monAppli == nullptr) return;
    etaitEnAppel = monAppli->EstEnAppelHote();
    monAppli->MarqueAppelHote();
}

GardeAppelTexteur::~GardeAppelTexteur()
{
    // The application object may have gone during the call.
    if (monAppli == nullptr || Appli::DonneInstance() != monAppli) return;
    if (!etaitEnAppel) monAppli->EffaceAppelHote();
}
