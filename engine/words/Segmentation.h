#pragma once
// Sentence ends in 8-bit Mac Roman text: the test asked at every candidate
// position while a text is cut into sentences, and its named predicates.
//
// A text is a run of bytes given by its first byte and its end (one past its
// last byte). Every scan stops at the end given, whatever lies past it, and
// every backward look stops at the bound it is given (the region start, where
// the current scan began, or the first byte of the whole text). The answers
// depend only on the bytes around the position, the fixed word lists below
// and, for dots followed by lower case, on the lexicon reached through the
// caller's analyser.

#include <cstdint>

#include "base/bytes/TableCarsMacRoman.h"

class Analex;
class Liste;

namespace segmentation {

// ---------------------------------------------------------------------------
// Byte sets

// Line controls: 10, 11, 12, 13, 14 and 17. Blanks of the skips: class 14 or
// 15 bytes that are not line controls, never the 0 byte. Space-like: 5,
// space and the non-breaking space. Dashes: '-', en dash, em dash.
// Apostrophes: the straight single quote, the backquote, the acute accent and
// the curly single quotes. Sentence punctuation, tab or '|'. Opening marks:
// ( [ { « “ ‘.
constexpr bool EstControleLigne(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 10 && u <= 14) || u == 17;
}

inline bool EstBlancSaut(char c)
{
    return c != 0 && ClasseCar(c) >= 14 && !EstControleLigne(c);
}

constexpr bool EstEspaceSimple(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == 5 || u == 32 || u == 0xCA;
}

constexpr bool EstTiret(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == '-' || u == 0xD0 || u == 0xD1;
}

inline bool EstApostrophe(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == '\'' || u == '`' || u == 0xAB || u == 0xD4 || u == 0xD5;
}

inline bool EstPonctuationFinale(char c)
{
    return ClasseCar(c) == 9 || c == '\t' || c == '|';
}

inline bool EstOuvrante(char c)
{
    return InfoCar(c).role == kRoleOuvrant;
}

// ---------------------------------------------------------------------------
// Word lists (whole-word membership; folded lists compare the candidate with
// its capitals lowered)

enum class ListeMots : std::uint8_t {
    kMotsOutils,
    kDebutsCapitalises,
    kAbreviationsRenvoi,
    kFormesPointees,
    kSuffixesSocietes,
    kPronomsObjets,
    kPronomsSujets,
    kMotsEre,
    kSuffixesDomaines,
    kAbreviationsTitres,
    kNomsNumerotes,
    kAbreviationsMois,
    kEtc,
    kOperateursJours,
    kMotsEntete,
};

bool EstDansListeMots(ListeMots liste, const char* mot, std::int32_t longueur);

// ---------------------------------------------------------------------------
// Named predicates

// ) ] } » ”, or a straight quote whose previous byte (passing over class-15
// bytes, not before debutTexte) exists and is not a blank.
bool EstFermante(const char* p, const char* debutTexte);
// After p and the blanks that follow it: the end, a capital, a line control,
// an opening mark, or a straight quote that follows a blank.
bool SuiteCommencePhrase(const char* p, const char* fin, const char* debutTexte);
// Bullets: - – — + # o ß ∑ · _ » > • * (Mac Roman bytes).
inline bool EstPuce(char c)
{
    switch (static_cast<unsigned char>(c)) {
        case '-':
        case 0xD0:
        case 0xD1:
        case '+':
        case '#':
        case 'o':
        case 0xA7:
        case 0xB7:
        case 0xE1:
        case '_':
        case 0xC8:
        case '>':
        case 0xA5:
        case '*': return true;
        default: return false;
    }
}

