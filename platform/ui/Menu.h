#pragma once
// A menu: a title and owned items; validation of every item.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ElementMenu.h"
#include "platform/ui/ObjetUI.h"

namespace plat::ui {

class Menu : public ObjetUI {
public:
    explicit Menu(std::string titre = {});
    ~Menu() override;

    const std::string& Titre() const { return titre_; }
    ElementMenu& AjouteElement(std::string titre, long tag = 0);
    // Takes the item at an index out of the menu; null when out of range.
    std::unique_ptr<ElementMenu> RetireElement(size_t index);
    const std::vector<std::unique_ptr<ElementMenu>>& Elements() const { return elements_; }
    ElementMenu* ElementDeTag(long tag) const;
    // Validates every item (submenus too).
    void ValideTout(const ElementMenu::Validateur& validateur);

private:
    std::string titre_;
    std::vector<std::unique_ptr<ElementMenu>> elements_;
};

}  // namespace plat::ui
