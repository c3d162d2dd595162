/*
 * Presents an Excel sheet to the corrector as one run of text: cells, text shapes, comments, chart
 * titles and axis titles become items of mesObjets, and an item's start is the sum of the lengths
 * before it. Connecte binds the workbook and sheet, SynchronisePositions rereads them after a
 * suspension through LisFeuille, and TrouveObjet turns a position back into an item. Corrections
 * go through RemplaceMot to EcrisDansObjet, which writes to the program first and to the held item
 * after. The tools use the same selection fields on one copied item, monObjetCourant, and the two
 * Reprends methods swap the positions between both uses. Any change to an item's length has to be
 * followed by a renumbering before positions are looked up again.
 */
#include "connectors/office/TexteurExcelCtrl.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/ApplicationExcel.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/RefGraphique.h"
#include "connectors/office/UtilSystemEvents.h"
#include "connectors/office/ValeursExcel.h"

namespace {

// Nine digits stay below 1,000,000,000, so LisRangee can build the number in a 32-bit integer
// without overflow before the sheet's bounds are tested.
constexpr int kChiffresMax = 9;

// Writes the relative form, "C12", without the "$" signs that the decoders below require: an
// address built here cannot be fed back to DecodeCellule.
void AjouteCellule(std::string& adresse, int rangee, int colonne)
{
    // Letters count from 1 with no zero digit, hence the -1 before dividing. Column 26 gives "Z"
    // alone; column 27 gives 26 / 26 = 1, "A", then 26 % 26 = 0, "A", so "AA"; column 52 gives
    // "AZ" and column 53 "BA".
    if (colonne > 26) adresse += static_cast<char>('A' - 1 + (colonne - 1) / 26);
    adresse += static_cast<char>('A' + (colonne - 1) % 26);
    adresse += std::to_string(rangee);
}

// Takes a long so that LisRangee can test the number before narrowing it to int. ConstruisAdresse
// uses the same bounds, so addresses are built and read within the same limits.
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
    // An empty field fails here, as "$C$" would give. Leading zeros are accepted as long as the
    // nine digits are not exceeded: "007" is row 7.
    if (fin <= debut || fin - debut > kChiffresMax) return false;
    long n = 0;
    for (const char* p = debut; p < fin; ++p) {
        if (*p < '0' || *p > '9') return false;
        n = n * 10 + (*p - '0');
    }
    // The result is assigned only once every test has passed, so a caller's variable keeps its
    // value on failure. LisColonne does the same.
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
    // The inverse of AjouteCellule: "C" is 3, and "AB" is 26 * 1 + 1 + 1 = 28. Two letters can
    // name a column past the sheet's last one, so the bound is tested after the sum.
    const int c = n == 1 ? debut[0] - 'A' + 1 : 26 * (debut[0] - 'A' + 1) + (debut[1] - 'A') + 1;
    if (!EstColonne(c)) return false;
    colonne = c;
    return true;
}

// A part of a whole-rows or whole-columns address: "$" then the rest.
bool LisPartieEntiere(const std::string& partie, bool rangees, int& valeur)
{
    // "$5" read as a row gives 5 and "$C" read as a column gives 3. A lone "$" is refused by the
    // size test.
    if (partie.size() < 2 || partie[0] != '$') return false;
    const char* d = partie.c_str() + 1;
    const char* f = partie.c_str() + partie.size();
    return rangees ? LisRangee(d, f, valeur) : LisColonne(d, f, valeur);
}

}  // namespace

// Takes rows first, then columns, while the stored ranges keep columns first: mind the order when
// passing them. (2, 4, 3, 28) gives "C2:AB4"; equal corners give a single cell, "C2". One bound
// outside the sheet makes the whole address empty.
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

// Reads one absolute cell: "$C$12" gives row 12, column 3. The reading stops at a colon, so a
// range's text gives its first corner. The outputs are untouched on failure.
bool TexteurExcelCtrl::DecodeCellule(const char* texte, int& rangee, int& colonne)
{
    if (texte == nullptr || texte[0] != '$') return false;
    const char* fin = std::strchr(texte, ':');
    if (fin == nullptr) fin = texte + std::strlen(texte);
    // The search starts after the first "$" and ends at the colon, so it finds the separator
    // between column and row of this cell and not a "$" of the other corner. The leading "$"
    // tested above guarantees that the length is not negative.
    const void* dollar = std::memchr(texte + 1, '$', static_cast<size_t>(fin - (texte + 1)));
    if (dollar == nullptr) return false;
    const char* second = static_cast<const char*>(dollar);
    int r = 0, c = 0;
    if (!LisColonne(texte + 1, second, c) || !LisRangee(second + 1, fin, r)) return false;
    rangee = r;
    colonne = c;
    return true;
}

// Decodes a cell, a range between two cells, or whole rows or columns. The last kind carries no
// corner, so parDefautFeuille chooses what it means: the full sheet at once, or the rows or
// columns asked for, crossed with the used range, which is fetched only then.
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
    // The left part tells the kinds apart: a corner such as "$B$2" has two "$", a whole row "$3"
    // or a whole column "$C" has one.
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
    // The used range is decoded with parDefautFeuille set, a path that returns before asking for
    // the used range, so this recursion goes one level deep. It also lets the used range itself be
    // given as whole rows or columns.
    if (zone.empty() || !DecodePlage(zone.c_str(), true, zr1, zc1, zr2, zc2)) return false;
    // Starts from the used range and lets the address replace one axis. With "$B$2:$F$40" in use,
    // "$3:$5" gives rows 3 to 5 and columns 2 to 6, and "$C:$D" gives rows 2 to 40 and columns 3
    // to 4.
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

