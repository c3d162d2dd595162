#pragma once
// Form codes of a verb: 0-41 the finite forms (6 x tense row + person
// index; rows 0 indicatif présent, 1 imparfait, 2 futur, 3 passé simple, 4
// subjonctif présent, 5 subjonctif imparfait, 6 conditionnel présent; person
// index 0-2 singular, 3-5 plural), 42 infinitif, 43 participe présent, 44-47
// participe passé (masculine singular, feminine singular, masculine plural,
// feminine plural), 48-50 impératif (2nd singular, 1st plural, 2nd plural).
// Morphology codes: moods 1 indicatif, 2 subjonctif, 4 conditionnel, 8
// impératif, 16 infinitif, 32 participe présent, 64 participe passé; tenses
// 1 présent, 2 imparfait, 4 futur, 8 passé simple; persons 1, 2, 4; gender
// and number 1 or 2 (3 both).

#include <cstdint>

inline constexpr int kNbCodesFormesVerbe = 51;

struct MorphoVerbe {
    uint16_t modes = 0;
    uint16_t temps = 0;
    uint16_t personnes = 0;
    uint16_t genre = 0;
    uint16_t nombre = 0;
};

// The form code of a morphology whose masks may still hold several moods,
// tenses or persons (the first of each is taken; the lexicon's conversion
// does the rest).
int DonneNoFormeConjuguee(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre);

// The morphology of a form code (the lexicon's conversion); all zero for a
// code outside 0-50.
MorphoVerbe DecomposeNoFormeConjuguee(int code);
