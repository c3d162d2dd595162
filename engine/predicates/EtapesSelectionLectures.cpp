#include "engine/predicates/EtapesSelectionLectures.h"

#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/ReglesSelection.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

// The operations of the word under their names here: Mot::AjouteIndicateurs
// is Mot::MetsProprieteLexicale (the flag word).

using namespace selection;

namespace {

// The flag-word bits 6 and 43 of a verb kept before its noun.
constexpr uint64_t kVerbeAvantNom = (uint64_t{1} << 6) | (uint64_t{1} << 43);

}  // namespace

bool AppliqueRegleTroisiemePersonnePresent(Analex& analex, int32_t position)
{
    Mot* w = Trouve<MotEstVerbe2681SuiviDeNom>(analex, position, true);
    if (w == nullptr) return false;
    Mot* n = Suivant<MotEstNom45HorsTraitsAMarque4>(analex, w, true);
    if (n == nullptr || Autre<MotEstPronomPersonnelOuCategorie108>(analex, n) != nullptr ||
        Autre<MotEstPronomPersonnel113>(analex, n) != nullptr || Autre<MotEstPronomPersonnel109>(analex, n) != nullptr)
        return false;
    GardeSeules<MotEstNom45HorsTraitsAMarque4>(analex, n, true);
    GardeSeules<MotEstVerbe2681SuiviDeNom>(analex, w, true);
    w->MetsProprieteLexicale(kVerbeAvantNom);
    return true;
}

void AppliqueReglesSelection(Analex& analex, int32_t position)
{
    AppliqueReglesSelectionDebut(analex, position);
    AppliqueReglesSelectionFin(analex, position);
}
