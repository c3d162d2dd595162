#include "engine/predicates/ReglesSelection.h"

void AppliqueReglesSelectionDebut(Analex& /*analex*/, int32_t /*position*/) {}
