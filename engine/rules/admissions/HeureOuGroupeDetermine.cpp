/*
 * Accepts a node either by its head word alone, for the words of the hour, or by a noun head
 * together with a determiner.
 */
#include "engine/rules/admissions/HeureOuGroupeDetermine.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

constexpr uint16_t kMidi = 825;
constexpr uint16_t kMinuit = 832;

}  // namespace

bool EstHeureOuGroupeDetermine(SArbre* noeud)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr) return false;
    // Tested before the category and the determiner, so that «midi» passes bare where «jour» would
    // need its article.
    if (mot->EstLexie(lexie::heure) || mot->EstLexie(kMidi) || mot->EstLexie(kMinuit)) return true;
    if (!mot->EstCategorie(45, false) && !mot->EstCategorie(68, false)) return false;
    return noeud->ADeterminant() || noeud->DonneFilsGaucheDeFonction(fonction::determinant) != nullptr;
}
