#pragma once
// What the word lookup hands to the analyser for each candidate reading: the
// reading request that its filter judges, and the description of a verb form
// that its verb-reading builder turns into a reading.

#include <cstdint>

class Lexie;

struct DemandeLecture {
    // Lexicon words: the bit position of the lexeme's own entry; personal
    // words: -(identifier x 2^21 + record number).
    int32_t noLexie = 0;
    uint16_t categorie = 0;
    uint16_t valeurCategorie = 0;    // the category's 2-bit value
    int32_t nbCorrections = 0;       // corrections of a tolerant walk, or errors of a guided one
    int32_t longueur = 0;            // length of the form matched
    const char* sortie = nullptr;    // the walk's output (the trie path and the copied tail)
    uint8_t classeFlexion = 0;       // gender class x 4 + number class
    uint8_t modeCasse = 0;           // 1 when the first mark is set, else the second; 0 outside guided walks
    uint8_t terminaisonFautive = 0;  // the ending analysis's mark of a faulty form (0: none)
    const char* forme = nullptr;     // a verb form: the form it makes (stem and ending, NUL-ended)
};

// How a reading is wrapped.
enum class SorteLecture : uint8_t {
    kSimple,      // an invariable word
    kAvecMorpho,  // an inflected word or a lexicon verb
    kVerbe,       // a personal verb
    kAnglais,     // a word of the English lexicon
};

// A verb form found by the lookup.
struct LectureVerbe {
    DemandeLecture demande;
    const char* forme = nullptr;  // the stem followed by the ending name (NUL-ended)
    int longueurRadical = 0;
    int classeTerminaison = 0;  // ending class (name index + 5)
    int drapeaux = 0;           // the reading's flags word
    int drapeauxVerbe = 0;      // the flags byte of the verb data
    int modele = 0;
    int ensemble = 0;      // paradigm set (0: none)
    int variantes = 0;     // the variant marks
    int32_t adresse = 0;   // the lexeme's entry position (lexicon verbs)
    int32_t position = 0;  // bit position of the verb data of that entry
    int noJeton = 0;
    const char* debut = nullptr;  // the matched span of the text
    const char* fin = nullptr;
    bool motif = false;            // found by a pattern search
    Lexie* lexieUsager = nullptr;  // a personal verb's record, else null
    uint8_t marques[2] = {0, 0};
    // What the ending says of the form under the verb's model: moods,
    // tenses and persons (bits of the conjugation features), gender and
    // number (1, 2, or 3 for both; 0: none); the number is that of the
    // forms other than the past participles, whose own number is below.
    uint8_t modes = 0;
    uint8_t temps = 0;
    uint8_t personnes = 0;
    uint8_t genre = 0;
    uint8_t nombre = 0;
    // The gender and number of the past participle when the form is one
    // (`nombre` then holds the number of the form's other readings only).
    uint8_t genreParticipe = 0;
    uint8_t nombreParticipe = 0;
    // The ending is one the model makes only otherwise («entrrez» for
    // «entrerez»): the reading is explained as an ill-formed form.
    bool forceDiagnostic = false;
    // What a caller may hand on to the reading and its lexeme; the lexicon's
    // own lookup leaves them at their defaults.
    const char* etendueDebut = nullptr;  // a span whose tokens the reading covers instead of the form's
    const char* etendueFin = nullptr;
    bool passeValeurs = false;  // the lexeme takes valeurE and valeurA (else 0)
    int32_t valeurE = 0;
    int32_t valeurA = 0;
    uint8_t octetK = 0;      // the hit's byte; bit 0x10 compares as a second kind of reading
    uint16_t drapeauxW = 0;  // bit 0: inverted-form mark; bit 12 traditional, bit 6 rectified spelling expected
    bool arretSurE = false;  // a form in «é» that is only a past participle gives no reading
};
