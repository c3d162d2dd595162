/*
 * Turns relation bytes into small codes and leaves the naming of a code to XMLVocSynonymes.
 */
#include "dictionaries/articles/TableRelationsSyn.h"

#include "base/constants/VocabulaireArticles.h"

uint8_t TableRelationsSyn::CodeDepuisOctet(uint8_t octet)
{
    return octet == 6 ? 1 : octet == 7 ? 2 : 0;
}

const UniChaine& TableRelationsSyn::Nom(int code)
{
    return XMLVocSynonymes::DonneTypeNiveau(code);
}
