#include "app/shell/DMenuBouton.h"

#include "app/shell/CopieMenu.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Images.h"

DMenuBouton::DMenuBouton(plat::ui::Rect cadre) : DToolbarBouton(cadre)
{
    MetsTitre({});
    monTitreAlternatif.clear();
}

DMenuBouton::~DMenuBouton()
{
    if (timer != 0) plat::ui::Minuteur::Installe().Annule(timer);
}

void DMenuBouton::InitWithCoder()
{
    if (monTitreAlternatif.empty()) return;
    monAttenueImages = false;
    disabledImage = ImageBouton{monTitreAlternatif, plat::ui::Images::Taille(monTitreAlternatif)};
    monTitreAlternatif.clear();
    if (!EstActif()) {
        normalImage = Image();
        MetsImage(*disabledImage);
    }
}

void DMenuBouton::MetsActif(bool oui)
{
    if (disabledImage && oui != EstActif()) {
        if (!normalImage) normalImage = Image();
        MetsImage(oui ? *normalImage : *disabledImage);
    }
    DToolbarBouton::MetsActif(oui);
}

bool DMenuBouton::SourisEnfoncee(plat::ui::Point)
{
    if (!EstActif()) return false;
    monSuiviMenu = false;
    MetsSurligne(true);
    if (monMenu) {
        if (timer != 0) plat::ui::Minuteur::Installe().Annule(timer);
        timer = plat::ui::Minuteur::Installe().Programme(kDelaiMenu, [this] { DisplayMenu(); });
    }
    return true;
}

bool DMenuBouton::SourisRelachee(plat::ui::Point)
{
    if (monSuiviMenu) {
        // The release ends the menu's tracking: no action of the button.
        monSuiviMenu = false;
        FermeMenu();
        return true;
    }
    if (!EstActif()) return false;
    MetsSurligne(false);
    if (timer != 0) plat::ui::Minuteur::Installe().Annule(timer);
    timer = 0;
    Clique();
    return true;
}

void DMenuBouton::DisplayMenu()
{
    timer = 0;
    auto deroulant = std::make_unique<plat::ui::Menu>(std::string());
    deroulant->MetsIdentifiant("menuDeroulant");
    MenuSeraAffiche(*deroulant);
    monDeroulant = std::move(deroulant);
    monDeroulantOuvert = true;
    monSuiviMenu = true;
}

void DMenuBouton::MenuSeraAffiche(plat::ui::Menu& m)
{
    // The pull-down shows its first item as its title.
    while (m.Elements().size() > 1) m.RetireElement(1);
    if (m.Elements().empty()) m.AjouteElement(std::string());
    if (!monMenu) return;
    for (const auto& element : monMenu->Elements()) {
        plat::ui::ElementMenu& copie = m.AjouteElement(element->Titre(), element->Tag());
        CopieElementMenu(*element, copie);
        copie.MetsAction([this](plat::ui::ElementMenu& e) { ActionMenu(e); });
    }
}

void DMenuBouton::ActionMenu(plat::ui::ElementMenu& copie)
{
    FermeMenu();
    if (!monMenu || !monDeroulant) return;
    const auto& elements = monDeroulant->Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].get() != &copie) continue;
        if (i > 0 && i - 1 < monMenu->Elements().size()) monMenu->Elements()[i - 1]->Choisis();
        return;
    }
}

void DMenuBouton::FermeMenu()
{
    monDeroulantOuvert = false;
    timer = 0;
    MetsSurligne(false);
}