// p holds a dash or '/' that stands alone before a capitalised word.
bool EstSeparateurDeListe(const char* p, const char* fin, const char* debutTexte);
// The sentence that starts at debutPhrase opens its line (or the region that
// holds it does).
bool PhraseCommenceEnDebutDeLigne(const char* debutPhrase, const char* debutRegion, const char* debutTexte);
// The last non-blank byte before p is a digit, or a letter after a digit.
bool SuitUnNombre(const char* p, const char* debutTexte);
// The word that ends at p (letters, digits, . - & / °, and the apostrophe of
// "aujourd'hui"), not before borne; a byte that is none of these gives p and
// 1. A p before borne gives p and 0.
const char* DonneMotAvant(const char* p, const char* borne, std::int32_t& longueur);
// How many leading bytes of the word (at most 16 read) form a roman numeral,
// whatever their case.
std::int32_t LongueurNombreRomain(const char* mot, std::int32_t longueur);
bool EstNombreRomainDelimite(const char* mot, std::int32_t longueur);
bool EstMotDebutPhrase(const char* mot, std::int32_t longueur);
// The word that ends right before the position mot + longueur (a dot, or the
// end of a line) is an abbreviated unit (14h, 5 m, mm). borne bounds the look
// before the word, fin the look after it.
bool EstUniteAbregee(const char* mot, std::int32_t longueur, const char* borne, const char* fin);
// A reference abbreviation (p, fig, no...) followed by a number, a single
// capital or a delimited roman numeral at suivant.
bool EstRenvoiNumerote(const char* mot, std::int32_t longueur, const char* suivant, const char* fin);
// The dot belongs to the word before it.
bool EstPointAbreviation(Analex* analex, const char* point, const char* debutRegion, const char* fin);

// ---------------------------------------------------------------------------
// The lexicon's view of a word written before a dot

enum class LecturePoint : std::uint8_t {
    kRien,          // no reading decides
    kMotSimple,     // the word without its dot is a plain word
    kFormePointee,  // a reading covers the word with its dot
};

// Reads the readings of the word and its dot, in list order: a reading with
// a spelling distance counts only when its form equals the text ignoring
// case; one covering the dot decides at once; one covering the word alone is
// a plain word unless it is an abbreviation-like entry.
LecturePoint ClasseLecturesPoint(Liste* lectures, const char* formePointee, std::int32_t longueur);

// How a word and its dot are looked up. The default analyses the form through
// the analyser (nothing without one).
using ConsultationPoint = LecturePoint (*)(Analex* analex, const char* formePointee, std::int32_t longueur);
// Installs another look-up (null restores the default); for tests without a
// lexicon.
void MetsConsultationPoint(ConsultationPoint consultation);
LecturePoint ConsultePoint(Analex* analex, const char* formePointee, std::int32_t longueur);
// The default: the form analysed by the analyser (no pool reset, no spelling
// correction, both lookup options), its readings read by
// ClasseLecturesPoint; nothing without an analyser.
LecturePoint ConsulteParAnalex(Analex* analex, const char* formePointee, std::int32_t longueur);

}  // namespace segmentation

// Does a sentence end at p? debutRegion is where the current scan began,
// fin the end of the text, debutTexte its first byte, and debutPhrase the
// offset of the current sentence start from debutTexte, or -1 when unknown.
// A position at or past the end answers true.
bool EstFinDePhrase(Analex* analex, const char* debutRegion, const char* p, const char* fin, const char* debutTexte,
                    std::int32_t debutPhrase);

// ---------------------------------------------------------------------------
// Cutting a text into sentences

