#pragma once
// Conversion of 32-bit words that pack bit fields between the layout of a
// big-endian writer (bytes most significant first, fields allocated from the
// most significant end) and the native little-endian layout (fields
// allocated from the least significant end). Widths are given in field
// order; shift amounts and widths are taken modulo 32, so a width of 0 or 32
// gives an empty field.

#include <concepts>
#include <cstdint>
#include <initializer_list>

// ((mot >> source) AND (2^largeur - 1)) << destination.
uint32_t DeplaceChamp(uint32_t mot, uint32_t source, uint32_t largeur, uint32_t destination);

// The word with its four bytes in reverse order.
uint32_t InverseOctets(uint32_t mot);

namespace champs_de_bits {

// The conversions for any list of widths, behind the operations below.
void VersNatif(uint32_t* mot, std::initializer_list<uint32_t> largeurs);
void VersFichier(uint32_t* mot, std::initializer_list<uint32_t> largeurs);

// Words of 2, 3, 4, 5 or 8 fields, with widths that convert to uint32_t.
template <typename... Largeurs>
concept LargeursPermises = (sizeof...(Largeurs) == 2 || sizeof...(Largeurs) == 3 || sizeof...(Largeurs) == 4 ||
                            sizeof...(Largeurs) == 5 || sizeof...(Largeurs) == 8) &&
                           (std::convertible_to<Largeurs, uint32_t> && ...);

}  // namespace champs_de_bits

// In place, from the file layout to the native layout (nothing for a null word).
template <typename... Largeurs>
requires champs_de_bits::LargeursPermises<Largeurs...>
void ChampsFichierVersNatif(uint32_t* mot, Largeurs... largeurs)
{
    champs_de_bits::VersNatif(mot, {static_cast<uint32_t>(largeurs)...});
}

// In place, from the native layout to the file layout (nothing for a null word).
template <typename... Largeurs>
requires champs_de_bits::LargeursPermises<Largeurs...>
void ChampsNatifVersFichier(uint32_t* mot, Largeurs... largeurs)
{
    champs_de_bits::VersFichier(mot, {static_cast<uint32_t>(largeurs)...});
}
