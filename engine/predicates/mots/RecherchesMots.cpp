/*
 * Finds readings around a word and compares the word with its written text. The searches get the
 * analyser through the word's lexeme, then hand it the word, the test and the skip flag, so they
 * share one rule: without a lexeme or an analyser the result is null. The text tests go through
 * DonneTexteMot instead and need no analyser here.
 */
#include "engine/predicates/mots/RecherchesMots.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"

#include "base/containers/TranstypageParClasse.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"

namespace {

// AnalexDe inline for the searches below: each is then one call to the
// analyser's walk (the vetoes and the sentence-boundary tests ask them for
// most pairs), the same analyser, test and readings read.
inline const Analex* AnalexDuMot(const Mot* mot)
{
    // Mot::DonneAnalex (final) read without its call.
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    return lexie != nullptr ? TranstypageParClasse<const Analex>(lexie->DonneAnalex()) : nullptr;
}

}  // namespace

const Analex* AnalexDe(const Mot* mot)
{
    return AnalexDuMot(mot);
}

Mot* ChercheLecturePrecedente(const Mot* mot, Analex::PredicatMot test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotPrecedent(mot, test, nullptr, saute) : nullptr;
}

// The argument is passed to the test untouched and untyped, so the test must cast it back to the
// type that the caller supplied.
Mot* ChercheLecturePrecedenteAvec(const Mot* mot, Analex::PredicatMot test, void* argument, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotPrecedent(mot, test, argument, saute) : nullptr;
}

Mot* ChercheLectureSuivante(const Mot* mot, Analex::PredicatMot test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotSuivant(mot, test, nullptr, saute) : nullptr;
}

Mot* ChercheLectureSuivanteAvec(const Mot* mot, Analex::PredicatMot test, void* argument, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotSuivant(mot, test, argument, saute) : nullptr;
}

Mot* ChercheAutreLectureSelon(const Mot* mot, Analex::PredicatMot test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheAutreLecture(mot, test, nullptr, saute) : nullptr;
}

Mot* ChercheLectureMemeFin(const Mot* mot, Analex::PredicatMot test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotFinissantCommeSi(mot, test, nullptr, saute) : nullptr;
}

// The word is not const here because a two-word test receives its reference as a plain Mot
// pointer, as in RappelRelatif.
Mot* ChercheAutreLectureRelativeSelon(Mot* mot, Analex::PredicatMot2 test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheAutreLectureRelative(mot, test, nullptr, saute) : nullptr;
}

Mot* ChercheLectureEnglobanteSelon(Mot* mot, Analex::PredicatMot2 test, bool saute)
{
    const Analex* a = AnalexDuMot(mot);
    return a != nullptr ? a->ChercheMotEnglobant(mot, test, nullptr, saute) : nullptr;
}

// The length is checked for sign before the cast, since a negative one would become a huge
// unsigned value. Equal lengths are required before the bytes are compared, which keeps memcmp
// within both texts; "le" therefore does not match "les". The given text must use the same byte
// encoding as the word.
bool EstEcritComme(const Mot* mot, const char* texte)
{
    if (mot == nullptr || texte == nullptr) return false;
    int32_t longueur = 0;
    const char* ecrit = DonneTexteMot(mot, &longueur);
    const std::size_t n = std::strlen(texte);
    return ecrit != nullptr && longueur >= 0 && static_cast<std::size_t>(longueur) == n &&
           std::memcmp(ecrit, texte, n) == 0;
}

bool EstEcritAvecMajuscule(const Mot* mot)
{
    if (mot == nullptr) return false;
    int32_t longueur = 0;
    const char* ecrit = DonneTexteMot(mot, &longueur);
    // An empty text must leave here, because the first byte is read next.
    if (ecrit == nullptr || longueur <= 0) return false;
    const unsigned char classe = ClasseCar(ecrit[0]);
    return classe == kClasseMajConsonne || classe == kClasseMajVoyelle;
}

// The limit is included and counts bytes: with n equal to 3, a text of 3 passes and one of 4
// fails. An empty text passes for any n.
bool EstEcritAuPlus(const Mot* mot, std::size_t n)
{
    if (mot == nullptr) return false;
    int32_t longueur = 0;
    const char* ecrit = DonneTexteMot(mot, &longueur);
    return ecrit != nullptr && longueur >= 0 && static_cast<std::size_t>(longueur) <= n;
}
