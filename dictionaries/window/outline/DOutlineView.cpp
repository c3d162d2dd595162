/*
 * Shows a tree of LigneDOV rows in columns. The base tree view reads the rows through closures
 * that forward to the data source, while the delegate has its say on selection, row heights and
 * the look of cells. Clicks, arrow keys, searches and the restoring of a saved state end in the
 * same row operations, and opening or closing a branch keeps the selection by item, since row
 * numbers shift. Items are pointers into the source's tree, so reloadData has to follow a change
 * of tree. Printing replaces the visible rows with a flat list laid out on paper-sized pages,
 * between initImpression and finImpression.
 */
#include "dictionaries/window/outline/DOutlineView.h"

#include <algorithm>
#include <cmath>

#include "app/shell/DLevelIndicatorCell.h"
#include "app/shell/UtilitairesImpression.h"
#include "dictionaries/window/outline/DOutlineViewDataSource.h"
#include "dictionaries/window/outline/DOutlineViewDelegate.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueDefilement.h"

using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::EvenementClavier;
using plat::ui::Point;
using plat::ui::Police;
using plat::ui::Rect;
using plat::ui::Taille;
using plat::ui::TexteAttribue;

namespace {

// The base view handles rows as opaque items. The cast holds because the items come from
// outlineViewChildOfItem, which hands out LigneDOV pointers.
const LigneDOV* LigneDeItem(plat::ui::VueArborescente::Item item)
{
    return static_cast<const LigneDOV*>(item);
}

// The comparisons are strict, so rectangles that merely share an edge do not meet: a row ending at
// y = 100 is left out of an area starting at 100.
bool SeRencontrent(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.largeur && b.x < a.x + a.largeur && a.y < b.y + b.hauteur && b.y < a.y + a.hauteur;
}

// Printed rows: the face of the small system font at the label size.
const Police kPolicePetite{"system", 10};

}  // namespace

DOutlineView::DOutlineView(Rect cadre) : VueArborescente(cadre)
{
    // GardeSelection raises maSelectionMuette while it clears and rebuilds the selection, which
    // keeps those passing states from the delegate.
    MetsQuandSelection([this] {
        if (monDelegue && !maSelectionMuette) monDelegue->outlineViewSelectionDidChange(*this);
    });
}

DOutlineView::~DOutlineView() = default;

void DOutlineView::setDataSource(DOutlineViewDataSource* source)
{
    monDataSource = source;
    // The source and its generation are noted together so that reloadData can tell a replaced tree
    // from a changed one. No source counts as generation 0.
    maSourceConnue = source;
    maGenerationConnue = source ? source->generation() : 0;
    // The closures read monDataSource at the time of the call rather than the pointer given here,
    // and answer with no rows or no text when it is null.
    MetsSourceArbre(
        [this](Item item) {
            return monDataSource ? monDataSource->outlineViewNumberOfChildrenOfItem(*this, LigneDeItem(item)) : 0L;
        },
        [this](Item item, long index) -> Item {
            return monDataSource ? monDataSource->outlineViewChildOfItem(*this, index, LigneDeItem(item)) : nullptr;
        },
        [this](Item item) { return item != nullptr && isItemExpandable(LigneDeItem(item)); },
        [this](Item item, int colonne) -> std::string {
            auto* ligne = const_cast<LigneDOV*>(LigneDeItem(item));
            // A column index outside mesColonnes gives an empty text instead of reading past the
            // vector.
            if (ligne == nullptr || monDataSource == nullptr || colonne < 0 ||
                colonne >= static_cast<int>(mesColonnes.size()))
                return {};
            return TexteDeValeurDOV(monDataSource->outlineViewObjectValueForTableColumn(
                *this, mesColonnes[static_cast<size_t>(colonne)], *ligne));
        });
}

void DOutlineView::ajouteColonne(ColonneDOV colonne)
{
    mesColonnes.push_back(std::move(colonne));
}

// The pointer leads into mesColonnes, so a later ajouteColonne may move the columns and leave it
// dangling. If two columns share an identifier, the first one added is found.
const ColonneDOV* DOutlineView::tableColumnWithIdentifier(const std::string& identifiant) const
{
    for (const ColonneDOV& c : mesColonnes)
        if (c.identifiant() == identifiant) return &c;
    return nullptr;
}

// Switches between one height for the whole outline and a height asked of the delegate row by row.
// A row without an item, or a view without a delegate, falls back to HauteurLigne().
void DOutlineView::MetsLignesDeHauteursVariables(bool oui)
{
    mesLignesVariables = oui;
    if (!oui) {
        MetsHauteurDeLigne(nullptr);
        return;
    }
    MetsHauteurDeLigne([this](long ligne) {
        LigneDOV* item = itemAtRow(ligne);
        return monDelegue && item ? monDelegue->outlineViewHeightOfRowByItem(*this, *item) : HauteurLigne();
    });
}

void DOutlineView::setRowHeight(double h)
{
    MetsHauteurLigne(h);
}

// ---- Rows

void DOutlineView::reloadData()
{
    // A tree handed over since the last reading: the open items named rows
    // of the tree that went.
    const unsigned long generation = monDataSource ? monDataSource->generation() : 0;
    if (monDataSource != maSourceConnue || generation != maGenerationConnue) {
        maSourceConnue = monDataSource;
        maGenerationConnue = generation;
        OublieDeveloppes();
        return;
    }
    // Same source at the same generation, so the open items still name rows of this tree and need
    // not be forgotten. Going from generation 4 to 5 takes the branch above instead.
    RechargeArbre();
}

