#include "dictionaries/DicoHistorique.h"

#include "engine/framework/DossierRessourcesFramework.h"

DicoHistorique& DicoHistorique::DonneInstance()
{
    static DicoHistorique instance(DonneDossierRessourcesFramework().CheminPOSIX());
    return instance;
}
