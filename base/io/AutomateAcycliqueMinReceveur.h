#pragma once
// What receives the results of an asynchronous prefix search of the word
// automaton (AutomateAcycliqueMin::LanceRecherche). Called on the
// automaton's search thread, once per request that was not superseded.

#include "base/io/MotTrouve.h"
#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"

namespace bdx {

class AutomateAcycliqueMinReceveur {
public:
    virtual ~AutomateAcycliqueMinReceveur() = default;
    // The request's words and the words found, in the order of the walk.
    virtual void RecoisResultats(const ListeT<UniChaine>& mots, const ListeMotsTrouves& resultats) = 0;
};

}  // namespace bdx
