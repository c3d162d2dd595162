/*
 * Turns HTML references in byte strings into UTF-8 and Mac Roman characters into named references,
 * and tells whether a reference beside a position separates words. Decoding finds the ';' after an
 * '&', hands the body between them to CodeDuCorps for a code point and writes it through
 * EncodeUTF8. The questions locate the '&' or ';' with templates shared by the byte and UTF-16
 * variants, then look up the name in EntitesHTML. Nothing is kept here between calls.
 */
#include "base/bytes/ReferencesHTML.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/bytes/EntitesHTML.h"
#include "base/bytes/Reconnaisseurs.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/bytes/UnicodeMacRoman.h"
#include "base/text/UniCaractere.h"
#include "base/text/UniChaine.h"

namespace {

// A ';' may stand at most this many bytes after its '&'.
constexpr int kDistanceMax = 9;
// The tests around a position look at most this far.
constexpr int kPortee = 10;

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The code point of a reference body (the bytes between '&' and ';').
std::uint16_t CodeDuCorps(const char* corps, std::int32_t n)
{
    if (n >= 2 && corps[0] == '#' && (corps[1] == 'x' || corps[1] == 'X'))
        return static_cast<std::uint16_t>(DonneValeurHexa(corps + 2, n - 2));
    if (n >= 2 && corps[0] == '#' && EstChiffre(corps[1])) {
        std::uint64_t valeur = 0;
        int chiffres = 0;
        for (std::int32_t k = 1; k < n; ++k) {
            // Non-digits are skipped rather than ending the number, so "#2a3" gives 23.
            if (!EstChiffre(corps[k])) continue;
            // Eighteen digits stay below 10^18 and cannot overflow the 64-bit value; a nineteenth,
            // leading zeros included, yields 0, which DecodeReferences copies undecoded.
            if (++chiffres > 18) return 0;
            valeur = valeur * 10 + static_cast<std::uint64_t>(corps[k] - '0');
        }
        // The low 16 bits are kept: 233 stays 233, while 65536 becomes 0 and its reference is
        // copied as it is.
        return static_cast<std::uint16_t>(valeur);
    }
    if (n >= 1 && corps[0] == '#') return CodeReference(corps + 1, n - 1);
    return CodeReference(corps, n);
}

bool EstExclu(std::uint16_t code, const std::uint16_t* exclusions)
{
    if (exclusions == nullptr) return false;
    for (; *exclusions != 0; ++exclusions)
        if (*exclusions == code) return true;
    return false;
}

// The index of the '&' of a name that ends at `fin`, searching back at most
// kPortee units without crossing a ';'; -1 when there is none.
template <typename Car>
std::int32_t EtperluetteAvant(const Car* texte, std::int32_t fin)
{
    for (std::int32_t k = fin - 1; k >= 0 && k >= fin - kPortee; --k) {
        // A ';' closes an earlier reference, so an '&' before it cannot open the name that ends at
        // fin.
        if (texte[k] == Car(';')) return -1;
        if (texte[k] == Car('&')) return k;
    }
    return -1;
}

// The end of the name of a reference that ends just before the position:
// the position, or its ';' just before it.
template <typename Car>
std::int32_t FinDuNom(const Car* texte, std::int32_t position)
{
    return position > 0 && texte[position - 1] == Car(';') ? position - 1 : position;
}

// The index of the ';' of a reference whose '&' is at the position, looking
// at most kPortee units ahead and before `fin`; -1 when none comes first.
template <typename Car>
std::int32_t PointVirguleApres(const Car* texte, std::int32_t position, std::int32_t fin)
{
    // Both limits apply: fin keeps the read inside the text, and the ';' may stand up to ten units
    // after the '&', one more than DecodeReferences accepts.
    for (std::int32_t k = position + 1; k < fin && k <= position + kPortee; ++k) {
        if (texte[k] == Car('&')) return -1;
        if (texte[k] == Car(';')) return k;
    }
    return -1;
}

// Needs 0 <= debut <= fin <= texte.size(), since substr throws when debut is beyond the end. The
// callers meet this by clamping the position or by using indexes found inside the text.
std::uint16_t CodeUni(const std::u16string_view texte, std::int32_t debut, std::int32_t fin)
{
    const std::u16string_view nom =
        texte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
    return EntitesHTML::DonneInstance().DonneCode(UniChaine(nom.data(), static_cast<int>(nom.size())));
}

std::int32_t Borne(std::int32_t position, std::size_t longueur)
{
    return std::clamp<std::int32_t>(position, 0, static_cast<std::int32_t>(longueur));
}

}  // namespace

