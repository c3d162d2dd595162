#pragma once
// The weightings that several rule conditions share: discordant
// determiners, clause subjects, the complements of functions 87, 206 and
// 248, nouns followed by other nouns, and the like. They read the nodes and
// their words and write only the candidate's weight (PondereCandidat), and
// marks where said. Those with a result answer whether the construction
// stands ("refuse" below: false). A null node changes nothing and makes
// each result false. The weighting by a noun of the right edge agreeing
// with the other node asks the complement decisions and sits with the
// conditions (engine/rules/conditions/PonderationsSurDecisions.h).

#include <cstdint>

class SArbre;

// The child of function 270 (the subject), if any: x 25 % when its persons
// mask is not exactly 4 (third person singular); else x 85 % when its head
// word is neither a noun (45) nor of category 113.
void PondereSelonSujet270(SArbre* noeud);
// x 75 % when AComplementDroit206EtAutreNeutre holds; else x 90 % when a
// node of the right edge passes EstAdjectifSingulierMasculinParticipePresent.
void PondereSelonComplementDroit206(SArbre* noeud, SArbre* autre);
// x 35 % when the node ends the sentence.
void PondereSiEnFinDePhrase(SArbre* noeud);
// x 70 % for a node of category 376 whose tense class is 4.
void PondereSiCategorie376Personne4(SArbre* noeud);
// x 85 % when the first mark word has 0x200000.
void PondereSiMarque0x200000(SArbre* noeud);
// From `depart` down its right children of function 85: x 50 % for each
// one that AccordeAdjectifEtNom(contexte, autre, it, flag) refuses (the flag
// set for the categories 390, 391, 405 and 407).
void PondereChaineComplements85(SArbre* contexte, SArbre* autre, SArbre* depart);
// The other node's right child of function 277 against the node (its
// subject when the node is verbal): x 50 % unless both head words have a
// sense of semantic trait 1645, or both one of 1511.
void PondereSiSemantiquesDifferentes(SArbre* noeud, SArbre* autre);
// A noun of semantic trait 1547 that may be read as such an adjective (or a
// node ending on a head word of 1547, no comma pause between), before such
// an adjective: x 85 % when the other's head word passes MotEstMarque315,
// else x 90 %.
void PondereSelonAdjectifSemantique1547(SArbre* noeud, SArbre* autre);

// True for a node with one of the marks 0x18F00000; else, after an
// indefinite pronoun of traits 1434 and 1436: refused when that pronoun
// follows a comma or starts the sentence, else x 75 %.
bool PondereSiPrecedeDePronomIndefini1434(SArbre* noeud);
// The right complements 248, 206 and 87 of the node: none accepts, two or
// more refuse; the one there weighs by its mood and the other node's.
bool PondereSelonComplements248_206_87(SArbre* noeud, SArbre* autre);
// The node's right complement 87: a node 406 (x 75 % when the other node is
// set apart, else refused), a verbal one (x 80 % or x 50 %); then x 50 %
// when the other node is a homogeneous coordination of kind 16.
bool PondereSelonComplementDroit87(SArbre* noeud, SArbre* autre);
// Every right child is of function 85, 137 or 36 (refused otherwise); x 75 %
// when the child of function 85 met has neither entry flag 0x01 nor 0x20.
bool ComplementsDroitsParmi85_137_36(SArbre* noeud);
// Refused for a coordination closed by a conjunction of category 164; else
// x 50 %, or x 70 % for a simple subjunctive whose subject is lexeme 252 or
// 212 with a personal pronoun among its children.
bool PondereSelonSubjonctifSujet(SArbre* noeud);
// x 20 % when the left subject is of category 469; then true for a mood of
// exactly 16, or a finite mood (7) that takes mark 64; refused with the
// first-word mark 0x10000.
bool PondereSujet469EtMarque64(SArbre* noeud);
// Categories 68 and 456: x 50 %; of class 583: x 50 % unless the other node
// is of category 292; 511, 120, 286, 494, 334 and 129 (not an indefinite
// pronoun of 1431, 1433 or 1445) accepted as they are; any other refused.
bool PondereSiNominal583Ou292(SArbre* noeud, SArbre* autre);
// A head word that may also be read in category 43: see the body.
bool PondereSelonAutreLecture43(SArbre* noeud, uint16_t fonction);
// A noun ending where the other node starts: accepted when it ends at its
// head, its right children are of 137 or 85, or its right edge has a noun;
// otherwise refused (x 50 % first when it has no right complement 248, 206
// or 87). Refused when not contiguous or not a noun.
bool PondereNomContiguSansComplement(SArbre* noeud, SArbre* autre);
// The clause's child of function 19 and its introducer 148: see the body.
bool EstProposition19Introduite(SArbre* noeud);
// A right complement 106 is required; a number (71) that may be read as a
// year (100) is refused, another x 75 %.
bool PondereNombreAvecComplement106(SArbre* noeud);
// x 25 % for two determiners (left children 110) of different numbers;
// then, for a node of category 308, VerifieApposition137Semantique1641.
bool PondereDeterminantsDiscordants(SArbre* noeud, SArbre* autre);
// An apposition 137 of semantic trait 1641 closed by a comma pause before a
// noun coordination: the genders of the apposition and of the first
// conjunct must not meet; see the body.
bool VerifieApposition137Semantique1641(SArbre* noeud, SArbre* autre);
// Refused for an exactly feminine node; a node of class 632 is x 90 %,
// refused for lexeme 336 or 1097 right after the first node.
bool PondereSiClasse632NonFeminin(SArbre* premier, SArbre* noeud);
// A participial complement 137 or a complement 85 of class 637 ending with
// the node: see the body.
bool AComplement137ParticipeOu85Classe637(SArbre* noeud, bool option);
