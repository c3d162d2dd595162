#pragma once
// The words by which a text addresses its reader (titles, forms of
// address): the deference note on their capital, the case of the companion
// that designates the same person, the abbreviated title that should be
// written in full, and the rule keyed by function of the apartment
// complement of an address (VerifieComplementAdresse, declared by the
// generated table of those rules), which also asks for its comma.
//
// CA: the node's head word carries a capital its position does not explain
// (AMajusculeQuiCompte); MA: it is written with a lower-case initial that its
// position does not explain (Mot::CommenceParMinusculeEnTete).

#include "engine/rules/regles/ReglesDeFonctions.h"

class SArbre;

// The deference note (348, gravity 0) on A (`surA`) or on B: that the
// capital is traditional, or that the lower case is admitted, as the word
// noted is written. Nothing when A is written with a capital (capitaleA)
// and has trait 2020, or when the word noted is null.
void SignaleMajusculeDeDeference(SArbre* a, SArbre* b, bool capitaleA, bool capitaleB, bool surA);
// A, a word of address (trait 1177), against its companion (right child of
// function 40): the companion's case made to match A's (347 or 348 on the
// companion when it has trait 1112), then with `note` the deference note.
// The companion, and with `note` A, get word flag 16.
void VerifieCasseSelonDeference(SArbre* a, bool note);
// A title addressing the reader: the case, and the deference note when
// `note` is set, when it lacks its capital, then 374 when it is
// abbreviated. The letter heading's rule asks it without the note under a
// governor that is not the root.
void VerifieFormeAbregeeAdresseeAuLecteur(SArbre* a, bool note = true);
