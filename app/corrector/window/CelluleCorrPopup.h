#pragma once
// The pop-up cell of a row with several proposals: its menu with the chosen
// proposal, a background colour, and a count kept but not drawn. Only a
// click in the last 12 points of its width opens the menu.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class ContexteDessin;
class Menu;
}  // namespace plat::ui

class CelluleCorrPopup {
public:
    // The width at the right that opens the menu.
    static constexpr double kLargeurOuverture = 12;

    CelluleCorrPopup() = default;
    // copyWithZone: the colour and the menu shared.
    CelluleCorrPopup(const CelluleCorrPopup&) = default;
    CelluleCorrPopup& operator=(const CelluleCorrPopup&) = delete;

    void metsDessineFond(bool oui) { jeDessineFond = oui; }
    void metsCouleurDeFond(std::optional<plat::ui::Couleur> couleur) { maCouleurFond = couleur; }
    const std::optional<plat::ui::Couleur>& couleurDeFond() const { return maCouleurFond; }
    void metsNbCas(std::uint32_t nb) { monNbCas = nb; }
    std::uint32_t nbCas() const { return monNbCas; }
    void setBordered(bool oui) { aUneBordure = oui; }
    bool bordered() const { return aUneBordure; }
    void setMenu(std::shared_ptr<plat::ui::Menu> menu) { monMenu = std::move(menu); }
    plat::ui::Menu* menu() const { return monMenu.get(); }
    void selectItemAtIndex(int index) { monChoix = index; }
    int indexOfSelectedItem() const { return monChoix; }
    // The light background style, set when a background is drawn.
    bool styleFondClair() const { return monStyleClair; }

    void drawWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre);
    // A click at a point: the menu opens (true) only in the last 12
    // points; with `choix` its item is then chosen.
    bool trackMouse(plat::ui::Point p, const plat::ui::Rect& cadre, std::optional<int> choix = std::nullopt);

private:
    bool jeDessineFond = false;
    std::optional<plat::ui::Couleur> maCouleurFond;
    std::uint32_t monNbCas = 0;
    bool aUneBordure = true;
    bool monStyleClair = false;
    std::shared_ptr<plat::ui::Menu> monMenu;
    int monChoix = -1;
};
