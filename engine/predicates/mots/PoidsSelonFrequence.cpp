#include "engine/predicates/mots/PoidsSelonFrequence.h"

void AjustePoidsSelonFrequence(Analex& /*analex*/, Mot* /*mot*/) {}

void RetablitPoidsSelonAccord(Analex& /*analex*/, Mot* /*mot*/) {}
