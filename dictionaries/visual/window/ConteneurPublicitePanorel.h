#pragma once
// The container of the promotion panel's side part: it sits along the right
// edge of the plate view's former frame, opaque white, and lays its one
// subview (the side panel) out itself. With a superview's change of size
// it keeps its distance to the superview's right edge and follows its
// height (a flexible left margin and a flexible height); the side panel
// then keeps its x and is placed at a height that follows the plate's
// drawn height, min(container height, plate view width / 1.287912) (the
// plate's usual proportions).

#include "platform/ui/Vue.h"

class EcranPanorel;

class ConteneurPublicitePanorel : public plat::ui::Vue {
public:
    explicit ConteneurPublicitePanorel(plat::ui::Rect cadre = {});

    void setEcranPanorel(EcranPanorel* ecran) { monEcranPanorel = ecran; }
    EcranPanorel* ecranPanorel() const { return monEcranPanorel; }

    // The superview's size was `ancienne` and is now its frame's.
    void resizeWithOldSuperviewSize(plat::ui::Taille ancienne);
    // The container places its subview itself: nothing to do.
    void resizeSubviewsWithOldSize(plat::ui::Taille) {}

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    EcranPanorel* monEcranPanorel = nullptr;
};