bool DOutlineView::isItemExpandable(const LigneDOV* item) const
{
    return monDataSource != nullptr && monDataSource->outlineViewIsItemExpandable(*this, item);
}

void DOutlineView::expandItem(LigneDOV* item)
{
    if (item == nullptr || !isItemExpandable(item)) return;
    Developpe(item);
}

void DOutlineView::collapseItem(LigneDOV* item)
{
    // Unlike expandItem, this does not ask whether the item is expandable, so a row that has lost
    // its children can still be closed.
    if (item != nullptr) Replie(item);
}

// Runs f, which may renumber the rows, then selects the same items again at their new positions.
// If f opens a branch of 3 children above a selected row 5, that item is selected again at row 8.
// Items are gathered before f runs, because the old row numbers mean nothing afterwards.
template <class F>
void DOutlineView::GardeSelection(F&& f)
{
    const std::vector<LigneDOV*> items = donneItemsSelectionnes();
    LigneDOV* dernier = donneItemSelectionne();
    maSelectionMuette = true;
    f();
    std::vector<long> lignes;
    // A negative row means the item is no longer on show, for instance inside a branch that was
    // just closed, and it drops out of the selection. The item that was current is held back so
    // that it is selected last.
    for (LigneDOV* item : items)
        if (const long l = rowForItem(item); l >= 0 && item != dernier) lignes.push_back(l);
    const long ligneDernier = dernier ? rowForItem(dernier) : -1;
    if (ligneDernier >= 0) lignes.push_back(ligneDernier);
    DeselectionneTout();
    // The first row starts a new selection and the following ones are added to it.
    for (size_t i = 0; i < lignes.size(); ++i) SelectionneLigne(lignes[i], i > 0);
    maSelectionMuette = false;
    // Items that merely moved are still the same selection, so nothing is reported. If 3 items
    // were selected and 2 are left, the delegate hears of it once, after the muting has ended and
    // the final selection is in place.
    if (lignes.size() != items.size() && monDelegue) monDelegue->outlineViewSelectionDidChange(*this);
}

void DOutlineView::Developpe(Item item)
{
    GardeSelection([&] { VueArborescente::Developpe(item); });
}

void DOutlineView::Replie(Item item)
{
    // Read before the base closes the item, as afterwards it could no longer tell a real closing
    // from a call on a closed row. The delegate hears of real closings only, once the selection
    // has been rebuilt.
    const bool etaitOuvert = EstDeveloppe(item);
    GardeSelection([&] { VueArborescente::Replie(item); });
    if (etaitOuvert && monDelegue && item)
        monDelegue->outlineViewItemDidCollapse(*this, *const_cast<LigneDOV*>(LigneDeItem(item)));
}

LigneDOV* DOutlineView::itemAtRow(long ligne) const
{
    return const_cast<LigneDOV*>(LigneDeItem(ItemDeLigne(ligne)));
}

// A row out of range leaves the selection as it is, so the -1 of a hidden item does not deselect;
// remetsSelection is the call that does.
void DOutlineView::selectRow(long ligne)
{
    if (ligne < 0 || ligne >= NombreLignes()) return;
    SelectionneLigne(ligne);
}

void DOutlineView::deselectAll()
{
    DeselectionneTout();
}

void DOutlineView::scrollRowToVisible(long ligne)
{
    if (ligne < 0 || ligne >= NombreLignes()) return;
    if (auto* d = plat::ui::VueDefilement::Englobante(*this)) d->RendVisible(RectDeLigne(ligne));
}

void DOutlineView::DefileVers(Point p)
{
    if (auto* d = plat::ui::VueDefilement::Englobante(*this)) d->DefileVers(p);
}

// The new descriptors are in place before the source is told, so it can read them from the view
// and compare them with the old ones it is handed. No reload is made here.
void DOutlineView::setSortDescriptors(std::vector<DescripteurTri> descripteurs)
{
    std::vector<DescripteurTri> anciens = std::move(mesDescripteurs);
    mesDescripteurs = std::move(descripteurs);
    if (monDataSource) monDataSource->outlineViewSortDescriptorsDidChange(*this, anciens);
}

// The clicked column becomes the first sort key and the earlier keys stay behind it to settle
// ties. From A, B, a click on B gives B ascending, A; a second click gives B descending, A.
// Removing the old entry first keeps a key from appearing twice. The work is done on a copy
// because setSortDescriptors still needs the former list.
void DOutlineView::cliqueEnTete(const std::string& identifiant)
{
    std::vector<DescripteurTri> d = mesDescripteurs;
    if (!d.empty() && d[0].cle == identifiant) {
        d[0].ascendant = !d[0].ascendant;
    } else {
        std::erase_if(d, [&](const DescripteurTri& x) { return x.cle == identifiant; });
        d.insert(d.begin(), DescripteurTri{identifiant, true});
    }
    setSortDescriptors(std::move(d));
}

std::vector<plat::ui::ColonneEnTete> DOutlineView::ColonnesEnTete() const
{
    const std::vector<double> largeurs = LargeursColonnes();
    std::vector<plat::ui::ColonneEnTete> colonnes;
    for (size_t i = 0; i < mesColonnes.size(); ++i) {
        plat::ui::ColonneEnTete c{mesColonnes[i].table.titre, i < largeurs.size() ? largeurs[i] : 0, 0};
        // The sort mark goes to the column of the first descriptor alone: 1 for ascending, -1 for
        // descending, 0 for the others.
        if (!mesDescripteurs.empty() && mesDescripteurs[0].cle == mesColonnes[i].identifiant())
            c.tri = mesDescripteurs[0].ascendant ? 1 : -1;
        colonnes.push_back(std::move(c));
    }
    return colonnes;
}

