#pragma once
// What receives the proposals of a dictionary search (RechercheDico): the
// main list's on its automaton's search thread, the personal dictionary's on
// the requesting thread.

#include "base/text/UniChaine.h"
#include "dictionaries/AjouteFormeResultat.h"

namespace bdx {

class RechercheDico;

class ReceveurRechercheDico {
public:
    virtual ~ReceveurRechercheDico() = default;
    // The search, the text it searched and its records, best first.
    virtual void RecoisResultatsRecherche(RechercheDico* source, const UniChaine& motif,
                                          const ListeInfoPourFormeDico& resultats) = 0;
};

}  // namespace bdx
