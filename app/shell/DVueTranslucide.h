#pragma once
// The content view of a translucent alert: a dark rounded panel with an
// optional 72-point icon, a title in large bold white type and an optional
// explanation.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Vue.h"

class DVueTranslucide : public plat::ui::Vue {
public:
    explicit DVueTranslucide(plat::ui::Rect cadre);

    void SetIcon(std::string nomImage);
    void SetTitle(std::string titre);
    void SetText(std::string texte);
    const std::string& Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Text() const { return text; }
    double OrigHeight() const { return origHeight; }

    // The width stays; the height is origHeight, minus 76 without an icon,
    // minus 18 without an explanation.
    void SizeToFit();
    // The height of the text laid out at the width (no padding); at least 20.
    static double DescriptionHeight(const std::string& texte, const plat::ui::Police& police, double largeur);

    // W: the width of the window's content view (the view's own without
    // window).
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string TitreArbre() const override { return title; }
    std::string ValeurArbre() const override { return text; }

private:
    std::string icon;
    std::string title;
    std::string text;
    plat::ui::Couleur textColor = plat::ui::Couleur::Blanc();
    plat::ui::Couleur backgroundColor = plat::ui::Couleur::Noir();
    double origHeight;
};
