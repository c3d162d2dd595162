/*
 * Shows rows in columns on screen and on paper, with values from a data source and optional
 * behaviour from a delegate. An empty delegate answer means the built-in behaviour, while a given
 * one replaces it. On screen the geometry comes from the base table's row rectangles; in print it
 * comes from the paper size and rows per page, and Dessine picks between the two through
 * EnImpression. A print job starts with initImpression, which saves the frame and scroll position
 * and drops the cached widths, lets ConnaitPages stretch the frame over the pages, and ends with
 * finImpression, which puts both back.
 */
#include "app/shell/TexoTableView.h"

#include <algorithm>
#include <cmath>

#include "app/shell/UtilitairesImpression.h"
#include "controls/ChangementsAttributs.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

namespace {

// The label font size of the printed rows.
constexpr double kTaillePoliceEtiquette = 10;

// Strict comparisons, so rectangles that merely touch do not meet: heights 0 to 20 and 20 to 40
// give false.
bool SeCoupent(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.largeur && b.x < a.x + a.largeur && a.y < b.y + b.hauteur && b.y < a.y + a.hauteur;
}

// Takes the table out of its clip view for the page border and puts it
// back, with the window's first responder, whatever happens.
class Detachement {
public:
    // The window and its first responder are read before the table is taken out. Without an
    // enclosing scroll view nothing is held, and the destructor then does nothing.
    explicit Detachement(Vue& table) : defilement_(VueDefilement::Englobante(table))
    {
        if (defilement_ == nullptr) return;
        fenetre_ = table.FenetreDeVue();
        repondeur_ = fenetre_ != nullptr && fenetre_->PremierRepondeur() == &table;
        tenue_ = defilement_->RetireVueDocument();
    }
    ~Detachement()
    {
        if (!tenue_) return;
        // The plain pointer is taken before the move, which empties tenue_, because the responder
        // call still needs it.
        Vue* table = tenue_.get();
        defilement_->MetsVueDocument(std::move(tenue_));
        // repondeur_ is true only when a window was found, so fenetre_ needs no test here.
        if (repondeur_) fenetre_->PrendsPremierRepondeur(table);
    }
    Detachement(const Detachement&) = delete;
    Detachement& operator=(const Detachement&) = delete;

private:
    VueDefilement* defilement_;
    Fenetre* fenetre_ = nullptr;
    bool repondeur_ = false;
    std::unique_ptr<Vue> tenue_;
};

}  // namespace

TexoTableView::TexoTableView(Rect cadre) : VueTable(cadre)
{
    // Row 0 is at the top and y grows downwards in all the row and page computations below.
    MetsInversee(true);
}

void TexoTableView::setDataSource(SourceTexoTable* source)
{
    // The table keeps a plain pointer: the source must outlive it or be reset to null. The two
    // functions below read source_ at each call, so a null source simply gives no rows.
    source_ = source;
    MetsSource([this] { return source_ ? source_->numberOfRowsInTableView(*this) : 0L; },
               [this](long ligne, int colonne) {
                   // The base table gets plain text through this function, while DessineCellules
                   // asks the source for the attributed value itself.
                   if (!source_ || colonne < 0 || colonne >= static_cast<int>(colonnes_.size())) return std::string();
                   return source_->tableViewObjectValue(*this, colonnes_[static_cast<size_t>(colonne)], ligne).Texte();
               });
    reloadData();
}

// The returned reference holds until the columns next change, as the vector may move its elements.
// The frame is not resized here; reloadData does that.
ColonneTable& TexoTableView::ajouteColonne(ColonneTable colonne)
{
    colonnes_.push_back(std::move(colonne));
    return colonnes_.back();
}

void TexoTableView::retireColonne(const std::string& identifiant)
{
    std::erase_if(colonnes_, [&](const ColonneTable& c) { return c.identifiant == identifiant; });
    // Otherwise a column added later under the same identifier would show the old sort indicator.
    indicateurs_.erase(identifiant);
}

