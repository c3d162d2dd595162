#pragma once
// A toolbar button that acts on a click and shows a pull-down menu when held
// down for 0.3 s: the pull-down holds a copy of each item of the button's
// menu, and choosing one performs the button menu's item of the same
// position. An alternate title given by the interface file names the image
// shown while the button is disabled.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/DToolbarBouton.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Minuteur.h"

class DMenuBouton : public DToolbarBouton {
public:
    static constexpr std::chrono::milliseconds kDelaiMenu{300};

    // An empty title and an empty alternate title.
    explicit DMenuBouton(plat::ui::Rect cadre = {});
    ~DMenuBouton() override;

    const std::string& TitreAlternatif() const { return monTitreAlternatif; }
    void MetsTitreAlternatif(std::string titre) { monTitreAlternatif = std::move(titre); }
    // After the interface file has set the button up: a non-empty alternate
    // title names the disabled image (images are then not dimmed), and is
    // emptied; a disabled button shows that image at once.
    void InitWithCoder();
    bool AttenueImages() const { return monAttenueImages; }

    // Shows the normal image when enabled and the disabled one when
    // disabled, when there is a disabled image.
    void MetsActif(bool oui) override;

    // The button's menu (owned); null for none.
    plat::ui::Menu* MenuBouton() const { return monMenu.get(); }
    // The button's menu is what it offers beside its click.
    plat::ui::Menu* MenuAttache() const override { return monMenu.get(); }
    void MetsMenu(std::unique_ptr<plat::ui::Menu> menu) { monMenu = std::move(menu); }

    // When enabled: highlights, and with a menu starts the 0.3 s timer.
    bool SourisEnfoncee(plat::ui::Point p) override;
    // When enabled: removes the highlight, cancels the timer and sends the
    // action; while the pull-down is open, closes it without action.
    bool SourisRelachee(plat::ui::Point p) override;

    // Opens the pull-down (filled by MenuSeraAffiche).
    void DisplayMenu();
    // Fills a pull-down menu from the button's menu: its first item (the
    // title) stays, then a copy of every item of the button's menu.
    void MenuSeraAffiche(plat::ui::Menu& deroulant);
    // The action of the pull-down's items: performs the button menu's item
    // of the position of `copie` minus one.
    void ActionMenu(plat::ui::ElementMenu& copie);

    // The pull-down while it is open; null otherwise.
    plat::ui::Menu* MenuDeroulant() const { return monDeroulantOuvert ? monDeroulant.get() : nullptr; }
    bool MinuterieEnCours() const { return timer != 0; }
    const std::optional<ImageBouton>& ImageDesactivee() const { return disabledImage; }

private:
    void FermeMenu();

    plat::ui::Minuteur::Id timer = 0;
    std::optional<ImageBouton> normalImage;
    std::optional<ImageBouton> disabledImage;
    std::string monTitreAlternatif;
    bool monAttenueImages = true;
    std::unique_ptr<plat::ui::Menu> monMenu;
    // The last pull-down: kept after it closes until the next one opens, so
    // that the chosen item outlives its action.
    std::unique_ptr<plat::ui::Menu> monDeroulant;
    bool monDeroulantOuvert = false;
    // From the menu's opening to the release that ends its tracking.
    bool monSuiviMenu = false;
};
