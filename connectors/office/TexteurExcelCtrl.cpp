#include "connectors/office/TexteurExcelCtrl.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kChiffresMax = 9;

void AjouteCellule(std::string& adresse, int rangee, int colonne)
{
    if (colonne > 26) adresse += static_cast<char>('A' - 1 + (colonne - 1) / 26);
    adresse += static_cast<char>('A' + (colonne - 1) % 26);
    adresse += std::to_string(rangee);
}

bool EstRangee(long n)
{
    return n >= 1 && n <= TexteurExcelCtrl::kRangeesMax;
}

bool EstColonne(int n)
{
    return n >= 1 && n <= TexteurExcelCtrl::kColonnesMax;
}

// The row number that fills [debut, fin): 1 to 9 digits and nothing else,
// within the sheet.
bool LisRangee(const char* debut, const char* fin, int& rangee)
{
    if (fin <= debut || fin - debut > kChiffresMax) return false;
    long n = 0;
    for (const char* p = debut; p < fin; ++p) {
        if (*p < '0' || *p > '9') return false;
        n = n * 10 + (*p - '0');
    }
    if (!EstRangee(n)) return false;
    rangee = static_cast<int>(n);
    return true;
}

// The column letters that fill [debut, fin): one or two capitals.
bool LisColonne(const char* debut, const char* fin, int& colonne)
{
    const long n = fin - debut;
    if (n < 1 || n > 2) return false;
    for (const char* p = debut; p < fin; ++p) {
        if (*p < 'A' || *p > 'Z') return false;
    }
    const int c = n == 1 ? debut[0] - 'A' + 1 : 26 * (debut[0] - 'A' + 1) + (debut[1] - 'A') + 1;
    if (!EstColonne(c)) return false;
    colonne = c;
    return true;
}

// A part of a whole-rows or whole-columns address: "$" then the rest.
bool LisPartieEntiere(const std::string& partie, bool rangees, int& valeur)
{
    if (partie.size() < 2 || partie[0] != '$') return false;
    const char* d = partie.c_str() + 1;
    const char* f = partie.c_str() + partie.size();
    return rangees ? LisRangee(d, f, valeur) : LisColonne(d, f, valeur);
}

}  // namespace

std::string TexteurExcelCtrl::ConstruisAdresse(int premiereRangee, int derniereRangee, int premiereColonne,
                                               int derniereColonne)
{
    if (!EstRangee(premiereRangee) || !EstRangee(derniereRangee) || !EstColonne(premiereColonne) ||
        !EstColonne(derniereColonne)) {
        return {};
    }
    std::string adresse;
    AjouteCellule(adresse, premiereRangee, premiereColonne);
    if (premiereRangee != derniereRangee || premiereColonne != derniereColonne) {
        adresse += ':';
        AjouteCellule(adresse, derniereRangee, derniereColonne);
    }
    return adresse;
}

bool TexteurExcelCtrl::DecodeCellule(const char* texte, int& rangee, int& colonne)
{
    if (texte == nullptr || texte[0] != '$') return false;
    const char* fin = std::strchr(texte, ':');
    if (fin == nullptr) fin = texte + std::strlen(texte);
    const void* dollar = std::memchr(texte + 1, '$', static_cast<size_t>(fin - (texte + 1)));
    if (dollar == nullptr) return false;
    const char* second = static_cast<const char*>(dollar);
    int r = 0, c = 0;
    if (!LisColonne(texte + 1, second, c) || !LisRangee(second + 1, fin, r)) return false;
    rangee = r;
    colonne = c;
    return true;
}

bool TexteurExcelCtrl::DecodePlage(const char* texte, bool parDefautFeuille, int& premiereRangee, int& premiereColonne,
                                   int& derniereRangee, int& derniereColonne, const LectureZoneUtilisee& zoneUtilisee)
{
    if (texte == nullptr) return false;
    const char* deuxPoints = std::strchr(texte, ':');
    if (deuxPoints == nullptr) {
        int r = 0, c = 0;
        if (!DecodeCellule(texte, r, c)) return false;
        premiereRangee = derniereRangee = r;
        premiereColonne = derniereColonne = c;
        return true;
    }
    const std::string gauche(texte, deuxPoints);
    const std::string droite(deuxPoints + 1);
    if (std::count(gauche.begin(), gauche.end(), '$') >= 2) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        if (!DecodeCellule(gauche.c_str(), r1, c1) || !DecodeCellule(droite.c_str(), r2, c2)) return false;
        premiereRangee = r1;
        premiereColonne = c1;
        derniereRangee = r2;
        derniereColonne = c2;
        return true;
    }
    if (parDefautFeuille) {
        premiereRangee = 1;
        premiereColonne = 1;
        derniereRangee = kRangeesMax;
        derniereColonne = kColonnesMax;
        return true;
    }
    // Whole rows or whole columns: over the used range.
    if (!zoneUtilisee) return false;
    const std::string zone = zoneUtilisee();
    int zr1 = 0, zc1 = 0, zr2 = 0, zc2 = 0;
    if (zone.empty() || !DecodePlage(zone.c_str(), true, zr1, zc1, zr2, zc2)) return false;
    int r1 = zr1, c1 = zc1, r2 = zr2, c2 = zc2;
    if (gauche == "$1" && droite == "$" + std::to_string(kRangeesMax)) {
        // Every row: the used range itself.
    } else if (!gauche.empty() && gauche.back() >= '0' && gauche.back() <= '9') {
        if (!LisPartieEntiere(gauche, true, r1) || !LisPartieEntiere(droite, true, r2)) return false;
    } else {
        if (!LisPartieEntiere(gauche, false, c1) || !LisPartieEntiere(droite, false, c2)) return false;
    }
    premiereRangee = r1;
    premiereColonne = c1;
    derniereRangee = r2;
    derniereColonne = c2;
    return true;
}
