#pragma once
// The module's entry in its host: a plug-in of the context-menu type whose
// interface runs the module's three operations (ModuleContextuel.h), the
// object that drives it, and the hook on the host's context menus.
//
// The host installs the module by calling `load` once it is started (on
// this system the module is linked into its host: no code can be loaded
// into another program). From then on the host hands each context menu of
// its text views to `PopUpContextMenu` instead of showing it: the tools are
// added after a separator, the menu is shown by the host's own pop-up, and
// the added items are removed once it closes, whatever happened meanwhile.
//
// Main thread only (the host's).

#include <cstdint>
#include <functional>

#include "platform/appleevents/DescripteurAE.h"
#include "platform/plugins/InterfacePlugin.h"

namespace plat::ui {
class ElementMenu;
class Menu;
class Vue;
}  // namespace plat::ui

extern "C" {

// The context-menu interface: after the reserved entry and the three
// reference-counting ones, the three operations.
struct TableCMPlugin {
    void* reserve;
    std::int32_t (*demandeInterface)(void* moi, OctetsUUIDPlugin interface, void** resultat);
    std::uint32_t (*ajouteReference)(void* moi);
    std::uint32_t (*retireReference)(void* moi);
    std::int32_t (*examineContext)(void* moi, const plat::DescripteurAE* contexte, plat::DescripteurAE* liste);
    std::int32_t (*handleSelection)(void* moi, const plat::DescripteurAE* contexte, std::uint32_t commande);
    void (*postMenuCleanup)(void* moi);
};

// Null unless the type is the context-menu type; the one instance of the
// process (one reference more), a new one once the last reference went.
void* TexoCMPlugInFactory(void* allocateur, OctetsUUIDPlugin type);
}

namespace module_cm {

inline constexpr const char* kTypeCM = "2F6522E9-3E66-11D5-80A7-003065B300BC";
inline constexpr const char* kInterfaceCM = "32997B62-3E66-11D5-BEAB-003065B300BC";
inline constexpr const char* kFabriqueCM = "E7083DE8-B37D-11D9-9B46-000D935563B0";
// The name the factory's function is exported and registered under.
inline constexpr const char* kFonctionFabriqueCM = "TexoCMPlugInFactory";
inline constexpr std::int32_t kSansInterface = static_cast<std::int32_t>(0x80000004);

}  // namespace module_cm

class ModuleCMPlugin {
public:
    // The host started: the hook is installed when the plug-in opens.
    static void load();
    static bool CrochetInstalle();
    // The one object, made and loaded on first use; null while the
    // plug-in's interface cannot be had (the next call tries again).
    static ModuleCMPlugin* sharedInstance();
    ~ModuleCMPlugin();

    // Registers the module's factory with the plug-in mechanism (its
    // function exported by name, the factory for the context-menu type), as
    // opening its bundle registers what its information dictionary
    // declares.
    static void EnregistreFabriques();
    // Registers the factories, then for each factory of the context-menu
    // type until one serves: makes an instance through the mechanism and
    // asks it for the context-menu interface.
    bool cfPluginLoad();
    void* cmInterface() const { return monInterface; }
    const plat::DescripteurAE* context() const { return monContexte; }
    void setContext(const plat::DescripteurAE* contexte) { monContexte = contexte; }

    // The action of every item the module adds: its tag is the command.
    void handleCMPluginMenuItem(const plat::ui::ElementMenu& sender);
    // A command sent without menu (by a tool of the host): the context of
    // the key window's first responder examined, then the command handled
    // when the examination found something; the examination's status.
    static std::int32_t handleCMCommandWithoutMenu(long tag);
    // What the application's services ask of the host: 316 in `version`, the
    // last services tool (then cleared) in `outil`, the served text's
    // connection name (empty when there is none) and the key window's title,
    // each cut to `maxLen` bytes with its NUL. Any pointer may be null. 0.
    static std::int32_t infosPourServicesOuvrage(std::uint32_t* outil, std::int32_t* version, char* id, char* titre,
                                                 std::size_t maxLen);

    // The hook: the menu of a context click in `vue`, shown by `popUpHote`
    // (which returns when the menu closed, a chosen item's action run).
    // Without the hook installed the menu is shown as it is.
    static void PopUpContextMenu(plat::ui::Menu& menu, plat::ui::Vue& vue,
                                 const std::function<void(plat::ui::Menu&)>& popUpHote);

    // The hook's first half, for a host whose menus show without waiting:
    // the tools added to the menu (steps of PopUpContextMenu before the
    // host's pop-up); the answer ends the cycle (the items taken out, the
    // clean-up), once, when the host's menu closed; it does nothing when the
    // menu got no items. Call it before the menu goes.
    static std::function<void()> OuvreMenuContextuel(plat::ui::Menu& menu, plat::ui::Vue& vue);

    // The hook's items: each record of the list (of any form) that has a
    // name that reads becomes an item of the menu ("-" a separator, a
    // command its tag, a 'cmsb' list a submenu built the same way), with
    // `module` as its target; records without a usable name, or with
    // neither command nor submenu, are left out. RetireItemsMenu takes out
    // every item of that target.
    static void AjouteItemsMenu(plat::ui::Menu& menu, const plat::DescripteurAE& liste, ModuleCMPlugin* module);
    static void RetireItemsMenu(plat::ui::Menu& menu, const ModuleCMPlugin* module);

    // The examination's context of a view's window's first responder: its
    // selection as 'utxt', or the null descriptor.
    static plat::DescripteurAE ContexteDe(const plat::ui::Vue* vue);

private:
    ModuleCMPlugin() = default;
    const TableCMPlugin* Table() const;

    void* monInterface = nullptr;
    const plat::DescripteurAE* monContexte = nullptr;
};
