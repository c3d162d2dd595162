#pragma once
// The small queries of the mood checks: a node's moods and tense (0 for no
// node or no head word), its head word's category, and a catalogue message
// composed and raised on a node with its catalogue values.

#include <cstdint>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/ValeursDetection.h"
#include "engine/words/contexte/typContexte.h"

namespace outils_modes {

inline uint16_t Modes(SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr ? n->DonneModes() : 0;
}

inline uint16_t Temps(SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr ? n->DonneTemps() : 0;
}

inline uint16_t CategorieMot(SArbre* n)
{
    const Mot* mot = n != nullptr ? n->DonneNoyau() : nullptr;
    return mot != nullptr ? mot->DonneCategorie() : 0;
}

template <class Composer>
void Remarque(SArbre* v, const ValeursDetection& valeurs, Composer compose)
{
    typContexte contexte;
    compose(contexte);
    SignaleAvecValeurs(v, valeurs, contexte);
}

}  // namespace outils_modes
