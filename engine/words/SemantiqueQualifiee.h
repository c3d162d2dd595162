#pragma once
// Qualified semantic codes. A plain semantic code 1454 to 2029 names one
// semantic trait; a qualified code 10000 to 14440 stands for a pair
// (qualifier, base): qualifier = (code - 10000) / 555 + 581 and base =
// (code - 10000) mod 555 + 1454. A plain code has qualifier 0.

#include <cstdint>

struct CodeSemantiqueQualifie {
    uint16_t qualificatif = 0;
    uint16_t base = 0;
};

// The pair of a code; codes outside 10000 to 14440 are plain.
CodeSemantiqueQualifie DecodeCodeSemantique(uint16_t code);

// The pair written back as one 16-bit code (base + 555 x qualifier + 13771,
// wrapping to the qualified range); the base alone for qualifier 0.
uint16_t EncodeCodeSemantique(uint16_t qualificatif, uint16_t base);

// Whether the base code `ancetre` is in the ancestor set of `base` (a code is
// its own ancestor); false outside the table of ancestors.
bool EstAscendantDe(uint16_t ancetre, uint16_t base);

// Whether the qualified code (q2, b2) is an ancestor of (q1, b1): the sense
// test of a word (named SensATraitSemantique elsewhere).
bool EstAncetreQualifie(uint16_t q1, uint16_t b1, uint16_t q2, uint16_t b2);
