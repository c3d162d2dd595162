/*
 * Converts decimal C strings to integers and back, splits strings in place and encodes bytes in
 * base64. The integer functions are thin wrappers that choose a width for shared templates, which
 * work in unsigned types so that overflow wraps instead of being undefined. Null text is dealt
 * with before the digit loop, which dereferences its pointer at once. The base64 encoder gathers
 * its output in a stack block and hands it to the stream in larger writes.
 */
#include "base/text/ConversionsNombres.h"

#include <cstdlib>
#include <cstring>

#include "base/text/FluxSortie.h"
#include "base/text/TamponMemoire.h"

namespace {

// Digits up to the first non-digit, accumulated with unsigned wrap-around.
template <typename NonSigne>
NonSigne LisChiffres(const char* p)
{
    NonSigne valeur = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // In 32 bits "4294967297" wraps to 1; no overflow is reported to the caller.
        valeur = static_cast<NonSigne>(valeur * 10u + static_cast<NonSigne>(*p - '0'));
    }
    return valeur;
}

template <typename NonSigne>
NonSigne LisSigne(const char* texte)
{
    if (texte == nullptr) {
        return 0;
    }
    if (*texte == '-') {
        // Subtracting from zero in unsigned arithmetic keeps the lowest value exact: "-2147483648"
        // reads 2^31, whose negation modulo 2^32 is again 2^31, and the caller's cast makes it the
        // minimum int. A second '-' is not a digit, so "--5" gives 0.
        return static_cast<NonSigne>(NonSigne(0) - LisChiffres<NonSigne>(texte + 1));
    }
    return LisChiffres<NonSigne>(texte);
}

