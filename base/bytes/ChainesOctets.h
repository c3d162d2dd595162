#pragma once
// Small operations on 8-bit byte strings that do not depend on letters:
// tokenisers, line ends, length-prefixed strings, removal and insertion of
// bytes, bounded searches, suffix and list tests, splitting into pieces held
// in an arena, escapes, and the word segments of a standard string.
//
// A counted text is a pointer and a signed 32-bit length. Unless said
// otherwise, a negative length means that the text runs up to its NUL and a
// null pointer is an empty text. Nothing here keeps state between calls: the
// tokenisers keep theirs in records owned by the caller.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Tas;

// ---------------------------------------------------------------------------
// Tokenisers

// State of the delimited tokeniser: stretches between an opening and a
// closing byte.
struct EtatJetonsDelimites {
    const char* position = nullptr;
    int32_t reste = 0;
    char ouvrant = 0;
    char fermant = 0;
    bool gardeDelimiteurs = false;
};

void InitialiseJetonsDelimites(EtatJetonsDelimites& etat, const char* texte, int32_t longueur, char ouvrant,
                               char fermant, bool gardeDelimiteurs);
// The next delimited stretch, with its delimiters when `gardeDelimiteurs`;
// false (and the state exhausted) when an opening or closing byte is missing.
bool DonneJetonDelimite(EtatJetonsDelimites& etat, const char*& debut, int32_t& longueur);

// State of the slash tokeniser.
struct EtatJetonsBarre {
    const char* position = nullptr;
    const char* fin = nullptr;
};

// Copies the source and its terminator (longueur + 1 bytes) to the
// destination when they differ; the state covers the destination.
void InitialiseJetonsBarre(EtatJetonsBarre& etat, const char* source, char* destination, int32_t longueur);
// The next token up to a '/' or the end; false at the end.
bool DonneJetonBarre(EtatJetonsBarre& etat, const char*& debut, int32_t& longueur);

// ---------------------------------------------------------------------------
// Line ends

// In place: CR LF and lone LF become CR; returns the new length.
int32_t ConvertisFinsDeLigneCR(char* texte);
// Skips leading CR and LF, copies with CR LF and lone LF turned into CR and
// drops trailing CR and LF; `longueur` (in: the source's) becomes the bytes
// written. The destination may be the source.
void NormaliseFinsDeLigne(const char* source, char* destination, int32_t& longueur);
void NormaliseFinsDeLigneEnPlace(char* texte, int32_t& longueur);

// ---------------------------------------------------------------------------
// Length-prefixed strings (a length byte, then the bytes)

void CopieChaineL(unsigned char* destination, const unsigned char* chaineL);
// The bytes, then a NUL.
void ChaineLVersC(const unsigned char* chaineL, char* destination);
// Moves the bytes one place left and appends a NUL; returns the C string.
char* ChaineLVersCEnPlace(unsigned char* chaineL);

// ---------------------------------------------------------------------------
// Bytes and occurrences

// Copies the text with every x written as y, NUL-terminated; nothing for a
// negative length.
void RemplaceCar(char x, char y, const char* source, int32_t longueur, char* destination);
// In place, every '_' becomes '-'.
void TiretsBasEnTirets(char* texte, int32_t longueur);
// In place, removes every x; `longueur` becomes the bytes kept, followed by a
// NUL when `termine`.
void EnleveCar(char x, bool termine, char* texte, int32_t& longueur);
// In place, removes the run of x at the start only.
void EnleveCarInitial(char x, bool termine, char* texte, int32_t& longueur);
int32_t CompteOccurrences(const char* texte, int32_t longueur, char c);
// Number of fields: 1 + the occurrences of the separator.
int32_t CompteChamps(const char* texte, int32_t longueur, char separateur);
// Field n (from 0): after n separators, up to the next one or the end. False
// (and an empty field) when there are fewer than n separators.
bool DonneChamp(const char* texte, int32_t longueur, char separateur, int32_t n, const char*& debut,
                int32_t& longueurChamp);
// Offset just after the n-th occurrence of the byte in a NUL-terminated text;
// the offset of the NUL when there are fewer; -1 for n <= 0.
int32_t PositionApresOccurrence(const char* texte, int32_t n, char c);
// In place, inserts `insere` before every occurrence of c; the buffer must
// have room for one more byte per occurrence. `longueur` (not negative) grows
// accordingly.
void InsereAvantChaque(char* texte, int32_t& longueur, char insere, char c);

// ---------------------------------------------------------------------------
// Searches and tests

