// The analyser's side of the word combinations retained during the parse.
// Until the combination records are kept, every new node is admitted and
// there is nothing to relax.

#include "engine/parse/Analyseur.h"

uint8_t Analyseur::VerifieNouveauNoeud(SArbre* /*noeud*/, uint8_t /*validation*/, SArbre* /*dependant*/)
{
    return 1;
}

uint8_t Analyseur::RelacheCombinaisons()
{
    return 0;
}