namespace segmentation {

// Letter counts of a line.
struct LettresLigne {
    std::int32_t majuscules = 0;
    std::int32_t minuscules = 0;
    const char* debut = nullptr;  // first byte of the line
};

// Passes a separator line (a run of 4 or more punctuation or symbol bytes
// that is not a bracketed ellipsis) at p and what follows it up to a line
// control or the byte before the next letter or digit; p moves only when
// the answer is true, and then always forward.
bool SauteLigneSeparatrice(const char*& p, const char* fin, const char* debutTexte);
// Capitals and lower-case letters of the line that holds p (p counted twice).
LettresLigne CompteLettresLigne(const char* p, const char* fin, const char* debutTexte);
// The line control before p (CR LF as one, the CR), or debutTexte.
const char* DonneDebutLigne(const char* p, const char* debutTexte);
// The digits at p (a line start) number an item: 1. 2) 3 - ...
bool EstNumeroEnumeration(const char* p, const char* fin, const char* debutTexte);
// The first word of a line is a roman-numeral item mark: II. (IV) III -
bool EstMarqueEnumeration(const char* mot, std::int32_t longueur);
// Some dot of the line [debut, fin) ends a sentence.
bool LigneContientFinDePhrase(const char* debut, const char* fin);
// The line break at controle is a layout break (verse, lists, addresses, a
// line broken early).
bool EstCoupureDeMiseEnPage(const char* debutTexte, const char* controle, const char* fin,
                            std::int32_t longueurPremierMot, bool verifieMajuscules);

// What follows a sentence, for its cell.
struct SuitePhrase {
    std::int32_t debutPhrase = 0;   // offset of the sentence's first byte
    std::int16_t espacesApres = 0;  // blanks after it, at most 3
    std::int16_t sautsApres = 0;    // line ends and tabs after it
    std::uint8_t finAutre = 0;      // something else, or nothing visible, follows
};

}  // namespace segmentation

// The longest sentence text copied, in bytes.
inline constexpr std::int32_t kLongueurPhraseMax = 31767;

// Cuts the next sentence of texte[0, longueur) from suivante (in/out): copies
// it into tampon (capacite bytes, NUL-ended, cut to capacite - 1 and to
// kLongueurPhraseMax; no copy without a buffer or with a capacity of 0 or
// less) and returns the length copied, or would copy without a buffer; 0 when
// only blanks and separators remain (the next position is then the length and
// finAutre is set). On return suivante is beyond its entry value or equals
// the length. Line breaks end sentences as the process's settings say.
std::int32_t DonnePhraseSuivante(Analex* analex, const char* texte, std::int32_t longueur, std::int32_t& suivante,
                                 char* tampon, std::int32_t capacite, std::int32_t& debutPhrase,
                                 std::int16_t& espacesApres, std::int16_t& sautsApres, std::uint8_t& finAutre);
// The same, every line break accepted by the sentence-end test ending the
// sentence when finParagraphe is set.
std::int32_t DonnePhraseSuivante(Analex* analex, const char* texte, std::int32_t longueur, std::int32_t& suivante,
                                 char* tampon, std::int32_t capacite, segmentation::SuitePhrase& suite,
                                 bool finParagraphe);

// The analyser's chart holds at most 511 tokens, and a sentence of more than
// 256 tokens loses the detections of its readings today: a sentence whose
// text could give more is cut into pieces, each analysed as a sentence.
// kJetonsMorceauMax bounds the token starts of a piece (every byte that is
// neither blank nor a letter or digit, every run of letters and digits),
// which bounds its tokens with room to spare.
inline constexpr std::int32_t kJetonsMorceauMax = 240;
// The length of the first piece of the sentence texte[0, longueur): the whole
// of it when it holds at most kJetonsMorceauMax token starts and
// kLongueurPhraseMax bytes; otherwise the piece ends after the last line
// control within those bounds, else after the last blank, else at the bound
// (the blanks after the cut go with the piece). Always 1 or more for a
// non-empty text.
std::int32_t LongueurMorceauPhrase(const char* texte, std::int32_t longueur);

// The offset of the first visible byte of the sentence that holds position,
// or a negative value when no sentence end lies before it (also for a null or
// empty text and a negative position).
std::int32_t ChercheDebutPhrase(Analex* analex, std::int32_t position, std::int32_t longueur, const char* texte);
std::int32_t ChercheDebutPhrase(Analex* analex, std::int32_t position, std::int32_t longueur, const char* texte,
                                bool finParagraphe);
