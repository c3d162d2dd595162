/*
 * Runs whole strings through the symbol coder of the base class. LisChaine and EcrisChaine handle
 * the unit count and leave the units to LisSymboles and EcrisSymboles, which each open a fresh bit
 * state, so a run of units starts on a byte boundary.
 */
#include "base/huffman/CodeHuffmanUniChaine.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "base/text/EntiersCompacts.h"

namespace bdx {

namespace {

// Units reserved ahead of decoding at most: a count read from a damaged file
// must not reserve memory that the stream cannot fill.
constexpr uint64_t kReserveMax = 1u << 16;

void AjouteUnites(UniChaine& chaine, const std::u16string& unites)
{
    if (unites.empty()) return;
    if (chaine.EstVide()) {
        chaine = UniChaine(unites.data(), static_cast<int>(unites.size()));
        return;
    }
    std::u16string tout(chaine.Vue());
    tout += unites;
    chaine = UniChaine(tout.data(), static_cast<int>(tout.size()));
}

}  // namespace

bool CodeHuffmanUniChaine::LisChaine(FluxEntree& flux, UniChaine& chaine) const
{
    uint64_t nombre = 0;
    if (!LisEntierCompact(flux, nombre)) return false;
    return LisSymboles(flux, nombre, chaine);
}

bool CodeHuffmanUniChaine::LisSymboles(FluxEntree& flux, uint64_t nombre, UniChaine& chaine) const
{
    // The joined length must fit in an int, so a larger count is refused before any unit is read.
    if (nombre > static_cast<uint64_t>(INT_MAX - chaine.Longueur())) return false;
    std::u16string unites;
    unites.reserve(static_cast<size_t>(std::min(nombre, kReserveMax)));
    EtatBits etat = EtatBits::PourLire();
    bool complet = true;
    // The count ends the reading, since the zero bits that pad the last byte could themselves
    // decode as a code word.
    for (uint64_t i = 0; i < nombre; ++i) {
        const unsigned short unite = DecodeSymbole(flux, etat);
        if (etat.monEchec) {
            complet = false;
            break;
        }
        unites.push_back(static_cast<char16_t>(unite));
    }
    AjouteUnites(chaine, unites);
    return complet;
}

void CodeHuffmanUniChaine::EcrisChaine(const UniChaine& chaine, FluxSortie& flux) const
{
    EcrisEntierCompact(flux, static_cast<uint64_t>(chaine.Longueur()));
    EcrisSymboles(chaine, flux);
}

void CodeHuffmanUniChaine::EcrisSymboles(const UniChaine& chaine, FluxSortie& flux) const
{
    EtatBits etat = EtatBits::PourEcrire();
    for (const char16_t unite : chaine.Vue()) EncodeSymbole(static_cast<unsigned short>(unite), etat, flux);
    // After 11 bits, one byte is already out and this writes the other 3 bits followed by five
    // zeros.
    if (etat.monCompte != 0) EcrisOctet(flux, etat.monOctet);
}

}  // namespace bdx
