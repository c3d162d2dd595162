/*
 * Copies menus by mutual recursion: CopieMenu adds an item and has CopieElementMenu fill it, which
 * calls CopieMenu for a submenu, so the copy goes as deep as the original and shares no submenu
 * with it.
 */
#include "app/shell/CopieMenu.h"

#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"

void CopieElementMenu(const plat::ui::ElementMenu& de, plat::ui::ElementMenu& vers)
{
    vers.MetsTitre(de.Titre());
    vers.MetsTag(de.Tag());
    vers.MetsEquivalentClavier(de.EquivalentClavier());
    vers.MetsModificateursEquivalent(de.ModificateursEquivalent());
    vers.MetsCoche(de.EstCoche());
    vers.MetsAction(de.DonneAction());
    vers.MetsObjetRepresente(de.ObjetRepresente());
    vers.MetsIdentifiant(de.Identifiant());
    const bool actif = de.EstActif();
    // The validator answers the original's state, whatever item it is given.
    vers.Valide([actif](const plat::ui::ElementMenu&) { return actif; });
    vers.MetsSousMenu(de.SousMenu() != nullptr ? CopieMenu(*de.SousMenu()) : nullptr);
}

std::unique_ptr<plat::ui::Menu> CopieMenu(const plat::ui::Menu& menu)
{
    auto copie = std::make_unique<plat::ui::Menu>(menu.Titre());
    for (const auto& element : menu.Elements()) {
        CopieElementMenu(*element, copie->AjouteElement(element->Titre(), element->Tag()));
    }
    return copie;
}
