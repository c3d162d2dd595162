/*
 * Answers two questions about a category code, its label text and the gender of its long label,
 * from one constant table. Both public functions go through the same search, which returns the row
 * whose range holds the code. The rows run upwards from 0 to 211 with neither gap nor overlap, so
 * a code in that range meets exactly one row, and a code outside it meets none. Nothing here is
 * modified after initialisation, so the order of calls does not matter.
 */
#include "engine/lexicon/EtiquettesCategories.h"

#include "base/bytes/LitteralMacRoman.h"

namespace {

// One row of the table: a range of category codes with the three texts and the gender they share.
// A code that needs a label or gender of its own must get its own row, and the neighbouring ranges
// must then be cut so that they still meet without overlapping; {22, 28} and {29, 31} meet at 28
// and 29.
struct RangeeEtiquettes {
    int premiere;
    // Included in the range: a row for a single code has the same value here as in premiere, as in
    // {47, 47}.
    int derniere;
    // The three texts are null together for a range without labels, as for 22 to 28. Those with
    // accents or a curly apostrophe go through _mr, because the texts are handed out as Mac Roman.
    const char* abreviation;
    const char* courte;
    const char* longue;
    // Set in rows without labels too, so it says nothing about whether a text exists.
    int genre;
};

// Consecutive categories that share their labels.
const RangeeEtiquettes kRangees[] = {
    {0, 0, "?", "?", "???", 0},
    {1, 1, "interj.", "interj.", "interjection", 0},
    {2, 2, "préf."_mr, "préf."_mr, "préfixe"_mr, 1},
    {3, 3, "suff.", "suff.", "suffixe", 1},
    {4, 9, "prép."_mr, "prép."_mr, "préposition"_mr, 0},
    {10, 10, "conj.", "déb. de la loc. conj."_mr, "conjonction", 0},
    {11, 15, "prép."_mr, "déb. de la loc. prép."_mr, "préposition"_mr, 0},
    {16, 17, "conj.", "déb. de la loc. conj."_mr, "conjonction", 0},
    {18, 18, "adv.", "adv. interr.", "adverbe interrogatif", 0},
    {19, 19, "adv.", "adv. exclam.", "adverbe exclamatif", 1},
    {20, 21, "adv.", "adv. nég."_mr, "adverbe négatif"_mr, 1},
    {22, 28, nullptr, nullptr, nullptr, 1},
    {29, 31, "adv.", "adv.", "adverbe", 1},
    {32, 32, "adv.", "adv. restr.", "adverbe restrictif", 1},
    {33, 33, "adv.", "adv. concessive", "adverbe concessif", 0},
    {34, 34, "adv.", "particule adv.", "particule adverbiale", 0},
    {35, 35, "adv.", "adv.", "adverbe", 1},
    {36, 36, "adv.", "adv. compar.", "adverbe comparatif", 1},
    {37, 37, "adv.", "adv. corrél."_mr, "adverbe corrélatif"_mr, 1},
    {38, 38, "adv.", "expr. adv.", "expression adverbiale", 0},
    {39, 40, nullptr, nullptr, nullptr, 0},
    {41, 41, "adv.", "adv. interr.", "adverbe interrogatif", 1},
    {42, 42, "adv.", "adv.", "adverbe", 1},
    {43, 43, "prép."_mr, "préposition"_mr, "préposition"_mr, 1},
    {44, 44, "non fr.", "texte non français"_mr, "texte non français"_mr, 1},
    {45, 46, "n.", "n.", "nom", 1},
    {47, 47, "n. pr.", "n. pr.", "nom propre", 1},
    {48, 50, "prés."_mr, "présentatif"_mr, "présentatif"_mr, 1},
    {51, 52, "adj.", "adj.", "adjectif", 1},
    {53, 53, "dét."_mr, "dét."_mr, "déterminant"_mr, 1},
    {54, 57, "dét."_mr, "déb. de la loc. dét."_mr, "déterminant"_mr, 0},
    {58, 58, "dét."_mr, "déb. de la loc. dét. excl."_mr, "déterminant exclamatif"_mr, 0},
    {59, 59, "dét."_mr, "déb. de la loc. dét. interr."_mr, "déterminant interrogatif"_mr, 0},
    {60, 60, "adj.", "adj. exclam.", "adjectif exclamatif", 1},
    {61, 61, "dét."_mr, "dét. exclam."_mr, "déterminant exclamatif"_mr, 1},
    {62, 62, "dét."_mr, "dét. interr."_mr, "déterminant interrogatif"_mr, 1},
    {63, 63, "adj.", "adj. indéf."_mr, "adjectif indéfini"_mr, 1},
    {64, 64, "loc.", "locution", "locution", 0},
    {65, 65, "adj.", "adj. interr.", "adjectif interrogatif", 1},
    {66, 66, "adj.", "adj. adverbial", "adjectif adverbial", 1},
    {67, 67, "gent.", "gentilé"_mr, "gentilé"_mr, 1},
    {68, 68, "n. pr.", "n. pr.", "nom propre", 1},
    {69, 69, "num.", "num. card.", "numéral cardinal"_mr, 1},
    {70, 72, "num.", "nombre", "nombre", 1},
    {73, 75, "num.", "num. ord.", "numéral ordinal"_mr, 1},
    {76, 76, "n.", "n.", "nom", 1},
    {77, 79, nullptr, nullptr, nullptr, 1},
    {80, 82, "dét."_mr, "dét. relat."_mr, "déterminant relatif"_mr, 1},
    {83, 83, "init.", "initiale", "initiale", 1},
    {84, 84, "ident.", "identif.", "identificateur", 1},
    {85, 85, "énum."_mr, "énum."_mr, "énumérateur"_mr, 1},
    {86, 86, "fract.", "fract.", "fraction", 0},
    {87, 87, "tél."_mr, "no de tél."_mr, "numéro de téléphone"_mr, 1},
    {88, 88, "no", "no de porte", "numéro de porte"_mr, 1},
    {89, 89, "no", "no", "numéro"_mr, 1},
    {90, 90, "heure", "heure", "heure", 0},
    {91, 91, "date", "date", "date", 0},
    {92, 92, "posit.", "position", "position", 0},
    {93, 93, "code", "code postal", "code postal", 1},
    {94, 94, "somme", "somme d’argent"_mr, "somme d’argent"_mr, 0},
    {95, 99, nullptr, nullptr, nullptr, 1},
    {100, 100, "année"_mr, "année"_mr, "année"_mr, 0},
    {101, 101, "adv.", "adv. compar.", "adverbe comparatif", 1},
    {102, 107, nullptr, nullptr, nullptr, 1},
    {108, 110, "pron.", "pron. pers.", "pronom personnel", 1},
    {111, 111, nullptr, nullptr, nullptr, 1},
    {112, 113, "pron.", "pron. pers.", "pronom personnel", 1},
    {114, 117, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {118, 118, "pron.", "pron. exclam.", "pronom exclamatif", 1},
    {119, 122, "pron.", "pron. dém."_mr, "pronom démonstratif"_mr, 1},
    {123, 123, "pron.", "pron. poss.", "pronom possessif", 1},
    {124, 124, "pron.", "pron.", "pronom", 1},
    {125, 125, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {126, 126, "pron.", "pron. rel.", "pronom relatif", 1},
    {127, 127, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {128, 128, "pron.", "pron. rel.", "pronom relatif", 1},
    {129, 129, "pron.", "pron. indéf."_mr, "pronom indéfini"_mr, 1},
    {130, 130, "pron.", "pron. rel.", "pronom relatif", 1},
    {131, 134, "pron.", "pron. indéf."_mr, "pronom indéfini"_mr, 1},
    {135, 135, nullptr, nullptr, nullptr, 1},
    {136, 136, "pron.", "pron. rel.", "pronom relatif", 1},
    {137, 137, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {138, 138, "pron.", "pron. rel.", "pronom relatif", 1},
    {139, 139, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {140, 140, "pron.", "pron. rel.", "pronom relatif", 1},
    {141, 141, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {142, 142, "pron.", "pron. rel.", "pronom relatif", 1},
    {143, 143, "pron.", "pron. rel. adv.", "pronom relatif adverbial", 1},
    {144, 144, "pron.", "pron. interr.", "pronom interrogatif", 1},
    {145, 145, "pron.", "pron. rel.", "pronom relatif", 1},
    {146, 146, "pron.", "pron. pers.", "pronom personnel", 1},
    {147, 147, nullptr, nullptr, nullptr, 1},
    {148, 150, "pron.", "pron. pers.", "pronom personnel", 1},
    {151, 151, "v.", "v.", "verbe", 1},
    {152, 153, "conj.", "conj.", "conjonction", 0},
    {154, 154, "conj.", "conj.", "conjonction de subordination", 0},
    {155, 157, "conj.", "conj.", "conjonction de coordination", 0},
    {158, 162, nullptr, nullptr, nullptr, 0},
    {163, 168, "conj.", "conj.", "conjonction de coordination", 0},
    {169, 171, "conj.", "conj.", "conjonction de subordination", 0},
    {172, 173, "conj.", "conj.", "conjonction", 0},
    {174, 174, "conj.", "conj.", "conjonction de subordination", 0},
    {175, 175, "conj.", "conj.", "conjonction", 0},
    {176, 176, "guill.", "guillemet", "guillemet", 1},
    {177, 177, "croch.", "crochet", "crochet", 1},
    {178, 178, "accol.", "accolade", "accolade", 0},
    {179, 179, "parent.", "parenthèse"_mr, "parenthèse"_mr, 0},
    {180, 183, "ponct.", "point", "signe de ponctuation", 1},
    {184, 184, "ponct.", "virg.", "virgule", 0},
    {185, 186, "ponct.", "deux-points", "deux-points", 1},
    {187, 187, "ponct.", "point-virgule", "point-virgule", 1},
    {188, 188, "tiret", "tiret", "tiret", 1},
    {189, 197, "symb.", "symbole", "symbole typographique", 1},
    {198, 198, "ligne", "ligne", "ligne", 0},
    {199, 199, "proverbe", "proverbe", "proverbe", 1},
    {200, 201, nullptr, nullptr, nullptr, 1},
    {202, 202, "variables", "variables", "variables", 1},
    {203, 203, "multimot", "multimot", "multimot", 1},
    {204, 204, "symb.", "symbole", "symbole typographique", 1},
    {205, 205, "p. p.", "part. passé"_mr, "participe passé"_mr, 1},
    {206, 207, "auxil.", "auxiliaire", "auxiliaire", 1},
    {208, 208, "p. p.", "part. passé"_mr, "participe passé"_mr, 1},
    {209, 211, nullptr, nullptr, nullptr, 0},
};

// Compares the code with both ends of each row from the top and stops at the first match. For 115
// it passes {112, 113}, whose end is below the code, and returns the next row, {114, 117}. The
// pointer leads into the constant table, so it stays valid and is not to be freed.
const RangeeEtiquettes* Cherche(int categorie)
{
    for (const RangeeEtiquettes& r : kRangees)
        if (categorie >= r.premiere && categorie <= r.derniere) return &r;
    // Reached only by codes below 0 or above 211, since the rows cover everything between.
    return nullptr;
}

}  // namespace

// Picks one text of the row: for category 18, length 1 gives "adv. interr." and length 2 "adverbe
// interrogatif". Null has three causes that the caller can't tell apart: a code outside the table,
// a row without labels and a length other than 0, 1 or 2.
const char* DonneEtiquetteCategorie(int categorie, int longueur)
{
    const RangeeEtiquettes* r = Cherche(categorie);
    if (r == nullptr) return nullptr;
    switch (longueur) {
        case 0: return r->abreviation;
        case 1: return r->courte;
        case 2: return r->longue;
        default: return nullptr;
    }
}

// Category 25 gives 1 although it has no labels, because its row still carries a gender. Category
// 300 gives 0, the same answer as a feminine label, so a caller that must know whether a label
// exists has to ask DonneEtiquetteCategorie.
int DonneGenreEtiquetteCategorie(int categorie)
{
    const RangeeEtiquettes* r = Cherche(categorie);
    return r != nullptr ? r->genre : 0;
}
