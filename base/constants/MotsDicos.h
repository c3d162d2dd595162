#pragma once
// Fixed words and labels of the dictionary query interface, its search
// engines and data readers: subject pronouns of the conjugation tables,
// labels and contractions of the etymology texts, markers and endings of the
// word-history texts, search-text markers, joker characters of patterns and
// names of the zones where a search finds a word. Built before the entry
// point; the apostrophe of every text is U+2019.

#include <cstdint>

#include "base/text/UniChaine.h"

// ---- Conjugation tables

// Twenty pronouns in two rows of ten: "je" … "elles", then the same persons
// introduced by "que" ("que je" … "qu’elles"), always ten places further.
inline constexpr int kNbPronomsParRangee = 10;
extern const UniChaine kPronomsConjugaison[2 * kNbPronomsParRangee];
// The pronoun of a form that has none, and of a person outside the table.
extern const UniChaine kPronomVide;
// Particles written before a form: "de", and "d’" before elision.
extern const UniChaine kParticuleDe;
extern const UniChaine kParticuleDElidee;
// The initial pronoun text of a new conjugation entry record.
extern const UniChaine kPronomInitialEntreeConjugaison;

// The pronoun of a position of the table, kPronomVide outside it.
const UniChaine& DonnePronomConjugaison(int position);

// ---- Etymology labels

extern const UniChaine kPremierePersonne;     // "première personne"
extern const UniChaine kDeuxiemePersonne;     // "deuxième personne"
extern const UniChaine kTroisiemePersonne;    // "troisième personne"
extern const UniChaine kContractionALa;       // "à la "
extern const UniChaine kContractionALElidee;  // "à l’"
extern const UniChaine kContractionAu;        // "au "
// Indefinite articles recognised at the start of a label.
extern const UniChaine kArticleUn;   // "un "
extern const UniChaine kArticleUne;  // "une "

// The contraction written before a label: "à la " before a person label,
// "à l’" before a label whose first character folds to a vowel or y, "au "
// otherwise (and for an empty label).
const UniChaine& DonneContractionEtiquette(const UniChaine& etiquette);
// The kind of origin: 1 "hérité", 2 "emprunté", 4 "créé"; kUniChaineNulle
// for another code.
const UniChaine& DonneSorteOrigine(int code);

// ---- Word-history records and texts

extern const UniChaine kMarqueIncertitude;  // "?"
extern const UniChaine kMarqueEtoile;       // "*"
// Removes a trailing "?" from an entry; true when there was one.
bool EnleveMarqueIncertitude(UniChaine& entree);
// Removes every "*" from both ends of a text.
void EnleveEtoiles(UniChaine& texte);

// Endings of the rebuilt texts: "?", ".", " ", "!", ";", ":", "…", "...".
inline constexpr int kNbFinsTexte = 8;
extern const UniChaine kFinsTexte[kNbFinsTexte];
// Normalises the ending of a rebuilt text when its source holds a space: an
// ending ":", ";" or "..." becomes "…"; ".", "?" and "!" stay; any other
// text receives "…" unless it already ends with it.
void NormaliseFinTexte(const UniChaine& source, UniChaine& reconstruit);

// ---- Search texts

extern const UniChaine kDebutRechercheExacte;  // "{"
extern const UniChaine kFinRechercheExacte;    // "}"
extern const UniChaine kAbregeSaint;           // "St"
extern const UniChaine kSaint;                 // "Saint"
// The text to search: a text longer than two characters between "{" and
// "}" is searched as the text between them; any other unchanged.
UniChaine DonneTexteRecherche(const UniChaine& texte);
// The other form of a word that begins with "St" or "Saint" (compared
// without regard to case): the same word with "Saint" or "St" in place of
// those characters. False when the word begins with neither.
bool DonneVarianteSaint(const UniChaine& mot, UniChaine& variante);

// ---- Jokers of the pattern search

extern const UniChaine kJokerDouble;  // "**"
extern const UniChaine kJoker;        // "*"
// Replaces "**" by "*" for as long as the pattern holds "**".
void ReduisJokers(UniChaine& motif);
// A pattern (Mac Roman C string) rather than a word: it holds "*", "?", "#"
// or "&", or, longer than two characters, it starts with "{" and ends with
// "}". False for a null text.
bool EstMotifJokers(const char* texte);

// ---- Order of the dictionary lists

// The dictionary collation of two texts: their Mac Roman forms (as the lists
// hold them) compared by their sort keys (UniChaine::DonneChainePourTri);
// negative, 0 or positive.
int ComparePourTri(const UniChaine& a, const UniChaine& b);

// ---- Zones where a search finds a word

// The name of a zone by code (0 "Rien" … 13 "ExempleLocution");
// kUniChaineNulle outside the table.
const UniChaine& DonneNomZone(std::uint8_t code);
