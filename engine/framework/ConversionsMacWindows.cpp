#include "engine/framework/ConversionsMacWindows.h"

#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Tas.h"

#include <array>
#include <cstddef>

namespace conversions_mac_windows {

namespace {

constexpr std::uint16_t kNonDefini = 0xFFFF;
constexpr unsigned char kEspace = 0x20;

// Code points of the code page's bytes 0x80-0x9F (its bytes 0xA0-0xFF are
// U+00A0-U+00FF); five bytes are left undefined.
constexpr std::uint16_t kCodesWindows80a9F[32] = {
    0x20AC,     kNonDefini, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,      // 80
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kNonDefini, 0x017D, kNonDefini,  // 88
    kNonDefini, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,      // 90
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kNonDefini, 0x017E, 0x0178,      // 98
};

constexpr std::uint16_t CodeWindows(int octet)
{
    return octet < 0x80   ? static_cast<std::uint16_t>(octet)
           : octet < 0xA0 ? kCodesWindows80a9F[octet - 0x80]
                          : static_cast<std::uint16_t>(octet);
}

// The byte of `code` among the upper halves (0x80-0xFF) of the given code
// points; a space when none has it.
template <class Code>
constexpr unsigned char Cherche(std::uint16_t code, Code codeDe)
{
    if (code == kNonDefini) return kEspace;
    for (int b = 0x80; b < 0x100; ++b)
        if (codeDe(b) == code) return static_cast<unsigned char>(b);
    return kEspace;
}

struct Exception {
    unsigned char octet;
    unsigned char resultat;
};

// The spacing accents ˆ ˜ ¯ ¸ that both sides have are not carried, and ¤,
// which Mac Roman lacks since its euro sign took 0xDB, travels as ◊.
constexpr Exception kExceptionsWindowsVersMac[] = {
    {0x88, kEspace}, {0x98, kEspace}, {0xAF, kEspace}, {0xB8, kEspace}, {0xA4, 0xD7},
};
// The same accents, ◊ back as ¤, and four signs the code page lacks given as
// a look-alike: ≠ as ‡, ∂ as ð, ≈ as ±, ∆ as •.
constexpr Exception kExceptionsMacVersWindows[] = {
    {0xF6, kEspace}, {0xF7, kEspace}, {0xF8, kEspace}, {0xFC, kEspace}, {0xD7, 0xA4},
    {0xAD, 0x87},    {0xB6, 0xF0},    {0xC5, 0xB1},    {0xC6, 0x95},
};

template <std::size_t N, class CodeSource, class CodeCible>
constexpr std::array<unsigned char, 128> Table(CodeSource codeSource, CodeCible codeCible,
                                               const Exception (&exceptions)[N])
{
    std::array<unsigned char, 128> t{};
    for (int b = 0x80; b < 0x100; ++b) t[b - 0x80] = Cherche(codeSource(b), codeCible);
    for (const Exception& e : exceptions) t[e.octet - 0x80] = e.resultat;
    return t;
}

constexpr std::uint16_t CodeMac(int octet)
{
    return kCodesUnicodeMacRoman[octet];
}

}  // namespace

constexpr std::array<unsigned char, 128> kWindowsVersMac = Table(CodeWindows, CodeMac, kExceptionsWindowsVersMac);
constexpr std::array<unsigned char, 128> kMacVersWindows = Table(CodeMac, CodeWindows, kExceptionsMacVersWindows);

static_assert(kWindowsVersMac[0xE9 - 0x80] == 0x8E && kMacVersWindows[0x8E - 0x80] == 0xE9);
static_assert(kWindowsVersMac[0x80 - 0x80] == 0xDB && kMacVersWindows[0xDB - 0x80] == 0x80);

namespace {

// Converts n bytes of s into d (which may be s), then writes the NUL. With
// `finsDeLigne`, a line feed after a first byte that is not a carriage return
// becomes one; the byte before it is read from s, so in place it is the
// converted one.
template <bool finsDeLigne>
void Convertis(const unsigned char* s, std::size_t n, unsigned char* d, const std::array<unsigned char, 128>& table)
{
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if constexpr (finsDeLigne) {
                d[i] = (c == '\n' && i > 0 && s[i - 1] != '\r') ? static_cast<unsigned char>('\r') : c;
            } else {
                d[i] = c;
            }
        } else {
            d[i] = table[c - 0x80];
        }
    }
    d[n] = 0;
}

template <bool finsDeLigne>
int32_t ConvertisTampon(const char* source, int32_t longueur, char* destination,
                        const std::array<unsigned char, 128>& table)
{
    if (destination == nullptr) return 0;
    if (longueur < 1 || source == nullptr) {
        destination[0] = 0;
        return 0;
    }
    Convertis<finsDeLigne>(reinterpret_cast<const unsigned char*>(source), static_cast<std::size_t>(longueur),
                           reinterpret_cast<unsigned char*>(destination), table);
    return longueur;
}

template <bool finsDeLigne>
void ConvertisChaine(const std::string& source, std::string& destination, const std::array<unsigned char, 128>& table)
{
    if (source.empty()) return;
    if (&destination != &source) {
        destination.clear();
        destination.resize(source.size());
    }
    // Writing the NUL over the string's own terminator is allowed.
    Convertis<finsDeLigne>(reinterpret_cast<const unsigned char*>(source.data()), source.size(),
                           reinterpret_cast<unsigned char*>(destination.data()), table);
}

}  // namespace

}  // namespace conversions_mac_windows

using conversions_mac_windows::kMacVersWindows;
using conversions_mac_windows::kWindowsVersMac;

int32_t ConvertisWindowsVersMac(const char* source, int32_t longueur, char* destination)
{
    return conversions_mac_windows::ConvertisTampon<true>(source, longueur, destination, kWindowsVersMac);
}

int32_t ConvertisMacVersWindows(const char* source, int32_t longueur, char* destination)
{
    return conversions_mac_windows::ConvertisTampon<false>(source, longueur, destination, kMacVersWindows);
}

char* CopieMacVersWindows(const char* source, int32_t nombre, Tas* tas, bool videTas)
{
    if (tas == nullptr) return nullptr;
    if (videTas) tas->Vide();
    const int32_t n = nombre < 1 || source == nullptr ? 0 : nombre;
    char* copie = static_cast<char*>(tas->Alloue(static_cast<uint64_t>(n) + 1));
    ConvertisMacVersWindows(source, n, copie);
    return copie;
}

void ConvertisChaineWindowsVersMac(const std::string& source, std::string& destination)
{
    conversions_mac_windows::ConvertisChaine<true>(source, destination, kWindowsVersMac);
}

void ConvertisChaineMacVersWindows(const std::string& source, std::string& destination)
{
    conversions_mac_windows::ConvertisChaine<false>(source, destination, kMacVersWindows);
}