// strchr restricted to the first `limite` bytes (and to the NUL).
const char* ChercheCarAvant(const char* texte, char c, int32_t limite);
// strstr restricted to the first `limite` bytes (and to the NUL).
const char* ChercheChaineAvant(const char* texte, int32_t limite, const char* motif);
bool ContientCarAvant(const char* texte, int32_t limite, char c);
// The text is not empty and holds a byte of the set.
bool ContientUnOctetDe(const char* texte, const char* ensemble);
// Number of leading bytes of [debut, fin) among . ! ? …
int32_t LongueurPonctuationFinale(const char* debut, const char* fin);
// Finds the first byte 'v': `pointeur` is that byte (or the text when there is
// none), `longueur` the bytes from it to the end; returns its offset (0 when
// there is none).
int32_t ChercheV(const char* texte, const char*& pointeur, int32_t& longueur);
// The NUL-terminated p is a prefix of the counted text.
bool EstPrefixe(const char* p, const char* texte, int32_t longueur);
// Equal lengths and equal bytes.
bool EgalMemoire(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// The same, a null or empty text counting as length 0.
bool EgalMemoireOuVides(const char* a, int32_t longueurA, const char* b, int32_t longueurB);
// strcmp gives 0 (two null texts are equal).
bool EgalC(const char* a, const char* b);
// The suffix ends the text (an empty suffix always does).
bool ChaineCTerminePar(const char* texte, int32_t longueur, const char* suffixe, int32_t longueurSuffixe);
// Suffix test; with `jokers`, '&' in the pattern matches any vowel and '#'
// any consonant.
bool TermineParMotif(const char* texte, int32_t longueur, const char* motif, int32_t longueurMotif, bool jokers);
// Index of the first entry (the list ends with an empty text) equal to the
// text (`exact`) or ending it; -1 when none or for a null or empty text.
int32_t ChercheDansListe(const char* const* liste, const char* texte, bool exact);
// A field of the list (cut at the separator) equals the key.
bool ContientChamp(const char* cle, int32_t longueurCle, const char* liste, int32_t longueurListe, char separateur);
// Equal after removing the trailing '0' bytes of each.
bool EgalSansZerosFinaux(const char* a, const char* b);
// Same number of fields, and each pair of fields differs only by one marker
// byte at the end of one of them, or is equal and ends with the marker.
bool ChampsEgauxAuMarquePres(const char* a, int32_t longueurA, const char* b, int32_t longueurB, char marque,
                             char separateur);
// Length without the trailing '0' bytes.
int32_t LongueurSansZerosFinaux(const char* texte);

// ---------------------------------------------------------------------------
// Copies and pieces

// Copies at most taille - 1 bytes and always ends the destination with a NUL.
void CopieBornee(char* destination, const char* source, int32_t taille);
// Copies, turning \r into CR, \t into tab and \\ into \ (any other backslash
// stays); NUL-terminated. `longueur` receives the source's length.
void DecodeEchappements(char* destination, const char* source, int32_t& longueur);
// Splits the text at each occurrence of the separator (a piece starts one
// byte after the start of an occurrence), with at most capacite - 1 cuts.
// Each piece is a NUL-terminated copy in the arena; with `enleveBlancs` the
// blanks are trimmed at both ends of every piece but the last. Returns the
// number of pieces (0 for a null or empty text).
int32_t DecoupeEnMorceaux(const char* texte, const char* separateur, char** morceaux, int32_t capacite,
                          bool enleveBlancs, Tas& tas);
// Skips the leading punctuation, symbols, blanks and controls, then copies up
// to the byte c or the end; NUL-terminated; `longueur` receives the bytes
// copied.
void DonneChampApresPonctuation(const char* texte, char c, char* destination, int32_t& longueur);
// "chev" and "cheval" give "chev(al)"; "cheval" and "jument" give
// "cheval (jument)"; an empty b gives a alone. No terminator is written;
// `longueur` receives the bytes written. Returns whether parentheses were
// added.
bool ComposeAvecParentheses(const char* a, int32_t longueurA, const char* b, int32_t longueurB, char* destination,
                            int32_t& longueur);
// Takes the last 3n digits off a text of digits (left-padded with '0' when it
// is shorter): they come back without their trailing '0' bytes, or null when
// they are all '0'; the text is cut before them.
std::unique_ptr<char[]> SepareDerniersGroupes(char* texte, int32_t n);

// ---------------------------------------------------------------------------
// Word segments of a standard string

// A stretch of a string covering segments `premier` to `dernier`.
struct SegmentMots {
    std::string texte;
    int32_t premier = 0;
    int32_t dernier = 0;
    bool operator<(const SegmentMots& autre) const;
    bool operator==(const SegmentMots& autre) const = default;
};

// Appends [start, end) of each maximal run of word characters (class below 7)
// or '.'.
void DonneSegments(const std::string& chaine, std::vector<std::pair<int32_t, int32_t>>& segments);
// For every i <= j over the segments, the substring from the start of
// segment i to the end of segment j.
void AjouteSousSegments(const std::string& chaine, std::set<SegmentMots>& entrees);
// For every pair a, b with a.dernier < b.premier: a's text, a space and b's
// text, covering a.premier to b.dernier.
void CombineSousSegments(const std::set<SegmentMots>& entrees, std::set<SegmentMots>& combinees);
