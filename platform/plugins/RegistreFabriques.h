#pragma once
// The factories this process knows, by identifier, and the types each of
// them makes: what a plug-in of the process's own code (a module linked
// into its program rather than loaded from a shared object) registers so
// that its factories are found the way a plug-in folder's are, by type,
// their functions found by the names its information dictionary gives.
//
// The code exports its factory functions by name (ExporteFonction: the
// symbols a shared object would export); a factory is registered by
// identifier with the name of its function, and for the types it makes.
// A factory's function is looked up by its name when an instance is made:
// a factory whose function is not exported makes none. The instances a
// factory made are counted while they live (each instance registers itself
// for its factory and removes itself when freed): a factory is not
// withdrawn while it has some.
//
// Any thread (one lock for the registry; the factories run outside it).

#include <string>
#include <vector>

#include "platform/plugins/InterfacePlugin.h"
#include "platform/plugins/Plugin.h"
#include "platform/plugins/UUIDPlugin.h"

namespace plat {

class RegistreFabriques {
public:
    // Exports (or replaces, or with null withdraws) the function of that
    // name; false for a name that is no function name (letters, digits and
    // '_', 255 at most).
    static bool ExporteFonction(const std::string& nom, FabriquePlugin fonction);
    // The exported function of that name; null when none.
    static FabriquePlugin FonctionExportee(const std::string& nom);

    // Registers the factory, its function found by that name; a factory
    // already registered keeps its types and takes the new name. False for
    // a name that is no function name.
    static bool EnregistreFabrique(const UUIDPlugin& fabrique, const std::string& nomFonction);
    // The factory makes that type (once in its list); false when the
    // factory is not registered.
    static bool EnregistreType(const UUIDPlugin& fabrique, const UUIDPlugin& type);
    // Withdraws the factory and its types; false while it has instances
    // (it stays), or when it was not registered.
    static bool RetireFabrique(const UUIDPlugin& fabrique);
    static bool EstEnregistree(const UUIDPlugin& fabrique);

    // The registered factories of the type, in the order of registration.
    static std::vector<UUIDPlugin> FabriquesPourType(const UUIDPlugin& type);
    // An instance of the type made by the factory's function; empty when the
    // factory does not make the type, its function is not exported, it
    // raises or makes none. Its reference is released when the holder goes.
    static InterfaceTenue CreeInstance(const UUIDPlugin& fabrique, const UUIDPlugin& type);

    // An instance of the factory began or ended its life (the factory's
    // count; an ending without beginning changes nothing).
    static void AjouteInstance(const UUIDPlugin& fabrique);
    static void RetireInstance(const UUIDPlugin& fabrique);
    static int NombreInstances(const UUIDPlugin& fabrique);

    // Forgets every factory and function (for a test).
    static void Vide();
};

}  // namespace plat