TexteurExcelCtrl::~TexteurExcelCtrl() noexcept(false)
{
    RestaureAffichage();
}

// Hides the comment MontreObjet put on display; a negative index means none is shown. The index is
// cleared before the call, so a failing hide is not tried again and does not stop the caller.
void TexteurExcelCtrl::CacheCommentaireAffiche()
{
    if (monCommentaireAffiche < 0) return;
    const std::int32_t affiche = monCommentaireAffiche;
    monCommentaireAffiche = -1;
    try {
        mesCommentaires.Cache(affiche);
    } catch (...) {
    }
}

// Puts back what showing items changed on the sheet: the comment on display is hidden and each
// shape in the list returns to the visibility recorded by LisFormes. Each shape has its own try,
// so that one that fails does not keep the others from being restored.
void TexteurExcelCtrl::RestaureAffichage()
{
    CacheCommentaireAffiche();
    for (const ObjetExcel& o : mesObjets) {
        if (o.maSorte != ObjetExcel::kForme) continue;
        try {
            if (o.estVisible)
                mesFormes.MontreForme(o.monIndex);
            else
                mesFormes.CacheForme(o.monIndex);
        } catch (...) {
        }
    }
}

// Must run before Connecte, which addresses the program through maCible. The generation is kept in
// LienExcel and not in the agent: PeutCorriger and the message choice read the value set by the
// latest call. If the address cannot be made, the target is left as an empty descriptor.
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

// Binds the active workbook and sheet once; later calls return at the first test and keep that
// sheet even if another one becomes active. The members are set only after every step has
// succeeded, so a refusal (program busy, no workbook, no sheet) leaves nothing half bound and can
// be retried.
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
    maSorteFeuille = maFeuille.DonneSorteFeuille();
    estConnecte = true;
    return true;
}

// Only spaces and tabs count as blank; an empty text is blank too, since the search finds nothing
// in it.
bool TexteurExcelCtrl::EstNonVide(const std::string& texte)
{
    return texte.find_first_not_of(" \t") != std::string::npos;
}

// Adds one item per cell that is not blank. Values are numbered from 1 inside the block, so a
// block starting at row 21 puts its first line at 21 + 1 - 1 = 21. `trouve` is raised and never
// lowered here, which lets LisPlage gather the answer over many blocks.
void TexteurExcelCtrl::LisBlocCellules(const RefExcel& bloc, int premiereColonne, int premiereRangee, bool& trouve)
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

// Appends the cells of a range to the list, which the callers have emptied. True when at least one
// cell held text; an address that cannot be decoded gives false and adds nothing.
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
    // Reads squares of at most kBande by kBande cells, clipped at the range's end: with a band of
    // 10, rows 1 to 25 are read as 1-10, 11-20 and 21-25. Items therefore follow square by square,
    // not row by row across a wide sheet, and this order fixes their positions.
    for (int r = r1; r <= r2; r += kBande) {
        for (int c = c1; c <= c2; c += kBande) {
            RefExcel bloc;
            maFeuille.DesignePlage(ConstruisAdresse(r, std::min(r + kBande - 1, r2), c, std::min(c + kBande - 1, c2)),
                                   bloc);
            LisBlocCellules(bloc, c, r, trouve);
        }
    }
    // A range is remembered only when it gave text, for LisFeuilleEtapes to read again at the next
    // synchronisation. The order is first and last column, then first and last row, as in
    // mesBornes.
    if (trouve) {
        maDernierePlage[0] = c1;
        maDernierePlage[1] = c2;
        maDernierePlage[2] = r1;
        maDernierePlage[3] = r2;
    }
    return trouve;
}

// Lengths 4, 0 and 3 give starts 0, 4 and 4. The document's end is left alone here, which
// CorrigeDansTexteur and the failed reading in SynchronisePositions rely on.
void TexteurExcelCtrl::RenumeroteDebuts()
{
    std::int32_t debut = 0;
    for (ObjetExcel& o : mesObjets) {
        o.monDebut = debut;
        debut += o.maLongueur;
    }
}

// Also sets the end from the last item: for lengths 4, 0 and 3 it is 4 + 3 = 7.
void TexteurExcelCtrl::Renumerote()
{
    RenumeroteDebuts();
    maFinDocument = mesObjets.empty() ? 0 : mesObjets.back().monDebut + mesObjets.back().maLongueur;
}

// The order of these calls is the order of the text: cells, shapes, comments, then charts. The
// result speaks of the cells alone; a sheet holding nothing but comments gives false with items in
// the list. Comments and shapes must have been prepared by the caller.
bool TexteurExcelCtrl::LisTout(const RefExcel& zone)
{
    mesObjets.clear();
    const bool trouve = LisPlage(zone);
    LisFormes();
    LisCommentaires();
    LisGraphiques();
    return trouve;
}

bool TexteurExcelCtrl::LisFeuilleEntiere()
{
    mesObjets.clear();
    bool trouve = false;
    if (Connecte()) {
        mesCommentaires.Lis(maFeuille);
        mesFormes.Prepare(maFeuille);
        RefExcel zone;
        if (maFeuille.DesigneZoneUtilisee(zone)) trouve = LisTout(zone);
    }
    // Done even when the connection failed, so that an empty list comes with a document end of 0.
    Renumerote();
    return trouve;
}