int EncodeUTF8(UniChar unite, char* destination, std::size_t capacite)
{
    const unsigned u = unite;
    // The bytes are built locally first, so a destination that is too small is left untouched
    // instead of receiving part of a character.
    unsigned char octets[3];
    int n;
    if (u <= 0x7F) {
        octets[0] = static_cast<unsigned char>(u);
        n = 1;
    } else if (u <= 0x7FF) {
        // 0xE9 gives 0xC3 then 0xA9: the lead byte takes the top 5 bits, the next one the low 6.
        octets[0] = static_cast<unsigned char>(0xC0 | (u >> 6));
        octets[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        n = 2;
    } else {
        octets[0] = static_cast<unsigned char>(0xE0 | (u >> 12));
        octets[1] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
        octets[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        n = 3;
    }
    if (destination == nullptr || static_cast<std::size_t>(n) > capacite) return 0;
    std::memcpy(destination, octets, static_cast<std::size_t>(n));
    return n;
}

// Each pass of the loop takes a plain byte or a whole reference and writes it entirely or stops.
// For "a&#233;b" the output is 61 C3 A9 62, the map holds 0, 1, 1, 7 and then 8, and 4 is
// returned.
std::int32_t DecodeReferences(char* destination, std::size_t capacite, const char* source, std::int32_t* carte,
                              std::size_t capaciteCarte, const std::uint16_t* exclusions)
{
    if (destination == nullptr || capacite == 0) return 0;
    if (carte == nullptr) capaciteCarte = 0;
    std::size_t o = 0;
    std::int32_t i = 0;
    // Room for n more bytes, the NUL and (with a map) the final entry.
    auto place = [&](std::size_t n) { return o + n < capacite && (carte == nullptr || o + n < capaciteCarte); };
    // Does no bounds check itself: place must have accepted the bytes first.
    auto ecris = [&](char octet, std::int32_t origine) {
        destination[o] = octet;
        if (carte != nullptr) carte[o] = origine;
        ++o;
    };
    if (source != nullptr) {
        while (source[i] != '\0') {
            std::int32_t pv = -1;
            if (source[i] == '&') {
                for (int d = 1; d <= kDistanceMax && source[i + d] != '\0'; ++d)
                    if (source[i + d] == ';') {
                        pv = i + d;
                        break;
                    }
            }
            if (pv < 0) {
                if (!place(1)) break;
                ecris(source[i], i);
                ++i;
                continue;
            }
            const std::uint16_t code = CodeDuCorps(source + i + 1, pv - i - 1);
            if (code == 0 || EstExclu(code, exclusions)) {
                const std::size_t n = static_cast<std::size_t>(pv - i + 1);
                if (!place(n)) break;
                for (std::int32_t k = i; k <= pv; ++k) ecris(source[k], k);
            } else {
                char utf8[3];
                const int n = EncodeUTF8(code, utf8, sizeof utf8);
                if (!place(static_cast<std::size_t>(n))) break;
                for (int k = 0; k < n; ++k) ecris(utf8[k], i);
            }
            // Resuming after the ';' keeps decoded text from being decoded again: "&#38;lt;"
            // becomes "&lt;".
            i = pv + 1;
        }
    }
    destination[o] = '\0';
    // When the loop stopped early, i is the offset of the first source byte not taken.
    if (carte != nullptr && o < capaciteCarte) carte[o] = i;
    return static_cast<std::int32_t>(o);
}

std::int32_t EncodeReferencesHTML(char* destination, std::size_t capacite, const char* source)
{
    if (source == nullptr) {
        if (destination != nullptr && capacite > 0) destination[0] = '\0';
        return 0;
    }
    // This length is returned even when the output is cut short, so the result does not tell how
    // many bytes were written.
    const std::int32_t longueur = static_cast<std::int32_t>(std::strlen(source));
    if (destination == nullptr || capacite == 0) return longueur;
    const EntitesHTML& entites = EntitesHTML::DonneInstance();
    std::size_t o = 0;
    std::string nom;
    for (std::int32_t i = 0; i < longueur; ++i) {
        entites.DonneNom(DonneCodeUnicodeMacRoman(static_cast<unsigned char>(source[i])), nom);
        if (nom.empty()) {
            if (o + 1 >= capacite) break;
            destination[o++] = source[i];
        } else {
            // The 2 counts '&' and ';', and >= reserves the NUL: a six-letter name needs o + 8 <
            // capacite.
            if (o + nom.size() + 2 >= capacite) break;
            destination[o++] = '&';
            std::memcpy(destination + o, nom.data(), nom.size());
            o += nom.size();
            destination[o++] = ';';
        }
    }
    destination[o] = '\0';
    return longueur;
}

std::uint16_t CodeReference(const char* octets, std::int32_t longueur)
{
    return EntitesHTML::DonneInstance().DonneCode(octets, std::max(longueur, 0));
}

bool EstReferenceAvant(const char* octets, std::int32_t position)
{
    if (octets == nullptr || position <= 0) return false;
    // The position must come directly after the name: when the byte before it is ';', the search
    // fails at once and the answer is false.
    const std::int32_t amp = EtperluetteAvant(octets, position);
    return amp >= 0 && EntitesHTML::DonneInstance().EstEntite(octets + amp + 1, position - amp - 1);
}

bool EstReferenceAvantUni(const UniChaine& texte, std::int32_t position)
{
    const std::u16string_view vue = texte.Vue();
    position = Borne(position, vue.size());
    const std::int32_t amp = EtperluetteAvant(vue.data(), position);
    return amp >= 0 && CodeUni(vue, amp + 1, position) != 0;
}

bool ReferenceAvantEstSeparateur(const char* octets, std::int32_t position)
{
    if (octets == nullptr || position <= 0) return true;
    // Steps back over the closing ';', which would otherwise end the search for the '&' at once.
    // For "&lt;" and position 4, fin is 3, amp is 0 and the name has 3 - 0 - 1 = 2 bytes.
    const std::int32_t fin = FinDuNom(octets, position);
    const std::int32_t amp = EtperluetteAvant(octets, fin);
    if (amp < 0) return true;
    // An unknown name has code 0, which is not in the separator set, so it answers false, unlike a
    // missing reference.
    return EstSeparateurUniEtendu(CodeReference(octets + amp + 1, fin - amp - 1));
}

bool ReferenceAvantEstSeparateurUni(const UniChaine& texte, std::int32_t position)
{
    const std::u16string_view vue = texte.Vue();
    position = Borne(position, vue.size());
    const std::int32_t fin = FinDuNom(vue.data(), position);
    const std::int32_t amp = EtperluetteAvant(vue.data(), fin);
    if (amp < 0) return true;
    // Asks the Unicode character classes rather than the fixed list of the byte variant, so the
    // two need not agree on a code point.
    return UniCaractere::EstSeparateurDeMots(CodeUni(vue, amp + 1, fin));
}

bool ReferenceApresEstSeparateur(const char* octets, std::int32_t position, std::int32_t fin)
{
    // The range is tested before octets[position] is read; failing one of these tests counts as no
    // reference.
    if (octets == nullptr || position < 0 || position >= fin || octets[position] != '&') return true;
    const std::int32_t pv = PointVirguleApres(octets, position, fin);
    if (pv < 0) return true;
    return EstSeparateurUniEtendu(CodeReference(octets + position + 1, pv - position - 1));
}

bool ReferenceApresEstSeparateurUni(const UniChaine& texte, std::int32_t position)
{
    const std::u16string_view vue = texte.Vue();
    const std::int32_t fin = static_cast<std::int32_t>(vue.size());
    if (position < 0 || position >= fin || vue[static_cast<std::size_t>(position)] != u'&') return true;
    const std::int32_t pv = PointVirguleApres(vue.data(), position, fin);
    if (pv < 0) return true;
    return UniCaractere::EstSeparateurDeMots(CodeUni(vue, position + 1, pv));
}