void DOutlineView::CliqueColonneEnTete(int colonne)
{
    if (colonne < 0 || static_cast<size_t>(colonne) >= mesColonnes.size()) return;
    // A copy: sorting may lay the columns out again.
    const std::string identifiant = mesColonnes[static_cast<size_t>(colonne)].identifiant();
    cliqueEnTete(identifiant);
}

// ---- Clicks and keys

bool DOutlineView::LigneChoisissable(long ligne) const
{
    // The base has the first word and the delegate is asked only about a row it accepts. The
    // const_cast is there because the delegate takes a view it may change.
    LigneDOV* item = VueArborescente::LigneChoisissable(ligne) ? itemAtRow(ligne) : nullptr;
    return item != nullptr &&
           (monDelegue == nullptr || monDelegue->outlineViewShouldSelectItem(const_cast<DOutlineView&>(*this), *item));
}

bool DOutlineView::ToucheEnfoncee(const EvenementClavier& e)
{
    using namespace plat::ui;
    // Up and Down are taken here alone or with Command; with Option or Shift, they go to the base
    // like the other keys.
    if (e.caracteres.empty() || !e.EstFlecheHautOuBas() || (e.modificateurs & (kModOption | kModMajuscule)) != 0)
        return VueArborescente::ToucheEnfoncee(e);
    const bool versLeBas = e.caracteres == kToucheBas;
    if ((e.modificateurs & kModCommande) != 0)
        selectionnePremiereLigneConteneurSuivant(versLeBas);
    else
        selectionneProchaineLigne(versLeBas);
    // The arrow counts as handled even when no further row was found.
    return true;
}

// Handles a press in a fixed order: the disclosure triangle, then the selection, then the
// delegate's click action, which therefore sees the new selection. monClicEnvoye turns true once
// the press has been dealt with, which stops SourisRelachee from toggling the same heading again.
bool DOutlineView::CliqueEnPoint(Point p, int nbClics, unsigned modificateurs)
{
    monClicEnvoye = false;
    mesModificateursClic = modificateurs;
    const long ligne = LigneEnPoint(p);
    // Stored before the delegate is called, with the modifiers, so that its click action can read
    // them. It is negative for a click outside the rows.
    maLigneCliquee = ligne;
    const Rect triangle = RectCelluleDeveloppement(ligne);
    // A row without a triangle has an empty rectangle. A click on the triangle opens or closes the
    // row without selecting it and without a click action.
    if (ligne >= 0 && !triangle.EstVide() && triangle.Contient(p)) {
        ouvreOuFermeLigne(itemAtRow(ligne));
        monClicEnvoye = true;
        return true;
    }
    if (ligne >= 0) {
        LigneDOV* item = itemAtRow(ligne);
        // A row the delegate refuses leaves the current selection untouched, whereas a click
        // outside the rows clears it.
        if (item != nullptr && (monDelegue == nullptr || monDelegue->outlineViewShouldSelectItem(*this, *item)))
            SelectionneLigne(ligne);
    } else {
        deselectAll();
    }
    if (monDelegue) {
        // A third quick click runs the double-click action again, since the count is tested with
        // >= 2.
        if (nbClics >= 2)
            monDelegue->doubleCliqueLigne(*this);
        else
            monDelegue->cliqueLigne(*this);
    }
    monClicEnvoye = true;
    return true;
}

// Plays a press and its release at one point as a single click. The release has to follow because
// it clears monClicEnvoye; the answer is that of the press.
bool DOutlineView::CliqueRelache(Point p, double, unsigned modificateurs)
{
    const bool pris = CliqueEnPoint(p, 1, modificateurs);
    SourisRelachee(p);
    return pris;
}

bool DOutlineView::SourisRelachee(Point p)
{
    const bool pris = VueArborescente::SourisRelachee(p);
    // The click action did not reach this press: a heading under the
    // pointer after a click on a heading opens or closes here.
    if (!monClicEnvoye && monPremierClicSurConteneur) {
        LigneDOV* item = itemAtRow(LigneEnPoint(p));
        if (item != nullptr && item->estParentNonSelectionnable(*this)) ouvreOuFermeLigne(item);
    }
    // Cleared after the test above has read it, so that the next press starts afresh.
    monClicEnvoye = false;
    return pris;
}

void DOutlineView::ouvreOuFermeLigne(LigneDOV* item)
{
    if (item == nullptr || !isItemExpandable(item)) return;
    if (isItemExpanded(item))
        collapseItem(item);
    else
        expandItem(item);
}

// Opens the item, then its children, from the top down. With slmtParDefaut, a row that is not open
// by default ends the descent: rows beneath it stay as they are, even those that would open by
// default.
void DOutlineView::ouvreLigneEtEnfants(LigneDOV* item, bool slmtParDefaut)
{
    if (item == nullptr || (slmtParDefaut && !item->ouvreParDefaut())) return;
    expandItem(item);
    const long n = item->nbDEnfants();
    for (long i = 0; i < n; ++i) ouvreLigneEtEnfants(item->enfantALIndex(i), slmtParDefaut);
}

void DOutlineView::ouvreToutesLesLignes(bool slmtParDefaut)
{
    LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr;
    if (racine == nullptr) return;
    const long n = racine->nbDEnfants();
    // The walk starts at the root's children; the root itself is never opened.
    for (long i = 0; i < n; ++i) ouvreLigneEtEnfants(racine->enfantALIndex(i), slmtParDefaut);
}

