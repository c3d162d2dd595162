#pragma once
// The searches of RecherchesMots.h for a word test known where they are
// asked: the test is called in the analyser's walk
// (AnalexRecherchesEnLigne.h), the same reading found and the same readings
// read as with the test in the callback form (Rappel<T>).

#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/AnalexRecherchesEnLigne.h"

// ChercheLecturePrecedente(mot, &Rappel<T>, saute).
template <bool (*T)(const Mot*)>
Mot* ChercheLecturePrecedenteEnLigne(const Mot* mot, bool saute)
{
    const Analex* a = AnalexDe(mot);
    return a != nullptr ? a->ChercheMotPrecedentEnLigne(mot, saute, [](Mot* m) { return T(m); }) : nullptr;
}
