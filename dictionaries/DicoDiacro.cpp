#include "dictionaries/DicoDiacro.h"

#include "engine/framework/DossierRessourcesFramework.h"

DicoDiacro& DicoDiacro::DonneInstance()
{
    static DicoDiacro instance(DonneDossierRessourcesFramework().CheminPOSIX());
    return instance;
}

const char* DicoDiacro::DonneNomPeriode(std::uint8_t periode)
{
    switch (periode) {
        case 1: return "Fonds primitif";
        case 2: return "Emprunts";
        case 4: return "Créations";
        default: return "";
    }
}
