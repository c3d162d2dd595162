/*
 * Binds a word table as a binary tree and follows code bits from root to leaf.
 */
#include "engine/lexicon/CodeHuff.h"

void CodeHuff::Initialise(const uint16_t* table)
{
    maRacine = static_cast<int16_t>(table[0]);
    monNbSymboles = static_cast<int16_t>(table[1] + 1);
    mesNoeuds = table + 2;
}

int CodeHuff::Decode(const unsigned char* donnees, int position, int* nouvellePosition) const
{
    int16_t noeud = maRacine;
    while (noeud >= monNbSymboles) {
        int bit = (donnees[position >> 3] >> (7 - (position & 7))) & 1;
        ++position;
        // With 5 symbols, node 7 is internal node 2, whose successors are words 4 and 5.
        int interne = noeud - monNbSymboles;
        noeud = static_cast<int16_t>(mesNoeuds[2 * interne + bit]);
    }
    if (nouvellePosition != nullptr) *nouvellePosition = position;
    return noeud;
}