void DOutlineView::fermeToutesLesLignes()
{
    LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr;
    if (racine == nullptr) return;
    const long n = racine->nbDEnfants();
    // Closing the first level is enough to hide everything beneath it. Deeper rows are not closed
    // one by one.
    for (long i = 0; i < n; ++i) collapseItem(racine->enfantALIndex(i));
}

// Ancestors are gathered from the item upwards but opened from the top down, so that each has a
// row when its turn comes. For C inside B inside A, the order is A, B, then C itself unless it is
// a leaf. The root is left out.
void DOutlineView::ouvreToiEtTesAscendants(LigneDOV* item)
{
    if (item == nullptr) return;
    std::vector<LigneDOV*> ascendants;
    for (LigneDOV* a = item->parent(); a != nullptr && !a->estLaRacine(); a = a->parent()) ascendants.push_back(a);
    for (auto it = ascendants.rbegin(); it != ascendants.rend(); ++it) expandItem(*it);
    if (!item->estFeuille()) expandItem(item);
}

void DOutlineView::selectionnePremiereFeuille()
{
    // With nothing selected, the search has no starting item and begins at the top of the tree.
    deselectAll();
    selectionneProchaineLigne(true);
}

// A move to the neighbouring row is a search without text that starts at the selected item, does
// not wrap round and leaves closed branches out.
bool DOutlineView::selectionneProchaineLigne(bool versLeBas)
{
    sParamRechercheDOV p;
    p.direction = versLeBas;
    p.boucle = false;
    p.toutesLignes = true;
    p.inclureFermees = false;
    return chercheAvecParam(p);
}

// Jumps to the next row that comes first among its siblings and shows no children below it. With
// the levels 0, 1, 1, 0, 1, rows 1 and 4 qualify, so going down from row 1 leads to row 4. If none
// is found, the selection stays.
void DOutlineView::selectionnePremiereLigneConteneurSuivant(bool versLeBas)
{
    const long n = NombreLignes();
    const long s = LignesChoisies().empty() ? -1 : selectedRow();
    const long pas = versLeBas ? 1 : -1;
    // Starts one row past the selection so that it cannot find itself; with no selection, it
    // starts at the first row going down or the last going up.
    for (long i = s >= 0 ? s + pas : (versLeBas ? 0 : n - 1); i >= 0 && i < n; i += pas) {
        // The bounds are tested before the neighbouring level is read, here and on the next line,
        // so the first and last rows need no neighbour.
        const bool finDeBranche = i + 1 >= n || NiveauDeLigne(i + 1) <= NiveauDeLigne(i);
        const bool premierDeListe = i == 0 || NiveauDeLigne(i - 1) < NiveauDeLigne(i);
        if (finDeBranche && premierDeListe) {
            selectRow(i);
            scrollRowToVisible(i);
            return;
        }
    }
}

LigneDOV* DOutlineView::donneItemSelectionne() const
{
    return LignesChoisies().empty() ? nullptr : itemAtRow(selectedRow());
}

std::vector<LigneDOV*> DOutlineView::donneItemsSelectionnes() const
{
    std::vector<LigneDOV*> items;
    for (long l : LignesChoisies())
        if (LigneDOV* item = itemAtRow(l)) items.push_back(item);
    return items;
}

// An item hidden in a closed branch has no row and clears the selection, as null does. Call
// ouvreToiEtTesAscendants first when the item must be shown.
void DOutlineView::remetsSelection(const LigneDOV* item)
{
    const long ligne = item ? rowForItem(item) : -1;
    if (ligne >= 0)
        selectRow(ligne);
    else
        deselectAll();
}

void DOutlineView::scrolleJusquAItem(const LigneDOV* item)
{
    if (item != nullptr) scrollRowToVisible(rowForItem(item));
}

std::string DOutlineView::Curseur(Point p) const
{
    LigneDOV* item = itemAtRow(LigneEnPoint(p));
    if (item == nullptr || !item->estLigneTroncage()) return {};
    const std::vector<double> largeurs = LargeursColonnes();
    const double fin = largeurs.empty() ? Limites().largeur : largeurs[0];
    // The hand appears over the first column of a truncation row. The right edge is excluded: in a
    // column 200 wide, an offset of 199 shows it and 200 does not.
    return p.x >= Limites().x && p.x < Limites().x + fin ? kCurseurMain : std::string();
}

// ---- Saved state

std::unique_ptr<EtatDOutlineView> DOutlineView::donneEtat() const
{
    auto etat = std::make_unique<EtatDOutlineView>();
    LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr;
    // Without a tree the caller gets a default state, not a null pointer.
    if (racine == nullptr) return etat;
    etat->descripteursTri = mesDescripteurs;
    // The selection is saved as a row number, which names the same row again only once the sort
    // order and the open branches have been restored.
    etat->ligneSelectionnee = LignesChoisies().empty() ? -1 : selectedRow();
    if (auto* d = plat::ui::VueDefilement::Englobante(*this)) etat->positionDefilement = d->Position();
    racine->donneEtat(etat->racine, *this);
    return etat;
}

