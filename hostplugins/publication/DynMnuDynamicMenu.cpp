#include "hostplugins/publication/DynMnuDynamicMenu.h"

#include "hostplugins/publication/ActionsTexo.h"

void DynMnuDynamicMenu::RebuildMenu(mise_en_page::IActiveContext* contexte)
{
    if (contexte == nullptr) return;
    mise_en_page::IActionManager* actions = contexte->ActionManager();
    mise_en_page::IMenuManager* menus = actions != nullptr ? actions->MenuManager() : nullptr;
    mise_en_page::IActionComponent* composant = contexte->PluginActionComponent();
    if (actions == nullptr || menus == nullptr || composant == nullptr) return;

    for (mise_en_page::ActionID a = ActionsTexo::kPremiereActionContextuelle;
         a <= ActionsTexo::kDerniereActionContextuelle; ++a) {
        menus->RemoveMenuItem(a);
        actions->RemoveAction(a);
    }
    // The separator is one of the plug-in's own actions, never registered
    // here: it is taken out of the menus too, so that a host which keeps
    // each addition still shows one.
    menus->RemoveMenuItem(ActionsTexo::kSeparateurContextuel);
    menus->AddMenuItem(ActionsTexo::kSeparateurContextuel, kCheminSeparateur, 0);

    const struct {
        mise_en_page::ActionID action;
        const char* nom;
    } entrees[] = {{ActionsTexo::kContextuelCorrecteur, "Correcteur"},
                   {ActionsTexo::kContextuelDictionnaires, "Dictionnaires"},
                   {ActionsTexo::kContextuelGuides, "Guides"}};
    for (const auto& e : entrees) {
        if (!actions->AddAction(composant, e.action, e.nom, kZoneRaccourcis)) continue;
        menus->AddMenuItem(e.action, kCheminEntrees, 0);
    }
}
