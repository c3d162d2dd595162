#pragma once
// The detections filed on a word reading, as the tests compare them.

#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"

namespace detections_essai {

// The detections of list `liste` of the word (none for a null word):
// number and message.
inline std::vector<std::pair<int, std::string>> Detections(const Mot* mot, uint16_t liste = 0)
{
    std::vector<std::pair<int, std::string>> v;
    const Liste* l = mot != nullptr ? mot->DonneListe(liste) : nullptr;
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* d = static_cast<const typDetection*>(c->donnee);
        v.emplace_back(d->monNoDetection, d->monMessage != nullptr ? d->monMessage : "");
    }
    return v;
}

// The first of them, or null.
inline const typDetection* PremiereDetection(const Mot* mot, uint16_t liste = 0)
{
    const Liste* l = mot != nullptr ? mot->DonneListe(liste) : nullptr;
    return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
}

}  // namespace detections_essai
