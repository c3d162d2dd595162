#pragma once
// The messages of a modifier before a numeral that the rules of «tous
// trois» and of a numeral taking up the subject share (the rules
// themselves are declared with the rules keyed by function).

#include <cstdint>

class SArbre;

// "La tournure M N relève d’un style soutenu; …" (172, gravity 1) on the
// numeral N.
void SignaleTournureNumeraleSoutenue(SArbre* modifieur, SArbre* numeral);
// The expression is not used with a numeral above five (486, of the gravity
// given) on the numeral; nothing for a value not above five or no value.
void SignaleNumeralSuperieurACinq(SArbre* numeral, uint8_t gravite);
