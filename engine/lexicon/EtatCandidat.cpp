/*
 * Resets a branch's state and decides whether a letter would be silent at the end of the candidate
 * text; the header's InsertionLegere relies on the second to price an insertion.
 */
#include "engine/lexicon/EtatCandidat.h"

void EtatCandidat::Reinitialise(bool anglais)
{
    monCout = 0;
    monCoutSauve = 0;
    monEstCopie = false;
    maSorte = 0;
    maLettre = 0;
    // The mask drops the French bit along with 0x40 and 0x80, so the line below only has to set
    // it.
    mesIndicateurs &= kPeutInsererH | kPeutDoubler | kDebutDeMot | 0x08 | kFinDeMot;
    if (!anglais) mesIndicateurs |= kFrancais;
}

bool EtatCandidat::EstLettreMuette(char lettre) const
{
    const bool francais = (mesIndicateurs & kFrancais) != 0;
    const int n = DonneLongueur();
    const char x = n >= 1 ? static_cast<char>(maFin[-1]) : '\0';
    const char w = n >= 2 ? static_cast<char>(maFin[-2]) : '\0';
    switch (lettre) {
        case 'd':
        case 'p':
        case 's': return francais;
        case 'e':
            if (x == 'm' || x == 'n' || x == 's') return false;
            if (x == 't') return w == 's' || w == 'c' || w == 'x';
            return true;
        case 'g': return x == 'n' && (w == 'i' || w == 'o' || w == 'a');
        case 't': return francais && x != 'e';
        case 'x': return x == 'u' && (w == 'o' || w == 'a');
        default: return false;
    }
}
