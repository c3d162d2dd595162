#pragma once
// Copies of menu items and menus: the title, tag, key equivalent and its
// modifiers, check mark, action, represented object, enabled state and a
// copy of the submenu.

#include <memory>

namespace plat::ui {
class ElementMenu;
class Menu;
}  // namespace plat::ui

// Gives `vers` the properties of `de` (its own submenu is replaced).
void CopieElementMenu(const plat::ui::ElementMenu& de, plat::ui::ElementMenu& vers);
// A new menu of the same title holding a copy of each item, in order.
std::unique_ptr<plat::ui::Menu> CopieMenu(const plat::ui::Menu& menu);
