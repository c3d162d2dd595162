#pragma once
// Unicode character sets and normalisation used by the string classes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Whether the text holds a combining mark (general categories Mn, Mc, Me:
// the platform's non-base character set).
bool ContientMarqueCombinante(std::u16string_view texte);

// A table of the 65536 UTF-16 units, built once: kMarque for a combining
// mark of the Basic Multilingual Plane, kTeteDePaire for a lead surrogate
// (whose pair must be looked at), 0 otherwise.
constexpr std::uint8_t kMarque = 1;
constexpr std::uint8_t kTeteDePaire = 2;
const std::uint8_t* TableMarquesCombinantes();

// Whether the character starting with the lead surrogate at `i` (followed by
// its trail) is a combining mark.
bool EstPaireMarqueCombinante(std::u16string_view texte, std::size_t i);

// The canonical composition (Unicode form C) of the text.
std::u16string CompositionCanonique(std::u16string_view texte);

// Number of code points (a surrogate pair counts once, a lone surrogate
// once).
std::size_t NombreDePointsDeCode(std::u16string_view texte);

}  // namespace plat
