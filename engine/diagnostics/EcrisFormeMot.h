#pragma once
// The writers of designated words: a word or a node in a form code (its
// written, entry or fixed form, or the words of a node with a selection of
// its dependants), the label in front ("le nom ", "de l’expression "), the
// emphasis markers, and the clause that names a pronoun's antecedent.
// Every form is written with its '_' and '^' doubled, since a single one
// marks a subscript or superscript in the styled text.

#include <cstdint>

#include "engine/words/contexte/EtatEcritureMots.h"

class Mot;
class SArbre;
namespace bdx {
class TamponMemoire;
}

// Writes the reference (a word with code bit 0x80, else a node; null: only
// the emphasis pair) in the form code. `noeudReference` null: the node
// itself.
void EcrisFormeMot(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase,
                   EtatEcritureMots& etat, bool imbrique, SArbre* noeudReference, uint16_t codeInitial);

// The article and the label of a labelled form ("le nom ", "du mot ", "à
// l’adjectif "); nothing for a null label. Gender 2241 is masculine, any
// other value feminine.
void EcrisEtiquetteForme(bdx::TamponMemoire& sortie, uint8_t code, const char* etiquette, uint16_t genre);

// Appends one word form under the state (separator, " … " after left-out
// words, the withheld end of a form ending in a hyphen and one character,
// " (sous-entendu)" for an understood word).
void EcrisForme(const Mot* mot, bdx::TamponMemoire& sortie, const char* forme, EtatEcritureMots& etat);

// The words of a node in sentence order: its left dependants, its head word,
// its right dependants, each dependant kept or left out by the selection of
// the code's base form.
void EcrisMots(SArbre* noeud, bdx::TamponMemoire& sortie, uint8_t code, EtatEcritureMots& etat, bool imbrique,
               SArbre* noeudReference, uint16_t codeInitial);

// Writes a dependant when the selection keeps it, else notes the gap.
void EcrisFils(bdx::TamponMemoire& sortie, uint8_t codeParent, EtatEcritureMots& etat, SArbre* parent, SArbre* fils,
               uint16_t fonction, bool marque, bool imbrique, SArbre* noeudReference, uint16_t codeInitial);

// The selection of dependants: whether the dependant under the function is
// written in the parent's rendering, and in which form code (`codeFils`).
bool EstFilsAEcrire(SArbre* parent, SArbre* fils, uint16_t fonction, uint8_t code, bool marque, bool imbrique,
                    SArbre* noeudReference, uint16_t codeInitial, uint8_t* codeFils);

// Whether the antecedent clause is written after the node.
bool EstAntecedentAMontrer(SArbre* noeud, SArbre* antecedent);

// " (mis pour " + the antecedent's words + ")" when the node stands for an
// antecedent worth showing; nothing otherwise.
void EcrisClauseAntecedent(bdx::TamponMemoire& sortie, SArbre* noeud);

// The node that a pronoun node stands for (ResousNoeudRepresente without a
// link); null when it stands for nothing but itself.
SArbre* DonneNoeudRepresente(SArbre* noeud);
