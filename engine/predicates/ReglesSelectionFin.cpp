#include "engine/predicates/ReglesSelection.h"

void AppliqueReglesSelectionFin(Analex& /*analex*/, int32_t /*position*/) {}
