// Item lists of any descriptors handed to the host module's context-menu
// hook: whatever the list holds, its items join the host's menu after the
// host's own, only as items of the module, and leave it whole, the host's
// items untouched.
#include <vector>

#include "hostplugins/cocoa/InfoMenuElvorinMC.h"
#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "platform/appleevents/AplatissementAE.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "tests/fuzz/Harnais.h"

using plat::DescripteurAE;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DescripteurAE liste;
    if (!plat::AplatissementAE::Deplie(donnees, taille, liste)) return 0;
    plat::ui::Menu menu;
    menu.AjouteElement("Copier", 7);
    // The target is only compared: no item is chosen here.
    auto* module = reinterpret_cast<ModuleCMPlugin*>(&menu);
    ModuleCMPlugin::AjouteItemsMenu(menu, liste, module);
    FUZZ_VERIFIE(!menu.Elements().empty() && menu.Elements()[0]->Titre() == "Copier");
    FUZZ_VERIFIE(menu.Elements().size() <= static_cast<size_t>(liste.Compte()) + 1);
    ModuleCMPlugin::RetireItemsMenu(menu, module);
    FUZZ_VERIFIE(menu.Elements().size() == 1 && menu.Elements()[0]->Titre() == "Copier" &&
                 menu.Elements()[0]->Tag() == 7);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    DescripteurAE liste = DescripteurAE::Liste();
    liste.MetsItem(0, InfoMenuElvorinMC::Item("-", 0));
    liste.MetsItem(0, InfoMenuElvorinMC::Item("Elvorin - Correcteur", 0x5465786F));
    DescripteurAE sous = DescripteurAE::Enregistrement();
    sous.MetsParametre(InfoMenuElvorinMC::kNom, DescripteurAE::Texte(plat::typeChar, "Guides"));
    DescripteurAE items = DescripteurAE::Liste();
    items.MetsItem(0, InfoMenuElvorinMC::Item("Orthographe", 0x5465786F + 13));
    sous.MetsParametre(InfoMenuElvorinMC::kSousMenu, items);
    liste.MetsItem(0, sous);
    DescripteurAE sansNom = DescripteurAE::Enregistrement();
    sansNom.MetsParametre(InfoMenuElvorinMC::kCommande, DescripteurAE::Entier32(3));
    liste.MetsItem(0, sansNom);
    liste.MetsItem(0, DescripteurAE::Entier32(4));
    return {plat::AplatissementAE::Aplatis(liste), plat::AplatissementAE::Aplatis(sous)};
}
