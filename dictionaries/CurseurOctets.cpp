/*
 * Reads integers, counts and Huffman-coded text from a byte range without going past maLimite.
 * Failure is kept in monEchec, which the Lis methods consult, so a caller can chain reads and test
 * the outcome at the end.
 */
#include "dictionaries/CurseurOctets.h"

#include <cstring>

#include "base/huffman/CodeHuffmanUniChaine.h"
#include "base/text/EntiersCompacts.h"

unsigned char CurseurOctets::Donne()
{
    std::uint8_t o = 0;
    LisOctet(o);
    // A failed read gives 0, which only monEchec distinguishes from a real zero byte.
    return o;
}

unsigned long CurseurOctets::Donne(unsigned long n, unsigned char* destination)
{
    const std::size_t reste = DonneReste();
    // A short read still copies what is left, then marks the failure.
    const std::size_t lus = n < reste ? n : reste;
    if (lus > 0) std::memcpy(destination, mesOctets + maPosition, lus);
    maPosition += lus;
    if (lus < n) monEchec = true;
    return static_cast<unsigned long>(lus);
}

void CurseurOctets::Positionne(unsigned long n)
{
    // The limit itself is a valid position, the end of the data.
    if (n > maLimite) {
        monEchec = true;
        maPosition = maLimite;
        return;
    }
    maPosition = n;
}

bool CurseurOctets::LisOctet(std::uint8_t& valeur)
{
    if (monEchec || maPosition >= maLimite) {
        valeur = 0;
        return Echoue();
    }
    valeur = mesOctets[maPosition++];
    return true;
}

bool CurseurOctets::LisPetitBoutiste(unsigned largeur, std::uint32_t& valeur)
{
    valeur = 0;
    // The whole width is checked before reading, so a refusal does not move the position.
    if (monEchec || largeur < 1 || largeur > 4 || !Reste(largeur)) return Echoue();
    // Bytes 0x34 0x12 give 0x1234; the cast keeps the shift by 24 unsigned.
    for (unsigned i = 0; i < largeur; ++i) valeur |= static_cast<std::uint32_t>(mesOctets[maPosition + i]) << (8 * i);
    maPosition += largeur;
    return true;
}

bool CurseurOctets::LisCompact(std::uint64_t& valeur)
{
    valeur = 0;
    if (monEchec || maPosition >= maLimite || mesOctets[maPosition] == 0) return Echoue();
    // The decoder pulls its bytes from this cursor, so running out midway shows in monEchec even
    // if it returns true.
    if (!bdx::LisEntierCompact(*this, valeur) || monEchec) {
        valeur = 0;
        return Echoue();
    }
    return true;
}

bool CurseurOctets::LisCompact32(std::uint32_t& valeur)
{
    std::uint64_t v = 0;
    valeur = 0;
    if (!LisCompact(v)) return false;
    if (v > 0xFFFFFFFFu) return Echoue();
    valeur = static_cast<std::uint32_t>(v);
    return true;
}

bool CurseurOctets::LisCompte(std::uint32_t& valeur, std::uint32_t tailleMin)
{
    if (!LisCompact32(valeur)) return false;
    // Refuses a count the remaining bytes cannot hold, before a caller sizes anything by it: 1,000
    // items of 4 bytes with 100 left fail. The product is 64-bit and cannot overflow.
    if (static_cast<std::uint64_t>(valeur) * (tailleMin == 0 ? 1 : tailleMin) > DonneReste()) {
        valeur = 0;
        return Echoue();
    }
    return true;
}

bool CurseurOctets::LisTexte(const bdx::CodeHuffmanUniChaine& code, UniChaine& texte)
{
    std::uint64_t nombre = 0;
    if (!LisCompact(nombre)) return false;
    // At one bit or more per symbol, 10 bytes hold at most 80 symbols.
    if (nombre > static_cast<std::uint64_t>(DonneReste()) * 8) return Echoue();
    if (!code.LisSymboles(*this, nombre, texte)) return Echoue();
    return !monEchec;
}
