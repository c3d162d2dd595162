// The completion of elliptic conjuncts. Until it is built it adds no node
// and never stops the parse.

#include "engine/parse/Analyseur.h"

uint8_t Analyseur::CompleteEllipse(SArbre* /*tete*/, SArbre* /*dependant*/, const RegleBinaire* /*regle*/)
{
    return 0;
}
