#pragma once
// The base of the details panels of the corrector window (and of its
// detection lists): the window's controller and window controller, the
// prism the panel shows and the text-size multiplier. Panels derive from it
// and override what they show. The web views of a panel take it as their
// navigation policy: a clicked link is not followed, its text goes to the
// controller.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/QCPanneauGlissant.h"

class CtrlCorrecteur;
class FenCorrecteurCocoa;
class ValeursPreferences;

namespace plat::web {
class VueWeb;
}

class PanneauDetails : public QCPanneauGlissant {
public:
    explicit PanneauDetails(plat::ui::Rect cadre = {}, std::string role = "panneau-details")
        : QCPanneauGlissant(cadre, std::move(role))
    {}
    ~PanneauDetails() override;

    CtrlCorrecteur* ctrlCorrecteur() const { return monCtrlCorrecteur; }
    virtual void setCtrlCorrecteur(CtrlCorrecteur* ctrl) { monCtrlCorrecteur = ctrl; }
    FenCorrecteurCocoa* fenCorrecteur() const { return maFenCorrecteur; }
    // Also resets the text-size multiplier to 1.
    void setFenCorrecteur(FenCorrecteurCocoa* fenetre)
    {
        maFenCorrecteur = fenetre;
        textSizeMultiplier = 1.0f;
    }
    ValeursPreferences* ctrlPrefs() const;
    std::uint16_t prisme() const { return monPrisme; }
    virtual void setPrisme(std::uint16_t prisme) { monPrisme = prisme; }
    float multiplicateurTexte() const { return textSizeMultiplier; }

    // Marks the view as needing display.
    virtual void rafraichirAffichage() { MetsBesoinAffichage(); }
    // The panel became visible: the base makes it its window's first
    // responder.
    void panneauEstAffichay() override;
    // A panel that tells the controller itself which prism it shows.
    virtual bool panneauAvertitLuiMemeCtrlCorrecteurDuPrismeSelectionneALAffichage() const { return false; }
    virtual void setTextSizeMultiplier(float /*multiplicateur*/) {}
    // The pane gave the panel a new frame; `ancienne` is its size before.
    virtual void resizeWithOldSuperviewSize(plat::ui::Taille /*ancienne*/) {}

    // A link clicked in one of the panel's pages: the controller opens the
    // guides for a rule's link; any other link does nothing.
    virtual void lienCliquay(const std::string& lien);
    // The decision on a navigation of a web view of the panel: a link click
    // is ignored and its resource specifier, unescaped, goes to lienCliquay
    // on the next turn of the loop; any other navigation goes on.
    bool decidePolicyForNavigation(const std::string& url, bool clicDeLien);
    // The panel decides the link clicks of the web view (which asks only
    // for them); the view's pages have no context menu.
    void surveilleVueWeb(plat::web::VueWeb& vue);
    static std::vector<std::string> contextMenuItemsForElement() { return {}; }

protected:
    CtrlCorrecteur* monCtrlCorrecteur = nullptr;
    FenCorrecteurCocoa* maFenCorrecteur = nullptr;
    std::uint16_t monPrisme = 0;
    float textSizeMultiplier = 1.0f;

private:
    // The delayed link messages still to come, cancelled with the panel.
    std::vector<std::uint64_t> mesLiensEnAttente;
};
