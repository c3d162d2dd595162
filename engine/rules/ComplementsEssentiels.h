#pragma once
// The essential complements of the verbs of a complete tree: the first check
// of its validation visits every node with VerifieComplementsEssentielsNoeud.
// For a verb with a cooccurrence set it settles the relations the finished
// tree decides (subject, direct object, relation 5), keeps the retained
// candidates that fit the node's link and, when none is left, refuses the
// tree, lowers its weight or explains which essential complement seems to
// be missing. The two messages on impersonal expressions come with it.
//
// The set judges a tree only when it took part in building it: a verb none
// of whose children was attached through its set (SArbre::
// AFilsParCooccurrence) passes untouched, and the relations its other
// children fill are seen before the check.

#include <cstdint>

class Mot;
class SArbre;
struct typCadreNoeud;

// False refuses the tree; true without a set or with `actif` off.
bool VerifieComplementsEssentiels(SArbre* n, const typCadreNoeud* f, bool actif);
// The same in the form of a check of the validation (octet 0: off).
bool VerifieComplementsEssentielsNoeud(SArbre* n, const typCadreNoeud* f, uint8_t octet);
// The verb of an impersonal expression stays in the singular and the third
// person: sets them and raises detections 27 and 43 where it changed them.
void AccordeExpressionImpersonnelle(SArbre* n);

// An impératif that may be read as a noun.
bool ImperatifLisibleCommeNom(SArbre* n);
// The child's word is a pronoun of category 146 or 150 starting right after
// n's head (the function is not read).
bool EstPronomPersonnel146Ou150ImmediatementApres(SArbre* fils, SArbre* n, uint16_t fonction);
// Falloir (lexeme 191) heading a node 491 under a node K of lexeme 338 with
// a simple determiner.
bool EstFalloirCategorie491(SArbre* n, SArbre* k);
bool NoyauEstLexie266(SArbre* noeud);
bool MotEstNom45Trait1279(const Mot* mot);
// Some link from the frame up, before one of function 0, is of function 51.
bool SousLienDeFonction51(const typCadreNoeud* f);
