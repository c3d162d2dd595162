/*
 * Keeps a tree of views in which a parent owns its subviews and a child points back to its parent.
 * Coordinates pass from a superview to a view through the frame's origin and the bounds' origin;
 * hit testing and drawing go down the tree with that shift, VersFenetre goes up with it. Changes
 * to the frame, the bounds and visibility are signalled to observers. The input and drawing hooks
 * at the end do nothing until a subclass overrides them.
 */
#include "platform/ui/Vue.h"

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/NombreSVG.h"
#include "platform/ui/VueTexte.h"

namespace plat::ui {

namespace {

std::string TexteRect(const Rect& r)
{
    return NombreSVG(r.x) + "," + NombreSVG(r.y) + "," + NombreSVG(r.largeur) + "," + NombreSVG(r.hauteur);
}

}  // namespace

VueTexte::~VueTexte() = default;

Vue::Vue(Rect cadre, std::string role)
    : ObjetUI(std::move(role)), cadre_(cadre), limites_{0, 0, cadre.largeur, cadre.hauteur}
{}

Vue::~Vue()
{
    // A subview leaves the list before it goes, in their order: what it
    // signals as it goes (a table emptied, a frame set) may make a peer walk
    // the window's views, which must meet none already gone.
    while (!sousVues_.empty()) {
        std::unique_ptr<Vue> partante = std::move(sousVues_.front());
        sousVues_.erase(sousVues_.begin());
    }
}

void Vue::MetsCadre(const Rect& r)
{
    if (r == cadre_) return;
    cadre_ = r;
    // The bounds keep their origin and follow the frame's size until MetsLimites has been called
    // once; from then on a resize leaves them alone.
    if (!limitesFixees_) limites_ = Rect{limites_.x, limites_.y, r.largeur, r.hauteur};
    SignaleProprieteCalculee("cadre", [&] { return TexteRect(r); });
}

void Vue::MetsLimites(const Rect& r)
{
    limites_ = r;
    limitesFixees_ = true;
    SignaleProprieteCalculee("limites", [&] { return TexteRect(r); });
}

void Vue::MetsCachee(bool oui)
{
    if (oui == cachee_) return;
    cachee_ = oui;
    SignalePropriete("cachee", oui ? "1" : "0");
}

Vue& Vue::AjouteSousVue(std::unique_ptr<Vue> vue)
{
    vue->superVue_ = this;
    // Only the topmost view's window pointer is read, so one left from a time as content view is
    // dropped here.
    vue->fenetre_ = nullptr;
    sousVues_.push_back(std::move(vue));
    Signale(EvenementPair{GenreEvenement::SousObjet, "ajoute", sousVues_.back()->Identifiant()});
    return *sousVues_.back();
}

std::unique_ptr<Vue> Vue::RetireDeSuperVue()
{
    if (superVue_ == nullptr) return nullptr;
    auto& freres = superVue_->sousVues_;
    for (auto it = freres.begin(); it != freres.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken before the erase, which would otherwise destroy this view while
            // its own method runs. The caller then holds the view, and dropping the result
            // destroys it.
            auto moi = std::move(*it);
            freres.erase(it);
            Vue* ancien = superVue_;
            superVue_ = nullptr;
            // The window is looked up from the former superview, because this view's own chain now
            // ends at itself.
            if (Fenetre* f = ancien->FenetreDeVue(); f != nullptr && f->PremierRepondeur() == this) {
                f->PrendsPremierRepondeur(nullptr);
            }
            return moi;
        }
    }
    return nullptr;
}

Fenetre* Vue::FenetreDeVue() const
{
    const Vue* v = this;
    while (v->superVue_ != nullptr) v = v->superVue_;
    return v->fenetre_;
}

void Vue::AttacheAFenetre(Fenetre* f)
{
    fenetre_ = f;
}

Vue* Vue::AncetreDeRole(const std::string& role)
{
    for (Vue* v = this; v != nullptr; v = v->superVue_) {
        if (v->Role() == role) return v;
    }
    return nullptr;
}

Vue* Vue::TestePoint(Point p)
{
    if (cachee_ || !cadre_.Contient(p)) return nullptr;
    // From the superview's coordinates to this view's bounds: with a frame at (10, 20) and bounds
    // starting at (0, 5), the point (15, 30) becomes (5, 15).
    Point local{p.x - cadre_.x + limites_.x, p.y - cadre_.y + limites_.y};
    // Last to first, since later subviews are drawn over earlier ones and the topmost must win.
    for (auto it = sousVues_.rbegin(); it != sousVues_.rend(); ++it) {
        if (Vue* v = (*it)->TestePoint(local)) return v;
    }
    return this;
}

Rect Vue::VersFenetre(const Rect& r) const
{
    Rect res = r;
    for (const Vue* v = this; v != nullptr; v = v->superVue_) {
        // The reverse of the shift in TestePoint, applied for this view and then for each
        // ancestor; the size is unchanged.
        res.x += v->cadre_.x - v->limites_.x;
        res.y += v->cadre_.y - v->limites_.y;
    }
    return res;
}

void Vue::MetsBesoinAffichage(const Rect& r)
{
    // The pending area grows to take in the new rectangle, while the signal carries only the new
    // one.
    aAfficher_ = aAfficher_.Union(r);
    Signale(EvenementPair{GenreEvenement::BesoinAffichage, {}, {}, r});
}

void Vue::DessineTout(ContexteDessin& c)
{
    // A hidden view returns before its pending area is cleared, so the area is still there when
    // the view is shown again.
    if (cachee_) return;
    if (!montreeParUnWidget_) {
        Dessine(c, limites_);
        DessineSurcouche(c, limites_);
    }
    const bool decoupe = decoupeSousVues_ && !sousVues_.empty();
    if (decoupe) {
        // The clip is set after the view's own drawing and overlay, so it limits the subviews
        // alone. This Sauve is paired with the Restaure after the loop.
        c.Sauve();
        c.Decoupe(Chemin::Rectangle(limites_));
    }
    // By index: a view's drawing may add a view beside it (a table's cell
    // places a spinner in the table's superview), which is drawn in turn.
    for (size_t i = 0; i < sousVues_.size(); ++i) {
        Vue* v = sousVues_[i].get();
        if (v->cachee_) continue;
        c.Sauve();
        c.Translate(v->cadre_.x - v->limites_.x, v->cadre_.y - v->limites_.y);
        v->DessineTout(c);
        c.Restaure();
    }
    if (decoupe) c.Restaure();
    aAfficher_ = {};
}

void Vue::Dessine(ContexteDessin&, const Rect&) {}

void Vue::DessineSurcouche(ContexteDessin&, const Rect&) {}

void Vue::SourisDeplacee(Point) {}

void Vue::SourisSortie() {}

bool Vue::SourisEnfoncee(Point)
{
    return false;
}

bool Vue::SourisRelachee(Point)
{
    return false;
}

bool Vue::Touche(const std::string&)
{
    return false;
}

std::string Vue::Curseur(Point) const
{
    return {};
}

}  // namespace plat::ui
