#pragma once
// The words of the reading-selection rules that run on a token position
// before parsing, each a thin call of the analyser's own searches and
// actions with a word test in callback form (`T` is a test of the word
// library, `bool T(const Mot*)`):
//
//     Trouve<T>(analex, p, saute)        the first retained reading of
//                                        position p that passes T
//     Suivant<T>(analex, x, saute)       the first retained reading starting
//                                        where x ends that passes T
//     Precedent<T>(analex, x, saute)     ... ending where x starts
//     Autre<T>(analex, x, saute)         another retained reading starting
//                                        at x's token
//     AutreRelative<R>(analex, x, saute) ... that passes R (a test of two
//                                        readings) with x as reference
//     Avant<T>(analex, j, saute)         the nearest retained reading ending
//                                        at token j or before it
//     Ecarte<T>(analex, x, fort)         eliminates the readings of x's
//                                        token (no longer than x) that pass T
//     GardeSeules<T>(analex, x, fort)    ... those that fail T
//     Pondere<T>(analex, x, p)           their weight times p / 100
//     Applique<T>(analex, x, A)          action A (in the analyser's callback
//                                        form) on every retained reading of
//                                        x's token that passes T
//     Releve(x, p)                       x's weight times 100 / p, capped
//     EnDebut(x)                         x starts the sentence
//
// `saute` leaves out the readings of kind 1 to 5; `fort` eliminates with
// code 3 instead of 2. Eliminations never leave a token without a retained
// reading: when none would be left, the readings of the token that local
// rules set aside (code 2 or 3) and that answer T like the ones just set
// aside come back (Analex::GardeLecturesSelon). A null reading, a position
// outside the sentence or a position without readings finds nothing and
// changes nothing.

#include <cstdint>

#include "engine/predicates/ApercuLectures.h"
#include "engine/predicates/mots/DeclencheursLectures.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"

namespace selection {

// The values of the flag arguments written as words: `saute` skips the
// readings of kind 1 to 5, `fort` eliminates with the strong flag.
constexpr bool kSaute = true;
constexpr bool kFort = true;

template <bool (*T)(const Mot*)>
Mot* Trouve(const Analex& analex, int32_t position, bool saute = false)
{
    // A test whose trigger no reading of the position has finds nothing
    // (the summary of the position, when the checks keep one).
    if constexpr (!kDeclencheur<T>.libre)
        if (!PositionPeutPasser(analex, position, kDeclencheur<T>)) return nullptr;
    // The analyser's search checks the position against the token count;
    // the test is called in its walk.
    return analex.ChercheMotCommencantAEnLigne(position, saute, [](Mot* m) { return T(m); });
}

template <bool (*T)(const Mot*)>
Mot* Suivant(const Analex& analex, const Mot* mot, bool saute = false)
{
    return analex.ChercheMotSuivantEnLigne(mot, saute, [](Mot* m) { return T(m); });
}

template <bool (*T)(const Mot*)>
Mot* Precedent(const Analex& analex, const Mot* mot, bool saute = false)
{
    return analex.ChercheMotPrecedentEnLigne(mot, saute, [](Mot* m) { return T(m); });
}

template <bool (*T)(const Mot*)>
Mot* Autre(const Analex& analex, const Mot* mot, bool saute = false)
{
    return analex.ChercheAutreLectureEnLigne(mot, saute, [](Mot* m) { return T(m); });
}

template <bool (*R)(const Mot*, const Mot*)>
Mot* AutreRelative(const Analex& analex, Mot* mot, bool saute = false)
{
    return analex.ChercheAutreLectureRelative(mot, &RappelRelatif<R>, nullptr, saute);
}

// The walk goes back token by token, never before the first one.
template <bool (*T)(const Mot*)>
Mot* Avant(const Analex& analex, int32_t jeton, bool saute = false)
{
    return analex.ChercheMotAvant(jeton, &Rappel<T>, nullptr, saute);
}

template <bool (*T)(const Mot*)>
void Ecarte(const Analex& analex, Mot* mot, bool fort = false)
{
    analex.GardeLecturesSelon(mot, &Rappel<T>, nullptr, fort, false, false);
}

template <bool (*T)(const Mot*)>
void GardeSeules(const Analex& analex, Mot* mot, bool fort = false)
{
    analex.GardeLecturesSelon(mot, &Rappel<T>, nullptr, fort, true, false);
}

template <bool (*T)(const Mot*)>
void Pondere(const Analex& analex, Mot* mot, uint32_t pourcentage)
{
    analex.AppliquePourcentageInclusSi(mot, &Rappel<T>, nullptr, pourcentage);
}

// The action and the test in the callback form of the analyser (a test
// that a step receives).
inline bool Applique(const Analex& analex, const Mot* mot, Analex::PredicatMot test, Analex::PredicatMot action)
{
    return analex.AppliqueSiLectures(mot, test, nullptr, action, nullptr);
}

template <bool (*T)(const Mot*)>
bool Applique(const Analex& analex, const Mot* mot, Analex::PredicatMot action)
{
    return Applique(analex, mot, &Rappel<T>, action);
}

// Raises the reading (when there is one): weight × 100 / p, capped.
inline void Releve(Mot* mot, uint32_t pourcentage)
{
    if (mot != nullptr) mot->DivisePoidsPourcent(pourcentage);
}

inline bool EnDebut(const Mot* mot)
{
    return mot != nullptr && mot->SuitDebutOuMarque();
}

// Fixed word n filed in the place of the reading x with the category given
// (a correction in place): the reading that stands there (an equal reading
// already there, x itself among them), null when the fixed word cannot be
// made or the list refuses it.
inline Mot* InsereMotFixe(Analex& analex, Mot* x, int n, uint16_t categorie)
{
    constexpr uint8_t kRaisonRemplacement = 6;
    Mot* fixe = analex.DonneMotEternel(n, nullptr);
    return fixe != nullptr ? analex.AjouteLectureDerivee(x, fixe, categorie, kRaisonRemplacement) : nullptr;
}

}  // namespace selection
