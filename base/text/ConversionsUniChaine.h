#pragma once

// The conversions of a text read from a host that need no UniChaine of their
// own: UTF-8 decoded straight into the caller's units and the analyser's
// 8-bit form of a run of units.

#include <cstddef>
#include <string_view>

namespace conversions {

// Decodes n bytes of UTF-8 into `dest`, at most `max` units (a pair with room
// for one unit gives its first half), as a UniChaine built from them would
// hold them; returns the number of units written.
std::size_t DecodeUTF8(const char* octets, std::size_t n, char16_t* dest, std::size_t max);

// A new buffer (freed by the caller with delete[]) holding the analyser's
// form of `v`, as UniChaine::CreeCStringPourAnalyseur gives it; `longueur`
// receives its length up to the NUL. One pass when `v` holds no combining
// mark.
char* CreeCStringPourAnalyseur(std::u16string_view v, int& longueur);

}  // namespace conversions
