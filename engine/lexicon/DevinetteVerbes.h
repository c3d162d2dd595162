#pragma once
// Guessing the conjugation model of a French verb: from an infinitive
// (DevineModele), or from an unknown written form (DevineLemme), which
// matches the form against a table of inflectional endings, undoes the stem
// alternations of the first group (doubled consonants, è/é, y/i, ç, ge) and
// answers one candidate per matching ending.
//
// Texts are Mac Roman. Model numbers are those of the conjugation tables: 28
// is the regular first group; 75, 76 and 77 stand for the verbs in -ir/-oir
// with forms in rr, u and ss, the second group, and the verbs in -dre.

#include <cstddef>
#include <cstdint>

// One ending rule.
struct RegleTerminaison {
    const char* terminaison;  // Mac Roman
    uint8_t coupe;            // characters removed from the form to get the stem
    uint8_t groupe;           // 1 -er, 2 -ir/-oir (rr, u, ss), 3 second group, 4 -dre
    uint8_t variante;         // stem-alternation procedure of the first group
    uint8_t modes;            // kMode... bits
    uint8_t temps;            // kTemps... bits
    uint8_t accent;
    uint8_t personnes;  // 1 first, 2 second, 4 third
    uint8_t genre;      // 1 masculine, 2 feminine, 0 none
    uint8_t nombre;     // 1 singular, 2 plural, 0 none
    uint8_t poids[3];   // poids[0] == 0x80: a main rule
};

inline constexpr int kNbReglesTerminaisons = 150;
extern const RegleTerminaison kReglesTerminaisons[kNbReglesTerminaisons];

inline constexpr int kModeleVerbeRegulier = 28;
inline constexpr int kTailleTexteLemme = 104;

// One candidate lemma of a written form.
struct LemmeDevine {
    int32_t monModele = 0;
    // Both start true; variants 6 and 7 clear the first, the doubled
    // consonants and variant 8 the second.
    bool monPremierDrapeau = true;
    bool monSecondDrapeau = true;
    // The stem is changed: its last monNbARemplacer characters give way to
    // monTexte.
    bool monAlternance = false;
    uint8_t monReserve = 0;
    int32_t monNbARemplacer = 0;
    // Length of monTexte: the replacement, or the characters of the stem
    // that stay as they are.
    int32_t monNbGardes = 0;
    char monTexte[kTailleTexteLemme] = {};
    RegleTerminaison maRegle{};
    // Length of the stem in the form (the form less the rule's cut).
    int32_t maLongueurRadical = 0;
};

// The conjugation model of stem + ending (a length of -1 means up to the
// NUL).
int DevineModele(const char* radical, int longueurRadical, const char* terminaison, int longueurTerminaison);

// Candidates of a written form, one per accepted rule, written to `sortie`
// (room for kNbReglesTerminaisons records is enough). `nb` receives their
// count; true when there is at least one. With `premierSeul` the scan stops at
// the first candidate; with `principalesSeules` only the main rules are tried.
bool DevineLemme(const char* forme, int longueur, LemmeDevine* sortie, int& nb, bool premierSeul,
                 bool principalesSeules);

// The personal dictionary's deduction of a verb model from a written form,
// which the personal dictionary's layer installs at start-up: (NUL-terminated
// form, proposal buffer or null, its size, proposal length or null, guess,
// restricted) -> the index of a personal-dictionary model (0..48), 255 for a
// conjugation number none of its models has, 50 when no model is found.
using DeductionModeleVerbe = std::uint8_t (*)(const char* mot, char* proposition, std::size_t taille, int* longueur,
                                              bool devine, bool restreint);
inline constexpr std::uint8_t kDeductionSansModele = 50;
// Installs the deduction (null: none). Called before the analysers start;
// reading it is safe from any thread.
void InstalleDeductionModeleVerbe(DeductionModeleVerbe deduction);
DeductionModeleVerbe DonneDeductionModeleVerbe();

// The personal dictionary's verb guess of a written form (a length of -1
// means up to the NUL): the installed deduction asked without the guess of
// a regular verb and restricted to the main rules; true, with the index of
// its model (0..48, or 255) in `modele`, unless it answers 50. The models
// are the personal dictionary's own: with no deduction installed (a process
// without a personal dictionary) no form is taken for a user's verb.
bool DevineModeleVerbeUsager(const char* forme, int longueur, int& modele);
