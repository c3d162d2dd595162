#pragma once
// The detection filter of the corrector's display. Some detections are
// often false alarms in particular configurations of the tree; before it
// shows the detections of a node, the display (with the setting
// filtreDesDetections on) asks DetectionsDuNoeudSontRetenues, which
// evaluates the fixed decision list of every filtered detection number of
// the node (ConditionsFiltre.h) on the node's entry and the statistics of
// the whole tree. Hidden detections stay on the words; only the display
// leaves them out.
//
// Everything runs on the display's thread and keeps no state between calls.

#include <array>
#include <cstdint>

#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/diagnostics/typNoeudFiltre.h"
#include "settings/TableInfoDetections.h"

class CellulePhrase;
class Liste;
class SArbre;
struct typLien;

// Fills the empty list with one entry per node of the tree (the walk of
// SArbre::CollecteNoeuds), sorts it by CompareNoeudsFiltre, sets every
// entry's rank and neighbours, and stores the counts and proportions of the
// tree (single-precision divisions, 0 over a count of 0). `facteur` (null:
// 128) scales the root's weight. Returns maProportionPresumes; 0 and
// nothing done without a root or a list.
float CalculeStatistiquesArbre(SArbre* racine, ListeNoeudsFiltre* liste, CellulePhrase* cellule,
                               const uint8_t* facteur);

// The order of the entries (negative puts a first): head start token
// ascending; a coordination before the other nodes; between coordinations
// head end descending, between other nodes ascending; then the order in
// which the entries were made.
int CompareNoeudsFiltre(void* a, void* b);

// The entry's node is the node (a predicate of Liste::TrouvePremier).
bool EntreeEstDuNoeud(void* entree, void* noeud);

// One of the at most three entries that follow the entry in sorted order
// has a head word of category 206 (auxiliary).
bool AuxiliaireSuitDeTrois(const ListeNoeudsFiltre* liste, const typNoeudFiltre* entree);

// The length in the cell's text of the head word's tokens, from the start
// of its first to the end of its last; 0 when the head has no token in the
// cell (or there is no node or cell).
int32_t LongueurTexteNoyau(SArbre* noeud, const CellulePhrase* cellule);

// monPoidsRacine for the list's root, else the node's weight byte; 0
// without a node.
int32_t PoidsDuNoeud(const ListeNoeudsFiltre* liste, SArbre* noeud);

// The head word has word flag F and not indicator 0x40000: its form may be
// compared with its text.
bool EstNoyauComparable(SArbre* noeud);

// The head word's written form against the text of its tokens in the cell:
// 0 when the head is not comparable (or absent); else the differences as
// DecritDifferences gives them (1 letters or lengths, the hyphen, accent
// and capital bits, 0x1000 and 0x2000 a capital on one side only); when
// they are equal, 0x4000 when the spaces after the word that the reading
// records differ from those of its last token (their count, then their
// kind). A reading that records none (both form codes 0, as the lexical
// stage leaves every reading it reads) compares equal there.
int32_t CompareFormeEtTexte(SArbre* noeud, const CellulePhrase* cellule);

// Whether the detection number is one the filter weighs: 48-51, 55-64,
// 71-72, 131, 134, 140, 145-146, 301.
bool EstNumeroFiltre(int numero);

// True keeps the node's detections in the display. `messages` is the
// head word's list of typMessageDetection (null: kept); `lien` the node's
// record in the display's walk (null: the node itself, function 0). A
// message of gravity 2 whose row in the table has kind 1 and a byte after
// the kind other than 1 keeps the whole node when it comes before the
// first filtered number; a node without entry in the list keeps its
// detections, as does a node without head word; otherwise every filtered
// message's test must pass. Numbers outside 1-505 are not filtered and read
// no row.
bool DetectionsDuNoeudSontRetenues(SArbre* noeud, const typLien* lien, const Liste* messages, ListeNoeudsFiltre* liste);
// The same reading the rows of `table` (the tests' own table).
bool DetectionsDuNoeudSontRetenuesSelon(SArbre* noeud, const typLien* lien, const Liste* messages,
                                        ListeNoeudsFiltre* liste,
                                        const std::array<InfoTypeDetection, kNbTypesDetection>& table);
