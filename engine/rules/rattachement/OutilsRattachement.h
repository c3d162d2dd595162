#pragma once
// What the attachment predicates share: the shape of a predicate, the
// relation it may receive, and the tests that recur among them.
//
// An attachment predicate answers for a cooccurrence relation that the head
// word's dictionary offers the dependant: (head, dependant, relation) ->
// bool, true to let the relation stand (the type of the lexicon's attachment
// table, ServicesReglesArbre::PredicatTableRattachement). The relation is
// the bit of the relation in the 16-bit masks of a cooccurrence set, 0 to 15;
// 12 and 13 arrive as 6 (SCoocs::Rattache maps them). A relation outside 0
// to 15, or a missing node, answers false before any test: no mask is ever
// built from such a value. A predicate may lower the candidate's weight
// (PondereCandidat), add marks to the candidate, and never changes a node;
// a weight step never decides the answer, and one taken before a refusal
// has no effect (the candidate is discarded). A relation a predicate does
// not list answers false.
//
// The predicates name the node and word operations as their writers saw
// them: the map of engine/rules/predicates/OperationsConditions.h gives the
// code names of most; those only these predicates use (name: code name):
// SArbre::NAPasDeDependantGauche: SansFilsGauche;
// SArbre::NAPasDeDependantDroit: SansFilsDroit; SArbre::EstSansDependant:
// SansFilsSignificatif (each with the pause allowance as its bool);
// SArbre::ARelationCooc: ADrapeauCoocs (the relations already filled);
// Mot::ASensDeTraitSemantique: ATraitSemantiqueQualifie(code, 0);
// Mot::EstNiveau1a4, Mot::EstNiveau1a5: ANiveau1A4, ANiveau1A5;
// EstSansMarques18F00000: SansMarques18F00000 (engine/parse/RequetesNoeud.h);
// EstEnDebutOuPrecedeDeFrontiere, variant 1: its wide form (bool true);
// MotATrait1223Ou1224Ou1227OuOctetSous78:
// MotATrait1223Ou1224Ou1227OuPoidsFaible;
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuOctetSous78:
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse.

#include <cstdint>
#include <initializer_list>

#include "engine/rules/predicates/CoordinationsMemesVerbes.h"

class SArbre;

namespace rattachement {

// The relations 0 to 15; the bit of relation r is 1 << r.
inline constexpr int kNbRelations = 16;

// The mask of the relations listed (each 0 to 15).
constexpr uint16_t Relations(std::initializer_list<int> relations)
{
    uint16_t masque = 0;
    for (int r : relations) masque = static_cast<uint16_t>(masque | (1u << r));
    return masque;
}

// The relation is 0 to 15 and listed in the mask.
constexpr bool RelationParmi(int relation, uint16_t masque)
{
    return relation >= 0 && relation < kNbRelations && (masque & (1u << relation)) != 0;
}

// Both nodes are given, with a head word each, and the relation is 0 to 15.
bool Recevable(SArbre* tete, SArbre* dependant, int relation);

}  // namespace rattachement

// Head category allowed: the head's category is neither 551 nor 325.
bool CategorieTeteAdmise(SArbre* tete);
// The subject test: EstIndicatifSubjonctifOuConditionnel(head) and the
// agreement of the dependant as the head's subject (VerifieAccordSujetVerbe,
// which may weigh the candidate).
bool SujetPossible(SArbre* tete, SArbre* dependant);
// The infinitive test: the head's mood mask is exactly 16.
bool TeteInfinitive(SArbre* tete);
