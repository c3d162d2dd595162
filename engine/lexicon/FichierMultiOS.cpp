/*
 * Converts Mac Roman text to the file's encoding and hands the bytes to Ecris; a single character
 * takes the same path as a two-byte text.
 */
#include "engine/lexicon/FichierMultiOS.h"

#include <cstring>

FichierMultiOS& FichierMultiOS::EcrisTexte(const char* texteMacRoman)
{
    if (texteMacRoman == nullptr || *texteMacRoman == '\0') return *this;
    UniChaine texte(texteMacRoman, UniChaine::kCodageMacRoman);
    const char* octets = texte.PreteCString(monCodageTexte);
    size_t longueur;
    if (monCodageTexte == UniChaine::kCodageUTF16) {
        const UniChar* unites = reinterpret_cast<const UniChar*>(octets);
        // UTF-16 letters can contain zero bytes, so the end is the first zero unit.
        size_t n = 0;
        while (unites[n] != 0) ++n;
        longueur = n * sizeof(UniChar);
    } else {
        longueur = std::strlen(octets);
    }
    Ecris(octets, static_cast<long>(longueur));
    return *this;
}

FichierMultiOS& FichierMultiOS::EcrisCaractere(int c)
{
    char texte[2] = {static_cast<char>(c & 0xFF), '\0'};
    return EcrisTexte(texte);
}
