#pragma once
// What the word tests stand on besides the word's own queries: the reading
// searches with their skip flag, the callback form that the searches take,
// and the comparison of a word with a text as it is written.

#include <cstddef>

#include "engine/words/Analex.h"

class Mot;

// A word test in the callback form of the analyser's searches (no captured
// state: the test is part of the function's type).
template <bool (*F)(const Mot*)>
bool Rappel(Mot* candidat, void* /*argument*/)
{
    return F(candidat);
}
template <bool (*F)(const Mot*, const Mot*)>
bool RappelRelatif(Mot* candidat, Mot* reference, void* /*argument*/)
{
    return F(candidat, reference);
}

// The test that accepts every reading, in the callback form.
inline bool RappelTout(Mot* /*candidat*/, void* /*argument*/)
{
    return true;
}

// A test on the reading a search found: false when it found none.
template <typename Test>
bool SurLecture(const Mot* trouve, Test test)
{
    return trouve != nullptr && test(trouve);
}

// The analyser whose lists hold the word, null for a word copied without
// one: a walk that goes from word to word in one sentence asks it once.
const Analex* AnalexDe(const Mot* mot);

// The first retained reading that passes the test, null when none (a word
// without an analyser finds nothing); with `saute`, the readings of kind 1
// to 5 are left out:
// - ending where the word starts (none for a word at token 0);
Mot* ChercheLecturePrecedente(const Mot* mot, Analex::PredicatMot test, bool saute);
// - the same, the test also given `argument` (the state of the caller's
//   walk);
Mot* ChercheLecturePrecedenteAvec(const Mot* mot, Analex::PredicatMot test, void* argument, bool saute);
// - starting where the word ends (none past the last token);
Mot* ChercheLectureSuivante(const Mot* mot, Analex::PredicatMot test, bool saute);
// - the same, the test also given `argument`;
Mot* ChercheLectureSuivanteAvec(const Mot* mot, Analex::PredicatMot test, void* argument, bool saute);
// - another reading starting at the word's first token;
Mot* ChercheAutreLectureSelon(const Mot* mot, Analex::PredicatMot test, bool saute);
// - another reading ending where the word ends, starting at most 10 tokens
//   before it.
Mot* ChercheLectureMemeFin(const Mot* mot, Analex::PredicatMot test, bool saute);
// - another reading starting at the word's first token, the test also given
//   the word;
Mot* ChercheAutreLectureRelativeSelon(Mot* mot, Analex::PredicatMot2 test, bool saute);
// - another reading that starts at most 10 tokens before the word, not after
//   it, and ends at or after its end, the test also given the word.
Mot* ChercheLectureEnglobanteSelon(Mot* mot, Analex::PredicatMot2 test, bool saute);

// Whether the word as written in its sentence (its form outside a sentence)
// has exactly these bytes: case and accents count.
bool EstEcritComme(const Mot* mot, const char* texte);

// Whether the word as written in its sentence has at most `n` bytes (false
// without a text).
bool EstEcritAuPlus(const Mot* mot, std::size_t n);

// Whether the word as written in its sentence begins with a capital
// (character classes 3 and 4), whatever form its reading took: the
// readings of a capitalised word at the start of a sentence carry the
// dictionary's lower-case form. False without a text.
bool EstEcritAvecMajuscule(const Mot* mot);
