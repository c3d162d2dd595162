#pragma once
// A real sentence whose readings become single-node leaves: the leaf of the
// retained reading of a category at a token.

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace essai_reel {

class FeuillesReelEssai : public PhraseReelEssai {
protected:
    // Null when no retained reading of that category starts at the token.
    SArbre* Feuille(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
    // The dependant attached to the head under the function as the analyser
    // builds it (span widened, the head's category kept), the candidate
    // state of the thread cleared around it.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        c->Reinitialise();
        return n;
    }
    Tas tas{65536, 65536};
};

}  // namespace essai_reel
