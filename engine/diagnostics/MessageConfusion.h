#pragma once
// The text of the confusion remarks that begin «Ne pas confondre»: a word
// of the sentence and a near form (a past participle and an adjective or
// another participle, two conjugated forms of close verbs, two named forms
// of a word, a non-standard form and its standard synonym). The rule that
// found the confusion raises the detection itself.

#include <cstdint>

class Mot;
class typContexte;

// Appends the text to the context and returns it (nothing without a
// context or a word). `autre` is the other form already in emphasis;
// `sensMot` and `sensAutre` the glosses of the two words (null or empty:
// none); `detail` enables the verb and named-form openings, `nomForme` the
// name of the kind of form (null: none); `compact` leaves the word
// undesignated in the openings and drops the double-click hint. Codes that
// change the text: 'P' (a non-standard form and its standard synonym: the
// whole text for a plain word; after a participle, a verb or a named form
// the text ends with the other form as for any code), 'g', '\\' and 'I'
// (the other form is an adjective), 'W' (no near forms of the verb).
typContexte* ComposeMessageConfusion(typContexte* contexte, Mot* mot, uint16_t code, const char* autre,
                                     const char* sensMot, const char* sensAutre, bool detail, const char* nomForme,
                                     bool compact);
