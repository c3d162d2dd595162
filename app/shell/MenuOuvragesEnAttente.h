#pragma once
// Stand-in for the works menu of the application delegate, until the
// application object exists: a menu the start-up (or a test) sets, none by
// default.

#include <memory>

namespace plat::ui {
class Menu;
}  // namespace plat::ui

// The works menu; null when none was set.
plat::ui::Menu* MenuOuvrages();
void MetsMenuOuvrages(std::shared_ptr<plat::ui::Menu> menu);
