/*
 * Writes bit fields most significant bit first and picks the decoder context for the letter after
 * a given one.
 */
#include "engine/lexicon/LectureBits.h"

#include "base/bytes/TableCarsMacRoman.h"

void EcrisBits(void* base, int* position, int nbBits, uint32_t valeur)
{
    if (nbBits <= 0) return;
    if (nbBits > 32) nbBits = 32;
    unsigned char* octets = static_cast<unsigned char*>(base);
    int p = *position;
    for (int i = nbBits - 1; i >= 0; --i, ++p) {
        // Position 10 falls in byte 1 under mask 0x20. The other bits of the byte are kept, so
        // neighbouring fields survive.
        unsigned char masque = static_cast<unsigned char>(0x80u >> (p & 7));
        if ((valeur >> i) & 1u) {
            octets[p >> 3] |= masque;
        } else {
            octets[p >> 3] &= static_cast<unsigned char>(~masque);
        }
    }
    *position = p;
}

void ContexteSuivant(unsigned char caractere, unsigned char* contexte, unsigned char base)
{
    if (caractere == 0) return;
    unsigned char classe = InfoCar(static_cast<char>(caractere)).classe;
    *contexte =
        (classe == kClasseMinVoyelle || classe == kClasseMajVoyelle) ? static_cast<unsigned char>(base + 1) : base;
}