void DOutlineView::retablisEtat(const EtatDOutlineView& etat)
{
    LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr;
    if (racine == nullptr) return;
    // The delegate is set aside so that the passing states below are not reported to it, and is
    // put back at the end.
    DOutlineViewDelegate* delegue = monDelegue;
    monDelegue = nullptr;
    // The order matters: sorting and opening decide which item stands on which row, and the reload
    // brings the rows up to date. The scroll position and the saved row number come last because
    // they refer to that final layout.
    setSortDescriptors(etat.descripteursTri);
    racine->retablisEtat(etat.racine, *this);
    reloadData();
    DefileVers(etat.positionDefilement);
    if (etat.ligneSelectionnee < 0)
        deselectAll();
    else
        selectRow(etat.ligneSelectionnee);
    monDelegue = delegue;
}

// ---- Searches

std::optional<bool> DOutlineView::contientSeulement()
{
    // Every search type of the panel is served (see LigneDOV::cherche).
    return false;
}

std::optional<std::string> DOutlineView::donneSelection()
{
    // No selection, or several rows, gives an empty string rather than an empty optional.
    if (LignesChoisies().size() != 1) return std::string();
    LigneDOV* item = donneItemSelectionne();
    return item ? TexteDeValeurDOV(item->objectForKey(LigneDOV::kPremiere)) : std::string();
}

std::optional<bool> DOutlineView::cherche(const std::string& texte, int direction, bool respecterCasse, bool boucle,
                                          int typeRecherche)
{
    sParamRechercheDOV p;
    p.chaine = texte;
    p.direction = direction != 0;
    p.respecterCasse = respecterCasse;
    p.boucle = boucle;
    // Values out of range go to the nearest end: -1 becomes 0 and 7 becomes 3.
    p.typeRecherche = static_cast<std::uint8_t>(std::clamp(typeRecherche, 0, 3));
    p.inclureFermees = true;
    return chercheAvecParam(p);
}

// Searches downwards from the selected item without wrapping round, so the selection has to be
// cleared first for the search to begin at the top. The context is handed on untouched.
bool DOutlineView::chercheParFonction(sParamRechercheDOV::Fonction fonction, void* contexte)
{
    if (fonction == nullptr) return false;
    sParamRechercheDOV p;
    p.fonction = fonction;
    p.contexte = contexte;
    p.direction = true;
    p.respecterCasse = true;
    p.boucle = false;
    p.inclureFermees = true;
    return chercheAvecParam(p);
}

// Common path of the searches and of the plain arrow keys. It fills in the fields that describe
// the run, overwriting whatever the caller left there, lets the root walk the tree, then brings
// the row found into view and selects it.
bool DOutlineView::chercheAvecParam(sParamRechercheDOV& p)
{
    p.troncageDefait = false;
    p.outlineView = this;
    p.dataSource = monDataSource;
    p.colonne = tableColumnWithIdentifier(LigneDOV::kPremiere);
    p.itemDepart = donneItemSelectionne();
    // With no starting item, the start counts as reached at once and rows are candidates from the
    // beginning.
    p.departAtteint = p.itemDepart == nullptr;
    p.secondPassage = false;
    p.arret = false;
    LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr;
    if (racine == nullptr) return false;
    LigneDOV* r = racine->cherche(p);
    // The second pass is for a wrapping search that began at a selected item. Without such an
    // item, the first pass already started at the beginning, and a repeat would find nothing new.
    if (r == nullptr && p.itemDepart != nullptr && p.departAtteint && p.boucle) {
        p.secondPassage = true;
        r = racine->cherche(p);
    }
    if (r == nullptr) return false;
    // Undoing a truncation changes the rows, so they are read again before rowForItem is asked for
    // a position.
    if (p.troncageDefait) reloadData();
    LigneDOV* parent = r->parent();
    // A hit inside a closed branch has no row until the branch is opened, so this comes before the
    // row is looked up.
    if (parent != nullptr && !parent->estLaRacine() && !isItemExpanded(parent)) ouvreToiEtTesAscendants(parent);
    const long ligne = rowForItem(r);
    selectRow(ligne);
    scrollRowToVisible(ligne);
    return true;
}

// ---- Copy, drag, menu, centring

void DOutlineView::copy()
{
    copy(plat::ui::PressePapiers::General());
}

// The source is called even with an empty selection, unlike in GlisseLignes, which refuses a drag
// without items.
void DOutlineView::copy(plat::ui::PressePapiers& pp)
{
    if (monDataSource) monDataSource->outlineViewWriteItemsToPasteboard(*this, donneItemsSelectionnes(), pp);
}

unsigned DOutlineView::draggingSourceOperationMaskForLocal(bool) const
{
    // Rows leave the outline as text, never moved.
    return plat::ui::kGlisserCopie;
}

bool DOutlineView::GlisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp)
{
    std::vector<LigneDOV*> items;
    for (long l : lignes)
        if (LigneDOV* item = itemAtRow(l)) items.push_back(item);
    if (items.empty() || monDataSource == nullptr) return false;
    return monDataSource->outlineViewWriteItemsToPasteboard(*this, items, pp);
}