void TexoTableView::setTitreColonne(const std::string& identifiant, const std::string& titre)
{
    bool change = false;
    for (ColonneTable& c : colonnes_)
        if (c.identifiant == identifiant && c.titre != titre) {
            c.titre = titre;
            change = true;
        }
    // Signalled once even when several columns share the identifier, and not at all when the title
    // was already the same.
    if (change) SignalePropriete("entete", titre);
    MetsBesoinAffichage();
}

void TexoTableView::setIntercellSpacing(plat::ui::Taille espacement)
{
    espacement_ = plat::ui::Taille{std::max(0.0, espacement.largeur), std::max(0.0, espacement.hauteur)};
    // Each row is taller by the room across: its cells are drawn inside.
    MetsEspacementLignes(espacement_.hauteur);
    // After the new spacing is set, because the frame's height is read from the bottom of the
    // rows.
    TailleAuxLignes();
    MetsBesoinAffichage();
}

void TexoTableView::setIndicatorImage(int tri, const std::string& identifiant)
{
    // The map holds just 1 and -1: a tri of 5 is stored as 1, and 0 removes the entry. A missing
    // entry therefore reads back as 0.
    const bool connue = std::any_of(colonnes_.begin(), colonnes_.end(),
                                    [&](const ColonneTable& c) { return c.identifiant == identifiant; });
    if (tri == 0 || !connue)
        indicateurs_.erase(identifiant);
    else
        indicateurs_[identifiant] = tri > 0 ? 1 : -1;
}

int TexoTableView::indicatorImageInTableColumn(const std::string& identifiant) const
{
    const auto it = indicateurs_.find(identifiant);
    return it == indicateurs_.end() ? 0 : it->second;
}

std::vector<plat::ui::ColonneEnTete> TexoTableView::ColonnesEnTete() const
{
    // The widths come from a virtual method, hence the index test below: a list that is too short
    // gives a width of 0.
    const std::vector<double> largeurs = LargeursColonnes();
    std::vector<plat::ui::ColonneEnTete> colonnes;
    colonnes.reserve(colonnes_.size());
    for (size_t i = 0; i < colonnes_.size(); ++i)
        colonnes.push_back({colonnes_[i].titre, i < largeurs.size() ? largeurs[i] : 0,
                            indicatorImageInTableColumn(colonnes_[i].identifiant)});
    return colonnes;
}

void TexoTableView::CliqueColonneEnTete(int colonne)
{
    if (delegue_ == nullptr || colonne < 0 || static_cast<size_t>(colonne) >= colonnes_.size()) return;
    // A copy: the delegate may change the columns.
    const ColonneTable c = colonnes_[static_cast<size_t>(colonne)];
    delegue_->tableViewDidClickTableColumn(*this, c);
}

std::vector<double> TexoTableView::LargeursColonnes() const
{
    if (colonnes_.empty()) return VueTable::LargeursColonnes();
    std::vector<double> l;
    l.reserve(colonnes_.size());
    for (const auto& c : colonnes_) l.push_back(c.largeur);
    return l;
}

void TexoTableView::reloadData()
{
    // The rows are read first, since the frame is then sized from them.
    Recharge();
    TailleAuxLignes();
}

void TexoTableView::TailleAuxLignes()
{
    Rect c = Cadre();
    double largeur = 0;
    for (const auto& col : colonnes_) largeur += col.largeur;
    // The height follows the rows exactly, but the width can only grow: in a frame 300 wide,
    // columns totalling 340 widen it to 340, and removing one later does not narrow it.
    MetsCadre(Rect{c.x, c.y, std::max(c.largeur, largeur), BasDesLignes()});
}

// Keys and selection.

