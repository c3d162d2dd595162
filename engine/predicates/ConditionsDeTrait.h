#pragma once
// The morphological conditions of the construction traits 73-104: a word
// carrying one of them heads a construction that asks its node for a form
// (feminine, plural, singular, masculine plural, present participle, or a
// form that a valued trait admits). The combination check asks, trait by
// trait, whether the node meets the condition, whether the condition is to
// be reported and which agreement label the report names.

#include <cstdint>

class SArbre;

// The agreement labels (Mac Roman), shown unchanged by the caller.
enum EtiquetteAccord {
    kEtiquetteFeminin,
    kEtiquetteMasculin,
    kEtiquetteSingulier,
    kEtiquettePluriel,
    kEtiquetteMasculinSingulier,
    kEtiquetteMasculinPluriel,
    kNbEtiquettesAccord
};
extern const char* const kEtiquettesAccord[kNbEtiquettesAccord];

// Whether the node meets the condition of trait `trait`. `aSignaler` is
// cleared on entry and set to 1 when the condition is to be reported;
// `etiquette` is written only where a label is named below, else left as
// the caller set it (either may be null: not written). With `indulgent` the
// node is not tested and the conditions that can be reported answer true.
// Gender and number are the node's masks; D is its left determiner
// (function 110). By trait:
// - 73, 92, 103: reported; indulgent true, else true for node category 208
//   or with bit 0x2 of the node's first mark word.
// - 74, 76, 77, 80: true.
// - 75, 78, 82, 95: indulgent: reported as feminine, true. Else a node of
//   variable gender is reported as feminine and true when its gender has
//   bit 2; a noun with D: true when D's gender has bit 2, not reported;
//   otherwise true.
// - 83, 86, 104: indulgent true. Else variable gender: gender bit 1; a noun
//   with D: D's gender bit 1; otherwise true. Never reported.
// - 84, 96: reported as plural; indulgent true, else number bit 2.
// - 87: reported; indulgent true, else node category 151 with moods
//   exactly 32 (present participle).
// - 91: reported as masculine plural; indulgent true, else gender bit 1 and
//   number bit 2.
// - 93: indulgent: reported as singular, true; else number bit 1, never
//   reported.
// - 81, 85 (valued trait 284) and 94, 97 (288): a head word without the
//   valued trait is true, not reported. Otherwise indulgent: reported,
//   true; else reported unless the moods are exactly 16 (infinitive), and
//   true when the value of the valued trait admits the word's form.
// - 79, 88-90, 98-102 and any code outside 73-104: false, not reported.
// False for no node or no head word (the flag cleared).
bool SatisfaitConditionDuTrait(SArbre* noeud, uint16_t trait, uint8_t* aSignaler, const char** etiquette,
                               bool indulgent);
