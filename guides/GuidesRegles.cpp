#include "guides/GuidesRegles.h"

#include <cstddef>

int DonneIndexGuidePourRegle(const uint16_t* regles, int nbEntrees, int regle)
{
    if (regles == nullptr || regle < 0 || regle > 0xFFFF) return kAucuneEntreeGuide;
    for (int i = 0; i < nbEntrees && i < kAucuneEntreeGuide; ++i)
        if (regles[i] == regle) return i;
    return kAucuneEntreeGuide;
}

int GuidesRegles::DonneIndexGuidePourRegle(int regle)
{
    return ::DonneIndexGuidePourRegle(mesRegles.data(), static_cast<int>(mesRegles.size()), regle);
}

bool GuidesRegles::DonnePrismesPourRegle(int regle, uint16_t& erreur, uint16_t& alerte)
{
    erreur = alerte = 0;
    const int index = DonneIndexGuidePourRegle(regle);
    if (index == kAucuneEntreeGuide || index < 0 || static_cast<std::size_t>(index) >= mesPrismes.size()) return false;
    erreur = mesPrismes[static_cast<std::size_t>(index)].erreur;
    alerte = mesPrismes[static_cast<std::size_t>(index)].alerte;
    return erreur != 0 || alerte != 0;
}

void InstalleGuidesRegles(GuidesRegles* guides)
{
    InstalleServicesGuides(guides);
}
