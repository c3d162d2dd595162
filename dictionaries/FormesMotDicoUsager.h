#pragma once
// What the personal dictionary computes on a word record: the category of
// each kind of word, the feature bits of a kind, the weight class and the
// weight of a form, and the generator of a new word's forms.
//
// The generator is installed at start-up by the programs that propose new
// words (InstalleGenerateurFormesMot: the word record's own guess of a
// typed word); until one is installed GenereFormesMot proposes nothing. The
// weight of a form is the personal dictionary's default weight. The weight
// and the mark word are the framework's own, kept beside the word record.

#include <cstdint>
#include <functional>

inline constexpr std::int16_t kPoidsDefautMot = 50;

struct MotDicoUsager;

// The category of a kind of word (1 adjectif 51, 2 adverbe 35, 3
// interjection 1, 4 nom 45, 5 and 6 nom propre 68, 7 verbe 151, 8 adjectif
// 51); 0 outside 1-8.
std::uint16_t DonneCategorieSorteMot(std::uint8_t sorte);

// The feature bits of the word record's feature word, by its kind, as the
// framework's word-analysis record holds them (weight class excluded).
std::uint64_t DonneBitsTraitsMot(std::uint8_t sorte, std::uint16_t traits);
// The inverse: those bits into the feature word of a record of that kind
// (bits of other kinds ignored).
std::uint16_t EncodeTraitsMot(std::uint8_t sorte, std::uint64_t bits);

// The weight class of a weight: 0, 1 and 2 for those weights, 3 for any
// other (a weight computed from the form).
int DonneClassePoids(std::int16_t poids);
// The weight of a written form (NUL-terminated, Mac Roman).
std::int16_t CalculePoids(const char* forme);

// Fills the record's category, kind, forms and attributes from its written
// form, given three small fields of the word's token and a mode, and may
// change the weight it is given; false when it proposes no entry.
using GenerateurFormesMot =
    std::function<bool(MotDicoUsager& mot, int champ1, int champ2, int champ3, int mode, std::int16_t& poids)>;
bool GenereFormesMot(MotDicoUsager& mot, int champ1, int champ2, int champ3, int mode, std::int16_t& poids);
// Installs the generator (empty: none).
void MetsGenerateurFormesMot(GenerateurFormesMot generateur);

// The generator of the word record: the written form's kind, category and
// verb model guessed as for a word the person types without a category
// (MotDicoUsager::RemplisMotTape with category 0 and model 50, the
// caller's mask 1), its forms computed as a typed word's (gender class 1,
// number class 3: the written form is the masculine singular asked back),
// the kind's default attributes, the weight
// computed from the written form (a verb's written form becomes its
// infinitive). The token's three fields (its nesting, pair and role marks)
// and the mode do not change the guess: the framework's caller reads the
// mode. False, the record's forms empty, for an empty written form or one
// no kind is guessed for.
bool GenereFormesMotDevinees(MotDicoUsager& mot, int champ1, int champ2, int champ3, int mode, std::int16_t& poids);
// Installs GenereFormesMotDevinees as the generator.
void InstalleGenerateurFormesMot();
