#pragma once
// The leaves that the analyser parses from a sentence of the lexical stage:
// one for every retained reading, token by token.

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace feuilles_reel {

inline void AjouteFeuillesRetenues(Analyseur& analyseur, const Analex& analex, int jetons)
{
    for (int j = 0; j < jetons; ++j) {
        Liste* l = analex.DonneMotsParDebut(j);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu()) analyseur.AjouteFeuille(m);
        }
    }
}

}  // namespace feuilles_reel