// Finds an item already held, to be updated in place. A comment is known by its index, a title by
// its chart's name with the axis type and group. The pointer is into mesObjets, so adding or
// erasing an item invalidates it.
ObjetExcel* TexteurExcelCtrl::TrouveSorte(std::uint8_t sorte, const std::string& nom, std::int8_t type,
                                          std::uint8_t groupe, std::int32_t index)
{
    for (ObjetExcel& o : mesObjets) {
        if (o.maSorte != sorte) continue;
        if (sorte == ObjetExcel::kCommentaire ? o.monIndex == index
                                              : o.monNom == nom && o.monTypeAxe == type && o.monGroupeAxe == groupe)
            return &o;
    }
    return nullptr;
}

// An item with no text is not kept: an emptied title or comment is erased, and one that was never
// held is not added. Otherwise only text and length are replaced, so the item keeps its place in
// the order. Starts are stale afterwards until the caller renumbers.
void TexteurExcelCtrl::MetsAJour(ObjetExcel* existant, ObjetExcel nouveau)
{
    if (nouveau.monTexte.empty()) {
        // `existant` must point into mesObjets: its distance from the first element is what gives
        // the iterator to erase.
        if (existant != nullptr) mesObjets.erase(mesObjets.begin() + (existant - mesObjets.data()));
        return;
    }
    nouveau.maLongueur = static_cast<std::int32_t>(nouveau.monTexte.size());
    if (existant != nullptr) {
        existant->monTexte = std::move(nouveau.monTexte);
        existant->maLongueur = nouveau.maLongueur;
    } else {
        mesObjets.push_back(std::move(nouveau));
    }
}

// Appends without looking for earlier copies, so the list must have been emptied, or the shapes
// would appear twice. Unlike comments and titles, a shape with no text is kept, as an item of
// length 0.
void TexteurExcelCtrl::LisFormes()
{
    const long n = mesFormes.Compte();
    for (long i = 1; i <= n; ++i) {
        RefExcel forme;
        mesFormes.DesigneForme(i, forme);
        if (!forme.EstFormeTexte()) continue;
        ObjetExcel o;
        o.maSorte = ObjetExcel::kForme;
        forme.DonneNom(o.monNom);
        forme.LisTexteForme(o.monTexte);
        o.maLongueur = static_cast<std::int32_t>(o.monTexte.size());
        // The index counts all the shapes, including those skipped above, because mesFormes finds
        // a shape by its rank in the container.
        o.monIndex = static_cast<std::int32_t>(i);
        // Recorded at reading time because MontreObjet may show a hidden shape later;
        // RestaureAffichage goes back to this value.
        o.estVisible = forme.EstVisible();
        mesObjets.push_back(std::move(o));
    }
}

void TexteurExcelCtrl::LisCommentaires()
{
    const long n = mesCommentaires.Compte();
    for (long i = 1; i <= n; ++i) {
        ObjetExcel o;
        o.maSorte = ObjetExcel::kCommentaire;
        o.monIndex = static_cast<std::int32_t>(i);
        mesCommentaires.LisTexte(i, o.monTexte);
        MetsAJour(TrouveSorte(ObjetExcel::kCommentaire, {}, 0, 0, o.monIndex), std::move(o));
    }
}

void TexteurExcelCtrl::LisGraphiques()
{
    const long n = maFeuille.CompteGraphiques();
    for (long i = 1; i <= n; ++i) {
        RefGraphique graphique;
        maFeuille.DesigneGraphique(i, graphique);
        LisGraphique(graphique);
    }
}

// Reads the chart's title and then its axis titles, one slot for each of 3 types and 2 groups. The
// chart's name is the key of all of them.
void TexteurExcelCtrl::LisGraphique(const RefGraphique& graphique)
{
    std::string nom;
    graphique.DonneNom(nom);
    ObjetExcel titre;
    titre.maSorte = ObjetExcel::kTitreGraphique;
    titre.monNom = nom;
    graphique.LisTitreGraphique(titre.monTexte);
    MetsAJour(TrouveSorte(ObjetExcel::kTitreGraphique, nom), std::move(titre));
    for (std::int8_t t = 1; t <= 3; ++t) {
        for (std::uint8_t g = 1; g <= 2; ++g) {
            ObjetExcel axe;
            axe.maSorte = ObjetExcel::kTitreAxe;
            axe.monNom = nom;
            axe.monTypeAxe = t;
            axe.monGroupeAxe = g;
            RefExcel refAxe;
            // A missing axis leaves the text empty, and MetsAJour then removes the title held for
            // it from an earlier reading.
            if (graphique.DesigneAxe(t, g, refAxe)) refAxe.LisTitreAxe(axe.monTexte);
            MetsAJour(TrouveSorte(ObjetExcel::kTitreAxe, nom, t, g), std::move(axe));
        }
    }
}

// If a step throws, the renumbering is skipped; SynchronisePositions catches the error and
// computes the starts itself.
void TexteurExcelCtrl::LisFeuille()
{
    LisFeuilleEtapes();
    Renumerote();
}

