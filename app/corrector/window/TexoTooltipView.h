#pragma once
// The background of the tooltip: a rounded, light yellow panel with its
// three areas in gradients (the spellings grey, the messages yellow, the
// bubble a paler yellow), a line right of the spellings and two lines
// above the bubble when there are messages. Rectangles go down from the
// top of the view.

#include "platform/ui/Couleur.h"
#include "platform/ui/Vue.h"

class TexoTooltipView : public plat::ui::Vue {
public:
    static constexpr double kRayon = 5;
    static constexpr plat::ui::Couleur kFond{0.996, 0.996, 0.792, 1};
    static constexpr plat::ui::Couleur kLigneFoncee{0.643, 0.643, 0.643, 1};
    static constexpr plat::ui::Couleur kLigneClaire{0.875, 0.875, 0.875, 1};

    explicit TexoTooltipView(plat::ui::Rect cadre = {});

    bool isOpaque() const { return false; }
    void setRectGraphie(const plat::ui::Rect& r1, const plat::ui::Rect& r2, const plat::ui::Rect& r3);
    const plat::ui::Rect& rectGraphie() const { return r1; }
    const plat::ui::Rect& rectMessage() const { return r2; }
    const plat::ui::Rect& rectBulle() const { return r3; }
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string ValeurArbre() const override;

private:
    plat::ui::Rect r1{}, r2{}, r3{};
    // The backing scale (1 on this model).
    double monFacteur = 1;
};
