/*
 * Starts from a noun whose own gender is definite and searches the other readings of its head word
 * for a noun of the opposite gender.
 */
#include "engine/rules/admissions/GenreDiffereAdmis.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

namespace {

bool EstGenreDefini(uint16_t genre)
{
    return genre == 1 || genre == 2;
}

// Another noun reading over the same tokens, of the other definite gender.
bool EstNomDeLAutreGenre(const Mot* candidat, const Mot* reference)
{
    // The readings compared start at the same token, so an equal end means that they cover the
    // same words; a longer or shorter reading is another expression.
    if (!candidat->EstCategorie(45, false) || candidat->DonneFin() != reference->DonneFin()) return false;
    const uint16_t genre = candidat->DonneGenre();
    // Against a reference of gender 1, a candidate of gender 2 passes, while 1, 0 and the mask 3
    // fail.
    return EstGenreDefini(genre) && genre != reference->DonneGenre();
}

}  // namespace

bool NomLuDansLesDeuxGenres(SArbre* nom, SArbre* determinant)
{
    if (nom == nullptr || determinant == nullptr) return false;
    Mot* mot = nom->DonneNoyau();
    if (mot == nullptr || !mot->EstCategorie(45, false) || !EstGenreDefini(mot->DonneGenre())) return false;
    return ChercheAutreLectureRelativeSelon(mot, &RappelRelatif<&EstNomDeLAutreGenre>, false) != nullptr;
}
