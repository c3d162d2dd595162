#pragma once
// The postal code and the door number of an address, a presentative
// opening a verbless sentence, the commas around an indirect object, the punctuation that
// closes a date and the day of the week before a date: rules keyed by
// function, declared by the generated table of those rules
// (VerifieMentionCodePostal, VerifiePresentatifInvariable,
// VerifieVirgulesComplementIndirect, VerifieFinDeDate,
// VerifieJourDeLaSemaine, VerifieNumeroDAdresse).

#include "engine/rules/regles/ReglesDeFonctions.h"
