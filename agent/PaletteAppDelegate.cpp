#include "agent/PaletteAppDelegate.h"

PaletteAppDelegate::~PaletteAppDelegate()
{
    cleanupAntennePaletteElvorin();
}

void PaletteAppDelegate::monteAntennePaletteElvorin(plat::Boucle& boucle)
{
    cleanupAntennePaletteElvorin();
    monServeur = std::make_shared<PaletteElvorinInterface>();
    monServeur->initAvecID(this);
    maConnexion = plat::ServiceIPC::Enregistre(PaletteElvorinProto::kNomService,
                                               PaletteElvorinProto::CreeRacine(monServeur), boucle);
}

void PaletteAppDelegate::cleanupAntennePaletteElvorin()
{
    maConnexion.reset();
    if (monServeur) monServeur->__shutdown();
    monServeur.reset();
}