plat::ui::Menu* DOutlineView::menuForEvent(Point p)
{
    const long ligne = LigneEnPoint(p);
    if (ligne < 0) {
        deselectAll();
        return &monMenu;
    }
    LigneDOV* item = itemAtRow(ligne);
    // A row that is already selected keeps the whole selection, so that a menu opened on one of
    // several rows can apply to them all. Another row becomes the selection first, if the delegate
    // agrees.
    if (item != nullptr && LignesChoisies().count(ligne) == 0 &&
        (monDelegue == nullptr || monDelegue->outlineViewShouldSelectItem(*this, *item)))
        selectRow(ligne);
    if (monDelegue == nullptr) return &monMenu;
    const ColonneDOV* colonne = nullptr;
    double x = Limites().x;
    const std::vector<double> largeurs = LargeursColonnes();
    // Each column covers its left edge but not its right one, so a point on a border belongs to
    // the column that begins there. To the right of the last column, the delegate is handed a null
    // column.
    for (size_t i = 0; i < mesColonnes.size() && i < largeurs.size(); x += largeurs[i], ++i)
        if (p.x >= x && p.x < x + largeurs[i]) colonne = &mesColonnes[i];
    if (auto m = monDelegue->outlineViewMenuForTableColumn(*this, colonne, item)) return *m;
    return &monMenu;
}

// Puts the middle of the selected row at the middle of the visible area, within the limits of the
// content. With 300 visible, a row 20 high at y = 1000 asks for 1000 - 140 = 860; in a view 1100
// high this is held at 800, and a row at y = 100 would give -40, held at 0.
void DOutlineView::centerSelectionInVisibleArea()
{
    auto* d = plat::ui::VueDefilement::Englobante(*this);
    if (d == nullptr || LignesChoisies().empty()) return;
    const double c = d->TailleClip().hauteur;
    const Rect r = RectDeLigne(selectedRow());
    const double h = Limites().hauteur;
    double y = r.y - (c - r.hauteur) * 0.5;
    y = y < 0 ? 0 : std::min(y, h - c);
    d->DefileVers(Point{0, std::floor(y)});
}

// ---- Drawing

std::vector<double> DOutlineView::LargeursColonnes() const
{
    if (mesColonnes.empty()) return VueArborescente::LargeursColonnes();
    std::vector<double> l;
    for (const ColonneDOV& c : mesColonnes) l.push_back(c.table.largeur);
    return l;
}

CelluleDOV DOutlineView::CellulePour(const ColonneDOV& colonne, LigneDOV& item, bool enSurbrillance)
{
    CelluleDOV cellule;
    if (monDataSource) cellule.valeur = monDataSource->outlineViewObjectValueForTableColumn(*this, colonne, item);
    // The style is set before the delegate is called so that it can choose colours for the
    // background. Whatever it changes in the cell stands.
    cellule.styleFond = enSurbrillance ? CelluleDOV::StyleFond::Fonce : CelluleDOV::StyleFond::Normal;
    if (monDelegue) monDelegue->outlineViewWillDisplayCell(*this, cellule, colonne, item);
    return cellule;
}

void DOutlineView::DessineCellule(ContexteDessin& c, const ColonneDOV& colonne, const CelluleDOV& cellule,
                                  const Rect& r, bool imprime)
{
    if (colonne.cellule == ColonneDOV::Cellule::Niveau) {
        // A level column draws nothing for a value that is not a number, such as that of a
        // heading.
        if (!std::holds_alternative<double>(cellule.valeur)) return;
        DLevelIndicatorCell niveau;
        niveau.setDoubleValue(NombreDeValeurDOV(cellule.valeur));
        niveau.drawInteriorWithFrame(r, c);
        return;
    }
    TexteAttribue texte;
    // The first text available wins: the delegate's attributed text, then a value that is itself
    // attributed, then plain text. The cell's font and colour serve the plain text alone.
    if (cellule.valeurAttribuee)
        texte = *cellule.valeurAttribuee;
    else if (const auto* t = std::get_if<TexteAttribue>(&cellule.valeur))
        texte = *t;
    else {
        plat::ui::AttributsTexte a;
        a.police = cellule.police.value_or(Police{});
        a.premierPlan = cellule.couleurTexte.value_or(Couleur::Noir());
        texte = TexteAttribue(TexteDeValeurDOV(cellule.valeur), a);
    }
    if (texte.Longueur() == 0) return;
    if (imprime) {
        // Every run in the face of the small system font at the label size.
        std::vector<plat::ui::PlageAttributs> plages = texte.Plages();
        // The loop runs over a copy of the runs, since MetsAttributs changes the text they came
        // from. Only the font is replaced; the colour and other attributes of each run stay.
        for (const auto& pl : plages) {
            plat::ui::AttributsTexte a = pl.Attributs();
            a.police = kPolicePetite;
            texte.MetsAttributs(pl.debut, pl.longueur, a);
        }
    }
    c.Sauve();
    // Keeps long text from running into the next column. The save and restore around it stop the
    // clip from applying to later cells.
    c.Decoupe(plat::ui::Chemin::Rectangle(r));
    plat::ui::DessineTexteAttribue(c, texte, r);
    c.Restaure();
}