bool TexoTableView::ToucheEnfoncee(const EvenementClavier& e)
{
    if (e.caracteres.empty()) return VueTable::ToucheEnfoncee(e);
    if (e.EstFlecheHautOuBas()) {
        if (delegue_ != nullptr) {
            auto reponse = delegue_->texoTableViewRecoitLEvenementKeyDown(*this, e);
            // An explicit false from the delegate stops the key here; it is reported as handled,
            // so the selection does not move.
            if (reponse && !*reponse) return true;
        }
        return VueTable::ToucheEnfoncee(e);
    }
    // Home and End scroll without touching the selection. In an empty table End asks for row -1,
    // which scrollRowToVisible ignores.
    if (e.caracteres == kToucheDebut) {
        scrollRowToVisible(0);
        return true;
    }
    if (e.caracteres == kToucheFin) {
        scrollRowToVisible(NombreLignes() - 1);
        return true;
    }
    return VueTable::ToucheEnfoncee(e);
}

bool TexoTableView::LigneChoisissable(long ligne) const
{
    // The base table's refusal is final; the delegate is asked about the remaining rows, and no
    // answer accepts. The const_cast is needed because the delegate's methods take a table they
    // may change.
    if (!VueTable::LigneChoisissable(ligne)) return false;
    const std::optional<bool> accepte =
        delegue_ ? delegue_->tableViewShouldSelectRow(const_cast<TexoTableView&>(*this), ligne) : std::nullopt;
    return accepte.value_or(true);
}

void TexoTableView::selectionneProchaineLigne()
{
    // After the last row there is none: the selection stays.
    const long suivante = LigneChoisie() < 0 ? 0 : LigneChoisie() + 1;
    if (suivante < NombreLignes()) SelectionneLigne(suivante);
}

void TexoTableView::copy()
{
    // With nothing selected the general pasteboard keeps its content.
    if (source_ != nullptr && !LignesChoisies().empty())
        source_->tableViewWriteRowsWithIndexes(*this, LignesChoisies(), PressePapiers::General());
}

bool TexoTableView::acceptsFirstResponder() const
{
    // A table scrolled wholly out of sight refuses the focus, as a hidden one does.
    return !EstCachee() && !VueDefilement::RectVisibleDe(*this).EstVide();
}

void TexoTableView::scrollRowToVisible(long rangee)
{
    if (rangee < 0 || rangee >= NombreLignes()) return;
    if (VueDefilement* d = VueDefilement::Englobante(*this)) d->RendVisible(RectDeLigne(rangee));
}

void TexoTableView::scrollSelectionToVisibleAndCenter()
{
    if (LigneChoisie() < 0) return;
    const Rect r = RectDeLigne(LigneChoisie());
    const Rect v = VueDefilement::RectVisibleDe(*this);
    // A row wholly in view does not move the list. With 0 to 100 visible, a row from 90 to 110 is
    // cut, so it gets centred.
    if (r.y >= v.y && r.y + r.hauteur <= v.y + v.hauteur) return;
    centerSelectionInVisibleArea();
}

void TexoTableView::centerSelectionInVisibleArea()
{
    VueDefilement* d = VueDefilement::Englobante(*this);
    if (d == nullptr || LigneChoisie() < 0) return;
    const Rect r = RectDeLigne(LigneChoisie());
    const double clip = d->TailleClip().hauteur;
    // Half of the free height goes above the row: a row at 500, 20 high, in a clip of 200 gives
    // 500 - 90 = 410. In a frame 600 high the limit is 600 - 200 = 400. A table shorter than its
    // clip makes that limit negative, which the last max brings back to 0.
    double y = r.y - (clip - r.hauteur) / 2;
    y = y < 0 ? 0 : std::min(y, Cadre().hauteur - clip);
    d->DefileVers(Point{d->Position().x, std::floor(std::max(0.0, y))});
}

// Drag.

unsigned TexoTableView::draggingSourceOperationMaskForLocal(bool) const
{
    return kGlisserCopie;
}

