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

// DecodeUTF8, writing besides at forme[k] the analyser's byte of the unit it
// writes at dest[k] (the room of `forme` is `max` bytes too). `simple` tells
// whether those bytes are the analyser's form of the units written, as
// CreeCStringPourAnalyseur would give it: false as soon as one of them is a
// combining mark, a pair's half or gives the byte 0 (that form must then be
// made from the units).
std::size_t DecodeUTF8PourAnalyseur(const char* octets, std::size_t n, char16_t* dest, char* forme, std::size_t max,
                                    bool& simple);

// The analyser's byte of the unit `u` standing alone in a text; false when
// that byte is not its form in every text (a combining mark, a pair's half,
// a unit giving the byte 0).
bool OctetPourAnalyseur(char16_t u, char& octet);

// A new buffer (freed by the caller with delete[]) holding the analyser's
// form of `v`, as UniChaine::CreeCStringPourAnalyseur gives it; `longueur`
// receives its length up to the NUL. One pass when `v` holds no combining
// mark.
char* CreeCStringPourAnalyseur(std::u16string_view v, int& longueur);

// The analyser's form of `v` with one byte for each unit, so that a position
// in it is the same position in `v`: a character of several units (a pair, a
// letter and its combining marks) gives its byte at its first unit and
// kOctetOmis, which the analyser drops inside a word, at the others. The same
// bytes as CreeCStringPourAnalyseur for a text whose characters are all one
// unit. Freed by the caller with delete[]; `longueur` as there.
constexpr char kOctetOmis = 31;
char* CreeFormeParUnitePourAnalyseur(std::u16string_view v, int& longueur);

}  // namespace conversions
