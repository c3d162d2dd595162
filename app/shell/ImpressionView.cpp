/*
 * Lays out a list of views for printing, two to a page, with optional titles. The constructor
 * draws each view once into a recorded snapshot kept as a hidden subview, so later drawing replays
 * the records and no longer touches the source views. The page methods give the page count and
 * rectangles; Dessine then places and shows the snapshots that meet the requested rectangle, and
 * DessineBordurePage adds header, note and footer in the margins. The geometry follows the running
 * print operation, when there is one.
 */
#include "app/shell/ImpressionView.h"

#include <algorithm>
#include <memory>

#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"

using namespace plat::ui;

namespace {

bool SeCoupent(const Rect& a, const Rect& b)
{
    // The comparisons are strict: rectangles that only share an edge do not meet, so a snapshot
    // ending at a page's boundary is not shown on the next page.
    return a.x < b.x + b.largeur && b.x < a.x + a.largeur && a.y < b.y + b.hauteur && b.y < a.y + a.hauteur;
}

// The snapshot of a view: its drawing kept, shown at the top of the frame,
// scaled down in proportion when the frame is smaller.
class VueInstantane : public Vue {
public:
    VueInstantane(Rect cadre, Taille taille, ContexteDessin dessin)
        : Vue(cadre, "instantane"), taille_(taille), dessin_(std::move(dessin))
    {}
    void Dessine(ContexteDessin& c, const Rect&) override
    {
        const Rect& r = Limites();
        // An empty snapshot, such as the one standing for a null view, stops here before its size
        // is used as a divisor.
        if (taille_.largeur <= 0 || taille_.hauteur <= 0) return;
        // The 1.0 prevents enlarging. A 400 by 600 drawing in a 500 by 300 frame gets min(1, 1.25,
        // 0.5) = 0.5; it is then 200 wide and starts 150 from the left.
        double k = std::min({1.0, r.largeur / taille_.largeur, r.hauteur / taille_.hauteur});
        c.Sauve();
        // The move comes before the scale, so the offset is in the frame's units, while the clip
        // set after it is in the drawing's own.
        c.Translate(r.x + (r.largeur - taille_.largeur * k) / 2, r.y);
        if (k != 1) c.Echelle(k, k);
        c.Decoupe(Chemin::Rectangle(Rect{0, 0, taille_.largeur, taille_.hauteur}));
        c.Rejoue(dessin_);
        c.Restaure();
    }

private:
    Taille taille_;
    ContexteDessin dessin_;
};

}  // namespace

ImpressionView::ImpressionView(Rect cadre) : Vue(cadre, "impression")
{
    MetsInversee(true);
}

ImpressionView::ImpressionView(const std::vector<Vue*>& vues, std::optional<std::vector<std::string>> titres)
    : ImpressionView(vues, std::move(titres), std::nullopt, Taille{})
{}

ImpressionView::ImpressionView(const std::vector<Vue*>& vues, std::optional<std::vector<std::string>> titres,
                               std::optional<std::string> titrePrincipal, Taille dimensionInit)
    : ImpressionView(Rect{})
{
    nbVueParPage_ = 2;
    printScale_ = 1;
    // Given its full length first, because ConnaitPages counts the pages from the size of this
    // list.
    sousVues_.assign(vues.size(), nullptr);
    int premiere = 1, derniere = 1;
    ConnaitPages(premiere, derniere);
    // The pages are stacked with equal widths, so the first and the last together span them all.
    MetsCadre(RectPourPage(premiere).Union(RectPourPage(derniere)));
    if (titrePrincipal) printJobTitle_ = std::move(titrePrincipal);
    // A size of zero by zero keeps each view's own size; one non-zero side is enough for both to
    // be imposed.
    const bool redimensionne = dimensionInit.largeur != 0 || dimensionInit.hauteur != 0;
    for (size_t k = 0; k < vues.size(); ++k) {
        Vue* v = vues[k];
        if (v == nullptr) {
            // No view: an empty snapshot keeps the others in their place.
            auto& vide = AjouteNouvelle<VueInstantane>(Rect{}, Taille{}, ContexteDessin{});
            vide.MetsCachee(true);
            sousVues_[k] = &vide;
            continue;
        }
        const Rect avant = v->Cadre();
        // The source view is resized only while it is recorded; its former frame is put back at
        // the end of the turn.
        if (redimensionne) v->MetsCadre(Rect{avant.x, avant.y, dimensionInit.largeur, dimensionInit.hauteur});
        ContexteDessin dessin;
        v->DessineTout(dessin);
        const Rect maintenant = v->Cadre();
        auto& instantane = AjouteNouvelle<VueInstantane>(maintenant, Taille{maintenant.largeur, maintenant.hauteur},
                                                         std::move(dessin));
        // Hidden until Dessine finds that it belongs to the rectangle being drawn.
        instantane.MetsCachee(true);
        sousVues_[k] = &instantane;
        if (redimensionne) v->MetsCadre(avant);
    }
    titres_ = std::move(titres);
}

const InfoImpression& ImpressionView::Info() const
{
    // During an operation the layout follows that operation's paper and margins, so the same view
    // may be laid out differently before and during printing.
    if (OperationImpression* op = OperationImpression::Courante()) return op->Info();
    return UtilitairesImpression::printInfoAvecMargeSup(0, 0);
}

double ImpressionView::hauteurDeLaZoneImprimable() const
{
    return tailleDuPapier().hauteur - (margeHaut() + margeBas());
}

