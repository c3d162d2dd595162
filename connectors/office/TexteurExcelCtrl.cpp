#include "connectors/office/TexteurExcelCtrl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/UtilSystemEvents.h"
#include "connectors/office/ValeursExcel.h"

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

// ---- The agent

TexteurExcelCtrl::TexteurExcelCtrl() : AgentTexteur(kCodeTexteur) {}

TexteurExcelCtrl::~TexteurExcelCtrl() noexcept(false) = default;

void TexteurExcelCtrl::Initialise(const plat::ProcessSerialNumber& psn, const char* nom, int generation)
{
    monPsn = psn;
    LienExcel::sGeneration = generation;
    try {
        UtilAE::CreeAdresseClient(psn, maCible);
    } catch (...) {
        maCible = AEDesc();
    }
    monNomDocument = nom != nullptr ? std::string(nom).substr(0, 259) : std::string();
}

bool TexteurExcelCtrl::Connecte()
{
    if (estConnecte) return true;
    if (LienExcel::EstOccupe(maCible, monUtil != nullptr ? monUtil : UtilSystemEvents::DonneInstance())) return false;
    RefExcel classeur, feuille;
    if (!LienExcel::DesigneClasseurActif(maCible, classeur)) return false;
    classeur.DesigneFeuilleActive(feuille);
    if (!feuille.EstLie()) return false;
    monClasseur = classeur;
    maFeuille = feuille;
    estConnecte = true;
    return true;
}

bool TexteurExcelCtrl::EstNonVide(const std::string& texte)
{
    return texte.find_first_not_of(" \t") != std::string::npos;
}

void TexteurExcelCtrl::LisBloc(const RefExcel& bloc, int premiereColonne, int premiereRangee, bool& trouve)
{
    ValeursExcel valeurs;
    valeurs.Lis(bloc);
    std::string valeur;
    for (int i = 1; i <= valeurs.Rangees(); ++i) {
        for (int j = 1; j <= valeurs.Colonnes(); ++j) {
            if (!valeurs.DonneValeur(i, j, valeur) || !EstNonVide(valeur)) continue;
            ObjetExcel o;
            o.maSorte = ObjetExcel::kCellule;
            o.maRangee = static_cast<std::uint32_t>(premiereRangee + i - 1);
            o.maColonne = premiereColonne + j - 1;
            o.monTexte = valeur;
            o.maLongueur = static_cast<std::int32_t>(valeur.size());
            mesObjets.push_back(std::move(o));
            trouve = true;
        }
    }
}

bool TexteurExcelCtrl::LisPlage(const RefExcel& plage)
{
    const std::string adresse = plage.DonneAdresse();
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (!DecodePlage(adresse.c_str(), false, r1, c1, r2, c2, [this] {
            RefExcel zone;
            return maFeuille.DesigneZoneUtilisee(zone) ? zone.DonneAdresse() : std::string();
        })) {
        return false;
    }
    bool trouve = false;
    for (int r = r1; r <= r2; r += kBande) {
        for (int c = c1; c <= c2; c += kBande) {
            RefExcel bloc;
            maFeuille.DesignePlage(ConstruisAdresse(r, std::min(r + kBande - 1, r2), c, std::min(c + kBande - 1, c2)),
                                   bloc);
            LisBloc(bloc, c, r, trouve);
        }
    }
    if (trouve) {
        maDernierePlage[0] = c1;
        maDernierePlage[1] = c2;
        maDernierePlage[2] = r1;
        maDernierePlage[3] = r2;
    }
    return trouve;
}

void TexteurExcelCtrl::Renumerote()
{
    std::int32_t debut = 0;
    for (ObjetExcel& o : mesObjets) {
        o.monDebut = debut;
        debut += o.maLongueur;
    }
    maFinDocument = debut;
}

bool TexteurExcelCtrl::LisFeuilleEntiere()
{
    mesObjets.clear();
    bool trouve = false;
    if (Connecte()) {
        RefExcel zone;
        if (maFeuille.DesigneZoneUtilisee(zone)) trouve = LisPlage(zone);
    }
    Renumerote();
    return trouve;
}

const ObjetExcel* TexteurExcelCtrl::TrouveObjet(std::int32_t position) const
{
    // The starts increase: the last item starting at or before the
    // position, when the position lies inside it.
    auto it = std::upper_bound(mesObjets.begin(), mesObjets.end(), position,
                               [](std::int32_t p, const ObjetExcel& o) { return p < o.monDebut; });
    while (it != mesObjets.begin()) {
        --it;
        if (position < it->monDebut + it->maLongueur) return &*it;
        if (it->maLongueur > 0) break;
    }
    return nullptr;
}

void TexteurExcelCtrl::SynchronisePositions()
{
    if (doitRelire) {
        if (!Connecte()) throw std::runtime_error("the spreadsheet is busy");
        LisFeuilleEntiere();
        doitRelire = false;
    }
    monDebutSelection = std::clamp(monDebutSelection, 0, maFinDocument);
    maFinSelection = std::clamp(maFinSelection, monDebutSelection, maFinDocument);
}

void TexteurExcelCtrl::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    std::string octets;
    if (fin > debut) {
        for (const ObjetExcel& o : mesObjets) {
            const std::int32_t a = std::max(debut, o.monDebut);
            const std::int32_t b = std::min(fin, o.monDebut + o.maLongueur);
            if (a < b)
                octets.append(o.monTexte, static_cast<std::size_t>(a - o.monDebut), static_cast<std::size_t>(b - a));
        }
    }
    texte = UniChaine(octets.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(octets.size()));
}

void TexteurExcelCtrl::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteSelectionnay(debut, fin, texte);
}

std::int32_t TexteurExcelCtrl::DonnePosFinBoite(std::int32_t position)
{
    const ObjetExcel* o = TrouveObjet(position);
    return o != nullptr ? o->monDebut + o->maLongueur : maFinDocument;
}
