#pragma once
// The C string literal of a byte string, for the build-time generators that
// write 8-bit texts into C++ sources: printable ASCII is kept, every other
// byte (and '"', '\\', '?', so that no trigraph forms) becomes a three-digit
// octal escape, which ends by itself.

#include <cstdio>
#include <string>

inline std::string LitteralOctets(const std::string& octets)
{
    std::string s = "\"";
    for (unsigned char o : octets) {
        if (o >= 0x20 && o < 0x7F && o != '"' && o != '\\' && o != '?') {
            s += static_cast<char>(o);
        } else {
            char tampon[8];
            std::snprintf(tampon, sizeof tampon, "\\%03o", o);
            s += tampon;
        }
    }
    return s + "\"";
}