double ImpressionView::largeurDeLaZoneImprimable() const
{
    return tailleDuPapier().largeur - (margeGauche() + margeDroite());
}

const std::string& ImpressionView::printJobTitle() const
{
    // The window's title is read once and kept: a later change of that title does not reach the
    // header.
    if (!printJobTitle_) printJobTitle_ = fenetre_ != nullptr ? fenetre_->Titre() : std::string();
    return *printJobTitle_;
}

bool ImpressionView::ConnaitPages(int& premiere, int& derniere)
{
    premiere = 1;
    // Division rounded up: 5 views at 2 a page give (5 + 1) / 2 = 3 pages. An empty list still
    // gives one page.
    derniere =
        static_cast<int>(std::max<long>(1, (static_cast<long>(sousVues_.size()) + nbVueParPage_ - 1) / nbVueParPage_));
    return true;
}

Rect ImpressionView::RectPourPage(int page)
{
    if (page <= 0) return {};
    const InfoImpression& info = Info();
    // Asking for a page's rectangle also refreshes the scale that DessineBordurePage uses; a scale
    // of zero or less counts as 1.
    printScale_ = info.echelle > 0 ? info.echelle : 1;
    return Rect{0, (page - 1) * info.papier.hauteur, info.papier.largeur, info.papier.hauteur};
}

Rect ImpressionView::rectPourUneSousVue(long k) const
{
    const double t = titres_ ? 20 : 0;
    const double a = hauteurDeLaZoneImprimable() / static_cast<double>(nbVueParPage_);
    // The quotient gives the page and the remainder the place in it. With paper 842 high, a
    // printable height of 700 and titles, k = 3 gives y = 842 + 350 + 20 = 1212 and a height of
    // 330.
    return Rect{0,
                static_cast<double>(k / nbVueParPage_) * tailleDuPapier().hauteur +
                    static_cast<double>(k % nbVueParPage_) * a + t,
                largeurDeLaZoneImprimable(), a - t};
}

Rect ImpressionView::rectPourUnSousTitre(long k) const
{
    const double a = hauteurDeLaZoneImprimable() / static_cast<double>(nbVueParPage_);
    // The same slot without the offset: the title fills the 20 points that rectPourUneSousVue
    // leaves free above the snapshot.
    return Rect{
        0,
        static_cast<double>(k / nbVueParPage_) * tailleDuPapier().hauteur + static_cast<double>(k % nbVueParPage_) * a,
        largeurDeLaZoneImprimable(), 20};
}

void ImpressionView::Dessine(ContexteDessin& c, const Rect& rect)
{
    const AttributsTexte attributs = UtilitairesImpression::donneAttributsDuTexteParDefaut();
    for (size_t k = 0; k < sousVues_.size(); ++k) {
        const Rect r = rectPourUneSousVue(static_cast<long>(k));
        const bool visible = SeCoupent(r, rect);
        sousVues_[k]->MetsCachee(!visible);
        // The frame is set at drawing time because the paper and margins may come from the
        // operation now running.
        if (visible) sousVues_[k]->MetsCadre(r);
        // The list of titles may be shorter than that of the views; the remaining views have no
        // title but keep the space for one.
        if (titres_ && k < titres_->size()) {
            const Rect rt = rectPourUnSousTitre(static_cast<long>(k));
            if (SeCoupent(rt, rect)) c.DessineTexte((*titres_)[k], rt, *attributs.police, *attributs.premierPlan);
        }
    }
}

void ImpressionView::DessineBordurePage(ContexteDessin& c, Taille taille)
{
    const Rect avant = Cadre();
    // The view takes the page's size while the margins are drawn, and its former frame is restored
    // at the end.
    MetsCadre(Rect{0, 0, taille.largeur, taille.hauteur});
    c.Sauve();
    // Applies the inverse of the print scale, a factor of 2 for a scale of 0.5, so that header and
    // footer are not reduced with the content.
    if (printScale_ != 1 && printScale_ > 0) c.Echelle(1 / printScale_, 1 / printScale_);
    const double haut = margeHaut(), bas = margeBas(), gauche = margeGauche(), droite = margeDroite();
    const double b = UtilitairesImpression::bandePiedDePage(fenetre_);
    const double w = taille.largeur - droite - gauche;
    // The header ends where the top margin does: with a margin of 50 it runs from 30 to 50.
    UtilitairesImpression::dessineEnTeteDansLeRect(c, Rect{gauche, haut - 20, w, 20}, printJobTitle(), true);
    // Starts at the bottom margin's upper edge; the note and the footer both receive this same
    // rectangle.
    const Rect pied{gauche, taille.hauteur - bas, w, b};
    if (noteAImprimer_) UtilitairesImpression::dessineNote(c, *noteAImprimer_, pied, true);
    UtilitairesImpression::dessinePiedDePageDansLeRect(c, pied, true, false);
    c.Restaure();
    MetsCadre(avant);
}

void ImpressionView::print()
{
    // The note is fetched first because it decides the height of the bottom band, and it is kept
    // for DessineBordurePage to draw.
    noteAImprimer_ = UtilitairesImpression::noteAImprimer(fenetre_);
    const double bas = noteAImprimer_ ? UtilitairesImpression::kBandeAvecNote : UtilitairesImpression::kBandeSansNote;
    // Without a window nothing is printed, as the operation below needs one.
    if (fenetre_ == nullptr) return;
    UtilitairesImpression::imprimeUneVue(*this, *fenetre_, 20, bas);
}
