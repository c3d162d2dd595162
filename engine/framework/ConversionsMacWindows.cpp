#include "engine/framework/ConversionsMacWindows.h"

#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Tas.h"

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A table of all 256 bytes: the lookup then needs no test of the byte.
constexpr std::array<unsigned char, 256> TableComplete(const std::array<unsigned char, 128>& moitieHaute)
{
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 0x80; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 0x80; b < 0x100; ++b) t[b] = moitieHaute[b - 0x80];
    return t;
}

constexpr std::array<unsigned char, 256> kWindowsVersMac256 = TableComplete(kWindowsVersMac);
constexpr std::array<unsigned char, 256> kMacVersWindows256 = TableComplete(kMacVersWindows);

// Byte i of s into d, with the line-feed rule when asked.
template <bool finsDeLigne>
inline void ConvertisOctet(const unsigned char* s, std::size_t i, unsigned char* d,
                           const std::array<unsigned char, 256>& table)
{
    const unsigned char c = s[i];
    d[i] = finsDeLigne && c == '\n' && i > 0 && s[i - 1] != '\r' ? static_cast<unsigned char>('\r') : table[c];
}

// Converts n bytes of s into d (which may be s), then writes the NUL. With
// `finsDeLigne`, a line feed after a first byte that is not a carriage return
// becomes one; the byte before it is read from s, so in place it is the
// converted one.
template <bool finsDeLigne>
void Convertis(const unsigned char* s, std::size_t n, unsigned char* d, const std::array<unsigned char, 256>& table)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time are copied as they are, then those that need
    // the table or the line-feed rule are converted in their order (so that
    // in place each reads a byte before it that is already converted).
    const __m128i sautDeLigne = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        unsigned masque = static_cast<unsigned>(_mm_movemask_epi8(v));
        if constexpr (finsDeLigne) masque |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, sautDeLigne)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
        for (; masque != 0; masque &= masque - 1)
            ConvertisOctet<finsDeLigne>(s, i + static_cast<std::size_t>(__builtin_ctz(masque)), d, table);
    }
#endif
    for (; i < n; ++i) ConvertisOctet<finsDeLigne>(s, i, d, table);
    d[n] = 0;
}

template <bool finsDeLigne>
int32_t ConvertisTampon(const char* source, int32_t longueur, char* destination,
                        const std::array<unsigned char, 256>& table)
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
void ConvertisChaine(const std::string& source, std::string& destination, const std::array<unsigned char, 256>& table)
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

using conversions_mac_windows::kMacVersWindows256;
using conversions_mac_windows::kWindowsVersMac256;

int32_t ConvertisWindowsVersMac(const char* source, int32_t longueur, char* destination)
{
    return conversions_mac_windows::ConvertisTampon<true>(source, longueur, destination, kWindowsVersMac256);
}

int32_t ConvertisMacVersWindows(const char* source, int32_t longueur, char* destination)
{
    return conversions_mac_windows::ConvertisTampon<false>(source, longueur, destination, kMacVersWindows256);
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
    conversions_mac_windows::ConvertisChaine<true>(source, destination, kWindowsVersMac256);
}

void ConvertisChaineMacVersWindows(const std::string& source, std::string& destination)
{
    conversions_mac_windows::ConvertisChaine<false>(source, destination, kMacVersWindows256);
}
