#include "guides/GuidesRegles.h"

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

void InstalleGuidesRegles(GuidesRegles* guides)
{
    InstalleServicesGuides(guides);
}
