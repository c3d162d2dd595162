#include "dictionaries/DicoDiacro.h"

#include "engine/framework/DossierRessourcesFramework.h"

DicoDiacro& DicoDiacro::DonneInstance()
{
    static DicoDiacro instance(DonneDossierRessourcesFramework().CheminPOSIX());
    return instance;
}
