#include "engine/predicates/RemplacementsMots.h"

void VerifieImpropriete(Analex& /*analex*/, Mot* /*mot*/) {}

void VerifieUsageMot(Analex& /*analex*/, Mot* /*mot*/) {}

void VerifieFormeFautive(Analex& /*analex*/, Mot* /*mot*/) {}
