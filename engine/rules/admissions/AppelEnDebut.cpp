/*
 * Admits a sentence-opening node joined to a proper noun, weighing the candidate only once both
 * refusals are passed.
 */
#include "engine/rules/admissions/AppelEnDebut.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool AutreOuvreLaPhraseAvantNomPropre(SArbre* autre, SArbre* nom, bool pondere, bool /*option*/)
{
    const Mot* mot = nom != nullptr ? nom->DonneNoyau() : nullptr;
    if (mot == nullptr || autre == nullptr || !mot->EstCategorie(68, false)) return false;
    // Joined means equal positions: an end of 2 needs a start of 2.
    if (!autre->EstEnDebutDePhrase() || autre->DonneFin() != nom->DonneDebut()) return false;
    PondereCandidat(85, pondere);
    return true;
}