std::shared_ptr<ImageDessinee> TexoTableView::dragImageForRowsWithIndexes(
    const std::set<long>& rangees, const std::vector<const ColonneTable*>& colonnes)
{
    std::vector<const ColonneTable*> choisies = colonnes;
    // The delegate's columns replace the given ones; their pointers must stay valid until the
    // image is drawn.
    if (delegue_ != nullptr)
        if (auto donnees = delegue_->tableViewDonneColonnesDrag(*this)) choisies = *donnees;
    std::vector<double> largeurs;
    double largeur = 0;
    for (const ColonneTable* c : choisies) {
        largeurs.push_back(c->largeur);
        largeur += c->largeur;
    }
    auto image = std::make_shared<ImageDessinee>(Taille{largeur, static_cast<double>(rangees.size()) * HauteurLigne()});
    double y = 0;
    // The rows are packed in ascending order whatever lies between them: rows 2 and 7 are drawn at
    // 0 and at one row height.
    for (long r : rangees) {
        DessineCellules(image->Contexte(), r, 0, y, HauteurLigne(), choisies, largeurs, false);
        y += HauteurLigne();
    }
    return image;
}

std::shared_ptr<ImageDessinee> TexoTableView::dragImageForRows(const std::set<long>& rangees)
{
    // Pointers into colonnes_: the columns must not change while the image is being made.
    std::vector<const ColonneTable*> toutes;
    for (const auto& c : colonnes_) toutes.push_back(&c);
    auto image = dragImageForRowsWithIndexes(rangees, toutes);
    if (delegue_ != nullptr)
        if (auto tronquee = delegue_->tableViewTronqueImageDrag(*this, image)) return *tronquee;
    return image;
}

// Context menu.

long TexoTableView::colonneEnX(double x) const
{
    // A column owns its left edge and not its right one: with widths 100 and 50, x = 100 gives
    // column 1 and x = 150 gives -1.
    double debut = 0;
    for (size_t i = 0; i < colonnes_.size(); ++i) {
        if (x >= debut && x < debut + colonnes_[i].largeur) return static_cast<long>(i);
        debut += colonnes_[i].largeur;
    }
    return -1;
}

Menu* TexoTableView::menuForEvent(Point p)
{
    const long rangee = LigneEnPoint(p);
    if (rangee < 0) {
        if (delegue_ != nullptr)
            if (auto m = delegue_->tableViewMenuPourAucuneRangee(*this)) return *m;
        return menu_;
    }
    // A click outside the selection selects that row first, so the menu applies to what was
    // clicked; a click inside a multiple selection keeps it whole. If the delegate refuses the
    // row, the selection stays and the menu still opens.
    if (!LignesChoisies().count(rangee)) {
        std::optional<bool> accepte = delegue_ ? delegue_->tableViewShouldSelectRow(*this, rangee) : std::nullopt;
        if (!accepte || *accepte) SelectionneLigne(rangee);
    }
    const long colonne = colonneEnX(p.x);
    // Null when the click falls to the right of the last column; the delegate must accept that.
    const ColonneTable* col = colonne >= 0 ? &colonnes_[static_cast<size_t>(colonne)] : nullptr;
    if (delegue_ != nullptr)
        if (auto m = delegue_->tableViewMenuForTableColumn(*this, col, rangee)) return *m;
    return menu_;
}

bool TexoTableView::SourisEnfoncee(Point p)
{
    const long rangee = LigneEnPoint(p);
    if (rangee >= 0 && delegue_ != nullptr) {
        auto accepte = delegue_->tableViewShouldSelectRow(*this, rangee);
        // A refused row swallows the click: the base table does not see it, so the selection stays
        // as it was.
        if (accepte && !*accepte) return true;
    }
    return VueTable::SourisEnfoncee(p);
}

// Printing.

const InfoImpression& TexoTableView::Info() const
{
    // The running job's settings come before the shared ones, so the paper and margin accessors
    // also work outside printing.
    if (OperationImpression* op = OperationImpression::Courante()) return op->Info();
    return InfoImpression::Partagee();
}

bool TexoTableView::EnImpression() const
{
    OperationImpression* op = OperationImpression::Courante();
    // The view is compared as well, so another view's print job does not switch this table to its
    // page layout.
    return op != nullptr && &op->VueImprimee() == this;
}

