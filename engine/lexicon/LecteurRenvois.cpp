/*
 * Decodes a reference list of 16-bit values, where small values switch flags that shape the items
 * after them; after a code 3 the caller goes on with DonneLong.
 */
#include "engine/lexicon/LecteurRenvois.h"

bool LecteurRenvois::Lis16(uint32_t& valeur)
{
    if (monReste < 2) return false;
    valeur = static_cast<uint32_t>(maPosition[0]) << 8 | maPosition[1];
    maPosition += 2;
    monReste -= 2;
    return true;
}

bool LecteurRenvois::DonneSuivant(uint32_t& item)
{
    uint32_t v = 0;
    estCode = false;
    while (Lis16(v)) {
        if (estLitteral || v > 4) {
            estLitteral = false;
            // The values 1, 7 give 0x10007, and 2, 3 give the plain item 3; the high flag applies
            // to a literal too.
            item = v + (estHaut ? 0x10000u : 0u);
            return true;
        }
        switch (v) {
            case 0: estHaut = false; break;
            case 1: estHaut = true; break;
            case 2: estLitteral = true; break;
            case 3:
                estLong = true;
                estCode = true;
                item = 3;
                return true;
            default:
                estCode = true;
                item = 4;
                return true;
        }
    }
    return false;
}

bool LecteurRenvois::DonneLong(uint32_t& item)
{
    // Checked first so that both reads below succeed.
    if (monReste < 4) return false;
    uint32_t haut = 0;
    uint32_t bas = 0;
    Lis16(haut);
    Lis16(bas);
    item = haut << 16 | bas;
    return true;
}
