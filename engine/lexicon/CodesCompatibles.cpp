#include "engine/lexicon/CodesCompatibles.h"

bool CodesCompatibles(uint16_t voulu, uint16_t liste, int rel, int nombre)
{
    // Codes 2534 and 2535 listed under relation 6 satisfy whatever is
    // asked.
    if ((liste == 2534 || liste == 2535) && rel == 6) return true;
    switch (voulu) {
        case 2525:
        case 2526:
        case 2528:
        case 2529: return rel == 7 && liste == 2455;
        case 2532:
        case 2604: return rel == 7 && liste == 2452;
        case 2537: return rel == 4 && liste == 2452;
        case 2539: return rel == 3 && (liste == 2454 || liste == 2456 || liste == 2459);
        case 2626: return liste == 2627;
        case 2616: {
            // A count of 1 outside relation 0 goes straight to the listed
            // codes; otherwise 2626 and 2627 hold with a count of 0 or 1,
            // and a count other than 1 reaches the listed codes only under
            // relations 2, 8 and 14.
            if (nombre != 1 || rel == 0) {
                if ((nombre == 0 || nombre == 1) && (liste == 2626 || liste == 2627)) return true;
                if (nombre != 1 && rel != 2 && rel != 8 && rel != 14) return false;
            }
            switch (liste) {
                case 2374:
                case 2375:
                case 2376:
                case 2383:
                case 2384:
                case 2452:
                case 2454:
                case 2485: return true;
                default: return false;
            }
        }
        default: return false;
    }
}

bool ABitDeCode(uint32_t masque, uint16_t code)
{
    // The difference taken unsigned and modulo 32: code 2333 reads bit 31,
    // never a negative or oversized shift.
    const uint32_t decalage = (static_cast<uint32_t>(code) - 2334u) & 31u;
    return (masque >> decalage & 1u) != 0;
}