void TexoTableView::initImpression()
{
    // The paper or margins may differ from the last job, so the widths must be computed again.
    largeursDesColonnesPourImpression_.reset();
    noteAImprimer_ = UtilitairesImpression::noteAImprimer(FenetreDeVue());
    monFrameAvantImpression_ = Cadre();
    if (VueDefilement* d = VueDefilement::Englobante(*this)) maPositionScroll_ = d->Position();
}

void TexoTableView::finImpression()
{
    // The frame comes back before the scroll position, which was measured against that frame and
    // not the one stretched over the pages.
    MetsCadre(monFrameAvantImpression_);
    if (VueDefilement* d = VueDefilement::Englobante(*this)) d->DefileVers(maPositionScroll_);
}

double TexoTableView::hauteurDeLaZoneImprimable() const
{
    return tailleDuPapier().hauteur - margeBas() - margeHaut();
}

double TexoTableView::largeurDeLaZoneImprimable() const
{
    return tailleDuPapier().largeur - margeDroite() - margeGauche();
}

long TexoTableView::rangeesParPage() const
{
    // Written as a negation so that a NaN height is caught along with zero, before the division.
    if (!(HauteurLigne() > 0)) return 1;
    // A partial row is dropped: 732 of printable height with rows of 20 gives 36 rows, not 36.6.
    return std::max(1L, static_cast<long>(hauteurDeLaZoneImprimable() / HauteurLigne()));
}

long TexoTableView::nombreDeRangees()
{
    // The source is asked afresh at each call, by ConnaitPages and again by Dessine, so its count
    // should not change during a job.
    return source_ != nullptr ? std::max(0L, source_->numberOfRowsInTableView(*this)) : 0;
}

Rect TexoTableView::rectPourUneRangee(long r) const
{
    // Pages follow each other at the full paper height, as in RectPourPage. With 36 rows a page,
    // paper 842 high and rows of 20, row 40 is the fifth of the second page: 842 + 4 * 20 = 922.
    const long n = rangeesParPage();
    return Rect{0, static_cast<double>(r / n) * tailleDuPapier().hauteur + static_cast<double>(r % n) * HauteurLigne(),
                largeurDeLaZoneImprimable(), HauteurLigne()};
}

bool TexoTableView::ConnaitPages(int& premiere, int& derniere)
{
    const long n = rangeesParPage();
    premiere = 1;
    // Rounded up: 73 rows at 36 a page give (73 + 35) / 36 = 3 pages. An empty table still prints
    // one.
    derniere = static_cast<int>(std::max(1L, (nombreDeRangees() + n - 1) / n));
    // The frame has to cover all the pages; finImpression undoes this.
    MetsCadre(RectPourPage(premiere).Union(RectPourPage(derniere)));
    return true;
}

Rect TexoTableView::RectPourPage(int page)
{
    const Taille p = tailleDuPapier();
    // Pages count from 1, so page 1 starts at y = 0.
    return Rect{0, (page - 1) * p.hauteur, p.largeur, p.hauteur};
}

const std::vector<double>& TexoTableView::largeursDesColonnesPourImpression()
{
    // Computed once per job; the header titles and the rows then share the same widths.
    if (largeursDesColonnesPourImpression_) return *largeursDesColonnesPourImpression_;
    double fixes = 0, variables = 0;
    for (const auto& c : colonnes_) (c.EstFixe() ? fixes : variables) += c.largeur;
    std::vector<double> largeurs;
    // Fixed columns keep their width and the others share the rest in proportion. With 500
    // printable, 100 fixed and variable columns of 150 and 50, the rest is 400 and they become 300
    // and 100. When the variable widths add up to 0 the widths are kept, which avoids a division
    // by zero.
    const double reste = largeurDeLaZoneImprimable() - fixes;
    for (const auto& c : colonnes_)
        largeurs.push_back(c.EstFixe() || variables <= 0 ? c.largeur : c.largeur * reste / variables);
    largeursDesColonnesPourImpression_ = std::move(largeurs);
    return *largeursDesColonnesPourImpression_;
}

