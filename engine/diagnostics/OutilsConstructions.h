#pragma once
// Small pieces shared by the builders of calques, redundancies and
// confusions on the nodes of the final walk: the gravity of a calque by the
// settings, a catalogue detection raised with another gravity, and the
// subject of the verb of a walk record.
//
// DonneSujetDuVerbe is DonneSujetEffectif here.

#include <cstdint>
#include <vector>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "settings/_Reglages.h"

class typContexte;

namespace outils_constructions {

// 1 when the settings signal calques without replacing them, else 2.
inline uint8_t GraviteCalque()
{
    const _ExpAnglaises& e = DonneReglagesPredicats().expressionsAnglaises;
    return e.alerterCalques != 0 && e.remplacerCalques == 0 ? 1 : 2;
}

// The catalogue detection with the gravity given.
inline void SignaleAvecGravite(SArbre* noeud, ValeursDetection valeurs, uint8_t gravite, typContexte& contexte)
{
    valeurs.gravite = gravite;
    SignaleAvecValeurs(noeud, valeurs, contexte);
}

// The subject of the record's node as the agreement rules find it; null
// without a record or a subject.
inline SArbre* SujetDuVerbe(const typLien* lien)
{
    if (lien == nullptr) return nullptr;
    std::vector<const typLien*> liens;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) liens.push_back(l);
    CheminParcours chemin;
    for (auto it = liens.rbegin(); it != liens.rend(); ++it)
        chemin.Empile((*it)->monNoeud, (*it)->maFonction, (*it)->mesDrapeaux);
    return DonneSujetEffectif(chemin.DonneMaillon());
}

}  // namespace outils_constructions
