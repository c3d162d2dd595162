#pragma once
// The 49 verb models of the personal dictionary: a verb the user adds is
// conjugated like one of them. The tables (names, conjugation numbers,
// groups, the four-row list of the properties panel with its notes, and the
// stems from which the word record builds a user verb's entries) are
// constant data written at build time from donnees/modeles-verbes.txt; the
// functions are stateless lookups over them and never allocate.
//
// Texts are Mac Roman C strings.

#include <cstddef>
#include <cstdint>

// One verb model.
struct LigneModeleVerbe {
    const char* nom;           // shown and stored in files
    std::int16_t conjugaison;  // the model's number in the engine's conjugation
    std::uint8_t groupe;       // 0 like «courir», 1 like «finir», 2 like «rendre», 3 in -er
};

// One stem of a model.
struct RadicalVerbeUsager {
    std::uint16_t modele;         // index of the model
    std::uint16_t classeRadical;  // 1..6, 1 the main stem (the infinitive's)
    std::uint16_t coupe;          // final letters of the infinitive removed
    std::uint16_t zero;
    const char* remplacement;         // appended in place of the removed letters ("" most often)
    std::uint16_t classeConjugaison;  // goes with the stem into the lexicon; 0 only in the end row
};

// One row of the model list of the properties panel.
struct RangeeModeleVerbe {
    std::uint8_t groupe;  // the group shown, which is also the index of its model
    const char* note;     // emphasis opened by 0x0B 'G', closed by 0x0B 'g'
};

inline constexpr int kNbModelesVerbes = 49;
inline constexpr int kNbRadicauxVerbes = 143;
inline constexpr int kNbRangeesModelesVerbes = 4;
// Answers of DeduisModeleVerbe besides a model index.
inline constexpr std::uint8_t kAucunModeleVerbe = 50;       // no model found
inline constexpr std::uint8_t kModeleVerbeHorsTable = 255;  // a number none of the 49 has
inline constexpr std::uint8_t kModeleVerbeAimer = 3;

extern const LigneModeleVerbe TableModelesVerbes[kNbModelesVerbes];
// The 143 stems, the rows of one model together and its main stem first,
// then an end row whose conjugation class is 0.
extern const RadicalVerbeUsager TableRadicauxVerbes[kNbRadicauxVerbes + 1];
extern const RangeeModeleVerbe TableRangeesModelesVerbes[kNbRangeesModelesVerbes];

// The name of a model; "" for an index outside 0..48.
const char* DonneNomModele(int modele);
// The conjugation number of a model; -1 for an index outside 0..48 (255
// included, as DeduisModeleVerbe may answer).
std::int16_t DonneCodeConjugaisonModele(std::uint8_t modele);
// The position in TableRadicauxVerbes of the model's main stem, -1 when the
// index is negative or no row has it.
std::int16_t DonneNoRegleModele(std::int16_t modele);
// The group shown on a row of the list (3, 1, 0, 2); -1 outside 0..3.
int DonneModeleDeRangee(int rangee);
// The name shown on a row (the name of the row's group's model); "" outside
// 0..3.
const char* DonneNomDeRangee(int rangee);
// The note of a row; "" outside 0..3.
const char* DonneNoteDeRangee(int rangee);
// The row of the list that shows the model's group: the first of rows 0..3
// whose group is the model's; -1 when none does or the index is outside
// 0..48.
int DonneRangeeDeModele(int modele);
// True when the text equals one of the 49 names byte for byte (null: false).
bool EstNomModele(const char* texte);
// The index of the first model named by the text byte for byte, 50 when none
// (null included).
std::uint8_t DonneNoModeleDeNom(const char* texte);
// The first model (indexes 0..48 in order) whose conjugation number is the
// given one, 255 when none.
std::uint8_t DonneModeleDeCodeConjugaison(int conjugaison);
// The flags byte of a lexicon lookup for a stored stem class: 1 0x03, 2
// 0x02, 3 0x05, 4 0x13, 5 0x0B, 6 0x0D, any other 0x03.
std::uint8_t TraduitClasseRadical(int classeRadical);

// The model of an infinitive (`mot`, may be null): the first deduction of
// the engine's guess (DevineLemme, `restreint` limiting it to the main
// rules). When one is found, `proposition` receives the canonical
// infinitive (the word less the rule's cut and the alternation's replaced
// letters, then the alternation's replacement, then the rule's ending) and
// the answer is the first model with the deduced conjugation number, or 255.
// When none is found: with `devine` the word is taken for a regular verb in
// -er (the proposal is the word followed by «er», the answer 3), otherwise
// the answer is 50 and the proposal stays empty.
// `proposition` (may be null) holds `taille` bytes; a proposal that does not
// fit with its NUL is left empty (a cut infinitive would be a wrong one).
// `longueur` (may be null) receives the proposal's length.
std::uint8_t DeduisModeleVerbe(const char* mot, char* proposition, std::size_t taille, int* longueur, bool devine,
                               bool restreint);

// Installs DeduisModeleVerbe as the engine's deduction of a user verb's model
// (InstalleDeductionModeleVerbe), which the guess of an unknown word's
// category asks without the guess of a regular verb and restricted to the
// main rules. The programs call it at start-up, before any analyser starts.
void InstalleModeleVerbeUsager();
