#pragma once
// The agreement settlement of a node: when a rule has decided that a node
// agrees in number or gender with a value (1 masculine / singular, 2
// feminine / plural), AccordeEnNombre and AccordeEnGenre decide whether to
// narrow the head word's own mask, to fix the value as its agreement value,
// or, for a quantity expression, to settle its complement with it and carry
// the other feature across. Their results are not used; a null node is left
// alone.
//
// The writers of the node under their names here: ImposeGenre and
// ImposeNombre (narrow the head word's own mask when its gender or number
// is variable) are SArbre::ImposeGenre and SArbre::ImposeNombre;
// FixeGenreAccord and FixeNombreAccord (the agreement value, on the
// auxiliary child's head word too for a compound form) are
// SArbre::ImposeGenreOctet and SArbre::ImposeNombreOctet, and the agreement
// values are read by SArbre::DonneGenreOctet and SArbre::DonneNombreOctet.
// A coordination overrides them to reach every conjunct.

#include <cstdint>

class SArbre;

void AccordeEnNombre(SArbre* noeud, uint8_t nombre, bool avecComplement);
void AccordeEnGenre(SArbre* noeud, uint8_t genre, bool avecComplement);

// The node's agreement (in number with `pourNombre`, else in gender) is
// governed by something other than the node itself: a checked quantity with
// its complement, node category 276 (or 374 built from 276), an infinitive
// or imperative auxiliary, known lexeme 506 or 356; for the gender a noun
// with a complement of 40 determined by 1066; for the number a child of
// function 184, class 633 of kind 8, a noun of semantic 1703 with its
// children, another reading of category 76 (nom) over the head word's span,
// or known lexeme 366 or 250.
bool AccordEstGouverne(SArbre* noeud, bool pourNombre);

// The node is a quantity or collective expression (head word of category 86
// (fraction), or with trait 2040 or 1421) whose agreement follows its
// complement. `complement` is reset to null and then receives the complement
// that carries the number (a node of category 405, 403 or 407 under
// function 85), when there is one; `sansComplement` is only ever set, when
// no complement carries the number. With `applique` the determiner and the
// nouns are made to agree (and the detections of what changed raised); with
// `verifie` the determiners are checked. Both out-parameters may be null.
bool EstQuantiteAvecComplement(SArbre* noeud, SArbre** complement, bool* sansComplement, bool applique, bool verifie);
// EstQuantiteAvecComplement without applying, with checking, outputs
// discarded.
bool EstQuantiteAvecComplementVerifiee(SArbre* noeud);
