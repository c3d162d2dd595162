#pragma once
// The fixture of the attachment predicates' tests: fixture nodes (TetesEssai)
// under a current analyser, so that the weight a predicate gives the
// candidate can be read back, and the nodes the coordination gate reads.

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

using Predicat = ServicesReglesArbre::PredicatTableRattachement;

class RattachementsEssai : public CandidatTetesEssai {
protected:
    // The answer of the predicate on a fresh candidate, and the weight it
    // leaves.
    struct Reponse {
        bool accepte;
        int poids;
    };
    Reponse Demande(Predicat p, SArbre* tete, SArbre* dependant, int relation)
    {
        CandidatArbre* c = Frais();
        const bool r = p(tete, dependant, relation);
        return {r, c->facteurPoids};
    }
    // The head with the dependant under the function as the analyser builds
    // it (the span widened), the entry given the extra flags.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t drapeaux = 0)
    {
        CandidatArbre* candidat = Frais();
        candidat->categorie = tete->DonneCategorie();
        candidat->drapeauxEntree = drapeaux;
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
    // A verb of the lexeme (mood 1, tense 1, person 4) with its subject, a
    // pronoun of the lexeme and gender, before it.
    SArbre* VerbeEtSujet(int verbe, int sujet, uint16_t genre, int debut, uint16_t drapeauxSujet = 0)
    {
        SArbre* v = N({.categorie = 151, .lexie = verbe, .debut = debut + 1, .personnes = 4, .modes = 1, .temps = 1});
        SArbre* s = N({.categorie = 113, .lexie = sujet, .debut = debut, .genre = genre, .nombre = 1, .personnes = 4});
        return Reel(v, s, 270, drapeauxSujet);
    }
    Coordonnant* Coordination(SArbre* a, SArbre* b)
    {
        return noeuds_essai::Coordination(tas, a, F(157, a->DonneFin()), b);
    }
    // The node with a cooccurrence set whose open relations and filled ones
    // are the masks given.
    SArbre* AvecCoocs(SArbre* n, uint16_t ouvertes, uint16_t remplies)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, ouvertes, remplies, 0, nullptr));
        return n;
    }
    Analyseur::Courant courant{&analyseur};
};
