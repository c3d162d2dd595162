#pragma once
// The fixture nodes of TetesEssai with an analyser the test may make
// current (Analyseur::Courant) and the candidate state of the thread, reset
// by Frais and after each test.

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

class CandidatTetesEssai : public TetesEssai {
protected:
    void TearDown() override
    {
        DonneCandidatCourant()->Reinitialise();
        TetesEssai::TearDown();
    }
    // The candidate state of the thread, back to its fresh values.
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    Analyseur analyseur;
};
