#pragma once
// A plug-in folder "<name>.plugin": its information dictionary
// "Contents/Info.plist" names the shared object ("CFBundleExecutable", a
// plain file name in "Contents/MacOS/"), the factories ("CFPlugInFactories":
// factory identifier -> the name of the function the shared object exports)
// and the types ("CFPlugInTypes": type identifier -> its factories, in
// order). The shared object is loaded (dlopen) when the first instance is
// made and unloaded (dlclose) with the last reference: the plug-in's own and
// those of the interfaces still held.
//
// Calls into the plug-in's code run under a handler: whatever it raises is
// taken for a failure. One thread at a time per plug-in.

#include <memory>
#include <string>
#include <vector>

#include "platform/plugins/InterfacePlugin.h"
#include "platform/plugins/UUIDPlugin.h"

namespace plat {

class CodePlugin;

// One reference to an instance or an interface of a plug-in, released when
// the holder goes; the plug-in's code stays loaded meanwhile.
class InterfaceTenue {
public:
    InterfaceTenue() = default;
    InterfaceTenue(void* instance, std::shared_ptr<CodePlugin> code);
    ~InterfaceTenue();
    InterfaceTenue(InterfaceTenue&& autre) noexcept;
    InterfaceTenue& operator=(InterfaceTenue&& autre) noexcept;
    InterfaceTenue(const InterfaceTenue&) = delete;
    InterfaceTenue& operator=(const InterfaceTenue&) = delete;

    // The instance (a pointer to its table's pointer); null when none.
    void* Donne() const { return monInstance; }
    explicit operator bool() const { return monInstance != nullptr; }
    // Its table, read as the interface's form.
    template <typename Table>
    const Table* DonneTable() const
    {
        return monInstance != nullptr ? *static_cast<const Table* const*>(monInstance) : nullptr;
    }
    // The interface `interface` of the same instance; an empty holder when
    // it answers none.
    InterfaceTenue DemandeInterface(const UUIDPlugin& interface) const;
    // Releases the reference now.
    void Relache();

private:
    void* monInstance = nullptr;
    std::shared_ptr<CodePlugin> monCode;
};

class Plugin {
public:
    // The plug-in of the folder; null when the folder has no readable
    // information dictionary or it names no plain shared object file.
    static std::shared_ptr<Plugin> Cree(const std::string& dossier);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    const std::string& Dossier() const { return monDossier; }
    // The factories registered for the type, in order (the unreadable
    // identifiers left out); empty when none.
    std::vector<UUIDPlugin> FabriquesPourType(const UUIDPlugin& type) const;
    // An instance of the type made by the factory, the shared object loaded
    // first when needed; empty when the factory is not one of the type's,
    // its function is missing, or it makes none.
    InterfaceTenue CreeInstance(const UUIDPlugin& fabrique, const UUIDPlugin& type);
    // Whether the shared object is loaded now.
    bool EstCharge() const;

private:
    Plugin() = default;
    std::shared_ptr<CodePlugin> Charge();

    struct Fabrique {
        UUIDPlugin identifiant;
        std::string fonction;
    };
    struct Type {
        UUIDPlugin identifiant;
        std::vector<UUIDPlugin> fabriques;
    };
    std::string monDossier;
    std::string monCheminObjet;
    std::vector<Fabrique> mesFabriques;
    std::vector<Type> mesTypes;
    std::shared_ptr<CodePlugin> monCode;
};

// The loaded shared object of a plug-in: unloaded when the last holder goes.
class CodePlugin {
public:
    // Null when the file cannot be loaded (the reason on the log).
    static std::shared_ptr<CodePlugin> Charge(const std::string& chemin);
    ~CodePlugin();
    CodePlugin(const CodePlugin&) = delete;
    CodePlugin& operator=(const CodePlugin&) = delete;
    // The exported symbol; null when missing.
    void* Symbole(const std::string& nom) const;

private:
    explicit CodePlugin(void* poignee) : maPoignee(poignee) {}
    void* maPoignee;
};

}  // namespace plat
