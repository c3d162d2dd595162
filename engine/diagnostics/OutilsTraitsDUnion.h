#pragma once
// The small queries of the hyphen and capital checks: the hyphen written
// before a node's head word and asked for it, the node a message designates,
// and a catalogue message composed and raised on a word or a node. A null
// node, or one without a head word, has no hyphen and asks for nothing.

#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/ValeursDetection.h"
#include "engine/words/contexte/typContexte.h"

namespace outils_traits_dunion {

// The node's head word is written after a hyphen (Mot::AEtatBit4).
inline bool Ecrit(const SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->DonneNoyau()->AEtatBit4();
}

// The correction of the node's head word must carry the hyphen.
inline void DemandeTraitDUnion(const SArbre* n)
{
    if (n != nullptr && n->DonneNoyau() != nullptr) n->DonneNoyau()->MetsTraitDUnionRequis();
}

// The node whose words a message writes (a coordination's wrapped node).
inline const void* Designe(SArbre* n)
{
    return n != nullptr ? n->DonneNoeudDesFils() : nullptr;
}

// A catalogue message raised on a node (outils_modes) or a word.
using outils_modes::Remarque;

template <class Composer>
void Remarque(Mot* mot, const ValeursDetection& valeurs, Composer compose)
{
    if (mot == nullptr) return;
    typContexte contexte;
    compose(contexte);
    SignaleAvecValeurs(mot, valeurs, contexte);
}

// The hyphen asked on the node's head word, the message raised on the node
// when the hyphen is not written there.
template <class Composer>
void ExigeTraitDUnion(SArbre* n, const ValeursDetection& valeurs, Composer compose)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return;
    DemandeTraitDUnion(n);
    if (!Ecrit(n)) Remarque(n, valeurs, compose);
}

}  // namespace outils_traits_dunion
