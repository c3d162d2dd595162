#include "app/verifie/TexteSource.h"

#include <algorithm>
#include <string>

#include "platform/strings/Codages.h"
#include "platform/strings/Normalisation.h"

namespace {

// The byte that marks a thin or narrow space in the analyser's text.
constexpr char kMarqueEspaceFine = 0x05;

bool EstEspaceFine(char32_t c)
{
    return c == 0x2006 || c == 0x2008 || c == 0x2009 || c == 0x200A || c == 0x202F;
}

// Decodes one UTF-8 character at `i`; 0 for an invalid sequence (overlong
// forms, surrogates, values above U+10FFFF, truncated or bad continuation
// bytes), else its length in bytes.
std::size_t DecodeUTF8(std::string_view s, std::size_t i, char32_t& c)
{
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = octet(i);
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    std::size_t n;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2, c = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3, c = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char b = octet(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

void AjouteUTF16(std::u16string& s, char32_t c)
{
    if (c < 0x10000) {
        s.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Control characters read as spaces: the C0 controls but tab, line feed,
// carriage return and form feed, delete and the C1 controls.
bool EstControleRemplace(char32_t c)
{
    if (c == '\t' || c == '\n' || c == '\r' || c == '\f') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool EstMarqueCombinante(const std::u16string& u)
{
    if (u.size() == 1) return plat::TableMarquesCombinantes()[u[0]] == plat::kMarque;
    return plat::EstPaireMarqueCombinante(u, 0);
}

}  // namespace

TexteSource::Resultat TexteSource::LisOctets(std::string_view octets)
{
    monTexte.clear();
    Oublie();
    maPositionErreur = 0;

    if (octets.substr(0, 2) == "\xFF\xFE" || octets.substr(0, 2) == "\xFE\xFF") return Resultat::UTF16;
    std::size_t i = 0;
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") i = 3;

    // The characters are taken in groups of a base character and the
    // combining marks that follow it; each group is composed on its own and
    // every byte it gives points to the group's first input character.
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    std::u16string groupe;
    std::int64_t debutGroupe = 0;
    const auto termineGroupe = [&]() {
        if (groupe.empty()) return;
        const std::u16string compose = plat::CompositionCanonique(groupe);
        for (std::size_t k = 0; k < compose.size(); ++k) {
            char32_t c = compose[k];
            if ((c & 0xFC00) == 0xD800 && k + 1 < compose.size() && (compose[k + 1] & 0xFC00) == 0xDC00) {
                c = 0x10000 + ((c - 0xD800) << 10) + (compose[k + 1] - 0xDC00);
                ++k;
            }
            unsigned char b;
            if (EstEspaceFine(c)) {
                b = kMarqueEspaceFine;
            } else if (c != 0 && c < 0x10000 && table.depuisUnicode[c] != 0) {
                b = table.depuisUnicode[c];
            } else {
                b = kOctetSansEquivalent;
            }
            monTexte.push_back(static_cast<char>(b));
            if (debutGroupe != monDernierDebut + 1) mesReprises.push_back({maLongueur, debutGroupe});
            monDernierDebut = debutGroupe;
            ++maLongueur;
        }
        groupe.clear();
    };

    while (i < octets.size()) {
        char32_t c;
        const std::size_t n = DecodeUTF8(octets, i, c);
        if (n == 0) {
            maPositionErreur = i;
            monTexte.clear();
            Oublie();
            return Resultat::UTF8Invalide;
        }
        if (monNombreCaracteres == kMaxCaracteres) {
            monTexte.clear();
            Oublie();
            return Resultat::TropLong;
        }
        if (EstControleRemplace(c)) {
            c = ' ';
            ++monNombreControles;
        }
        if (c == '\n') mesDebutsLignes.push_back(monNombreCaracteres + 1);
        std::u16string u;
        AjouteUTF16(u, c);
        if (groupe.empty() || !EstMarqueCombinante(u)) {
            termineGroupe();
            debutGroupe = monNombreCaracteres;
        }
        groupe += u;
        ++monNombreCaracteres;
        i += n;
    }
    termineGroupe();
    return Resultat::Ok;
}

void TexteSource::Oublie()
{
    mesReprises.clear();
    maLongueur = 0;
    monDernierDebut = -1;
    monNombreCaracteres = 0;
    monNombreControles = 0;
    mesDebutsLignes.clear();
}

std::int64_t TexteSource::CaractereDeOctet(std::size_t octet) const
{
    if (octet >= static_cast<std::size_t>(maLongueur)) return monNombreCaracteres;
    const auto o = static_cast<std::int64_t>(octet);
    const auto apres = std::upper_bound(mesReprises.begin(), mesReprises.end(), o,
                                        [](std::int64_t v, const Reprise& r) { return v < r.octet; });
    // The bytes before the first entry follow the characters from 0.
    if (apres == mesReprises.begin()) return o;
    const Reprise& r = *(apres - 1);
    return r.caractere + (o - r.octet);
}

std::int64_t TexteSource::LigneDeCaractere(std::int64_t caractere) const
{
    const auto apres = std::upper_bound(mesDebutsLignes.begin(), mesDebutsLignes.end(), caractere);
    return static_cast<std::int64_t>(apres - mesDebutsLignes.begin()) + 1;
}

std::int64_t TexteSource::ColonneDeCaractere(std::int64_t caractere) const
{
    const auto apres = std::upper_bound(mesDebutsLignes.begin(), mesDebutsLignes.end(), caractere);
    const std::int64_t debut = apres == mesDebutsLignes.begin() ? 0 : *(apres - 1);
    return caractere - debut + 1;
}