double TexoTableView::AjusteHauteurPage(double, double bas, double)
{
    // Moves the page's bottom edge up to the top of the row it would cut: for a row from 90 to
    // 110, an edge at 100 becomes 90. A row ending exactly at the edge leaves it alone.
    const long r = LigneEnPoint(Point{0, bas});
    if (r >= 0) {
        const Rect rangee = RectDeLigne(r);
        if (rangee.y + rangee.hauteur > bas) return rangee.y;
    }
    return bas;
}

void TexoTableView::DessineCellules(ContexteDessin& c, long r, double x, double y, double hauteur,
                                    const std::vector<const ColonneTable*>& colonnes,
                                    const std::vector<double>& largeurs, bool pourImpression)
{
    if (source_ == nullptr) return;
    // Stops at the shorter of the two lists.
    for (size_t i = 0; i < colonnes.size() && i < largeurs.size(); ++i) {
        const ColonneTable& col = *colonnes[i];
        CelluleTable cellule;
        cellule.valeur = source_->tableViewObjectValue(*this, col, r);
        // Called once the value is filled in, so the delegate can replace it or supply its own
        // drawing. The cell is new for each column, so a change does not carry over to the next.
        if (delegue_ != nullptr) delegue_->tableViewWillDisplayCell(*this, cellule, col, r);
        // On screen, inset by the intercell room (a printed row uses the
        // page's own column widths).
        const double dx = pourImpression ? 0 : std::min(espacement_.largeur, largeurs[i]) / 2;
        const double dy = pourImpression ? 0 : std::min(espacement_.hauteur, hauteur) / 2;
        // The inset is capped at half the cell, so the size cannot go negative: a spacing of 10 in
        // a column 6 wide gives an inset of 3 and a width of 0.
        const Rect r0{x + dx, y + dy, largeurs[i] - 2 * dx, hauteur - 2 * dy};
        if (cellule.dessin && !pourImpression) {
            // A cell its delegate draws (a view of its own) on screen; a
            // printed row shows its value.
            cellule.dessin(c, r0);
        } else if (cellule.valeur.Longueur() > 0) {
            TexteAttribue texte = cellule.valeur;
            if (pourImpression) changeFontFace(texte, kNomPoliceSysteme, true, kTaillePoliceEtiquette);
            // The clip keeps long text out of the next column; restoring the context removes it
            // before the next cell.
            c.Sauve();
            c.Decoupe(Chemin::Rectangle(r0));
            DessineTexteAttribue(c, texte, r0);
            c.Restaure();
        }
        // Also advances past an empty cell, to keep later columns in place.
        x += largeurs[i];
    }
}

void TexoTableView::dessineRangee(ContexteDessin& c, long r)
{
    const Rect rect = rectPourUneRangee(r);
    std::vector<const ColonneTable*> toutes;
    for (const auto& col : colonnes_) toutes.push_back(&col);
    DessineCellules(c, r, rect.x, rect.y, rect.hauteur, toutes, largeursDesColonnesPourImpression(), true);
}

