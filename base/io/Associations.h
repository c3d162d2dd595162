#pragma once
// The association bytes of a lexeme: a short array of bytes indexed from 0,
// where 255 means "no association". The lexicon loads them once from the
// table file "Zaduzodu.01.psi" into a fixed hash table from the lexeme number.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"
#include "base/text/TableHache.h"
#include "base/text/UniChemin.h"

class Associations {
public:
    static constexpr unsigned char kVide = 255;
    // The largest index an array of at most 255 bytes can hold.
    static constexpr unsigned kIndexMax = 254;

    Associations() = default;
    Associations(const Associations& autre);
    Associations(Associations&& autre) noexcept;
    Associations& operator=(const Associations& autre);
    Associations& operator=(Associations&& autre) noexcept;
    ~Associations();

    // The byte at i, or 255 when i is beyond the array.
    unsigned char Donne(unsigned i) const { return i < monNbValeurs ? mesValeurs[i] : kVide; }
    // True when i is inside the array and its byte is not 255.
    bool Contient(unsigned i) const { return i < monNbValeurs && mesValeurs[i] != kVide; }
    // Stores the byte at i, first enlarging the array to i + 1 bytes (new
    // bytes 255) when needed. An index above 254 cannot be held by the array:
    // throws bdx::exceptions::IndexHorsBorne.
    void Mets(unsigned i, unsigned char octet);
    // A new array of n bytes, all 255, with the old bytes copied in front.
    void Redimensionne(uint8_t n);

    uint8_t DonneNbValeurs() const { return monNbValeurs; }

    // Reads the count byte then that many bytes; false when the stream ran
    // out (the value is then empty).
    bool Lis(bdx::FluxEntree& flux);
    // Writes the count byte then each byte.
    void Ecris(bdx::FluxSortie& flux) const;

private:
    unsigned char* mesValeurs = nullptr;
    uint8_t monNbValeurs = 0;
};

// "Associations(" then, for each index i, "Vide" for a byte 255 or
// "[i,byte]", separated by ",", then ")".
std::ostream& operator<<(std::ostream& flux, const Associations& associations);

namespace bdx {

// Associations in the table file: a count byte, then the bytes.
template <>
struct ElementFichierTable<Associations> {
    static bool Lis(FluxEntree& flux, Associations& valeur) { return valeur.Lis(flux); }
    static void Ecris(FluxSortie& flux, const Associations& valeur) { valeur.Ecris(flux); }
};

}  // namespace bdx

// The table of the lexeme associations, from the lexeme number.
using TableAssociations = bdx::TableHache<int32_t, Associations>;

// True when the table exists, holds the lexeme and its byte at the index is
// an association.
bool ContientAssociation(const TableAssociations* table, int32_t lexie, unsigned index);
// The byte at the index of the lexeme's associations (255: none); 0 when the
// table is absent or lacks the lexeme.
unsigned char DonneAssociation(const TableAssociations* table, int32_t lexie, unsigned index);

// Loads the table file at the path into a new fixed table (113 slots asked,
// load factor 0.8). No table when the file is missing or unreadable, or when
// a base-library exception arises during the load.
std::unique_ptr<TableAssociations> ChargeTableAssociations(const UniChemin& chemin);
