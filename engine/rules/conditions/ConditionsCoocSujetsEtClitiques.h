#pragma once
// The condition of the pronoun subject of records 76 and 566 with the
// analyser's re-analysis mode given: 1 and 2 weigh an imperative before a
// hyphen and a subject whose persons miss those of the verb's clitic; the
// condition itself reads the mode of the analysis (0 in the ordinary one).

#include <cstdint>

class SArbre;

bool ConditionCoocSujetPronominal113EnMode(SArbre* tete, SArbre* dependant, uint8_t mode);
