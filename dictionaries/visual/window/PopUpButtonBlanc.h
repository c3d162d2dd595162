#pragma once
// The white pop-up button under a thumbnail: it offers the thumbnail's
// label menu (MenuVignette, its entries indented by their level) and shows
// the chosen entry's title drawn by PopUpButtonBlancCell, with its bezel
// only while the mouse is inside. Choosing an entry makes it the chosen one
// and runs the action with its index; entries are enabled by the
// validator given (the thumbnail's).

#include <functional>
#include <memory>
#include <string>

#include "dictionaries/visual/window/MenuVignette.h"
#include "dictionaries/visual/window/PopUpButtonBlancCell.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Menu.h"

class PopUpButtonBlanc : public plat::ui::Controle {
public:
    using ActionChoix = std::function<void(long index)>;
    using Validateur = std::function<bool(const MenuVignette::Entree&)>;

    explicit PopUpButtonBlanc(plat::ui::Rect cadre = {});
    ~PopUpButtonBlanc() override;

    // The menu (null: none); the chosen index goes back to 0, or -1 for
    // none.
    void setMenu(std::shared_ptr<MenuVignette> menu);
    const std::shared_ptr<MenuVignette>& menu() const { return monMenu; }
    long indexOfSelectedItem() const { return monIndex; }
    // Shows an entry as the chosen one (no action); false out of range.
    bool selectItemAtIndex(long index);
    // The chosen entry's title (empty for none).
    std::string titleOfSelectedItem() const;
    // The person chose an entry: shown, then the action; a disabled entry
    // or one out of range does nothing.
    void choisisIndex(long index);
    void setActionChoix(ActionChoix a) { monActionChoix = std::move(a); }
    void setValidateur(Validateur v) { monValidateur = std::move(v); }
    // Run at a press before anything else (the thumbnail selects itself).
    void setAvantClic(std::function<void()> f) { monAvantClic = std::move(f); }

    // The border only while the mouse is inside. A pop-up, never a
    // pull-down: its title is the chosen entry's.
    bool showsBorderOnlyWhileMouseInside() const { return monBordSiSouris; }
    void setShowsBorderOnlyWhileMouseInside(bool oui) { monBordSiSouris = oui; }

    PopUpButtonBlancCell& cell() { return maCellule; }
    const PopUpButtonBlancCell& cell() const { return maCellule; }

    // The menu as the platform shows it (built afresh at each call, the
    // entries validated).
    plat::ui::Menu* MenuAttache() const override;
    bool SourisEnfoncee(plat::ui::Point p) override;
    void SourisDeplacee(plat::ui::Point p) override;
    void SourisSortie() override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string ValeurArbre() const override { return titleOfSelectedItem(); }

private:
    std::shared_ptr<MenuVignette> monMenu;
    long monIndex = -1;
    ActionChoix monActionChoix;
    Validateur monValidateur;
    std::function<void()> monAvantClic;
    bool monBordSiSouris = true;
    PopUpButtonBlancCell maCellule;
    mutable std::unique_ptr<plat::ui::Menu> monMenuAttache;
};
