#include "app/verifie/TexteSource.h"

#include <algorithm>
#include <string>

#include "platform/strings/Codages.h"
#include "platform/strings/Normalisation.h"

namespace {

// The byte that marks a thin or narrow space in the analyser's text.
constexpr char kMarqueEspaceFine = 0x05;
// The first combining mark (U+0300): no character below it is one, and
// each of them alone is its own canonical composition.
constexpr char32_t kPremiereMarque = 0x300;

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

// The bytes from `i` to the end are the start of a valid character.
bool SuiteIncomplete(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        n = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        n = 4;
    else
        return false;
    if (i + n <= s.size()) return false;
    for (std::size_t k = i + 1; k < s.size(); ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return false;
    return true;
}

bool EstMarqueCombinante(const std::u16string& u)
{
    if (u.size() == 1) return plat::TableMarquesCombinantes()[u[0]] == plat::kMarque;
    return plat::EstPaireMarqueCombinante(u, 0);
}

}  // namespace

TexteSource::Resultat TexteSource::LisOctets(std::string_view octets)
{
    Commence();
    Ajoute(octets);
    const Resultat r = Termine();
    if (r != Resultat::Ok) {
        monTexte.clear();
        Oublie();
    }
    return r;
}

void TexteSource::Commence(bool valideSeulement)
{
    monTexte.clear();
    maBase = 0;
    Oublie();
    maPositionErreur = 0;
    monEnAttente.clear();
    monDebutAttente = 0;
    monGroupe.clear();
    monDebutGroupe = 0;
    mesOctetsLus = 0;
    monDebutLu = false;
    monValideSeulement = valideSeulement;
    monResultat = Resultat::Ok;
}

void TexteSource::TermineGroupe()
{
    // The characters are taken in groups of a base character and the
    // combining marks that follow it; each group is composed on its own and
    // every byte it gives points to the group's first input character.
    if (monGroupe.empty()) return;
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    const auto pose = [&](char32_t c) {
        unsigned char b;
        if (EstEspaceFine(c)) {
            b = kMarqueEspaceFine;
        } else if (c != 0 && c < 0x10000 && table.depuisUnicode[c] != 0) {
            b = table.depuisUnicode[c];
        } else {
            b = kOctetSansEquivalent;
            ++monNombreSansEquivalent;
        }
        monTexte.push_back(static_cast<char>(b));
        if (monDebutGroupe != monDernierDebut + 1) mesReprises.push_back({maLongueur, monDebutGroupe});
        monDernierDebut = monDebutGroupe;
        ++maLongueur;
    };
    if (monGroupe.size() == 1 && monGroupe[0] < kPremiereMarque) {
        // A character alone below the combining marks is its own
        // composition: most of a text, taken without the normaliser.
        pose(monGroupe[0]);
        monGroupe.clear();
        return;
    }
    const std::u16string compose = plat::CompositionCanonique(monGroupe);
    for (std::size_t k = 0; k < compose.size(); ++k) {
        char32_t c = compose[k];
        if ((c & 0xFC00) == 0xD800 && k + 1 < compose.size() && (compose[k + 1] & 0xFC00) == 0xDC00) {
            c = 0x10000 + ((c - 0xD800) << 10) + (compose[k + 1] - 0xDC00);
            ++k;
        }
        pose(c);
    }
    monGroupe.clear();
}

TexteSource::Resultat TexteSource::Ajoute(std::string_view bloc)
{
    if (monResultat != Resultat::Ok) return monResultat;
    monEnAttente.append(bloc);
    mesOctetsLus += static_cast<std::int64_t>(bloc.size());
    // The start is read on its first three bytes.
    if (!monDebutLu) {
        if (monEnAttente.size() < 3) return monResultat;
        if (!LisDebut()) return monResultat;
    }
    return Decode(false);
}

bool TexteSource::LisDebut()
{
    monDebutLu = true;
    const std::string_view debut = std::string_view(monEnAttente).substr(0, 3);
    if (debut.substr(0, 2) == "\xFF\xFE" || debut.substr(0, 2) == "\xFE\xFF") {
        monEnAttente.clear();
        monResultat = Resultat::UTF16;
        return false;
    }
    if (debut == "\xEF\xBB\xBF") {
        monEnAttente.erase(0, 3);
        monDebutAttente = 3;
    }
    return true;
}

TexteSource::Resultat TexteSource::Decode(bool fin)
{
    const std::string_view octets = monEnAttente;
    std::size_t i = 0;
    while (i < octets.size()) {
        if (monValideSeulement) {
            // A run of ASCII bytes at once: only counted.
            const std::size_t limite =
                std::min(octets.size(), i + static_cast<std::size_t>(kMaxCaracteres - monNombreCaracteres));
            std::size_t j = i;
            std::int64_t controles = 0;
            for (; j < limite; ++j) {
                const auto b = static_cast<unsigned char>(octets[j]);
                if (b >= 0x80) break;
                controles += EstControleRemplace(b) ? 1 : 0;
            }
            monNombreCaracteres += static_cast<std::int64_t>(j - i);
            monNombreControles += controles;
            i = j;
            if (i >= octets.size()) break;
        }
        char32_t c;
        const std::size_t n = DecodeUTF8(octets, i, c);
        if (n == 0) {
            // A character the next block completes.
            if (!fin && SuiteIncomplete(octets, i)) break;
            maPositionErreur = static_cast<std::size_t>(monDebutAttente + static_cast<std::int64_t>(i));
            monEnAttente.clear();
            return monResultat = Resultat::UTF8Invalide;
        }
        if (monNombreCaracteres == kMaxCaracteres) {
            monEnAttente.clear();
            return monResultat = Resultat::TropLong;
        }
        if (EstControleRemplace(c)) {
            c = ' ';
            ++monNombreControles;
        }
        ++monNombreCaracteres;
        i += n;
        if (monValideSeulement) continue;
        if (c == '\n') mesDebutsLignes.push_back(monNombreCaracteres);
        if (c < kPremiereMarque) {
            // No combining mark: a group of its own.
            TermineGroupe();
            monDebutGroupe = monNombreCaracteres - 1;
            monGroupe.push_back(static_cast<char16_t>(c));
            continue;
        }
        std::u16string u;
        AjouteUTF16(u, c);
        if (monGroupe.empty() || !EstMarqueCombinante(u)) {
            TermineGroupe();
            monDebutGroupe = monNombreCaracteres - 1;
        }
        monGroupe += u;
    }
    monEnAttente.erase(0, i);
    monDebutAttente += static_cast<std::int64_t>(i);
    return monResultat;
}

TexteSource::Resultat TexteSource::Termine()
{
    if (monResultat != Resultat::Ok) return monResultat;
    if (!monDebutLu && !LisDebut()) return monResultat;
    if (Decode(true) != Resultat::Ok) return monResultat;
    if (!monValideSeulement) TermineGroupe();
    return monResultat;
}

void TexteSource::OublieAvant(std::int64_t octet)
{
    octet = std::min(octet, Fin());
    // The text goes by large parts, so that the copy costs little; what is
    // kept of it keeps its mapping and its lines.
    const auto oublies = static_cast<std::size_t>(std::max<std::int64_t>(octet - maBase, 0));
    if (oublies < 65536 || oublies < monTexte.size() / 2) return;
    // The mapping before the point: the last entry at or before it stays.
    const std::int64_t caractere = CaractereDeOctet(static_cast<std::size_t>(octet));
    const auto r = std::upper_bound(mesReprises.begin(), mesReprises.end(), octet,
                                    [](std::int64_t v, const Reprise& e) { return v < e.octet; });
    if (r - mesReprises.begin() > 1) mesReprises.erase(mesReprises.begin(), r - 1);
    const auto l = std::upper_bound(mesDebutsLignes.begin(), mesDebutsLignes.end(), caractere);
    if (l != mesDebutsLignes.begin()) {
        monNbLignesOubliees += l - mesDebutsLignes.begin();
        monDernierDebutOublie = *(l - 1);
        mesDebutsLignes.erase(mesDebutsLignes.begin(), l);
    }
    monTexte.erase(0, oublies);
    maBase = octet;
}

void TexteSource::Oublie()
{
    mesReprises.clear();
    monNbLignesOubliees = 0;
    monDernierDebutOublie = 0;
    maLongueur = 0;
    monDernierDebut = -1;
    monNombreCaracteres = 0;
    monNombreControles = 0;
    monNombreSansEquivalent = 0;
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
    return monNbLignesOubliees + static_cast<std::int64_t>(apres - mesDebutsLignes.begin()) + 1;
}

std::int64_t TexteSource::ColonneDeCaractere(std::int64_t caractere) const
{
    const auto apres = std::upper_bound(mesDebutsLignes.begin(), mesDebutsLignes.end(), caractere);
    const std::int64_t debut = apres == mesDebutsLignes.begin() ? monDernierDebutOublie : *(apres - 1);
    return caractere - debut + 1;
}
