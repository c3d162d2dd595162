#include "engine/rules/admissions/AnalyseurFavorable.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"

namespace {

// The analyser's step counter once it runs its first recovery step.
constexpr uint8_t kEtapeRecuperation = 8;

}  // namespace

bool AnalyseurEnEtatFavorable()
{
    const Analyseur* a = DonneAnalyseurCourant();
    if (a == nullptr) return false;
    return !a->EstEnModeEllipse() && a->DonneEtape() < kEtapeRecuperation && !a->EstBudgetTravailEpuise();
}