void TexoTableView::Dessine(ContexteDessin& c, const Rect& rect)
{
    if (!EnImpression()) {
        std::vector<const ColonneTable*> toutes;
        std::vector<double> largeurs;
        for (const auto& col : colonnes_) {
            toutes.push_back(&col);
            largeurs.push_back(col.largeur);
        }
        if (NombreLignes() == 0 || !(BasDesLignes() > 0)) return;
        // The rows the area meets, each at its own rectangle (its height
        // with the room between rows).
        const long premiere = std::max(0L, LigneEnPoint(Point{0, std::max(0.0, rect.y)}));
        const long bas = LigneEnPoint(Point{0, rect.y + rect.hauteur});
        // No row under the bottom edge means the area reaches past the last row, so drawing goes
        // to the end. Otherwise the row there is included, hence the + 1.
        const long derniere = bas < 0 ? NombreLignes() : std::min(NombreLignes(), bas + 1);
        for (long r = premiere; r < derniere; ++r) {
            const Rect rangee = RectDeLigne(r);
            // Filled before the cells, which are drawn over it.
            if (LignesChoisies().count(r)) c.Remplis(Chemin::Rectangle(rangee), Couleur{0.2, 0.4, 0.8, 1});
            DessineCellules(c, r, 0, rangee.y, rangee.hauteur, toutes, largeurs, false);
        }
        return;
    }
    // The rows of the pages the area meets, those whose print rectangle
    // meets it.
    const double H = tailleDuPapier().hauteur;
    const long n = rangeesParPage();
    const long total = nombreDeRangees();
    if (!(H > 0)) return;
    const long p0 = std::max(0L, static_cast<long>(std::floor(rect.y / H)));
    const long p1 = static_cast<long>(std::floor((rect.y + rect.hauteur) / H));
    // An area ending exactly on a page boundary makes p1 the following page: 842 to 1684 on paper
    // 842 high gives p1 = 2. The intersection test then rejects that page's rows.
    for (long r = p0 * n; r < std::min(total, (p1 + 1) * n); ++r)
        if (SeCoupent(rectPourUneRangee(r), rect)) dessineRangee(c, r);
}

void TexoTableView::DessineBordurePage(ContexteDessin& c, Taille taille)
{
    OperationImpression* op = OperationImpression::Courante();
    const std::string titre = op != nullptr ? op->TitreTravail() : std::string();
    // A missing job or a scale that is not positive counts as 1, since the drawing below divides
    // by it.
    const double s = op != nullptr && op->Info().echelle > 0 ? op->Info().echelle : 1;
    const double b = UtilitairesImpression::bandePiedDePage(FenetreDeVue());
    // Taken before the frame is set to the page, and put back at the end.
    const Rect avant = Cadre();
    {
        // Lives until the end of this block, so the table is back in its scroll view before its
        // old frame is restored.
        Detachement detache(*this);
        UtilitairesImpression::traceRect(avant);
        MetsCadre(Rect{0, 0, taille.largeur, taille.hauteur});
        const double haut = margeHaut(), bas = margeBas(), gauche = margeGauche(), droite = margeDroite();
        const double w = taille.largeur - droite - gauche;
        c.Sauve();
        // The inverse of the job's scale: at 0.5 the context is enlarged by 2 for the header,
        // footer and titles.
        if (s != 1) c.Echelle(1 / s, 1 / s);
        // Measured up from the top margin: with a margin of 60 the header runs from 20 to 40, and
        // the column titles below start at 46.
        UtilitairesImpression::dessineEnTeteDansLeRect(c, Rect{gauche, haut - 40, w, 20}, titre, true);
        // Starts at the bottom margin's edge; the note and the footer are given this same
        // rectangle.
        const Rect pied{gauche, taille.hauteur - bas, w, b};
        if (noteAImprimer_) UtilitairesImpression::dessineNote(c, *noteAImprimer_, pied, true);
        UtilitairesImpression::dessinePiedDePageDansLeRect(c, pied, true, false);
        const Police gras{kNomPoliceSysteme, 10, true, false};
        const GeometrieTexte& g = GeometrieTexte::Installee();
        const std::vector<double>& largeurs = largeursDesColonnesPourImpression();
        double x = gauche;
        for (size_t i = 0; i < colonnes_.size() && i < largeurs.size(); ++i) {
            const std::string& t = colonnes_[i].titre;
            const Taille tt = g.TailleTexte(t, gras);
            const double y = haut - 14, hauteur = g.HauteurLigne(gras);
            c.DessineTexte(t, Rect{x, y, tt.largeur, hauteur}, gras, Couleur::Noir());
            Chemin souligne;
            // The line is as long as the title's text, not as wide as the column.
            souligne.DeplaceVers(Point{x, y + hauteur}).LigneVers(Point{x + tt.largeur, y + hauteur});
            c.Trace(souligne, Couleur::Noir(), 1);
            x += largeurs[i];
        }
        c.Restaure();
    }
    MetsCadre(avant);
}
