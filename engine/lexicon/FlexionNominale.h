#pragma once
// Feminine and plural forms of French nouns and adjectives that the lexicon
// does not describe: the inflection models, finding a word's model from its
// ending or from two of its forms, building any of the four forms from a stem,
// replacing an ending, guessing the category of an unknown word and reading
// the number ending of a word in running text.
//
// Texts are Mac Roman. Models 0 to 20 are feminine models, 21 to 23 plural
// models. Plural classes: 0 words in -al with plural -aux (the stem ends
// before the 'l'), 1 plural in x, 2 plural in s, 3 and 4 plural unchanged but
// feminine plural in s, 5 and 6 invariable.

#include <cstdint>

struct ModeleFlexion {
    const char* retire;  // masculine ending removed
    const char* ajoute;  // ending added
};
inline constexpr int kNbModelesFlexion = 24;
extern const ModeleFlexion kModelesFlexion[kNbModelesFlexion];

// Forms asked of FormeFlechie.
enum : int {
    kFormeMasculinSingulier = -4,
    kFormeFemininSingulier = -5,
    kFormeFemininPluriel = -6,
    kFormeMasculinPluriel = -7,
};

// Modes of the model look-ups.
enum : int {
    kModeFeminin = 13,
    kModePluriel = 14,
};

// A built form is at most this many bytes longer than its stem (NUL
// included).
inline constexpr int kAllongementMaxFlexion = 8;

// The model of a word from its ending: mode 13 (feminine) or 14 (plural); any
// other mode sets longueurRadical to -1. `indice` receives the matching
// record of the ending table.
void DonneModeleParTerminaison(int mode, const char* mot, int longueur, int& longueurRadical, int& modele, int& indice);

// Replaces the ending of a word in place: modes 9 and 13 make a feminine,
// modes 14 and 15 a plural; other modes do nothing. The buffer holds
// `capacite` bytes; false (and nothing changed) when the result would not
// fit with its NUL, or when no ending applies.
bool RemplaceTerminaison(int mode, char* mot, int& longueur, int capacite);

// The model that turns `forme` into `autreForme`: mode 13 gives 0 to 20 (23
// for identical forms, 24 when none fits), mode 14 gives the plural model
// counted from 21, 0 to 2 (6 for identical forms, 7 when none fits); other
// modes give -1. longueurRadical receives the common length on success.
void DonneModeleParFormes(const char* forme, const char* autreForme, int mode, int& modele, int& longueurRadical);

// Builds one form (kForme...) of a stem into `sortie`, which must hold
// longueurRadical + kAllongementMaxFlexion bytes; `longueur` receives its
// length. An unknown form gives an empty text.
void FormeFlechie(const char* radical, int longueurRadical, char* sortie, int& longueur, int forme, int modele,
                  int classePluriel);

// The stem, feminine model and plural class of a word (gender class 1
// masculine, 2 feminine, 3 both; number class 1 singular, 2 plural, 3 both).
// `radical` must hold longueur + 1 bytes. Wanted gender and number of 0 mean
// 3; when they ask for a form, the analysis is kept only when it rebuilds the
// word, else it falls back to model 23, plural class 6 and the whole word.
void AnalyseFlexion(const char* mot, int longueur, char* radical, int& longueurRadical, int classeGenre,
                    int classeNombre, int& modele, int& classePluriel, int genreVoulu, int nombreVoulu);

// The word ends with "ment".
bool TermineParMent(const char* mot, int longueur);

// Category codes guessed for unknown words.
enum : int16_t {
    kCategorieNom = 45,
    kCategorieAdjectif = 51,
    kCategorieAdverbe = 35,
    kCategorieNomPropre = 68,
    kCategorieInterjection = 1,
    kCategorieVerbe = 151,
};

// Guesses the category of an unknown word (NUL-terminated). A verb is what
// the personal dictionary's verb guess takes for one (DevineModeleVerbeUsager:
// none without its installed deduction): the category is 151, `modeleVerbe`
// the index of its personal-dictionary model (0..48, or 255 as a byte) and,
// when `infinitif` is given (room for the word's length +
// kAllongementMaxFlexion bytes), the guessed infinitive with its length;
// otherwise modeleVerbe is '2'.
void DevineCategorie(bool sansVerbe, const char* mot, int16_t& categorie, char* infinitif, int* longueurInfinitif,
                     char& modeleVerbe);

// Reads the number ending of a word at a cursor in running text: kind 0
// words in -al (a final 'l' singular, "ux" plural), kind 1 plural in 'x',
// kind 2 plural in 's'. `forme` receives 1 (singular) or 2 (plural) and
// `motFini` whether the word ends after what was read; the cursor moves past
// it.
void LisFinNombre(const char** curseur, const char* fin, int sorte, uint8_t& forme, bool& motFini);
