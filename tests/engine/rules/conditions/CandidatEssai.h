#pragma once
// The fixture of the rule-condition tests: fixture nodes described by their
// head word (TetesEssai), an analyser current on the thread for the whole
// test, so that the conditions write its candidate state, and the calls that
// clear that state, set the sentence flags and the pair's cooccurrence kinds
// the conditions read, and tell what a condition left.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

class CandidatEssai : public TetesEssai {
protected:
    // The candidate state cleared, as the analyser clears it before each
    // rule; the pair's cooccurrence kinds are kept (they live for the pair).
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    CandidatArbre* Candidat() { return DonneCandidatCourant(); }
    uint8_t Poids() { return DonneCandidatCourant()->facteurPoids; }

    // The sentence's token count, by which a node tells that it ends the
    // sentence.
    void Phrase(int32_t nbJetons) { DonneCandidatCourant()->nbJetons = nbJetons; }
    // The sentence's flag byte (bits 1 and 2: comparative and correlative
    // words met by the pre-parse checks).
    void DrapeauxPhrase(uint8_t drapeaux) { analyseur.MetsMarquePhrase(drapeaux, 0); }
    // The flags of the lexical stage's local checks: 1 a comparative word
    // in the sentence, 2 a correlative one.
    void DrapeauxAdverbes(uint8_t drapeaux) { analyseur.MetsDrapeauLocal(drapeaux); }
    // The kinds of cooccurrence nodes built for the pair.
    void CooccurrencesPaire(uint16_t sortes)
    {
        analyseur.VideSortesSatisfaites();
        analyseur.AjouteSortesSatisfaites(sortes, false);
    }

    Analyseur analyseur;

private:
    Analyseur::Courant monCourant{&analyseur};
};