// Tries sources in order and stops at the first that serves: the whole sheet when its used range
// changed, the last range with text, the last chart, the active chart, the selection, then the
// whole sheet again. monMode records which kind was taken, and so decides which tests apply at the
// next reading.
void TexteurExcelCtrl::LisFeuilleEtapes()
{
    // The comments' texts and the shapes' container, at every reading.
    mesCommentaires.Lis(maFeuille);
    mesFormes.Prepare(maFeuille);
    // The used range's bounds.
    RefExcel zone;
    // Kept for the last step, which needs the same used range. A sheet without one skips the
    // comparison and ends with an empty list if nothing else serves.
    const bool aZone = maFeuille.DesigneZoneUtilisee(zone);
    if (aZone) {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        const std::string adresse = zone.DonneAdresse();
        if (DecodePlage(adresse.c_str(), true, r1, c1, r2, c2)) {
            if (monMode == kModeFeuille &&
                (mesBornes[0] != c1 || mesBornes[1] != c2 || mesBornes[2] != r1 || mesBornes[3] != r2)) {
                // The used range changed: read it whole at once.
                LisTout(zone);
                return;
            }
            mesBornes[0] = c1;
            mesBornes[1] = c2;
            mesBornes[2] = r1;
            mesBornes[3] = r2;
        }
    }
    // The last range that gave text, while it still does.
    if (maDernierePlage[0] > 0) {
        // LisPlage appends, so the old cells go first. If the range has become blank, the steps
        // below continue from this emptied list.
        mesObjets.clear();
        RefExcel plage;
        maFeuille.DesignePlage(
            ConstruisAdresse(maDernierePlage[2], maDernierePlage[3], maDernierePlage[0], maDernierePlage[1]), plage);
        if (LisPlage(plage)) {
            // A range that came from a selection stays limited to its cells; shapes, comments and
            // charts belong to the whole-sheet reading.
            if (monMode == kModeFeuille) {
                LisFormes();
                LisCommentaires();
                LisGraphiques();
            }
            return;
        }
    }
    // The chart read last, while the sheet holds it.
    RefGraphique graphique;
    // The list is not cleared here: LisGraphique updates the titles in place through MetsAJour.
    if (monMode == kModeGraphique && maFeuille.DesigneGraphiqueNomme(monNomGraphique, graphique)) {
        LisGraphique(graphique);
        return;
    }
    // The program's active chart: a chart not read yet replaces the items.
    RefGraphique actif;
    if (ApplicationExcel(&maCible).DesigneGraphiqueActif(actif)) {
        std::string nom;
        actif.DonneNom(nom);
        // A chart may have no title but titled axes, so both kinds are searched before it is taken
        // as new.
        if (TrouveSorte(ObjetExcel::kTitreGraphique, nom) == nullptr &&
            !std::any_of(mesObjets.begin(), mesObjets.end(),
                         [&](const ObjetExcel& o) { return o.maSorte == ObjetExcel::kTitreAxe && o.monNom == nom; })) {
            monNomGraphique = nom;
            monMode = kModeGraphique;
            mesObjets.clear();
            // The stored range is tested with > 0, so -1 keeps the next reading from going back to
            // cells instead of this chart.
            std::fill(std::begin(maDernierePlage), std::end(maDernierePlage), -1);
        }
        LisGraphique(actif);
        return;
    }
    // The selection.
    RefExcel selection;
    if (ApplicationExcel(&maCible).DonneSelection(selection) && !selection.EstSelectionEntiere()) {
        // A selection in several pieces has no single range to read: the user is told, and neither
        // the mode nor the list is changed by this branch.
        if (selection.ADesZonesMultiples()) {
            MessageAlerteChaines(TypesDialogue::kNiveauCritique,
                                 UniChaine("Impossible de corriger des sections disjointes.", UniChaine::kCodageUTF8),
                                 UniChaine("Veuillez sélectionner une section rectangulaire.", UniChaine::kCodageUTF8),
                                 TypesDialogue::kSorteOK);
            return;
        }
        monMode = kModeSelection;
        mesObjets.clear();
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        const std::string adresse = selection.DonneAdresse();
        if (DecodePlage(adresse.c_str(), true, r1, c1, r2, c2) && mesBornes[0] > 0) {
            // Narrowed to the used range: a selection outside it keeps one
            // cell of its own.
            mesBornes[0] = std::max(mesBornes[0], c1);
            // The start is narrowed first because the end is held at or after it. With columns 2
            // to 6 in use, a selection of 4 to 9 gives 4 and min(9, 6) = 6; a selection of 8 to 9
            // gives 8, then max(8, 6) = 8.
            mesBornes[1] = std::max(mesBornes[0], std::min(c2, mesBornes[1]));
            mesBornes[2] = std::max(mesBornes[2], r1);
            mesBornes[3] = std::max(mesBornes[2], std::min(r2, mesBornes[3]));
            RefExcel plage;
            maFeuille.DesignePlage(ConstruisAdresse(mesBornes[2], mesBornes[3], mesBornes[0], mesBornes[1]), plage);
            if (LisPlage(plage)) return;
        }
    }
    // The whole sheet.
    monMode = kModeFeuille;
    // LisTout clears the list itself; this covers the case where there is no used range to read.
    mesObjets.clear();
    if (aZone) LisTout(zone);
}

const ObjetExcel* TexteurExcelCtrl::TrouveObjet(std::int32_t position) const
{
    // The starts increase: the last item starting at or before the
    // position, when the position lies inside it.
    auto it = std::upper_bound(mesObjets.begin(), mesObjets.end(), position,
                               [](std::int32_t p, const ObjetExcel& o) { return p < o.monDebut; });
    // Steps back over empty items. With lengths 4 and 0, position 4 first meets the empty item at
    // 4, then the item of length 4, which ends at 4 and does not hold the position: the search
    // stops there with null.
    while (it != mesObjets.begin()) {
        --it;
        if (position < it->monDebut + it->maLongueur) return &*it;
        if (it->maLongueur > 0) break;
    }
    return nullptr;
}

