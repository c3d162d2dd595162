/*
 * Judges proper nouns and French adverbs by capitals, punctuation and endings alone, with no word
 * list. PrefixeNom detects the "al-" or "o'" opening for both noun tests: ResembleNomPropre looks
 * only at the start of the text, while LongueurNomPropre scans on and counts capitals before it
 * accepts a run.
 */
#include "base/bytes/NomsPropres.h"

#include "base/bytes/TableCarsMacRoman.h"

namespace {

bool EstMajuscule(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

bool EstLettre(char c)
{
    return ClasseCar(c) <= kClasseMajVoyelle && ClasseCar(c) != 2;
}

bool EstApostrophe(char c)
{
    const auto o = static_cast<unsigned char>(c);
    return o == 39 || o == 96 || o == 171 || o == 212 || o == 213;
}

char Minuscule(char c)
{
    return EstMajuscule(c) ? static_cast<char>(InfoCar(c).autreCasse) : c;
}

// Length of the "al-" or "o'" prefix that a capital follows; 0 when none.
int32_t PrefixeNom(const char* t, int32_t n)
{
    // The length is tested before any byte is read, so t[3] stays inside the text. The prefix may
    // be in either case, but the letter after it must be a capital.
    if (n >= 4 && Minuscule(t[0]) == 'a' && Minuscule(t[1]) == 'l' && t[2] == '-' && EstMajuscule(t[3])) return 3;
    if (n >= 3 && Minuscule(t[0]) == 'o' && EstApostrophe(t[1]) && EstMajuscule(t[2])) return 2;
    return 0;
}

}  // namespace

bool ResembleNomPropre(const char* texte, int32_t longueur)
{
    if (texte == nullptr || longueur <= 0) return false;
    if (EstMajuscule(texte[0])) return true;
    if (longueur >= 2 && (texte[0] == 'i' || texte[0] == 'e') && EstMajuscule(texte[1])) return true;
    return PrefixeNom(texte, longueur) > 0;
}

int32_t LongueurNomPropre(const char* texte, const char* fin)
{
    if (texte == nullptr || fin == nullptr || fin <= texte) return 0;
    const auto n = static_cast<int32_t>(fin - texte);
    const int32_t prefixe = PrefixeNom(texte, n);
    if (prefixe == 0 && !EstMajuscule(texte[0])) return 0;
    int32_t capitales = 0;
    int32_t i = 0;
    while (i < n) {
        const char c = texte[i];
        if (EstLettre(c)) {
            if (EstMajuscule(c)) ++capitales;
        } else if (c == '.') {
            // Two periods in a row end the run, so an ellipsis is left out; a single one, even the
            // last byte, stays in.
            if (i + 1 < n && texte[i + 1] == '.') break;
        } else if (!(c == '-' || EstApostrophe(c))) {
            break;
        }
        ++i;
    }
    while (i > 0 && (texte[i - 1] == '-' || EstApostrophe(texte[i - 1]))) --i;
    // "McDonald" has two capitals and gives 8, "Paris" has one and gives 0, and "al-Andalus"
    // passes the next test through its prefix and gives 10.
    if (capitales > 1) return i;
    if (capitales == 1 && prefixe > 0 && i >= 4) return i;
    return 0;
}

bool FinitCommeAdverbe(const char* texte, int32_t longueur)
{
    if (texte == nullptr || longueur < 6) return false;
    const char* f = texte + longueur - 4;
    return Minuscule(f[0]) == 'm' && Minuscule(f[1]) == 'e' && Minuscule(f[2]) == 'n' && Minuscule(f[3]) == 't';
}
