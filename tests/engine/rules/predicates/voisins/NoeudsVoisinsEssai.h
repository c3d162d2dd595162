#pragma once
// The fixture of the node tests that read the readings around a node: the
// sentences of hand-written readings (tests/engine/predicates/PhrasesEssai.h),
// their readings as leaves, and an analyser current on the thread so that
// the weightings reach the candidate.

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/PhrasesEssai.h"

class NoeudsVoisinsEssai : public PhrasesEssai {
protected:
    // The leaves of the sentence's readings, in the order given.
    std::vector<SArbre*> Feuilles(const std::vector<LectureEcrite>& lectures, int32_t nbJetons = 0)
    {
        std::vector<SArbre*> f;
        for (MotPhrase* m : Phrase(lectures, nbJetons)) f.push_back(new (&tas) SArbre(m, &tas));
        return f;
    }
    // The candidate back to its fresh state (weight 128), for a sentence of
    // `nbJetons` tokens.
    CandidatArbre* Frais(int32_t nbJetons = 5)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = nbJetons;
        return c;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};
