/*
 * Maps case through one helper that takes the ICU mapping function as a parameter, and classifies
 * single units by direct tests before asking ICU for the general category.
 */
#include "platform/strings/Casse.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace plat {

namespace {

using FonctionCasse = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u16string Applique(FonctionCasse fonction, std::u16string_view texte)
{
    if (texte.empty()) return {};
    const char* locale = uloc_getDefault();
    const int32_t n = static_cast<int32_t>(texte.size());
    // Most texts keep their length; a few characters grow (ß, ŉ, ligatures).
    std::u16string resultat(texte.size() + 8, u'\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t l = fonction(resultat.data(), static_cast<int32_t>(resultat.size()), texte.data(), n, locale, &err);
    // On overflow ICU still answers the full length needed, so the second call gets a buffer of
    // exactly that size: twenty ß upper-cased need 40 units against the 28 first given. The error
    // must be cleared, since ICU functions do nothing when given a failure code.
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        err = U_ZERO_ERROR;
        resultat.assign(static_cast<std::size_t>(l), u'\0');
        l = fonction(resultat.data(), l, texte.data(), n, locale, &err);
    }
    // A failed mapping gives the text back unchanged; the warning for a result that fills the
    // buffer with no terminator does not count as a failure.
    if (U_FAILURE(err)) return std::u16string(texte);
    resultat.resize(static_cast<std::size_t>(l));
    return resultat;
}

}  // namespace

std::u16string MajusculesLocale(std::u16string_view texte)
{
    return Applique(u_strToUpper, texte);
}

std::u16string MinusculesLocale(std::u16string_view texte)
{
    return Applique(u_strToLower, texte);
}

bool EstBlancOuFinDeLigne(UniChar c)
{
    if (c <= 0x0020) return c == 0x0020 || (c >= 0x0009 && c <= 0x000D);
    if (c == 0x0085) return true;
    return (U_GET_GC_MASK(c) & U_GC_Z_MASK) != 0;
}

}  // namespace plat
