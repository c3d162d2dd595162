/*
 * Classifies combining marks and composes text through ICU. One table lookup per unit settles the
 * Basic Multilingual Plane, and only lead surrogates need the slower pair test. Apart from that
 * table, filled on first use and read-only afterwards, the functions share no state.
 */
#include "platform/strings/Normalisation.h"

#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

namespace plat {

const std::uint8_t* TableMarquesCombinantes()
{
    static const std::uint8_t* const sTable = [] {
        // Static storage starts at zero, so only marks and lead surrogates are written.
        // Initialising sTable runs this once, even when several threads arrive together.
        static std::uint8_t table[65536];
        for (UChar32 c = 0; c < 65536; ++c) {
            if (U16_IS_LEAD(c))
                table[c] = kTeteDePaire;
            else if (!U16_IS_SURROGATE(c) && (U_GET_GC_MASK(c) & U_GC_M_MASK))
                table[c] = kMarque;
        }
        return table;
    }();
    return sTable;
}

bool EstPaireMarqueCombinante(std::u16string_view texte, std::size_t i)
{
    // Checks the pair itself, so a lone lead surrogate or one ending the text answers false.
    if (i + 1 >= texte.size() || !U16_IS_LEAD(texte[i]) || !U16_IS_TRAIL(texte[i + 1])) return false;
    return (U_GET_GC_MASK(U16_GET_SUPPLEMENTARY(texte[i], texte[i + 1])) & U_GC_M_MASK) != 0;
}

bool ContientMarqueCombinante(std::u16string_view texte)
{
    const std::uint8_t* table = TableMarquesCombinantes();
    const std::size_t n = texte.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t t = table[texte[i]];
        // The trail of a pair needs no skipping, since its own table entry is 0.
        if (t == kMarque || (t == kTeteDePaire && EstPaireMarqueCombinante(texte, i))) return true;
    }
    return false;
}

std::u16string CompositionCanonique(std::u16string_view texte)
{
    UErrorCode err = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&err);
    if (U_FAILURE(err)) throw std::runtime_error("ICU NFC normaliser unavailable");
    const int32_t n = static_cast<int32_t>(texte.size());
    // Composition rarely lengthens a text, so 16 spare units usually avoid a second pass.
    std::u16string resultat(texte.size() + 16, u'\0');
    int32_t l = unorm2_normalize(nfc, texte.data(), n, resultat.data(), static_cast<int32_t>(resultat.size()), &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {
        // ICU functions do nothing when entered with a failure code, so it must be cleared before
        // retrying. l already holds the full length needed.
        err = U_ZERO_ERROR;
        resultat.assign(static_cast<std::size_t>(l), u'\0');
        l = unorm2_normalize(nfc, texte.data(), n, resultat.data(), l, &err);
    }
    // Any other failure returns the text uncomposed.
    if (U_FAILURE(err)) return std::u16string(texte);
    resultat.resize(static_cast<std::size_t>(l));
    return resultat;
}

std::size_t NombreDePointsDeCode(std::u16string_view texte)
{
    std::size_t nb = 0;
    for (std::size_t i = 0; i < texte.size(); ++i, ++nb)
        if (U16_IS_LEAD(texte[i]) && i + 1 < texte.size() && U16_IS_TRAIL(texte[i + 1])) ++i;
    return nb;
}

}  // namespace plat
