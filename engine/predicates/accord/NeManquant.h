#pragma once
// The negation written without «ne»: SignaleNeManquant raises it on the
// word a reader would put the «ne» before, with a message and a gravity that
// follow the setting tolereNeManquant, unless one of its excuses applies (an
// admitted verb, a sentence-initial form with its adverb, a familiar
// subject, a quantified object). The message context is the member's own,
// released also when raising throws. Nothing for a null node.

#include <cstdint>

class SArbre;
struct MaillonParcours;

// `lien`: the walk link of the node (its designated node is read);
// `selonReglage`: the type and gravity follow the setting (12 and 0 when it
// tolerates, else 26 and 2; without it 34 and 2); `sansExcuse`: the marks'
// excuses of the first step are skipped.
void SignaleNeManquant(const MaillonParcours* lien, SArbre* noeud, bool selonReglage, bool sansExcuse);

// The verb of the node is admitted without «ne» by its lexeme and its
// cooccurrence state. `marque`: the candidate may receive mark 16 and flags
// 0x1800; `sujet`: the subject, or null for the node's child of function
// 270; `virgules`: the subject must stand between commas.
bool VerbeAdmisSelonLexieEtCooc(SArbre* noeud, bool marque, SArbre* sujet, bool virgules);