void DOutlineView::Dessine(ContexteDessin& c, const Rect& rect)
{
    if (EnImpression()) {
        // The position of a printed row follows from its index in the whole list, so the full list
        // is built even when a single page is drawn.
        const std::vector<RangeeImprimee> lignes = rangees();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (SeRencontrent(rectPourUneRangee(static_cast<long>(i)), rect))
                dessineRangee(c, lignes[i], static_cast<long>(i));
        return;
    }
    const std::vector<double> largeurs = LargeursColonnes();
    for (long l = 0; l < NombreLignes(); ++l) {
        LigneDOV* item = itemAtRow(l);
        if (item == nullptr) continue;
        const Rect r = RectDeLigne(l);
        const bool choisie = LignesChoisies().count(l) != 0;
        // Painted first, because the triangle and the texts go on top of it.
        if (choisie) c.Remplis(plat::ui::Chemin::Rectangle(r), Couleur{0.2, 0.4, 0.8, 1});
        const Rect t = RectCelluleDeveloppement(l);
        if (!t.EstVide()) {
            plat::ui::Chemin triangle;
            const double m = t.y + t.hauteur / 2;
            // An open row's triangle points down, a closed one's points right.
            if (isItemExpanded(item))
                triangle.DeplaceVers({t.x + 4, m - 3}).LigneVers({t.x + 12, m - 3}).LigneVers({t.x + 8, m + 3});
            else
                triangle.DeplaceVers({t.x + 5, m - 4}).LigneVers({t.x + 11, m}).LigneVers({t.x + 5, m + 4});
            c.Remplis(triangle.Ferme(), choisie ? Couleur::Blanc() : Couleur{0.4, 0.4, 0.4, 1});
        }
        double x = r.x;
        for (size_t i = 0; i < mesColonnes.size() && i < largeurs.size(); x += largeurs[i], ++i) {
            double debut = x, w = largeurs[i];
            if (i == 0) {
                // A row at level 0 is already indented by one step, which leaves room for its
                // triangle; level 2 gets three steps, plus 4 points when the column asks for them.
                const double retrait =
                    (NiveauDeLigne(l) + 1) * kIndentation + (mesColonnes[0].plusDEspacePourTriangle ? 4 : 0);
                debut += retrait;
                // The width loses what the start gained, so the column's right edge stays in
                // place. If nothing is left, the cell is skipped, while x still moves on in the
                // loop header.
                w -= retrait;
            }
            if (w <= 0) continue;
            const CelluleDOV cellule = CellulePour(mesColonnes[i], *item, choisie);
            DessineCellule(c, mesColonnes[i], cellule, Rect{debut, r.y, w, r.hauteur}, false);
        }
    }
}

// ---- Printing

bool DOutlineView::EnImpression() const
{
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    // Another view's print job does not count, so this one goes on drawing its screen rows
    // meanwhile.
    return op != nullptr && &op->VueImprimee() == this;
}

// Call before paging. The frame and scroll position are saved because ConnaitPages resizes the
// view to hold the pages, and the column widths are dropped so that they are worked out again for
// the current paper.
void DOutlineView::initImpression()
{
    mesLargeursImpression.reset();
    maNoteAImprimer = UtilitairesImpression::noteAImprimer(FenetreDeVue());
    monFrameAvantImpression = Cadre();
    if (auto* d = plat::ui::VueDefilement::Englobante(*this)) maPositionScroll = d->Position();
}

void DOutlineView::finImpression()
{
    // The frame goes back before the scroll position, which refers to the view at its screen size.
    MetsCadre(monFrameAvantImpression);
    DefileVers(maPositionScroll);
}

Taille DOutlineView::tailleDuPapier() const
{
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    // Outside a print operation, the shared print settings stand in, so that the measures below
    // can still be computed.
    return (op ? op->Info() : plat::ui::InfoImpression::Partagee()).papier;
}

namespace {
const plat::ui::InfoImpression& InfoCourante()
{
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    return op ? op->Info() : plat::ui::InfoImpression::Partagee();
}
}  // namespace

double DOutlineView::margeHaut() const
{
    return InfoCourante().margeHaut;
}

double DOutlineView::margeBas() const
{
    return InfoCourante().margeBas;
}

double DOutlineView::margeGauche() const
{
    return InfoCourante().margeGauche;
}

double DOutlineView::margeDroite() const
{
    return InfoCourante().margeDroite;
}

double DOutlineView::hauteurDeLaZoneImprimable() const
{
    return tailleDuPapier().hauteur - margeBas() - margeHaut();
}

double DOutlineView::largeurDeLaZoneImprimable() const
{
    return tailleDuPapier().largeur - margeDroite() - margeGauche();
}

// Whole rows that fit between the margins: with 698 points and rows 14 high, 49.86 gives 49. The
// result is at least 1, even for a row height of 0, because ConnaitPages and rectPourUneRangee
// divide by it.
long DOutlineView::rangeesParPage() const
{
    const double h = hauteurDUneRangee();
    const double n = h > 0 ? std::floor(hauteurDeLaZoneImprimable() / h) : 0;
    return n >= 1 ? static_cast<long>(n) : 1;
}

double DOutlineView::hauteurNote() const
{
    return UtilitairesImpression::bandePiedDePage(FenetreDeVue());
}

std::vector<RangeeImprimee> DOutlineView::rangees()
{
    std::vector<RangeeImprimee> r;
    if (LigneDOV* racine = monDataSource ? monDataSource->donneRacine() : nullptr)
        racine->extraitRangeesDuOutlineView(*this, r, 0);
    return r;
}

bool DOutlineView::ConnaitPages(int& premiere, int& derniere)
{
    const long n = nombreDeRangees();
    const long r = rangeesParPage();
    // A last page that is partly filled counts in full: 100 rows at 49 a page make 3 pages, 98
    // make 2.
    const long pages = n / r + (n % r != 0 ? 1 : 0);
    premiere = 1;
    derniere = static_cast<int>(pages);
    // The frame is stretched from the first page to the last so that the pages lie inside the
    // view; finImpression puts the old one back.
    MetsCadre(RectPourPage(premiere).Union(RectPourPage(derniere)));
    return true;
}

// Pages count from 1 and are stacked at the full paper height, margins included: on paper 842
// high, page 3 starts at 1684.
Rect DOutlineView::RectPourPage(int page)
{
    const Taille p = tailleDuPapier();
    return Rect{0, (page - 1) * p.hauteur, p.largeur, p.hauteur};
}