// The selection goes back to 0 before the synchronisation, which clamps it to the text read. An
// error in the reading becomes a plain refusal.
bool TexteurExcelCtrl::InitPourCorrecteur()
{
    if (!Connecte()) return false;
    monDebutSelection = 0;
    maFinSelection = 0;
    try {
        SynchronisePositions();
    } catch (...) {
        return false;
    }
    return AgentTexteur::InitPourCorrecteur();
}

// A busy program counts as a dead document, as does one that cannot be connected, so true does not
// prove that the sheet is closed.
bool TexteurExcelCtrl::DocEstMort()
{
    UtilSystemEvents* util = monUtil != nullptr ? monUtil : UtilSystemEvents::DonneInstance();
    if (LienExcel::EstOccupe(maCible, util) || !Connecte()) return true;
    return LienExcel::FeuilleEstMorte(maCible, util, monClasseur, maFeuille, *this);
}

// The user may edit the sheet while the agent is suspended, so the next synchronisation reads it
// again, unless synchronisation is permanent.
void TexteurExcelCtrl::Suspends()
{
    AgentTexteur::Suspends();
    if (!maSynchroPermanente) doitRelire = true;
}

void TexteurExcelCtrl::SynchronisePositions()
{
    // Every resumption synchronises again: the sheet itself is read only
    // after a suspension.
    monBesoinSynchro = true;
    if (!estModeCorrecteur) {
        // The current item read again from the program (a cell kept when
        // not blank, a comment or a title when not empty; a shape is not
        // read again).
        if (monObjetCourant) {
            std::string valeur;
            switch (monObjetCourant->maSorte) {
                case ObjetExcel::kCellule: valeur = LisValeurCellule(*monObjetCourant); break;
                case ObjetExcel::kCommentaire:
                    mesCommentaires.Lis(maFeuille);
                    mesCommentaires.LisTexte(monObjetCourant->monIndex, valeur);
                    break;
                case ObjetExcel::kTitreGraphique:
                case ObjetExcel::kTitreAxe: valeur = LisTitre(*monObjetCourant); break;
                default: break;
            }
            // An empty answer means the item could not be read or is now blank: the copy held is
            // then kept as it was.
            if (!valeur.empty()) {
                monObjetCourant->monTexte = valeur;
                monObjetCourant->maLongueur = static_cast<std::int32_t>(valeur.size());
                // For the tools the document is the current item alone, so its length is the end.
                // A selection starting past a shortened text goes back to 0.
                maFinDocument = monObjetCourant->maLongueur;
                if (maFinDocument < monDebutSelection) {
                    monDebutSelection = 0;
                    maFinSelection = 0;
                }
            }
        }
        return;
    }
    if (doitRelire) {
        // Thrown before the flag is lowered, so the reading is still due when the program answers
        // again. Once the flag is down, a failed reading waits for the next suspension.
        if (!Connecte()) throw std::runtime_error("the spreadsheet is busy");
        doitRelire = false;
        try {
            LisFeuille();
        } catch (...) {
            // A request whose error escapes (a shape gone while it was
            // read): the items read so far, the positions as they were.
            RenumeroteDebuts();
            return;
        }
    }
    // The start is clamped first because it is the lower bound of the end. If the text now ends at
    // 10, a selection of 12 to 15 becomes 10 to 10.
    monDebutSelection = std::clamp(monDebutSelection, 0, maFinDocument);
    maFinSelection = std::clamp(maFinSelection, monDebutSelection, maFinDocument);
}

void TexteurExcelCtrl::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    std::string octets;
    if (!estModeCorrecteur) {
        // The first fin - debut bytes of the current item.
        if (monObjetCourant && fin > debut)
            octets = monObjetCourant->monTexte.substr(0, static_cast<std::size_t>(fin - debut));
    } else if (fin > debut) {
        // Takes from each item the part that overlaps the range, with nothing added between items.
        // For items at 0 (length 4) and 4 (length 3), [2, 6) gives bytes 2 and 3 of the first and
        // bytes 0 and 1 of the second.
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

// ---- Selection and writing

ObjetExcel* TexteurExcelCtrl::ObjetA(std::int32_t position)
{
    return const_cast<ObjetExcel*>(TrouveObjet(position));
}

// Equal corners make ConstruisAdresse give a single cell, such as "C12".
RefExcel TexteurExcelCtrl::PlageCellule(const ObjetExcel& cellule) const
{
    RefExcel plage;
    maFeuille.DesignePlage(ConstruisAdresse(static_cast<int>(cellule.maRangee), static_cast<int>(cellule.maRangee),
                                            cellule.maColonne, cellule.maColonne),
                           plage);
    return plage;
}

// Asks the program for the present value instead of using the item's text. A blank or unreadable
// cell gives an empty text, which callers take as nothing to work on.
std::string TexteurExcelCtrl::LisValeurCellule(const ObjetExcel& cellule) const
{
    ValeursExcel valeurs;
    valeurs.Lis(PlageCellule(cellule));
    std::string valeur;
    if (!valeurs.DonneValeur(1, 1, valeur) || !EstNonVide(valeur)) return {};
    return valeur;
}

// Takes document positions in the corrector's mode and offsets in the current item in the tools'
// mode. The selection is stored even if no item is found, then the item is shown in the program.
void TexteurExcelCtrl::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase)
{
    monDebutSelection = debut;
    maFinSelection = fin;
    // At the end of an item (an insertion after its last character), that
    // item.
    const bool enFin = debut > 0 && debut == fin && DonnePosFinBoite(debut - 1) == debut;
    (void)finPhrase;
    const ObjetExcel* o = nullptr;
    if (estModeCorrecteur) {
        // With items at 0 and 4, an insertion at 4 just after the first item's last character
        // looks up position 3, and so stays with the first item instead of opening the second.
        o = TrouveObjet(enFin ? debut - 1 : debut);
        if (o == nullptr) return;
        // The tools work on a copy of it.
        monObjetCourant = *o;
        // Offsets inside the item, kept for ReprendsPourOutils to load: in an item starting at 4,
        // a selection from 5 to 7 becomes 1 to 3.
        mesPositionsOutils[0] = debut - o->monDebut;
        mesPositionsOutils[1] = fin - o->monDebut;
        mesPositionsOutils[2] = fin - o->monDebut;
    } else if (monObjetCourant) {
        o = &*monObjetCourant;
    }
    MontreObjet(o);
}

