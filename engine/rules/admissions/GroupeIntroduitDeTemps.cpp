/*
 * Accepts a node on the evidence of two words: its own head word, which must be a common noun with
 * the sense of time, and the head word of its introducer, which must be a preposition.
 */
#include "engine/rules/admissions/GroupeIntroduitDeTemps.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

constexpr uint16_t kSensTemps = 1862;

}  // namespace

bool EstGroupeIntroduitDeTemps(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || noeud->EstVerbe() || !mot->EstCategorie(45, false)) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    const Mot* preposition = introducteur != nullptr ? introducteur->DonneNoyau() : nullptr;
    // A missing introducer, or one without a head word, ends here as a null preposition, which is
    // how a bare noun is refused.
    if (preposition == nullptr || (!preposition->EstCategorie(4, false) && !preposition->EstCategorie(5, false) &&
                                   !preposition->EstCategorie(6, false)))
        return false;
    return mot->ATraitSemantiqueQualifie(kSensTemps, 0);
}
