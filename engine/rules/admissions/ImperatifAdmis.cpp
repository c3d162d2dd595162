#include "engine/rules/admissions/ImperatifAdmis.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/NomsFonctions.h"

namespace {

constexpr uint16_t kModesFinis = 1 | 2 | 4;
constexpr uint16_t kImperatif = 8;

}  // namespace

bool AdmetFormeVerbaleAupres(SArbre* verbe, SArbre* /*autre*/, bool imperatif, bool fini)
{
    if (verbe == nullptr || verbe->DonneNoyau() == nullptr || !verbe->EstVerbe()) return false;
    const uint16_t modes = verbe->DonneModes();
    const bool avecSujet = verbe->DonneFilsDeFonction(fonction::sujet) != nullptr;
    if (imperatif && (modes & kImperatif) != 0 && !avecSujet) return true;
    // A finite verb with its subject only where both forms are asked (see
    // the header: asked alone, it is refused).
    return imperatif && fini && (modes & kModesFinis) != 0 && avecSujet;
}
