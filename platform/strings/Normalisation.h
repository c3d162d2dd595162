#pragma once
// Unicode character sets and normalisation used by the string classes.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Whether the text holds a combining mark (general categories Mn, Mc, Me:
// the platform's non-base character set).
bool ContientMarqueCombinante(std::u16string_view texte);

// The canonical composition (Unicode form C) of the text.
std::u16string CompositionCanonique(std::u16string_view texte);

// Number of code points (a surrogate pair counts once, a lone surrogate
// once).
std::size_t NombreDePointsDeCode(std::u16string_view texte);

}  // namespace plat