void TexteurExcelCtrl::MontreObjet(const ObjetExcel* objet)
{
    if (objet == nullptr) return;
    // Without this test, moving within the same comment would hide it and show it again.
    if (objet->maSorte == ObjetExcel::kCommentaire && objet->monIndex == monCommentaireAffiche) return;
    CacheCommentaireAffiche();
    switch (objet->maSorte) {
        case ObjetExcel::kCellule:
            // A cell is always selected whole: the program shows no part of one.
            PlageCellule(*objet).Selectionne();
            break;
        case ObjetExcel::kTitreAxe:
        case ObjetExcel::kTitreGraphique:
            // Only a worksheet has embedded charts to bring into view.
            if (maSorteFeuille == RefExcel::kFeuilleDeCalcul) maFeuille.MontreGraphique(objet->monNom);
            break;
        case ObjetExcel::kCommentaire:
            // Noted before the call, so that CacheCommentaireAffiche will still try to hide the
            // comment if showing it raised an error.
            monCommentaireAffiche = objet->monIndex;
            try {
                mesCommentaires.Montre(objet->monIndex);
            } catch (...) {
            }
            break;
        case ObjetExcel::kForme: mesFormes.MontreForme(objet->monIndex); break;
        default: break;
    }
}

// On a worksheet the chart is sought by the name stored with its title. On any other kind of
// sheet, or when the name is not found, the program's active chart is used; false when there is
// none.
bool TexteurExcelCtrl::DesigneGraphiqueDe(const ObjetExcel& titre, RefGraphique& graphique) const
{
    if (maSorteFeuille == RefExcel::kFeuilleDeCalcul && maFeuille.DesigneGraphiqueNomme(titre.monNom, graphique))
        return true;
    return ApplicationExcel(&maCible).DesigneGraphiqueActif(graphique);
}

std::string TexteurExcelCtrl::LisTitre(const ObjetExcel& titre) const
{
    RefGraphique graphique;
    std::string texte;
    if (!DesigneGraphiqueDe(titre, graphique)) return {};
    if (titre.maSorte == ObjetExcel::kTitreGraphique) {
        graphique.LisTitreGraphique(texte);
    } else {
        RefExcel axe;
        if (graphique.DesigneAxe(titre.monTypeAxe, titre.monGroupeAxe, axe)) axe.LisTitreAxe(texte);
    }
    return texte;
}

// Replaces bytes [debut, fin) of the cell's text. The offsets are checked against the value read
// again now, not the item's copy, so a cell that became blank or too short is refused.
bool TexteurExcelCtrl::EcrisCellule(const ObjetExcel& cellule, std::int32_t debut, std::int32_t fin,
                                    const std::string& remplacement)
{
    const std::string valeur = LisValeurCellule(cellule);
    if (valeur.empty() || debut < 0 || fin < debut || static_cast<std::size_t>(fin) > valeur.size()) return false;
    const RefExcel plage = PlageCellule(cellule);
    std::string contenu;
    if (plage.ContientFormule()) {
        std::string formule;
        plage.LisFormule(formule);
        // A formula is edited inside its own text, so it stays a formula. For ="chat noir" the
        // value is found at 2; replacing bytes 0 to 4 by "chien" keeps what precedes byte 2 and
        // what follows byte 6: ="chien noir". When the value does not appear in the formula, as
        // with a computed result, nothing is written.
        const std::size_t p = formule.find(valeur);
        if (p == std::string::npos) return false;
        contenu = formule.substr(0, p + static_cast<std::size_t>(debut)) + remplacement +
                  formule.substr(p + static_cast<std::size_t>(fin));
    } else {
        contenu = valeur.substr(0, static_cast<std::size_t>(debut)) + remplacement +
                  valeur.substr(static_cast<std::size_t>(fin));
    }
    return plage.EcrisFormule(contenu);
}

