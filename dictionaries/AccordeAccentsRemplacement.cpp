/*
 * Removes the accents from a replacement's capitals when the text it replaces shows unaccented
 * ones. Token indexes are turned into a byte range of the cell's text, the range and the
 * replacement are checked through the Mac Roman table, and only then are bytes rewritten.
 */
#include "dictionaries/AccordeAccentsRemplacement.h"

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/CellulePhrase.h"

namespace {

bool EstMajuscule(unsigned char c)
{
    const unsigned char classe = kTableCarsMacRoman[c].classe;
    return classe == kClasseMajConsonne || classe == kClasseMajVoyelle;
}

// A capital whose letter without accent is not its lower case.
bool EstMajusculeAccentuee(unsigned char c)
{
    const InfoCarMacRoman& i = kTableCarsMacRoman[c];
    // "E" folds to "e", which is also its other case; "É" folds to "e" but its other case is "é",
    // so the two differ.
    return EstMajuscule(c) && i.plie != i.autreCasse;
}

// The capital of a base letter: its other case for a lower-case letter.
unsigned char FormeMajuscule(unsigned char c)
{
    const InfoCarMacRoman& i = kTableCarsMacRoman[c];
    return i.classe <= 2 ? i.autreCasse : c;
}

// The offset in the token text of a token index.
std::int32_t Decalage(std::uint16_t indice, const CellulePhrase& cellule, std::int32_t longueurTexte)
{
    if ((indice & 0x8000) != 0) return 0;
    if (cellule.mesJetons == nullptr || indice >= cellule.monNbJetons) return longueurTexte;
    const std::int32_t d = cellule.mesJetons[indice].debutCopie;
    return d < 0 ? 0 : (d > longueurTexte ? longueurTexte : d);
}

}  // namespace

bool AccordeAccentsRemplacement(char* remplacement, std::int16_t longueur, std::uint16_t debut, std::uint16_t fin,
                                const CellulePhrase& cellule)
{
    if (remplacement == nullptr || longueur <= 0) return false;
    // A missing text counts as length 0, which makes the range empty and returns before the text
    // pointer is used.
    const std::int32_t longueurTexte =
        cellule.monTexteJetons != nullptr && cellule.maLongueurJetons > 0 ? cellule.maLongueurJetons : 0;
    const std::int32_t a = Decalage(debut, cellule, longueurTexte);
    const std::int32_t b = Decalage(fin, cellule, longueurTexte);
    if (b <= a) return false;
    const auto* remplace = reinterpret_cast<const unsigned char*>(cellule.monTexteJetons) + a;
    const std::int32_t n = b - a;

    // One accented capital here shows that the writer does accent them.
    for (std::int32_t i = 0; i < n; ++i)
        if (EstMajusculeAccentuee(remplace[i])) return false;
    auto* r = reinterpret_cast<unsigned char*>(remplacement);
    bool accentuee = false;
    // This pass only checks, so a refusal on the last letter still leaves the replacement
    // untouched.
    for (std::int16_t k = 0; k < longueur; ++k) {
        if (!EstMajusculeAccentuee(r[k])) continue;
        accentuee = true;
        const unsigned char base = kTableCarsMacRoman[r[k]].plie;
        bool partenaire = false;
        // A partner is not used up: one "E" answers for several "É". For "ECOLE" and "ÉCOLE", the
        // base "e" is found at the first byte.
        for (std::int32_t i = 0; i < n && !partenaire; ++i)
            partenaire = EstMajuscule(remplace[i]) && kTableCarsMacRoman[remplace[i]].autreCasse == base;
        if (!partenaire) return false;
    }
    if (!accentuee) return false;
    // One byte replaces one byte, so the length holds.
    for (std::int16_t k = 0; k < longueur; ++k)
        if (EstMajusculeAccentuee(r[k])) r[k] = FormeMajuscule(kTableCarsMacRoman[r[k]].plie);
    return true;
}
