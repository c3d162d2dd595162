/*
 * Links a label menu to the platform's controls: the button holds a shared menu and one chosen
 * index, from which the shown title and the check mark are derived. A choice in the platform menu
 * comes back as an index to choisisIndex, which checks it, stores it and runs the action. Pointer
 * moves only change the cell's flag, which drawing then reads.
 */
#include "dictionaries/visual/window/PopUpButtonBlanc.h"

using plat::ui::Rect;

PopUpButtonBlanc::PopUpButtonBlanc(Rect cadre) : Controle(plat::ui::GenreControle::Bouton, cadre) {}

PopUpButtonBlanc::~PopUpButtonBlanc() = default;

void PopUpButtonBlanc::setMenu(std::shared_ptr<MenuVignette> menu)
{
    monMenu = std::move(menu);
    monIndex = monMenu && !monMenu->EstVide() ? 0 : -1;
    MetsBesoinAffichage();
}

bool PopUpButtonBlanc::selectItemAtIndex(long index)
{
    if (!monMenu || monMenu->EntreeA(index) == nullptr) return false;
    monIndex = index;
    MetsBesoinAffichage();
    return true;
}

std::string PopUpButtonBlanc::titleOfSelectedItem() const
{
    const MenuVignette::Entree* e = monMenu ? monMenu->EntreeA(monIndex) : nullptr;
    return e != nullptr ? e->titre : std::string();
}

void PopUpButtonBlanc::choisisIndex(long index)
{
    if (!EstActif() || !monMenu) return;
    const MenuVignette::Entree* e = monMenu->EntreeA(index);
    // The entry is checked again here, because the platform menu's callback carries only a
    // position and the label menu may have changed since. The choice is stored before the action
    // runs, so the action already reads the new index and title.
    if (e == nullptr || (monValidateur && !monValidateur(*e))) return;
    selectItemAtIndex(index);
    if (monActionChoix) monActionChoix(index);
}

plat::ui::Menu* PopUpButtonBlanc::MenuAttache() const
{
    if (!monMenu) return nullptr;
    // Replacing the last menu frees it, so a pointer from an earlier call is no longer valid; the
    // button keeps ownership.
    monMenuAttache = std::make_unique<plat::ui::Menu>();
    auto* moi = const_cast<PopUpButtonBlanc*>(this);
    long i = 0;
    for (const MenuVignette::Entree& e : monMenu->Entrees()) {
        // Each level indented by three spaces.
        plat::ui::ElementMenu& element =
            monMenuAttache->AjouteElement(std::string(static_cast<size_t>(3 * e.indentation), ' ') + e.titre, e.tag);
        element.MetsCoche(i == monIndex);
        element.MetsAction([moi, i](plat::ui::ElementMenu&) { moi->choisisIndex(i); });
        // Copies, so validation does not depend on the label menu's vector staying as it was; the
        // copied entry still refers weakly to its thumbnail.
        const Validateur v = monValidateur;
        const MenuVignette::Entree copie = e;
        element.Valide([v, copie](const plat::ui::ElementMenu&) { return !v || v(copie); });
        ++i;
    }
    return monMenuAttache.get();
}

bool PopUpButtonBlanc::SourisEnfoncee(plat::ui::Point p)
{
    if (monAvantClic) monAvantClic();
    return Controle::SourisEnfoncee(p);
}

void PopUpButtonBlanc::SourisDeplacee(plat::ui::Point)
{
    // The flag test lets only the first move after an entry redraw the button.
    if (monBordSiSouris && !maCellule.mouseInside()) maCellule.mouseEntered(*this);
}

void PopUpButtonBlanc::SourisSortie()
{
    // The bezel goes with the pointer.
    if (maCellule.mouseInside()) maCellule.mouseExited(*this);
}

void PopUpButtonBlanc::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    const std::string titre = titleOfSelectedItem();
    const Rect b = Limites();
    if (!monBordSiSouris)
        PopUpButtonBlancCell::drawBezel(c, b, titre);
    else
        maCellule.drawBorderAndBackground(c, b, titre);
    PopUpButtonBlancCell::drawInterior(c, b, titre);
}
