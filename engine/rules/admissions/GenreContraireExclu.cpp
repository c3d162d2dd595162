/*
 * Lets the determiner decide first, and only when it leaves the gender open looks for a second
 * reading of the complement's noun.
 */
#include "engine/rules/admissions/GenreContraireExclu.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/GenreDiffereAdmis.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

bool EstGenreDefini(uint16_t genre)
{
    return genre == 1 || genre == 2;
}

}  // namespace

bool GenreDuComplementContraire(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* determinant = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* mot = determinant != nullptr ? determinant->DonneNoyau() : nullptr;
    // A determiner of gender 1 or 2 settles the matter; 0 or the mask 3 goes on to the noun.
    if (mot == nullptr || EstGenreDefini(mot->DonneGenre())) return false;
    // The head is only checked for null there. Its gender need not be compared: the caller knows
    // both genders to be definite and different, so the noun's other gender is the head's.
    return NomLuDansLesDeuxGenres(dependant, tete);
}
