#pragma once
// The node tests that the cooccurrence conditions of the lexicon ask
// (ServicesReglesArbre), answered by the predicate library: the TestArbre
// entries that are members of the node tables answer with them (under the
// name the conditions ask, an alias row where the member has another), the
// participle's moods by the node's mood mask, TesteModesSelon by its person
// mask (ALaPersonne), the
// candidate weighting and the category classes answer, the quantified node
// and the semantic complement by the node's complement; every other entry
// answers as no service does (no, none, nothing found) until the library
// has its member (engine/predicates/coutures.table lists them). Installed
// by InstallePredicats. The attachment filter is the rule base's: it
// answers through the filter installed (InstalleFiltreRattachement), false
// without one; so does the attachment table (InstalleTableRattachement),
// which imposes nothing without one.

#include <cstdint>

#include "engine/lexicon/ServicesArbre.h"

class ReglesArbrePredicats : public ServicesReglesArbre {
public:
    bool Teste(TestArbre test, SArbre* n, SArbre* autre, int argument) override;
    // The tests Teste answers false without a step of their own (its
    // default answer).
    bool RefuseToujours(TestArbre test) const override;
    SArbre* DonneNoeudQuantifie(SArbre* o, SArbre* n) override;
    // SatisfaitConditionNoeud relaxed without a link; on a walk cell,
    // SatisfaitConditionMaillon on its record and the records above it.
    bool TraitVerifiePourNoeud(SArbre* n, int trait) override;
    bool TraitVerifiePourCellule(const typLien* cellule, int trait) override;
    SArbre* DonneComplementSemantique(SArbre* n) override;
    void PondereCandidat(int pourcentage) override;
    bool EstCategorieDeClasse(int categorie, int classe) const override;
    bool TesteModesSelon(uint32_t valeur, const SArbre* n) const override;
    bool PredicatRattachement(int relation, SArbre* dependant, SArbre* tete) override;
    PredicatTableRattachement DonnePredicatTableRattachement(int categorie, int choix) const override;
};

// The general filter of a cooccurrence attachment, in the order relation
// kind, head, dependant; the rule base installs it at start-up (null: none,
// every attachment that is not a verification refused). Installing is
// atomic.
using FiltreRattachement = bool (*)(uint16_t relation, SArbre* tete, SArbre* dependant);
void InstalleFiltreRattachement(FiltreRattachement filtre);

// The lookup of the attachment table: for the rule's dependant category and
// the side of the head on which the dependant stands (0 left, 1 right), the
// predicate of that slot, null for none. The rule base installs it at
// start-up (null: no table, no restriction). Installing is atomic.
using ConsultationTableRattachement = ServicesReglesArbre::PredicatTableRattachement (*)(int categorie, int choix);
void InstalleTableRattachement(ConsultationTableRattachement consultation);

// The library's instance (one for the program; it holds no state).
ReglesArbrePredicats& DonneReglesArbrePredicats();
