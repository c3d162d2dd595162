#include "engine/diagnostics/Interrogatives.h"

void VerifieInterrogatives(const typLien* /*lien*/, bool /*drapeauParcours*/) {}

void VerifiePronomApresImperatifNegatif(const typLien* /*lien*/) {}