// Writes the digits of magnitude (preceded by '-' when negatif) and returns
// the position of the terminating NUL.
template <typename NonSigne>
char* EcrisChiffres(char* tampon, NonSigne magnitude, bool negatif)
{
    if (tampon == nullptr) {
        return nullptr;
    }
    // The largest 64-bit magnitude has 20 digits, so 24 is enough.
    char chiffres[24];
    int n = 0;
    // The digits come out lowest first, 305 as '5', '0', '3', and are copied back in reverse
    // below. Testing after the body lets 0 write one digit.
    do {
        chiffres[n++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    char* p = tampon;
    if (negatif) {
        *p++ = '-';
    }
    while (n > 0) {
        *p++ = chiffres[--n];
    }
    *p = '\0';
    return p;
}

// The RFC 4648 alphabet: a constant, ready before any code runs.
constexpr char kAlphabetBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

int LisEntier(const char* texte)
{
    return static_cast<int>(LisSigne<unsigned int>(texte));
}

unsigned int LisEntierNonSigne(const char* texte)
{
    return texte == nullptr ? 0u : LisChiffres<unsigned int>(texte);
}

std::int64_t LisEntierLong(const char* texte)
{
    return static_cast<std::int64_t>(LisSigne<std::uint64_t>(texte));
}

std::uint64_t LisEntierLongNonSigne(const char* texte)
{
    return texte == nullptr ? 0u : LisChiffres<std::uint64_t>(texte);
}

const char* TrouveCar(const char* texte, char car)
{
    // strchr would match the terminating NUL and return the end of the text, hence the separate
    // test.
    if (texte == nullptr || car == '\0') {
        return nullptr;
    }
    return std::strchr(texte, car);
}

char* TrouveCar(char* texte, char car)
{
    return const_cast<char*>(TrouveCar(static_cast<const char*>(texte), car));
}

char* EcrisEntier(char* tampon, int valeur)
{
    const bool negatif = valeur < 0;
    // The magnitude in unsigned arithmetic, so that the most negative value
    // needs no negation that would overflow.
    unsigned int magnitude = static_cast<unsigned int>(valeur);
    if (negatif) {
        magnitude = 0u - magnitude;
    }
    return EcrisChiffres(tampon, magnitude, negatif);
}

char* EcrisEntierNonSigne(char* tampon, unsigned int valeur)
{
    return EcrisChiffres(tampon, valeur, false);
}

char* EcrisEntierLong(char* tampon, std::int64_t valeur)
{
    const bool negatif = valeur < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(valeur);
    if (negatif) {
        magnitude = 0u - magnitude;
    }
    return EcrisChiffres(tampon, magnitude, negatif);
}

char* EcrisEntierLongNonSigne(char* tampon, std::uint64_t valeur)
{
    return EcrisChiffres(tampon, valeur, false);
}

float LisReel(const char* texte)
{
    // Unlike the integer readers, strtof skips leading blanks, accepts '+' and exponents, and
    // takes its decimal point from the current locale.
    return texte == nullptr ? 0.0f : std::strtof(texte, nullptr);
}

double LisReelDouble(const char* texte)
{
    return texte == nullptr ? 0.0 : std::strtod(texte, nullptr);
}

int DecoupeChaine(char* texte, const char* delimiteurs, char** champs, int capacite)
{
    if (champs == nullptr || capacite <= 0) {
        return 0;
    }
    const char* delims = delimiteurs != nullptr ? delimiteurs : "";
    int n = 0;
    char* reste = texte;
    while (n < capacite && reste != nullptr) {
        // strsep ends the field with a NUL and moves reste past it, or sets reste to null after
        // the last field. With ";" as delimiter, "a;;b" gives "a", "" and "b"; an empty text gives
        // one empty field, a null one none.
        champs[n++] = strsep(&reste, delims);
    }
    if (n < capacite) {
        champs[n] = nullptr;
    }
    return n;
}

void EncodeBase64(const bdx::TamponMemoire& source, bdx::FluxSortie& destination)
{
    if (static_cast<const bdx::FluxSortie*>(&source) == &destination) {
        // Encoding a buffer into itself: the writes would move or overwrite
        // the bytes still to be read, so the bytes are read from a copy.
        const bdx::TamponMemoire copie(source);
        // The copy has its own address, so the test above fails there and the recursion stops
        // after one level.
        EncodeBase64(copie, destination);
        return;
    }
    const unsigned char* octets = source.DonneDonnees();
    const long taille = source.DonneTaille();
    // Written to the stream in blocks rather than character by character.
    unsigned char bloc[1024];
    unsigned long rempli = 0;
    auto ajoute = [&](const unsigned char quatre[4]) {
        // The block size is a multiple of 4, so groups fill it exactly: 256 of them, or 768 source
        // bytes, per write.
        if (rempli + 4 > sizeof bloc) {
            destination.Mets(bloc, rempli);
            rempli = 0;
        }
        std::memcpy(bloc + rempli, quatre, 4);
        rempli += 4;
    };
    long i = 0;
    for (; i + 3 <= taille; i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22,
        // 5 and 46, hence "TWFu".
        const unsigned long v = (static_cast<unsigned long>(octets[i]) << 16) |
                                (static_cast<unsigned long>(octets[i + 1]) << 8) | octets[i + 2];
        const unsigned char quatre[4] = {static_cast<unsigned char>(kAlphabetBase64[(v >> 18) & 0x3F]),
                                         static_cast<unsigned char>(kAlphabetBase64[(v >> 12) & 0x3F]),
                                         static_cast<unsigned char>(kAlphabetBase64[(v >> 6) & 0x3F]),
                                         static_cast<unsigned char>(kAlphabetBase64[v & 0x3F])};
        ajoute(quatre);
    }
    const long reste = taille - i;
    if (reste > 0) {
        // Missing bytes count as zero bits and '=' fills the unused places: "M" gives "TQ==" and
        // "Ma" gives "TWE=".
        const unsigned long v = (static_cast<unsigned long>(octets[i]) << 16) |
                                (reste == 2 ? static_cast<unsigned long>(octets[i + 1]) << 8 : 0);
        const unsigned char quatre[4] = {
            static_cast<unsigned char>(kAlphabetBase64[(v >> 18) & 0x3F]),
            static_cast<unsigned char>(kAlphabetBase64[(v >> 12) & 0x3F]),
            static_cast<unsigned char>(reste == 2 ? kAlphabetBase64[(v >> 6) & 0x3F] : '='),
            static_cast<unsigned char>('=')};
        ajoute(quatre);
    }
    // Writes the last partial block; an empty source reaches here with nothing gathered and writes
    // nothing.
    if (rempli > 0) {
        destination.Mets(bloc, rempli);
    }
}

std::uint16_t DonneValeurParDefautSelonCode(std::uint16_t code)
{
    switch (code) {
        case 35:
        case 45:
        case 51:
        case 68:
        case 151: return 25;
        case 1:
        case 2:
        case 129: return 30;
        default: return code >= 54 && code <= 59 ? 30 : 60;
    }
}
