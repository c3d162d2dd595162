#pragma once
// The analyser's searches of one list with the test written where they are
// asked (Analex::ChercheMotCommencantAEnLigne and the others): the walk of
// Analex.cpp's searches, inline, with the test called directly. The rules
// that ask the same search for many word tests on every position (the
// reading selection, the attachment vetoes) walk the list without a call
// through a pointer for each reading.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace detail_analex {

// The readings the list searches of the calling thread have read since it
// started (Analex::DonneLecturesLues): a sentence is analysed on one thread,
// by one analyser.
inline constinit thread_local uint64_t tLecturesLues = 0;
// The readings the walks of the searches that leave out the word itself or
// test spans (Parcours) have read on the calling thread since it started
// (Analex::DonneLecturesParcourues): apart from tLecturesLues, whose count
// the searches of one list compare, but counted in the analysis budget all
// the same.
inline constinit thread_local uint64_t tLecturesParcourues = 0;

// The list of a token in one of the two tables (null outside them).
inline Liste* ListeDe(Liste* const* table, int32_t nbJetons, int32_t jeton)
{
    if (table == nullptr || jeton < 0 || jeton > nbJetons) return nullptr;
    return table[jeton];
}

inline bool EstCandidatLecture(const Mot* mot, bool sansNiveau)
{
    return mot != nullptr && mot->EstRetenu() && !(sansNiveau && mot->ANiveau1A5());
}

// The first candidate reading of the list that passes the test; every
// reading read is counted.
template <typename Test>
inline Mot* ChercheDansListe(Liste* liste, bool sansNiveau, Test&& test)
{
    if (liste == nullptr) return nullptr;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        ++tLecturesLues;
        Mot* mot = static_cast<Mot*>(c->donnee);
        if (EstCandidatLecture(mot, sansNiveau) && test(mot)) return mot;
    }
    return nullptr;
}

// The same walk for the searches that leave out the word itself or test
// spans, its readings counted apart (tLecturesParcourues).
template <typename Test>
inline Mot* Parcours(Liste* liste, bool sansNiveau, Test&& test)
{
    if (liste == nullptr) return nullptr;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        ++tLecturesParcourues;
        Mot* mot = static_cast<Mot*>(c->donnee);
        if (EstCandidatLecture(mot, sansNiveau) && test(mot)) return mot;
    }
    return nullptr;
}

}  // namespace detail_analex

template <typename Test>
Mot* Analex::ChercheMotCommencantAEnLigne(int32_t jeton, bool sansNiveau, Test test) const
{
    if (!EnPhrase() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    return detail_analex::ChercheDansListe(detail_analex::ListeDe(mesMotsParDebut, monNbJetons, jeton), sansNiveau,
                                           test);
}

template <typename Test>
Mot* Analex::ChercheMotPrecedentEnLigne(const Mot* mot, bool sansNiveau, Test test) const
{
    if (!EnPhrase() || mot == nullptr || mot->DonneFin() > monNbJetons) return nullptr;
    return detail_analex::ChercheDansListe(detail_analex::ListeDe(mesMotsParFin, monNbJetons, mot->DonneDebut()),
                                           sansNiveau, test);
}

template <typename Test>
Mot* Analex::ChercheMotSuivantEnLigne(const Mot* mot, bool sansNiveau, Test test) const
{
    if (!EnPhrase() || mot == nullptr) return nullptr;
    const int32_t fin = mot->DonneFin();
    if (fin >= monNbJetons) return nullptr;
    return detail_analex::ChercheDansListe(detail_analex::ListeDe(mesMotsParDebut, monNbJetons, fin), sansNiveau, test);
}

template <typename Test>
Mot* Analex::ChercheAutreLectureEnLigne(const Mot* mot, bool sansNiveau, Test test) const
{
    if (!EnPhrase() || mot == nullptr) return nullptr;
    auto autre = [&](Mot* c) { return c != mot && test(c); };
    return detail_analex::Parcours(detail_analex::ListeDe(mesMotsParDebut, monNbJetons, mot->DonneDebut()), sansNiveau,
                                   autre);
}
