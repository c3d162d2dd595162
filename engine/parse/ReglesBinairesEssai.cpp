#include "engine/parse/ReglesBinairesEssai.h"

#include "engine/parse/Coordonnant.h"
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

// An adjective joins a noun it agrees with: their gender masks and their
// number masks meet (an empty mask is open); a coordination of nouns takes
// a plural adjective only («une robe et une jupe noires»; in «une voiture
// rouge et une moto noire» the adjective is the last noun's). Without it the
// nearest noun took any adjective after it, and the agreement rules then
// reported a settled disagreement where the adjective agrees with another
// word («un système de fichiers temporaire», «une mise à niveau complète»).
bool AdjectifAccordeAuNom(SArbre* tete, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    const auto seRencontrent = [](uint16_t a, uint16_t b) { return a == 0 || b == 0 || (a & b) != 0; };
    const uint16_t nombre = dynamic_cast<Coordonnant*>(tete) != nullptr ? 2 : tete->DonneNombre();
    return seRencontrent(tete->DonneGenre(), dependant->DonneGenre()) &&
           seRencontrent(nombre, dependant->DonneNombre());
}

// A determiner is a word: a coordination that ends in one («les bases de
// données et le système», where «données et le» would be joined) is no
// determiner of the next noun.
bool DeterminantSimple(SArbre* /*tete*/, const RegleBinaire* /*regle*/, SArbre* dependant)
{
    return dynamic_cast<Coordonnant*>(dependant) == nullptr;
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
    {R::Categories(45, 53, 0), 110, 0, 0, 0, 0, DeterminantSimple},
    {R::Categories(45, 51, 0), 137, 1, 0, 0, 0, AdjectifAccordeAuNom},
    {R::Categories(151, 45, 0), 270, 0, 0, 0, 0, DependantADeterminant},
    {R::Categories(151, 45, 0), 74, 1, 0, 0, 0, DependantADeterminant},
    {R::Categories(45, 157, 563), 3, 1, 0, 0, 0, nullptr},
    {0, 0, 0, 0, 0, 0, nullptr},
};
static_assert(sizeof(kRegles) / sizeof(kRegles[0]) == kNbReglesEssai + 1);

}  // namespace

const RegleBinaire* DonneReglesBinairesEssai()
{
    return kRegles;
}