// Uses the same stacking as RectPourPage, and the two must stay in step or rows would land on the
// wrong page. At 49 rows a page, rows 14 high and paper 842 high, index 50 is the second row of
// the second page: 842 + 14 = 856.
Rect DOutlineView::rectPourUneRangee(long index) const
{
    const long r = rangeesParPage();
    const double h = hauteurDUneRangee();
    return Rect{0, static_cast<double>(index / r) * tailleDuPapier().hauteur + static_cast<double>(index % r) * h,
                largeurDeLaZoneImprimable(), h};
}

// Moves a page break that would cut a row up to the top of that row: with a row from 690 to 710, a
// break at 700 becomes 690. A break outside the rows stays where it is.
double DOutlineView::AjusteHauteurPage(double, double bas, double)
{
    const long ligne = LigneEnPoint(Point{0, bas});
    if (ligne < 0) return bas;
    const Rect r = RectDeLigne(ligne);
    return bas < r.y + r.hauteur ? r.y : bas;
}

// Computed once per print and kept until initImpression drops it, so rows and column titles share
// the same widths. With 500 points available, a fixed column of 100 and variable ones of 200 and
// 300, the last two share 400 and become 160 and 240. If no column is variable, the widths stay
// unchanged.
const std::vector<double>& DOutlineView::largeursDesColonnesPourImpression()
{
    if (mesLargeursImpression) return *mesLargeursImpression;
    std::vector<double> l;
    double fixes = 0, variables = 0;
    for (const ColonneDOV& c : mesColonnes) {
        l.push_back(c.table.largeur);
        (c.table.EstFixe() ? fixes : variables) += c.table.largeur;
    }
    // The variable columns share what the fixed ones leave, in proportion.
    if (variables > 0) {
        const double reste = largeurDeLaZoneImprimable() - fixes;
        for (size_t i = 0; i < mesColonnes.size(); ++i)
            if (!mesColonnes[i].table.EstFixe()) l[i] = l[i] * reste / variables;
    }
    mesLargeursImpression = std::move(l);
    return *mesLargeursImpression;
}

void DOutlineView::dessineRangee(ContexteDessin& c, const RangeeImprimee& rangee, long index)
{
    const Rect r = rectPourUneRangee(index);
    const std::vector<double>& largeurs = largeursDesColonnesPourImpression();
    double x = r.x;
    for (size_t i = 0; i < mesColonnes.size() && i < largeurs.size(); ++i) {
        double w = largeurs[i];
        if (i == 0) {
            // Printed rows have no triangle, so level 0 starts at the edge, without the extra step
            // used on screen.
            const double retrait = static_cast<double>(rangee.niveau) * kIndentation;
            x += retrait;
            // Taking the indent off the width makes x arrive at the same place for the second
            // column, whatever the level.
            w -= retrait;
        }
        // A row may carry fewer values than there are columns, and both kinds of empty value are
        // skipped; x still advances so that later columns stay aligned.
        if (i < rangee.colonnes.size() && !std::holds_alternative<NulDOV>(rangee.colonnes[i]) &&
            !std::holds_alternative<std::monostate>(rangee.colonnes[i]) && w > 0) {
            // The cell is built without asking the delegate, so its fonts and colours do not reach
            // the paper.
            CelluleDOV cellule;
            cellule.valeur = rangee.colonnes[i];
            DessineCellule(c, mesColonnes[i], cellule, Rect{x, r.y, w, r.hauteur}, true);
        }
        x += w;
    }
}

void DOutlineView::DessineBordurePage(ContexteDessin& c, Taille taille)
{
    // The border is drawn in paper coordinates, unscaled: header and footer
    // keep their size whatever the scaling.
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    // While printing, the title is that of the running operation; otherwise monTitreTravail is
    // used.
    const std::optional<std::string> titre = op ? std::optional<std::string>(op->TitreTravail()) : monTitreTravail;
    const double h = hauteurNote();
    const double largeur = largeurDeLaZoneImprimable();
    // The header and the column titles both sit inside the top margin. With a margin of 72, the
    // header spans 32 to 52 and the titles 58 to 72, so a margin under 40 would put the header's
    // top above the paper.
    UtilitairesImpression::dessineEnTeteDansLeRect(c, Rect{margeGauche(), margeHaut() - 40, largeur, 20}, titre, true);
    const Rect bas{margeGauche(), taille.hauteur - margeBas(), largeur, h};
    // The note and the footer share one rectangle, which begins where the bottom margin does; its
    // height comes from hauteurNote.
    if (maNoteAImprimer) UtilitairesImpression::dessineNote(c, *maNoteAImprimer, bas, true);
    UtilitairesImpression::dessinePiedDePageDansLeRect(c, bas, true);
    plat::ui::AttributsTexte a;
    a.police = Police{"system", 10, true};
    a.premierPlan = Couleur::Noir();
    a.soulignement = plat::ui::StyleSoulignement::Simple;
    const std::vector<double>& largeurs = largeursDesColonnesPourImpression();
    double x = margeGauche();
    for (size_t i = 0; i < mesColonnes.size() && i < largeurs.size(); x += largeurs[i], ++i) {
        // A column without a title prints nothing but keeps its width, as x moves on in the loop
        // header.
        if (mesColonnes[i].table.titre.empty()) continue;
        plat::ui::DessineTexteAttribue(c, TexteAttribue(mesColonnes[i].table.titre, a),
                                       Rect{x, margeHaut() - 14, largeurs[i], 14});
    }
}
