#include "engine/diagnostics/VerificationGens.h"

void VerifieGens(SArbre* /*noeud*/) {}
