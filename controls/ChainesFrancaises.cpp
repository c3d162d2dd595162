#include "controls/ChainesFrancaises.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/strings/EchappementsURL.h"
#include "platform/strings/Formatage.h"

namespace {

void AjouteAscii(std::u16string& s, const char* texte)
{
    for (; *texte; ++texte) s.push_back(static_cast<unsigned char>(*texte));
}

// "%.0lf mot ": the number, a space, the word, a space.
void AjoutePiece(std::u16string& s, double valeur, const char16_t* mot)
{
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, "%.0lf ", valeur);
    AjouteAscii(s, nombre);
    s += mot;
    s.push_back(u' ');
}

std::vector<std::u16string_view> Coupe(std::u16string_view texte, char16_t separateur)
{
    std::vector<std::u16string_view> pieces;
    size_t debut = 0;
    for (;;) {
        size_t p = texte.find(separateur, debut);
        if (p == std::u16string_view::npos) {
            pieces.push_back(texte.substr(debut));
            return pieces;
        }
        pieces.push_back(texte.substr(debut, p - debut));
        debut = p + 1;
    }
}

}  // namespace

std::u16string stringPourTimeInterval(double t)
{
    if (!(t > 0)) t = 0;
    const double annee = 365.0 * 86400, mois = 30.5 * 86400;
    const double annees = std::floor(t / annee);
    t -= annees * annee;
    const double nbMois = std::floor(t / mois);
    t -= nbMois * mois;
    const double jours = std::floor(t / 86400);
    t -= jours * 86400;
    const double heures = std::floor(t / 3600);
    t -= heures * 3600;
    const double minutes = std::floor(t / 60);
    t -= minutes * 60;
    const double secondes = std::floor(t);

    std::u16string s;
    if (annees == 1) {
        AjoutePiece(s, 1, u"année");
        AjoutePiece(s, nbMois, u"mois");
    } else {
        if (annees != 0) AjoutePiece(s, annees, u"années");
        if (nbMois != 0) AjoutePiece(s, nbMois, u"mois");
    }
    auto piece = [&s](double v, const char16_t* un, const char16_t* plusieurs) {
        if (v != 0) AjoutePiece(s, v, v == 1 ? un : plusieurs);
    };
    piece(jours, u"jour", u"jours");
    piece(heures, u"heure", u"heures");
    piece(minutes, u"minute", u"minutes");
    piece(secondes, u"seconde", u"secondes");
    if (s.empty()) s = u"0 seconde ";
    s.pop_back();
    return s;
}

std::u16string stringByRemovingOccurencesOfString(std::u16string_view texte, std::u16string_view aRetirer)
{
    if (aRetirer.empty()) return std::u16string(texte);
    std::u16string s;
    s.reserve(texte.size());
    size_t debut = 0;
    for (size_t p; (p = texte.find(aRetirer, debut)) != std::u16string_view::npos; debut = p + aRetirer.size())
        s.append(texte.substr(debut, p - debut));
    s.append(texte.substr(debut));
    return s;
}

std::u16string stringEnTronquantApresXEspaces(std::u16string_view texte, uint64_t n)
{
    const auto pieces = Coupe(texte, u' ');
    if (n >= pieces.size()) return std::u16string(texte);
    std::u16string s;
    for (uint64_t i = 0; i < n; ++i) {
        if (i > 0) s.push_back(u' ');
        s.append(pieces[i]);
    }
    s += u" \u2026";
    return s;
}

std::u16string stringAvecEspacesSimples(std::u16string_view texte)
{
    std::u16string t(texte);
    for (char16_t& u : t) {
        if (u == u'\t' || u == u'\n')
            u = u' ';
        else if (u == u'\r')
            u = u'\u00A0';
    }
    std::u16string s;
    s.reserve(t.size());
    for (std::u16string_view piece : Coupe(t, u' ')) {
        if (piece.empty()) continue;
        if (!s.empty()) s.push_back(u' ');
        s.append(piece);
    }
    return s;
}

std::u16string stringByReversing(std::u16string_view texte)
{
    return std::u16string(texte.rbegin(), texte.rend());
}

std::optional<std::string> ajusteEncodage(std::string_view url)
{
    std::u16string texte;
    plat::DecodeUTF8(url, texte);
    auto decode = plat::DesechappePourcent(texte, u"");
    if (!decode) return std::nullopt;
    const std::u16string echappe = plat::EchappePourcent(*decode, u"#", u"");
    // Only ASCII is left.
    std::string s(echappe.begin(), echappe.end());
    // A URL begins with its scheme: a letter, then letters, digits, "+",
    // "-" or ".", then ":".
    size_t p = 0;
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return std::nullopt;
    while (p < s.size() &&
           (std::isalnum(static_cast<unsigned char>(s[p])) || s[p] == '+' || s[p] == '-' || s[p] == '.'))
        ++p;
    if (p >= s.size() || s[p] != ':') return std::nullopt;
    return s;
}
