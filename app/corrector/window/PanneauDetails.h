#pragma once
// The base of the details panels of the corrector window (and of its
// detection lists): the window's controller and window controller, the
// prism the panel shows and the text-size multiplier. Panels derive from it
// and override what they show.

#include <cstdint>
#include <string>

#include "controls/QCPanneauGlissant.h"

class CtrlCorrecteur;
class FenCorrecteurCocoa;
class ValeursPreferences;

class PanneauDetails : public QCPanneauGlissant {
public:
    explicit PanneauDetails(plat::ui::Rect cadre = {}, std::string role = "panneau-details")
        : QCPanneauGlissant(cadre, std::move(role))
    {}

    CtrlCorrecteur* ctrlCorrecteur() const { return monCtrlCorrecteur; }
    void setCtrlCorrecteur(CtrlCorrecteur* ctrl) { monCtrlCorrecteur = ctrl; }
    FenCorrecteurCocoa* fenCorrecteur() const { return maFenCorrecteur; }
    // Also resets the text-size multiplier to 1.
    void setFenCorrecteur(FenCorrecteurCocoa* fenetre)
    {
        maFenCorrecteur = fenetre;
        textSizeMultiplier = 1.0f;
    }
    ValeursPreferences* ctrlPrefs() const;
    std::uint16_t prisme() const { return monPrisme; }
    void setPrisme(std::uint16_t prisme) { monPrisme = prisme; }
    float multiplicateurTexte() const { return textSizeMultiplier; }

    // Marks the view as needing display.
    virtual void rafraichirAffichage() { MetsBesoinAffichage(); }
    // The panel became visible: the base makes it its window's first
    // responder.
    void panneauEstAffichay() override;
    // A panel that tells the controller itself which prism it shows.
    virtual bool panneauAvertitLuiMemeCtrlCorrecteurDuPrismeSelectionneALAffichage() const { return false; }
    virtual void setTextSizeMultiplier(float /*multiplicateur*/) {}

protected:
    CtrlCorrecteur* monCtrlCorrecteur = nullptr;
    FenCorrecteurCocoa* maFenCorrecteur = nullptr;
    std::uint16_t monPrisme = 0;
    float textSizeMultiplier = 1.0f;
};
