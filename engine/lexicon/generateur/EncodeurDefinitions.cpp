/*
 * Turns a definition's code, where the byte 0x0B introduces a command, into the byte stream that
 * the translation reads. One left-to-right pass rewrites sense changes and usage marks as single
 * bytes, shifts the byte after a "[" and copies the rest. The pass carries two states, whether a
 * usage mark is open and whether the final separator was met, and both are checked again after the
 * last byte. The first violation stops everything, so a caller gets a whole stream or an empty
 * one.
 */
#include "engine/lexicon/generateur/EncodeurDefinitions.h"

#include <cstdio>

namespace {

constexpr char kV = 0x0B;
constexpr unsigned char kSens1 = 15;
constexpr unsigned char kSens2 = 16;

// A byte the translation reads as a code of its own wherever it stands.
bool EstReserve(unsigned char c)
{
    return c == 0 || c == 0x02 || c == 0x03 || c == 0x05 || (c >= 15 && c <= 18) || c == 0x14 || c == '#' || c == '<' ||
           c == '{' || c == '}' || c == 0xC7 || c == 0xC8;
}

std::string Octet(unsigned char c)
{
    char t[8];
    std::snprintf(t, sizeof t, "0x%02X", c);
    return t;
}

}  // namespace

bool EncodeurDefinitions::Encode(std::string_view code, std::string& flux, std::string* raison)
{
    flux.clear();
    // Empties the stream so no partial text survives, and gives the zero-based input position; on
    // success the reason is left untouched.
    auto refuse = [&](std::size_t i, const std::string& pourquoi) {
        flux.clear();
        if (raison != nullptr) *raison = "byte " + std::to_string(i) + ": " + pourquoi;
        return false;
    };
    const std::size_t n = code.size();
    // Unsigned, so that bytes from 0x80 up compare correctly and do not turn negative in the shift
    // after "[".
    auto octet = [&](std::size_t i) { return static_cast<unsigned char>(code[i]); };
    bool dansMarque = false;
    bool fini = false;
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = octet(i);
        if (c == static_cast<unsigned char>(kV)) {
            if (i + 1 >= n) return refuse(i, "a lone 0x0B at the end");
            const unsigned char d = octet(i + 1);
            const bool rien = flux.empty();
            if (d == 'F') {
                if (i + 2 == n) {
                    if (rien) return refuse(i, "a separator without text");
                    if (dansMarque) return refuse(i, "a usage mark left open");
                    fini = true;
                    i += 2;
                    continue;
                }
                // Separator and sense number merge: the four bytes 0x0B F 0x0B 2 become the single
                // byte 16.
                if (i + 3 < n && octet(i + 2) == static_cast<unsigned char>(kV) &&
                    (octet(i + 3) == '1' || octet(i + 3) == '2')) {
                    if (rien) return refuse(i, "a separator before the first sense");
                    if (dansMarque) return refuse(i, "a sense inside a usage mark");
                    flux += static_cast<char>(octet(i + 3) == '1' ? kSens1 : kSens2);
                    i += 4;
                    continue;
                }
                flux += kV;
                ++i;
                continue;
            }
            // Only the first sense may lack a separator; later in the text, 0x0B 1 falls through
            // and is kept as it stands.
            if ((d == '1' || d == '2') && rien) {
                flux += static_cast<char>(d == '1' ? kSens1 : kSens2);
                i += 2;
                continue;
            }
            if (d == 0x04) {
                if (dansMarque) return refuse(i, "a usage mark inside another");
                dansMarque = true;
                flux += '{';
                i += 2;
                continue;
            }
            if (d == 0x05) {
                if (!dansMarque) return refuse(i, "the end of a usage mark that is not open");
                dansMarque = false;
                flux += '}';
                i += 2;
                continue;
            }
            // Any other code is kept; the byte after it is read as text.
            flux += kV;
            // Advances by one only, so the next byte still goes through the reserved-byte test, or
            // starts a code if it is 0x0B.
            ++i;
            continue;
        }
        if (EstReserve(c)) return refuse(i, "the byte " + Octet(c) + " cannot be written");
        if (c == '*' && flux.empty()) return refuse(i, "a \"*\" first");
        if (c == '[') {
            if (!dansMarque) return refuse(i, "a \"[\" outside a usage mark");
            if (i + 1 >= n) return refuse(i, "a \"[\" at the end");
            // "A" (0x41) is written as 0x61; bytes above 0xDF would overflow, and 0x90 to 0x93
            // would land on the excluded 0xB0 to 0xB3.
            const unsigned int decale = octet(i + 1) + 32u;
            if (decale > 0xFF || (decale >= 0xB0 && decale <= 0xB3))
                return refuse(i + 1, "the byte " + Octet(octet(i + 1)) + " cannot follow a \"[\"");
            flux += '[';
            flux += static_cast<char>(decale);
            i += 2;
            continue;
        }
        flux += static_cast<char>(c);
        ++i;
    }
    if (dansMarque) return refuse(n, "a usage mark left open");
    // An empty input passes and gives an empty stream.
    if (!flux.empty() && !fini) return refuse(n, "a text that does not end with the separator 0x0B \"F\"");
    return true;
}