// Writes to the program and, only if that succeeded, updates the item's text and length. Starts
// are left to the caller. An offset outside the text ends like a refused write: an alert, the
// program brought forward, and false.
bool TexteurExcelCtrl::EcrisDansObjet(ObjetExcel& objet, std::int32_t debut, std::int32_t fin,
                                      const std::string& remplacement)
{
    bool ecrit = false;
    std::string nouveau;
    if (debut >= 0 && fin >= debut && static_cast<std::size_t>(fin) <= objet.monTexte.size()) {
        // The item's text after the change. Titles and comments are sent it whole; cells and
        // shapes are given the offsets and the replacement instead.
        nouveau = objet.monTexte.substr(0, static_cast<std::size_t>(debut)) + remplacement +
                  objet.monTexte.substr(static_cast<std::size_t>(fin));
        switch (objet.maSorte) {
            case ObjetExcel::kCellule: ecrit = EcrisCellule(objet, debut, fin, remplacement); break;
            case ObjetExcel::kForme:
                // The shape's whole text read again and written back whole.
                ecrit = mesFormes.EcrisTexteForme(objet.monIndex, debut, fin, remplacement);
                break;
            case ObjetExcel::kTitreGraphique:
            case ObjetExcel::kTitreAxe: {
                RefGraphique graphique;
                if (!DesigneGraphiqueDe(objet, graphique)) break;
                if (objet.maSorte == ObjetExcel::kTitreGraphique) {
                    ecrit = graphique.EcrisTitreGraphique(nouveau);
                } else {
                    RefExcel axe;
                    ecrit =
                        graphique.DesigneAxe(objet.monTypeAxe, objet.monGroupeAxe, axe) && axe.EcrisTitreAxe(nouveau);
                }
                break;
            }
            case ObjetExcel::kCommentaire:
                // The program's answer is the comment's new text.
                ecrit = mesCommentaires.EcrisTexte(objet.monIndex, nouveau);
                break;
            default: break;
        }
    }
    if (ecrit) {
        objet.monTexte = nouveau;
        objet.maLongueur = static_cast<std::int32_t>(objet.monTexte.size());
        return true;
    }
    const std::string message =
        objet.maSorte == ObjetExcel::kCellule
            ? "Elvorin n’arrive pas à écrire dans la cellule " +
                  ConstruisAdresse(static_cast<int>(objet.maRangee), static_cast<int>(objet.maRangee), objet.maColonne,
                                   objet.maColonne) +
                  "."
            : std::string("Elvorin n’arrive pas à écrire dans la feuille.");
    MessageAlerteChaines(TypesDialogue::kNiveauCritique, UniChaine(message.c_str(), UniChaine::kCodageUTF8),
                         UniChaine("Correction manuelle requise.", UniChaine::kCodageUTF8), TypesDialogue::kSorteOK);
    RetourneAuTexteur();
    return false;
}

// Replaces the current selection in the item that holds it: in mesObjets for the corrector, in the
// copied item for the tools.
void TexteurExcelCtrl::RemplaceMot(const UniChaine& texte)
{
    ObjetExcel* o = estModeCorrecteur ? ObjetA(monDebutSelection) : monObjetCourant ? &*monObjetCourant : nullptr;
    if (o != nullptr) {
        const char* octets = texte.PreteCString(UniChaine::kCodageMacRoman);
        const std::int32_t origine = estModeCorrecteur ? o->monDebut : 0;
        const std::int32_t debut = monDebutSelection - origine;
        // The end is clipped to the item, so one replacement never reaches into the next. For an
        // item at 4 of length 3, a selection from 5 to 9 becomes offsets 1 to min(5, 3) = 3.
        const std::int32_t fin = std::min(maFinSelection - origine, o->maLongueur);
        if (debut >= 0 && fin >= debut) EcrisDansObjet(*o, debut, fin, octets != nullptr ? octets : "");
        if (!estModeCorrecteur) maFinDocument = o->maLongueur;
    }
    if (!estModeCorrecteur) {
        estDansCorrection = false;
        return;
    }
    // Inside CorrigeDansTexteur the flag holds back the full renumbering: that method then
    // recomputes the starts and leaves maFinDocument as it is.
    if (!estDansCorrection) Renumerote();
    estDansCorrection = false;
}

bool TexteurExcelCtrl::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                          std::int32_t, const UniChaine& texte, bool)
{
    std::int32_t debut = debutHote;
    std::int32_t fin = finHote;
    UniChaine copie(texte);
    LisTexteIntervalle(debut, fin, finPhrase, copie);
    SelectionneIntervalle(debut, fin, finPhrase);
    // The pointer stays good through RemplaceMot, which changes items in place and neither adds
    // nor removes one.
    ObjetExcel* o = ObjetA(debut);
    if (o == nullptr) return false;
    const std::int32_t longueur = o->maLongueur;
    // RemplaceMot returns nothing, so success is judged by comparing the item before and after.
    // Replacing a word by the same word changes nothing, hence the last test, which counts equal
    // old and new texts as a success.
    const std::string avant = o->monTexte;
    estDansCorrection = true;
    RemplaceMot(copie);
    RenumeroteDebuts();
    // Written: the item took the new text.
    return o->monTexte != avant || o->maLongueur != longueur ||
           avant.compare(static_cast<std::size_t>(debut - o->monDebut), static_cast<std::size_t>(fin - debut),
                         copie.PreteCString(UniChaine::kCodageMacRoman)) == 0;
}

// Allows a correction when the sheet's text in the range still equals the corrector's copy,
// maCopieTexte. Bounds outside the copy are refused before either text is read.
bool TexteurExcelCtrl::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine&)
{
    // Lowered at every call, so DonneMessageCorrectionImpossible speaks of the latest range
    // tested.
    estCelluleTropLongue = false;
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > maCopieTexte.size()) return false;
    UniChaine hote;
    DonneTexteSelectionnay(debut, fin, hote);
    const UniChaine copie(maCopieTexte.data() + debut, fin - debut);
    bool resultat = hote == copie;
    // For this generation the item is also selected, and the cell's present value measured. A
    // value of exactly kLongueurMaxCellule bytes still passes; one byte more is refused even when
    // the texts agree.
    if (LienExcel::sGeneration == LienExcel::kGenerationObjets) {
        SelectionneIntervalle(debut, fin, -1);
        const ObjetExcel* o = TrouveObjet(debut);
        if (o != nullptr && o->maSorte == ObjetExcel::kCellule && LisValeurCellule(*o).size() > kLongueurMaxCellule) {
            estCelluleTropLongue = true;
            resultat = false;
        }
    }
    return resultat;
}

