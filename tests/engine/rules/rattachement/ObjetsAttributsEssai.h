#pragma once
// The fixture of the tests of the predicates of adjectives, inverted
// subjects, noun dependants, objects and attributes: fixture nodes
// (TetesEssai) under a current analyser, so that the weight, the category
// and the rule indicators a predicate gives the candidate can be read back;
// children attached with their entry's mark bit; cooccurrence sets of given
// open and filled relations, or of a dictionary whose entry admits a code
// under a relation.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

using PredicatRattachement = ServicesReglesArbre::PredicatTableRattachement;

class ObjetsAttributsEssai : public CandidatTetesEssai {
protected:
    void TearDown() override
    {
        installees.reset();
        CandidatTetesEssai::TearDown();
    }
    // The answer of the predicate on a fresh candidate, and the weight it
    // leaves.
    struct Reponse {
        bool accepte;
        int poids;
        bool operator==(const Reponse&) const = default;
    };
    Reponse Demande(PredicatRattachement p, SArbre* tete, SArbre* dependant, int relation)
    {
        CandidatArbre* c = Frais();
        c->categorie = tete != nullptr ? tete->DonneCategorie() : 0;
        const bool r = p(tete, dependant, relation);
        return {r, c->facteurPoids};
    }
    // The weight a test leaves on a fresh candidate, with its answer.
    template <class Test>
    Reponse Pese(Test test)
    {
        CandidatArbre* c = Frais();
        const bool r = test();
        return {r, c->facteurPoids};
    }
    // The head with the dependant under the function as the analyser builds
    // it (the span widened); with `marque`, the entry gets its mark bit.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction, bool marque = false)
    {
        CandidatArbre* candidat = Frais();
        candidat->categorie = tete->DonneCategorie();
        candidat->octetMarqueEntree = marque ? 1 : 0;
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
    // The node with a cooccurrence set whose open relations and filled ones
    // are the masks given.
    SArbre* AvecCoocs(SArbre* n, uint16_t ouvertes, uint16_t remplies)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, ouvertes, remplies, 0, nullptr));
        return n;
    }
    // The node with the set of a dictionary of one entry that admits the
    // code under the relation (0-15).
    // The tables written for it replace those of an earlier call (the sets
    // made before no longer find their candidates).
    SArbre* AvecCandidat(SArbre* n, uint16_t code, int relation)
    {
        installees.reset();
        ecrivain = std::make_unique<EcrivainTablesCooc>();
        const uint32_t condition = ecrivain->ListeSorte4({{code, 0}});
        ecrivain->Remplis(TablesCooc::kRelations, 40);
        const uint32_t relations = ecrivain->ListeRelations({{static_cast<uint8_t>(relation + 1), condition}});
        const uint32_t liste = ecrivain->ListeRecords({EcrivainTablesCooc::Entree(relations, 6)});
        installees = std::make_unique<TablesCoocInstallees>(*ecrivain);
        n->MetsCoocs(new (&tas) SCoocs(CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0), &tas));
        return n;
    }
    // The relations 0 to 15 that the predicate lets stand on the pair, as a
    // mask.
    uint32_t Admises(PredicatRattachement p, SArbre* tete, SArbre* dependant)
    {
        uint32_t masque = 0;
        for (int r = 0; r <= 15; ++r)
            if (Demande(p, tete, dependant, r).accepte) masque |= 1u << r;
        return masque;
    }
    static constexpr uint32_t M(std::initializer_list<int> relations)
    {
        uint32_t m = 0;
        for (int r : relations) m |= 1u << r;
        return m;
    }
    // The sentence's token count, by which a node tells that it ends the
    // sentence.
    void Phrase(int32_t nbJetons) { DonneCandidatCourant()->nbJetons = nbJetons; }
    // The indicator word of the rule under way, as the predicate left it.
    uint16_t IndicateursRegle() { return DonneCandidatCourant()->indicateursRegle; }
    uint16_t CategorieCandidat() { return DonneCandidatCourant()->categorie; }

    std::unique_ptr<EcrivainTablesCooc> ecrivain;
    std::unique_ptr<TablesCoocInstallees> installees;
    Analyseur::Courant courant{&analyseur};
};
