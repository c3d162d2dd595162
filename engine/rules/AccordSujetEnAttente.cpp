#include "engine/rules/AccordSujetEnAttente.h"

void SignaleDesaccordSujetVerbeEnAttente(SArbre* /*verbe*/, SArbre* /*sujet*/, uint8_t /*type*/, uint16_t /*extra*/) {}

uint8_t DonneTypeDesaccordPersonneNombreEnAttente(SArbre* /*verbe*/, uint16_t /*personnes*/, uint16_t /*nombre*/)
{
    return 0;
}

void VerifiePersonneSujetVerbeEnAttente(SArbre* /*sujet*/, SArbre* /*source*/, SArbre* /*verbe*/, bool* /*manque*/) {}

void SignaleSingulierMalgrePlurielEnAttente(SArbre* /*verbe*/, SArbre* /*sujet*/, bool /*pronom*/, uint8_t /*type*/) {}

bool EstUnAvecFils232Lexie277EnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool DeterminantUnAvecFils232Lexie277EnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool EstNoeudNominalEnAttente(SArbre* /*noeud*/)
{
    return false;
}