void TexteurExcelCtrl::DonneMessageCorrectionImpossible(bool plusieurs, int& message, int& detail) const
{
    if (estCelluleTropLongue && LienExcel::sGeneration == LienExcel::kGenerationObjets) {
        // The detail stays the caller's.
        message = plusieurs ? 171 : 170;
        return;
    }
    AgentTexteur::DonneMessageCorrectionImpossible(plusieurs, message, detail);
}

// Bringing the program forward is a convenience for the user: an error is swallowed so that it
// cannot hide the failed write being reported.
void TexteurExcelCtrl::RetourneAuTexteur()
{
    try {
        LienExcel::MetsAuPremierPlan(maCible);
    } catch (...) {
    }
}

// Registers the Excel entry in the table of preparers; the once-flag makes repeated or concurrent
// calls add it a single time.
void EnregistreFamilleExcel()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EntreePreparateur e;
        e.signature = plat::CodeQuatreCar("XCEL");
        e.code = TexteurExcelCtrl::kCodeTexteur;
        // A request already accepted by the agent skips the version test. Otherwise the range
        // depends on the running generation: 350 passes for kGenerationObjets and fails for the
        // other, 1250 the reverse.
        e.regleVersion = [](const ContexteRequete& ctx) {
            if (ctx.accepteeParAgent) return true;
            return LienExcel::GenerationDe(ctx.psn) == LienExcel::kGenerationObjets
                       ? ctx.version >= 300 && ctx.version < 400
                       : ctx.version >= 1200 && ctx.version < 1300;
        };
        // The key is the active sheet's name for one generation and the first 255 bytes of the
        // title for the other. An empty key gives false.
        e.cle = [](const ContexteRequete& ctx, std::string& cle) {
            cle = LienExcel::GenerationDe(ctx.psn) == LienExcel::kGenerationObjets
                      ? LienExcel::DonneNomFeuilleActive(ctx.psn)
                      : ctx.titre.substr(0, 255);
            return !cle.empty();
        };
        // The agent is held by a unique_ptr while Initialise runs, so an exception there frees it;
        // release() then hands ownership to the caller. The key becomes the agent's document name.
        e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
            auto agent = std::make_unique<TexteurExcelCtrl>();
            agent->Initialise(ctx.psn, cle.c_str(), LienExcel::GenerationDe(ctx.psn));
            return agent.release();
        };
        e.nomAffiche = "Excel";
        EnregistrePreparateur(std::move(e));
    });
}

// ---- The tools

void TexteurExcelCtrl::ReprendsPourCorrecteur()
{
    // A second call in a row must do nothing: it would store the corrector's positions over those
    // of the tools.
    if (estModeCorrecteur) return;
    mesPositionsOutils[0] = monDebutSelection;
    mesPositionsOutils[1] = maFinSelection;
    mesPositionsOutils[2] = maFinDocument;
    monDebutSelection = mesPositionsCorrecteur[0];
    maFinSelection = mesPositionsCorrecteur[1];
    maFinDocument = mesPositionsCorrecteur[2];
    monBesoinSynchro = true;
    estModeCorrecteur = true;
}

// The mirror of ReprendsPourCorrecteur. The loaded positions are offsets in monObjetCourant, so
// they mean nothing without it and are set to 0 when there is no current item.
void TexteurExcelCtrl::ReprendsPourOutils()
{
    if (!estModeCorrecteur) return;
    mesPositionsCorrecteur[0] = monDebutSelection;
    mesPositionsCorrecteur[1] = maFinSelection;
    mesPositionsCorrecteur[2] = maFinDocument;
    if (monObjetCourant) {
        monDebutSelection = mesPositionsOutils[0];
        maFinSelection = mesPositionsOutils[1];
        maFinDocument = mesPositionsOutils[2];
    } else {
        monDebutSelection = maFinSelection = maFinDocument = 0;
    }
    monBesoinSynchro = true;
    estModeCorrecteur = false;
}

void TexteurExcelCtrl::InitPourOutils()
{
    AgentTexteur::InitPourOutils();
    if (!Connecte()) return;
    // Switching first saves the corrector's positions; the assignments below would otherwise
    // overwrite them.
    ReprendsPourOutils();
    RefExcel selection;
    RefGraphique actif;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    const ApplicationExcel application(&maCible);
    // An active chart means that no cell is taken. Whole columns decode as the full sheet here, so
    // a selection of "$C:$D" leads to row 1, column 1.
    if (!application.DesigneGraphiqueActif(actif) && application.DonneSelection(selection) &&
        DecodePlage(selection.DonneAdresse().c_str(), true, r1, c1, r2, c2)) {
        ObjetExcel cellule;
        cellule.maSorte = ObjetExcel::kCellule;
        cellule.maRangee = static_cast<std::uint32_t>(r1);
        cellule.maColonne = c1;
        const std::string valeur = LisValeurCellule(cellule);
        if (!valeur.empty()) {
            cellule.monTexte = valeur;
            cellule.maLongueur = static_cast<std::int32_t>(valeur.size());
            monObjetCourant = cellule;
            monDebutSelection = 0;
            // The whole cell is selected at the start, and its length is also the document's end.
            maFinSelection = maFinDocument = cellule.maLongueur;
            return;
        }
    }
    // Only the first cell of a selection reaches the tools.
    monObjetCourant.reset();
    monDebutSelection = maFinSelection = maFinDocument = 0;
}
