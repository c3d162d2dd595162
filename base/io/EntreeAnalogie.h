#pragma once
// One mention of a lexeme in the analogy index: the lexeme whose article
// mentions it (monNoMot), the kind of mention (monType, see
// NomTypeAnalogie), a byte the index carries with it (monAttribut) and the
// number of the item that mentions it (monNumero). Eight bytes in memory.
//
// Stored form: the lexeme number (compact, bdx::EcrisEntierCompact), the
// type (1 byte), the attribute (1 byte), the number (compact, 16 bits).
// An entry list is a compact count followed by that many entries.
//
// Base types only, so that the lexicon's compiler writes with them.

#include <cstdint>
#include <string>

#include "base/text/ListeT.h"

namespace bdx {

class FluxEntree;
class FluxSortie;

struct EntreeAnalogie {
    std::uint32_t monNoMot = 0;
    std::uint8_t monType = 0;
    std::uint8_t monAttribut = 0;
    std::uint16_t monNumero = 0;

    // Reads the four fields. False when the stream ends first, or when the
    // lexeme number passes 32 bits or the number 16 bits (the entry is then
    // not meaningful).
    bool Lis(FluxEntree& flux);
    // Writes the four fields in the stored form.
    void Ecris(FluxSortie& flux) const;

    // Equal lexeme numbers, types and numbers: the attribute is not
    // compared.
    bool operator==(const EntreeAnalogie& autre) const
    {
        return monNoMot == autre.monNoMot && monType == autre.monType && monNumero == autre.monNumero;
    }
    // By lexeme number, then type, then attribute, then number.
    bool operator<(const EntreeAnalogie& autre) const;

    // The lexeme number, " - ", the number, " ", then the type as one
    // character (its code).
    std::string Texte() const;
};
static_assert(sizeof(EntreeAnalogie) == 8);

// An entry list; lists start with room for 16 entries.
using ListeEntreesAnalogie = ListeT<EntreeAnalogie>;
inline constexpr unsigned long kCapaciteEntreesAnalogie = 16;

// Reads a list: the compact count, then the entries. False (the list then
// holds what was read) when the stream ends first or an entry is not
// meaningful; a count larger than `nbMax` is refused before any entry is
// read, so that no caller allocates for a count its bytes cannot hold.
bool LisEntreesAnalogie(FluxEntree& flux, ListeEntreesAnalogie& liste, std::uint64_t nbMax);
// Writes a list in the stored form.
void EcrisEntreesAnalogie(FluxSortie& flux, const EntreeAnalogie* entrees, std::size_t nb);

// The name of a type of mention ("Definition", "Synonyme" ...; the empty
// string for a type without one).
const char* NomTypeAnalogie(int type);
// The types the analogies dictionary shows: 1 to 5, 10 and 11.
bool EstTypeAnalogie(int type);
// The lexical relations: 5 to 9.
bool EstTypeRelationLexicale(int type);
// Every type but the examples (12, 13).
bool EstTypeSansExemple(int type);
// Every type but 0 and the marks (2, 4).
bool EstTypeSansMarque(int type);

}  // namespace bdx
