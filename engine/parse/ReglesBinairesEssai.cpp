#include "engine/parse/ReglesBinairesEssai.h"

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"

namespace {

bool Accepte(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* /*dependant*/)
{
    return true;
}

// A subject or an object is a noun group: the noun took its determiner.
bool DependantADeterminant(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    return dependant->ADeterminant();
}

using R = RegleBinaire;

constexpr RegleBinaire kRegles[] = {
    {R::Categories(650, 611, 321), 219, 1, 0, 0, 0, Accepte},
    {R::Categories(151, 185, 0), 125, 1, 0, 0x20000000, 0x100, Accepte},
    {R::Categories(151, 377, 0, true), 57, 1, 64, 0, 0, Accepte},
    {R::Categories(644, 45, 0), 13, 1, 0, 0, 0, Accepte},
    {R::Categories(644, 632, 0), 54, 1, 0, 0, 0, Accepte},
    {R::Categories(581, 601, 1022), 238, 1, 0, 0, 0, Accepte},
    {R::Categories(1023, 591, 563), 3, 1, 0, 0, 0, Accepte},
    {R::Categories(563, 1023, 1021), 2, 1, 0, 0, 0, Accepte},
    {R::Categories(572, 599, 1022), 3, 1, 0, 0, 0, nullptr},
    {R::Categories(174, 170, 0), 131, 1, 0, 0, 0, Accepte},
    {R::Categories(45, 53, 0), 110, 0, 0, 0, 0, nullptr},
    {R::Categories(45, 51, 0), 41, 1, 0, 0, 0, nullptr},
    {R::Categories(151, 45, 0), 270, 0, 0, 0, 0, DependantADeterminant},
    {R::Categories(151, 45, 0), 57, 1, 0, 0, 0, DependantADeterminant},
    {R::Categories(45, 157, 563), 3, 1, 0, 0, 0, nullptr},
    {0, 0, 0, 0, 0, 0, nullptr},
};
static_assert(sizeof(kRegles) / sizeof(kRegles[0]) == kNbReglesEssai + 1);

}  // namespace

const RegleBinaire* DonneReglesBinairesEssai()
{
    return kRegles;
}
