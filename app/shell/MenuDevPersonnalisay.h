#pragma once
// The shared holder of the developer's custom menus: one instance for the
// process, made on first use, with an array of menus empty at first.

#include <memory>
#include <vector>

namespace plat::ui {
class Menu;
}  // namespace plat::ui

class MenuDevPersonnalisay {
public:
    // Main thread only, like the menus it holds.
    static MenuDevPersonnalisay& Partagee();

    std::vector<std::shared_ptr<plat::ui::Menu>>& Menus() { return mesMenus; }

private:
    MenuDevPersonnalisay() = default;
    std::vector<std::shared_ptr<plat::ui::Menu>> mesMenus;
};
