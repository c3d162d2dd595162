#pragma once
// The fixture of the condition tests: a sentence of hand-written
// readings (tests/engine/predicates/PhrasesEssai.h) made into nodes, run
// under an analyser made current on the thread, so that a condition writes
// its weight, category and marks into that analyser's candidate state, and
// reads the writer's settings that the test gives.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/PhrasesEssai.h"

class NoeudsLecturesEssai : public PhrasesEssai {
protected:
    void SetUp() override
    {
        PhrasesEssai::SetUp();
        InstallePredicats();
        ASSERT_TRUE(analyseur.Initialise());
        analyseur.DonneAnalex()->MetsReglages(&reglages);
        courant = std::make_unique<Analyseur::Courant>(&analyseur);
        Frais();
    }
    void TearDown() override
    {
        courant.reset();
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        PhrasesEssai::TearDown();
    }

    // The candidate state back to a fresh one (weight 128, category 0, no
    // marks).
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 5;
        return c;
    }
    CandidatArbre* Candidat() { return DonneCandidatCourant(); }

    // A leaf on the reading, of the reading's category unless one is given.
    SArbre* Noeud(Mot* mot, uint16_t categorie = 0)
    {
        auto* n = new (&tas) SArbre(mot, &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        return n;
    }
    // The dependant attached to the head under the function as the
    // analyser builds it (span widened, the head's category kept); with
    // `marque`, the entry carries its mark bit.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction, bool marque = false)
    {
        CandidatArbre* c = Frais();
        c->categorie = tete->DonneCategorie();
        c->octetMarqueEntree = marque ? 1 : 0;
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
    // The conjuncts joined by the coordinators, in text order: conjunct,
    // coordinator, conjunct, coordinator... (the first coordinator gives the
    // coordination its kind).
    Coordonnant* Coordination(const std::vector<SArbre*>& conjoints, const std::vector<SArbre*>& coordonnants)
    {
        Coordonnant* k = Coordonnant::Construit(conjoints[0], coordonnants[0], nullptr, &tas);
        for (std::size_t i = 1; i < conjoints.size(); ++i) {
            if (i > 1)
                k = new (&tas) Coordonnant(k, coordonnants[i - 1], Coordonnant::kFonctionCoordonnant, 2, false, false,
                                           false, false, static_cast<uint16_t>(i), &tas);
            k = new (&tas) Coordonnant(k, conjoints[i], Coordonnant::kFonctionConjoint, 2, false, false, false, false,
                                       static_cast<uint16_t>(i + 1), &tas);
        }
        return k;
    }

    Analyseur analyseur;
    _Reglages reglages;
    std::unique_ptr<Analyseur::Courant> courant;
};
