/*
 * Shows one document view through a clip area by moving the document's frame to the negated scroll
 * position. Scrolling goes through DefileVers, which limits the position, places the document and
 * signals the change. The document is owned as an ordinary subview, and document_ only marks which
 * one it is.
 */
#include "platform/ui/VueDefilement.h"

#include <algorithm>

namespace plat::ui {

VueDefilement::VueDefilement(Rect cadre) : Vue(cadre, "defilement")
{
    // The document is drawn within the clip area only.
    MetsDecoupeSousVues(true);
}

void VueDefilement::MetsVueDocument(std::unique_ptr<Vue> vue)
{
    // The former document is destroyed here, as the returned pointer is dropped.
    if (document_ != nullptr) (void)RetireVueDocument();
    if (!vue) return;
    document_ = &AjouteSousVue(std::move(vue));
    // The old position is kept but limited again to the new document's size.
    DefileVers(position_);
}

std::unique_ptr<Vue> VueDefilement::RetireVueDocument()
{
    if (document_ == nullptr) return nullptr;
    Vue* d = document_;
    document_ = nullptr;
    auto vue = d->RetireDeSuperVue();
    // The document keeps its size; its origin is its own again.
    Rect c = vue->Cadre();
    vue->MetsCadre(Rect{0, 0, c.largeur, c.hauteur});
    return vue;
}

void VueDefilement::DefileVers(Point p)
{
    Taille clip = TailleClip();
    double largeur = document_ ? document_->Cadre().largeur : 0;
    double hauteur = document_ ? document_->Cadre().hauteur : 0;
    // A document 500 wide in a clip area of 200 scrolls from 0 to 300; one narrower than the clip
    // area stays at 0.
    position_.x = std::clamp(p.x, 0.0, std::max(0.0, largeur - clip.largeur));
    position_.y = std::clamp(p.y, 0.0, std::max(0.0, hauteur - clip.hauteur));
    Place();
    SignalePropriete("position", std::to_string(position_.y));
}

void VueDefilement::Place()
{
    if (document_ == nullptr) return;
    Rect c = document_->Cadre();
    document_->MetsCadre(Rect{-position_.x, -position_.y, c.largeur, c.hauteur});
}

Rect VueDefilement::RectVisible() const
{
    if (document_ == nullptr) return {};
    Taille clip = TailleClip();
    Rect d = document_->Cadre();
    double largeur = std::min(clip.largeur, std::max(0.0, d.largeur - position_.x));
    double hauteur = std::min(clip.hauteur, std::max(0.0, d.hauteur - position_.y));
    return Rect{position_.x, position_.y, largeur, hauteur};
}

void VueDefilement::RendVisible(const Rect& r)
{
    Taille clip = TailleClip();
    Point p = position_;
    // Scrolls by the least amount: at position 100 with a clip height of 200, a rectangle from 290
    // to 320 moves the position to 120, and one already in view moves nothing.
    if (r.y < p.y)
        p.y = r.y;
    else if (r.y + r.hauteur > p.y + clip.hauteur)
        p.y = r.y + r.hauteur - clip.hauteur;
    if (r.x < p.x)
        p.x = r.x;
    else if (r.x + r.largeur > p.x + clip.largeur)
        p.x = r.x + r.largeur - clip.largeur;
    DefileVers(p);
}

VueDefilement* VueDefilement::Englobante(const Vue& v)
{
    auto* d = dynamic_cast<VueDefilement*>(v.SuperVue());
    // A superview of the right type is not enough: the view must be its document, since other
    // subviews do not scroll.
    return d != nullptr && d->document_ == &v ? d : nullptr;
}

Rect VueDefilement::RectVisibleDe(const Vue& v)
{
    if (v.EstCachee()) return {};
    if (VueDefilement* d = Englobante(v)) return d->RectVisible();
    return v.Limites();
}

}  // namespace plat::ui
