/*
 * Keeps one menu for the whole process: setting another drops the reference to the previous one,
 * and readers borrow a raw pointer.
 */
#include "app/shell/MenuOuvragesEnAttente.h"

#include "platform/ui/Menu.h"

namespace {

// Main thread only, like the menus.
std::shared_ptr<plat::ui::Menu>& Courant()
{
    static auto* menu = new std::shared_ptr<plat::ui::Menu>();
    return *menu;
}

}  // namespace

plat::ui::Menu* MenuOuvrages()
{
    return Courant().get();
}

void MetsMenuOuvrages(std::shared_ptr<plat::ui::Menu> menu)
{
    Courant() = std::move(menu);
}
