#pragma once
// Whether two words that the parse has joined take a hyphen (a noun apposed
// to another, the parts of a street name and the expressions of traits
// 1172-1174, «avant midi»), and whether a word of a date or of a fixed place
// name needs a capital. The hyphen decisions work on the head word of the
// dependant node N and that of its governor P; the correction writes the
// hyphen (Mot::MetsTraitDUnionRequis) or the case (Mot::MetsMajusculeInitiale:
// true a capital, false a lower-case letter) that they mark. Each operation
// stops silently at its first failed test; missing nodes, children or
// readings end it without a detection.

#include <cstdint>

class SArbre;
struct typLien;

// True when no hyphen rule applies to N's head word (written with a hyphen
// after a prefix, an adverb of the first series, a determiner... see the
// body).
bool TraitDUnionApposeEstExclu(SArbre* n);
// N apposed to the noun P: titles, social functions, brand names. `fait` is
// set on every path (the caller stops its own tests).
void VerifieTraitDUnionApposition(SArbre* n, SArbre* p, bool* fait);
// The node of the link (head word of known lexeme 1046, ending where P
// begins) and P: a street name or an expression of traits 1172-1174. `fait`
// is set when the hyphen is decided, `nonConcerne` when none of the traits
// applies; both stay clear when the operation stops otherwise.
void VerifieTraitDUnionVoie(const typLien* lien, SArbre* p, bool* fait, bool* nonConcerne);
// «avant midi», «après midi» (N «midi», I its introducer, F N's function).
void VerifieTraitDUnionMidi(SArbre* n, SArbre* i, uint16_t f);
// The determiner D of a date opening the sentence at the root (F 0) in lower
// case: the capital asked.
void VerifieMajusculeDansDate(SArbre* n, SArbre* d, uint16_t f);
// «Tour de l’Île de Montréal»: the capital of «tour», the lower case of
// «île»; both head words get indicator 16.
void VerifieMajusculesTourDeLIle(SArbre* n);
