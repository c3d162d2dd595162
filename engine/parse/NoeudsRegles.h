#pragma once
// The node services that the grammar rules ask and that no walk of the tree
// holds: the sex a node's semantic trait gives, the value of a number node as
// a text, the copies of a word that a correction inserts, and the test of an
// anaphora that changed a direct object's gender, the links handed to a
// governor's receiver and the root of a chain of link records. (The members
// SArbre::PeutSeConjuguer, SArbre::MarqueASupprimer and
// SArbre::MarqueMotsSuperflus are in SArbre.h; the conjunct a coordination
// presents is Coordonnant::DonneCoordonneCourant, and a stretch delimited as
// a clause of its own SArbre::EstDetache.)

#include <cstdint>
#include <string>

class Mot;
class SArbre;
struct typLien;

// 0 when the head word lacks the semantic trait; else the sex code that the
// reading keeps for the trait, failing one by the node's gender 1387
// (masculine), 1388 (feminine) or 1389 (undetermined), and 1389 for the
// traits 1466, 1508 and 1509 when the gender is fixed. (The rule base's
// DonneCodeSemantique answers 2676 where this answers 1389.)
uint16_t DonneSexe(SArbre* noeud, uint16_t trait);
// The decimal text of a number node's value (SArbre::DonneValeurNombre,
// with its children of functions 105 and 186); empty when it has none.
std::string DonneTexteValeurNombre(SArbre* noeud);
// A copy of the other node's head word linked to the node's head word: the
// correction writes it after that word. False without both words or a pool.
bool InsereCopieMotAuNoyau(SArbre* noeud, SArbre* autre);
// The same on the first word of the node's leftmost descendant, the copy
// marked (indicator 0x800000) to be written before it.
bool InsereCopieMotDevant(SArbre* noeud, SArbre* autre);
// The direct object's word has an anaphora record, the object's gender
// differs from the gender of its form, and the participle's from the
// object's.
bool GenreParAnaphoreDiffere(SArbre* cod, SArbre* participe);
// The attribute node hands the link to the governor's receiver with the
// code (SArbre::TransmetLien of the attribute): false without an attribute
// or a receiver.
bool TransmetLienAttribut(SArbre* gouverneur, SArbre* attribut, uint16_t code, const typLien* lien);
// The root record of the chain of link records (the record itself at the
// root); null for no record.
const typLien* DonneLienRacine(const typLien* lien);
// The node's first child right of its head (SArbre::DonneFilsDroitDeRang
// with 1) exists and its leftmost descendant passes the predicate
// (SArbre::PremierNoeudSatisfait).
bool PremierFilsDroitSatisfait(SArbre* noeud, bool (*predicat)(SArbre*));
// A coordination that presents none of its conjuncts (outside a rule run
// per conjunct) and whose conjuncts' gender masks share no bit.
bool EstCoordinationGenreMixte(SArbre* noeud);
// Scanning the node's child entries from the last one backwards while they
// carry entry flag 0x10 (typFils::kQuatriemeDrapeau), the first child that
// passes the predicate; null when none.
SArbre* ChercheFilsFinalSatisfaisant(SArbre* noeud, bool (*predicat)(SArbre*));
// The node's head word lies within the tokens [premier, dernier] and passes
// the word test, or a child lying within them does so, recursively.
bool UnMotEntreSatisfait(SArbre* noeud, bool (*predicat)(Mot*), int32_t premier, int32_t dernier);
