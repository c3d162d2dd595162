#pragma once
// A read-only cursor over bytes that another object keeps alive (a mapped
// data file), for the readers of the dictionaries' data files. The bytes
// readable end at a limit given at construction: a reader of one section
// makes its cursor end where the section ends, so that no entry is read from
// the bytes of another.
//
// Every read is checked against the limit: a position beyond it, a read past
// it or a compact integer that has no valid form (a first byte of 0, or
// bytes missing) sets the failure flag, which stays set; the values then
// read are 0. A cursor is used by one thread; any number of cursors read the
// same bytes at once.

#include <cstddef>
#include <cstdint>

#include "base/text/FluxEntree.h"
#include "base/text/UniChaine.h"

namespace bdx {
class CodeHuffmanUniChaine;
}

class CurseurOctets : public bdx::FluxEntree {
public:
    // Bytes 0 to limite - 1 of `octets` (null with limite 0: nothing).
    CurseurOctets(const std::uint8_t* octets, std::size_t limite) : mesOctets(octets), maLimite(limite) {}

    // Stream contract (the Huffman reader decodes through it).
    bool EstALaFin() override { return maPosition >= maLimite; }
    long DonnePosition() override { return static_cast<long>(maPosition); }
    unsigned char Donne() override;
    unsigned long Donne(unsigned long n, unsigned char* destination) override;
    void PositionneAuDebut() override { maPosition = 0; }
    // A position past the limit fails and leaves the cursor at the limit.
    void Positionne(unsigned long n) override;
    void PositionneALaFin() override { maPosition = maLimite; }

    bool EstEnEchec() const { return monEchec; }
    std::size_t DonneLimite() const { return maLimite; }
    // The bytes left before the limit.
    std::size_t DonneReste() const { return maPosition < maLimite ? maLimite - maPosition : 0; }
    // Whether `n` bytes remain (false, without failing, otherwise).
    bool Reste(std::uint64_t n) const { return n <= DonneReste(); }

    // One byte; false (failure set) past the limit.
    bool LisOctet(std::uint8_t& valeur);
    // An unsigned integer of `largeur` bytes (1 to 4), least significant
    // first; false for another width or past the limit.
    bool LisPetitBoutiste(unsigned largeur, std::uint32_t& valeur);
    // A compact integer (bdx::LisEntierCompact); a first byte of 0, which
    // no value is written with, or missing bytes fail.
    bool LisCompact(std::uint64_t& valeur);
    // A compact integer that must fit 32 bits (a number of the file).
    bool LisCompact32(std::uint32_t& valeur);
    // A compact count of items of at least `tailleMin` bytes each: one that
    // the bytes left cannot hold fails, so that no caller allocates for it.
    bool LisCompte(std::uint32_t& valeur, std::uint32_t tailleMin = 1);
    // A coded text (its compact unit count, then its units) appended to
    // `texte`; a count that the bytes left cannot hold (every unit takes at
    // least one bit) or a text cut by the limit fails.
    bool LisTexte(const bdx::CodeHuffmanUniChaine& code, UniChaine& texte);

    // Sets the failure flag and answers false (for the checks of a caller).
    bool Echoue()
    {
        monEchec = true;
        return false;
    }

private:
    const std::uint8_t* mesOctets;
    std::size_t maLimite;
    std::size_t maPosition = 0;
    bool monEchec = false;
};
