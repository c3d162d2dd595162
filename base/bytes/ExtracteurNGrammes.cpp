#include "base/bytes/ExtracteurNGrammes.h"

#include <algorithm>

#include "base/bytes/TableCarsMacRoman.h"

namespace {

constexpr unsigned char kSouligne = 0x5F;
constexpr unsigned char kApostrophe = 0xD5;  // ’
constexpr unsigned char kEszett = 0xA7;      // ß

// ' ` ´ ‘ all count as ’.
inline unsigned char NormaliseApostrophe(unsigned char c)
{
    return (c == 0x27 || c == 0x60 || c == 0xAB || c == 0xD4) ? kApostrophe : c;
}

inline bool EstLettreOctet(unsigned char c)
{
    return kTableCarsMacRoman[c].classe <= kClasseMajVoyelle;
}

// Higher count first; equal counts in increasing byte order.
inline bool Precede(const CompteurNGrammes::Compte& a, const CompteurNGrammes::Compte& b)
{
    return a.compte != b.compte ? a.compte > b.compte : a.code < b.code;
}

}  // namespace

void ExtracteurNGrammes::Ecris(unsigned char c)
{
    monAnneau[monCurseur] = c;
    monCurseur = (monCurseur + 1) & 3;
    ++maLongueur;
}

void ExtracteurNGrammes::Compte(int n, CompteurNGrammes& comptes)
{
    uint32_t code = 0;
    for (int i = 0; i < n; ++i) code |= static_cast<uint32_t>(monAnneau[(monCurseur + i) & 3]) << (24 - 8 * i);
    comptes.Ajoute(code);
    ++monNbNGrammes;
}

void ExtracteurNGrammes::FinisMot(CompteurNGrammes& comptes)
{
    const int32_t l = maLongueur;
    int32_t t;
    if (l < 4) {
        for (int32_t k = 0; k < 4 - l; ++k) Ecris(kSouligne);
        for (int n = 2; n <= l + 1; ++n) Compte(n, comptes);
        t = l - 1;
    } else {
        t = 3;
    }
    for (; t > 0; --t) {
        Ecris(kSouligne);
        for (int n = 1; n <= t + 1; ++n) Compte(n, comptes);
    }
}

void ExtracteurNGrammes::CompteNGrammes(const char* texte, int32_t longueur, CompteurNGrammes& comptes, int32_t limite)
{
    const int32_t n = LongueurEffective(texte, longueur);
    monCurseur = 0;
    monNbNGrammes = 0;
    maLongueur = 0;
    bool dansMot = false;
    // The text, then one extra space that ends its last word.
    for (int32_t i = 0; i <= n; ++i) {
        unsigned char c = i < n ? NormaliseApostrophe(static_cast<unsigned char>(texte[i])) : ' ';
        const InfoCarMacRoman& info = kTableCarsMacRoman[c];
        bool deMot = info.classe <= kClasseMajVoyelle || c == kApostrophe || c == kEszett;
        if (!deMot && c == '-' && dansMot && i + 1 < n && EstLettreOctet(static_cast<unsigned char>(texte[i + 1])))
            deMot = true;
        if (deMot) {
            if (info.classe == kClasseMajConsonne || info.classe == kClasseMajVoyelle) c = info.autreCasse;
            if (!dansMot) {
                maLongueur = 0;
                Ecris(kSouligne);
                dansMot = true;
            }
            Ecris(c);
            if (maLongueur > 4) Compte(1, comptes);
            if (maLongueur >= 4) {
                Compte(2, comptes);
                Compte(3, comptes);
                Compte(4, comptes);
            }
        } else {
            if (dansMot) {
                FinisMot(comptes);
                dansMot = false;
            }
            if (limite >= 0 && monNbNGrammes >= limite) break;
        }
    }
}

void ExtracteurNGrammes::ProfilTexte(const char* texte, int32_t longueur, ProfilDeTexte& profil, int32_t nbRangs)
{
    nbRangs = std::clamp(nbRangs, 0, ProfilDeTexte::kMaxRangs);
    CompteurNGrammes comptes;
    CompteNGrammes(texte, longueur, comptes);

    CompteurNGrammes::Compte meilleurs[ProfilDeTexte::kMaxRangs];
    const CompteurNGrammes::Compte* fin = std::partial_sort_copy(
        comptes.begin(), comptes.end(), meilleurs, meilleurs + nbRangs,
        [](const CompteurNGrammes::Compte& a, const CompteurNGrammes::Compte& b) { return Precede(a, b); });
    const auto nombre = static_cast<int32_t>(fin - meilleurs);
    for (int32_t i = 0; i < nombre; ++i) profil.mesCodes[i] = meilleurs[i].code;
    profil.monNombre = nombre;
}
