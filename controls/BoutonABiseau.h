#pragma once
// What the recessed buttons share: their cell, told when the mouse enters
// and leaves (delivered because their border shows only while the mouse is
// inside), which paints the bezel under the title.

#include <memory>

#include "controls/CelluleBiseau.h"
#include "platform/ui/Controle.h"

class BoutonABiseau : public plat::ui::Controle {
public:
    static constexpr int kTypeBoutonPoussoirBascule = 1;
    static constexpr int kStyleBiseauEnCreux = 13;

    void mouseEntered();
    void mouseExited();
    int typeBouton() const { return monTypeBouton; }
    int styleBiseau() const { return monStyleBiseau; }
    bool bordureSeulementSousLaSouris() const { return maBordureSousLaSouris; }

    // The bezel, then the title (centred, or from the left edge).
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

protected:
    BoutonABiseau(plat::ui::GenreControle genre, plat::ui::Rect cadre, std::unique_ptr<CelluleBiseau> cellule,
                  bool titreCentre);
    CelluleBiseau& celluleBiseau() const { return *maCellule; }
    // The recessed style: bordered, the border shown only while the mouse
    // is inside, push on and push off.
    void metsStyleEnCreux();

private:
    std::unique_ptr<CelluleBiseau> maCellule;
    bool monTitreCentre;
    int monTypeBouton = 0;
    int monStyleBiseau = 0;
    bool maBordureSousLaSouris = false;
};
