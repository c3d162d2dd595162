/*
 * Recognises rule links by their prefix and strictly parses the decimal code behind it, returning
 * the kind separately from the code.
 */
#include "guides/TypeLienGuide.h"

int DonneTypeLien(std::u16string_view lien, int* regle)
{
    if (regle != nullptr) *regle = 0;
    if (!lien.starts_with(kPrefixeLienRegle)) return 0;
    const std::u16string_view chiffres = lien.substr(kPrefixeLienRegle.size());
    if (chiffres.empty()) return 0;
    int valeur = 0;
    for (const char16_t c : chiffres) {
        if (c < u'0' || c > u'9') return 0;
        valeur = valeur * 10 + (c - u'0');
        // Tested after each digit, so a long run of digits stops before `valeur` can overflow.
        if (valeur > 0xFFFF) return 0;
    }
    if (regle != nullptr) *regle = valeur;
    return kLienRegle;
}
