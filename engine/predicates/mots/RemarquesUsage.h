#pragma once
// The usage remarks that the pre-parse checks file on a word they correct in
// place: a calque of English (codes 107 and 108), an impropriety (111) and a
// pleonasm (112). Not to be confused with the lexicon's
// ServicesRemarques::SignaleRemarqueDUsage (the cooccurrence alerts, which
// name their owner and text).

#include <cstdint>

class Mot;
class typContexte;

// Appends the remark's explanation to the context when `explication` is
// set, then files the detection on the word, in detection list 0 when
// `listeZero` is set, else list 1, with flags 1 and extra byte 0. The cases
// are those the checks call, with `drapeau` and `second` set; another call,
// or a code without a case, appends and files nothing. Kind, gravity,
// number and category:
// - 107, 108: 15; 2 when the calques are not alerted or are replaced, else
//   1; 99; 281 for known lexeme 592, else 273;
// - 111: 43; 2; 101, or for a currency symbol 479 (480 when tolerated); 519
//   for known lexeme 1022, else 293 for 531, else 718 for a currency
//   symbol, else 289;
// - 112: 12; 2; 501; 298.
void SignaleRemarqueDUsage(Mot* mot, uint16_t code, bool drapeau, typContexte* contexte, bool explication, bool second,
                           bool listeZero);
