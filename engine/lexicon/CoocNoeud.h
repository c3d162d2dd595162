#pragma once
// The node tests behind the relation condition codes of the cooccurrences,
// the table from relation numbers to syntactic functions, and the searches
// that walk a relation's condition list with those tests on parse nodes.
// Notation: N the dependant being tested, O the other node (its head), rel
// the relation number 0 to 15, mode the evaluation mode 0 to 3.

#include <cstdint>

#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/typCondCooc.h"

class IterCondCooc;
class SArbre;
class typContexte;
struct typLien;

// The syntactic function of the dependant that each relation stands for.
extern const uint16_t TableFonctionsRelations[16];

// The other direction: the relation index of a function, from the same
// table (indexes 0 to 11 and 14; 12 and 13 never), with 53 and 55 read as 52
// (index 6); 15 for any other function.
int DonneIndiceDeFonction(uint16_t fonction);

// That function, function 52 refined by the node's category: 390 or class
// 634 gives 53, 405 or class 636 gives 55, 208 and 51 give 54. 0 for a
// relation outside 0 to 15.
int DonneFonctionDeRelation(int relation, const SArbre* n);

// Whether N satisfies the condition code under the relation. Some tests set
// `*arret` (stop): the list searches end there. `contournement` (bypass)
// skips the span test of code 2616.
bool TesteCodeSurNoeud(int mode, int rel, uint16_t code, SArbre* n, SArbre* o, uint8_t* arret,
                       bool contournement = false);

// First-match search in the sorte-4 list at `liste`: with `recherche` and a
// wanted code, only that code and the codes compatible with it are tested.
// The matching code goes to `*code`; a match whose record has a value must
// also see its own list hold on N. `sansEffet` (when given) tells whether
// the search wrote nothing but its stop byte and `*code`: no test of a
// code weighed, flagged or marked anything, and no record's own list was
// asked.
bool ChercheConditionTenue(int mode, uint32_t liste, bool recherche, int rel, int relationEntree, uint16_t voulu,
                           SArbre* n, SArbre* o, uint16_t* code, typLien* cellule, PoidsCond* poids,
                           bool* sansEffet = nullptr);

// The codes of a sorte-4 list that its walk in mode 0, with no wanted code,
// under relation rel (1 to 15), tests on a node of N's category: the list's
// codes but those whose test answers false from the relation, the category
// and its classes alone, writing nothing, or from a test of the rule
// services that they refuse whatever it is asked
// (ServicesReglesArbre::RefuseToujours); in the list's order, with their
// values. False (and `retenus` not to be used) when more than kMax remain or
// without the node services.
struct CodesRetenus {
    static constexpr int kMax = 6;
    uint8_t nb = 0;
    uint16_t codes[kMax] = {};
    uint32_t valeurs[kMax] = {};
};
bool RetiensCodes(uint32_t liste, int rel, SArbre* n, CodesRetenus* retenus);
// The codes RetiensCodes left out on the calling thread because the rule
// services refuse their test whatever it is asked.
uint64_t DonneNbCodesRefusesParServices();

// ChercheConditionTenue(0, liste, false, rel, rel, 0, n, o, code, nullptr,
// nullptr) from the codes RetiensCodes retained for the list, rel and N's
// category (without the node services, the list itself is walked).
bool ChercheConditionTenueRetenue(const CodesRetenus& retenus, uint32_t liste, int rel, SArbre* n, SArbre* o,
                                  uint16_t* code);

// List-match: whether the iterator's list holds `code` (or, without
// `exact`, a compatible code; with `tout`, any code). With `sousVerification`
// the matching record's sub-list must hold on the node, or, without a node,
// hold no blocking code. With `sousRecherche` a record whose sub-list holds
// the code matches too.
bool ListeContientCode(IterCondCooc& liste, int rel, uint16_t code, bool sousVerification, SArbre* n, typLien* cellule,
                       bool exact, bool sousRecherche, bool tout);

// Whether some condition of the record's sub-list holds on N (with its own
// list, when it has one).
// `poids` (null: a fresh record) carries the weights of the sub-lists.
bool ConditionTenue(const typCondCooc& condition, SArbre* n, SArbre* o, typLien* cellule, int rel, bool contournement,
                    PoidsCond* poids = nullptr);

// The dependant checks of the record's relation (code) on the head of the
// cell: the count-th dependant must exist and satisfy the record's
// conditions (or the dictionary-level ones when it has none).
bool VerifieRelationDependant(const typCondCooc& condition, typLien* cellule, bool requis, int nombre);
bool VerifieDependant(const typCondCooc& condition, typLien* cellule, int nombre, PoidsCond* poids = nullptr);
bool VerifieRelationNoeud(const typCondCooc& condition, typLien* cellule, SArbre* n);

// The conditions (sorte-4 list) that the relation list at `tableRelations`
// gives relation r; 0 when none.
uint32_t ConditionsRelationDeTable(uint32_t tableRelations, int r);
