#pragma once
// printf-style formatting into UTF-16 text, with the string directives of the
// platform:
//   the C conversions d i o u x X e E f F g G a A p c s %, with their flags
//   (- + space # 0 '), width and precision ('*' included) and length
//   modifiers (hh h l ll q L z t j);
//   %@  a string object: `const plat::Chaine*` (null writes "(null)");
//   %C  one UTF-16 unit (passed as an int);
//   %S  a NUL-terminated UTF-16 text: `const UniChar*`.
// %s and %c arguments are 8-bit text, decoded by the caller's decoder.
// Width and precision of the string directives count UTF-16 units, except
// that the precision of %s bounds the bytes read, as in C. %n is not
// supported: its argument is consumed and nothing is stored. Numbers are
// written in the C locale whatever the process locale. An unknown conversion
// is copied as it stands and consumes nothing.

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

#include "platform/strings/UniChar.h"

namespace plat {

// Appends to `sortie` the decoding of the 8-bit text `octets`.
using DecodeurCString = std::function<void(std::string_view octets, std::u16string& sortie)>;

// Expands `format` with the arguments. Without a decoder, 8-bit arguments are
// read as UTF-8.
std::u16string FormateV(std::u16string_view format, va_list args, const DecodeurCString& decodeur = nullptr);
// The same with a NUL-terminated format and UTF-8 for 8-bit arguments.
std::u16string Formate(const UniChar* format, ...);

// UTF-8 decoding used when no decoder is given: ill-formed sequences are
// skipped.
void DecodeUTF8(std::string_view octets, std::u16string& sortie);

}  // namespace plat
