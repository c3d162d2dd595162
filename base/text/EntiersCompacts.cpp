#include "base/text/EntiersCompacts.h"

#include <bit>

#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"

namespace bdx {

uint64_t DecalageEntierCompact(unsigned n)
{
    uint64_t decalage = 0;
    for (unsigned i = 1; i < n && i < 9; ++i) decalage += uint64_t{1} << (7 * i);
    return decalage;
}

unsigned LongueurEntierCompact(uint64_t valeur)
{
    for (unsigned n = 1; n <= 8; ++n) {
        // Payload bits of n bytes: 7 in the first byte less one per extra
        // byte, plus 8 in each extra byte, i.e. 7 n.
        const uint64_t portee = uint64_t{1} << (7 * n);
        const uint64_t decalage = DecalageEntierCompact(n);
        if (valeur - decalage < portee) return n;
    }
    return 9;
}

bool LisEntierCompact(FluxEntree& flux, uint64_t& valeur)
{
    unsigned char premier = 0xFF;
    bool complet = flux.Donne(1, &premier) == 1;
    if (!complet) premier = 0xFF;
    const unsigned n = static_cast<unsigned>(std::countl_zero(premier)) + 1;
    // Bits of the first byte below the marker (none for the 9-byte form).
    uint64_t charge = n < 8 ? premier & ((1u << (8 - n)) - 1) : 0;
    for (unsigned i = 1; i < n; ++i) {
        unsigned char octet = 0xFF;
        if (flux.Donne(1, &octet) != 1) {
            octet = 0xFF;
            complet = false;
        }
        charge = (charge << 8) | octet;
    }
    valeur = charge + DecalageEntierCompact(n);
    return complet;
}

long EcrisEntierCompact(FluxSortie& flux, uint64_t valeur)
{
    const unsigned n = LongueurEntierCompact(valeur);
    const uint64_t charge = valeur - DecalageEntierCompact(n);
    unsigned char octets[9];
    for (unsigned i = n; i-- > 1;) octets[i] = static_cast<unsigned char>(charge >> (8 * (n - 1 - i)));
    // First byte: the marker at bit 8 - n and the payload bits below it.
    const uint64_t haut = n < 9 ? charge >> (8 * (n - 1)) : 0;
    octets[0] = n < 9 ? static_cast<unsigned char>((0x80u >> (n - 1)) | haut) : 0;
    const long position = flux.DonnePosition();
    flux.Mets(octets, n);
    return position;
}

long EcrisOctet(FluxSortie& flux, unsigned char octet)
{
    const long position = flux.DonnePosition();
    flux.Mets(octet);
    return position;
}

}  // namespace bdx
