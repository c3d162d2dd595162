/*
 * Reads a plug-in folder's property list, loads its shared object on demand and hands out
 * reference-counted interfaces made by its factories. Plugin::Cree parses the list without running
 * plug-in code; CreeInstance checks the type and factory against it, then loads the object through
 * Charge and calls the factory. Each InterfaceTenue shares ownership of the CodePlugin, so the
 * object stays loaded while an interface still points into it, even after the Plugin is gone.
 * Exceptions from the liaison, factory and interface calls are caught at the call.
 */
#include "platform/plugins/Plugin.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/defaults/ListeProprietes.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/plugins/ServicesPlugins.h"
#include "platform/sys/Journal.h"

namespace plat {

namespace {

constexpr std::size_t kTailleMaxInfo = 1u << 20;

bool EstNomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos &&
           nom.find('\0') == std::string::npos;
}

bool EstNomFonction(const std::string& nom)
{
    if (nom.empty() || nom.size() > 255) return false;
    for (char c : nom)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Reads a regular file of at most kTailleMaxInfo bytes (1048576 passes, 1048577 does not). The
// type test comes before the open, so a directory, or a FIFO that could block the open, is turned
// away.
bool LisFichier(const std::string& chemin, std::string& texte)
{
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > kTailleMaxInfo)
        return false;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::stringstream contenu;
    contenu << f.rdbuf();
    texte = contenu.str();
    return true;
}

}  // namespace

// ---- CodePlugin

std::shared_ptr<CodePlugin> CodePlugin::Charge(const std::string& chemin)
{
    // RTLD_NOW makes an unresolved function fail here rather than at a later call; RTLD_LOCAL
    // keeps the plug-in's symbols from serving objects loaded afterwards.
    void* poignee = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (poignee == nullptr) {
        const char* raison = ::dlerror();
        JournalF("plugins", "cannot load %s: %s", chemin.c_str(), raison != nullptr ? raison : "?");
        return nullptr;
    }
    // Owned before the liaison runs, so the early return below on a throw closes the handle
    // through the destructor.
    std::shared_ptr<CodePlugin> code(new CodePlugin(poignee));
    if (void* liaison = code->Symbole(kSymboleLiaisonPlugin); liaison != nullptr) {
        try {
            reinterpret_cast<LiaisonPlugin>(liaison)(&ServicesPlugins::Cherche);
        } catch (...) {
            Journal("plugins", "the plug-in's liaison failed: " + chemin);
            return nullptr;
        }
    }
    return code;
}

CodePlugin::~CodePlugin()
{
    if (maPoignee != nullptr) ::dlclose(maPoignee);
}

void* CodePlugin::Symbole(const std::string& nom) const
{
    return maPoignee != nullptr ? ::dlsym(maPoignee, nom.c_str()) : nullptr;
}

// ---- InterfaceTenue

InterfaceTenue::InterfaceTenue(void* instance, std::shared_ptr<CodePlugin> code)
    : monInstance(instance), monCode(std::move(code))
{}

InterfaceTenue::~InterfaceTenue()
{
    Relache();
}

InterfaceTenue::InterfaceTenue(InterfaceTenue&& autre) noexcept
    : monInstance(autre.monInstance), monCode(std::move(autre.monCode))
{
    // The source is emptied so that one reference is released once, not twice.
    autre.monInstance = nullptr;
}

InterfaceTenue& InterfaceTenue::operator=(InterfaceTenue&& autre) noexcept
{
    if (this != &autre) {
        Relache();
        monInstance = autre.monInstance;
        monCode = std::move(autre.monCode);
        autre.monInstance = nullptr;
    }
    return *this;
}

void InterfaceTenue::Relache()
{
    if (monInstance != nullptr) {
        const TableBasePlugin* table = DonneTable<TableBasePlugin>();
        try {
            if (table != nullptr && table->retireReference != nullptr) table->retireReference(monInstance);
        } catch (...) {
            // The reference is gone for us whatever the plug-in did.
        }
    }
    monInstance = nullptr;
    // The code goes last: the release above ran in it.
    monCode.reset();
}

InterfaceTenue InterfaceTenue::DemandeInterface(const UUIDPlugin& interface) const
{
    const TableBasePlugin* table = DonneTable<TableBasePlugin>();
    if (table == nullptr || table->demandeInterface == nullptr) return {};
    void* resultat = nullptr;
    try {
        if (table->demandeInterface(monInstance, interface.Octets(), &resultat) != 0) return {};
    } catch (...) {
        return {};
    }
    if (resultat == nullptr) return {};
    // The callee has already added the reference, so the result adopts the pointer without calling
    // ajouteReference, and shares this object's code.
    return InterfaceTenue(resultat, monCode);
}

// ---- Plugin

std::shared_ptr<Plugin> Plugin::Cree(const std::string& dossier)
{
    std::string texte;
    if (dossier.empty() || !LisFichier(dossier + "/Contents/Info.plist", texte)) return nullptr;
    ValeurPref info;
    if (!LisListeProprietes(texte.data(), texte.size(), &info) || !info.EstDictionnaire()) return nullptr;
    const ValeurPref* executable = info.Cherche("CFBundleExecutable");
    // The name is joined to the Contents/MacOS path below, so it must be a plain file name: "../x"
    // would leave that folder.
    if (executable == nullptr || !executable->EstChaine() || !EstNomSimple(executable->DonneChaine())) return nullptr;
    std::shared_ptr<Plugin> plugin(new Plugin());
    plugin->monDossier = dossier;
    plugin->monCheminObjet = dossier + "/Contents/MacOS/" + executable->DonneChaine();
    if (const ValeurPref* fabriques = info.Cherche("CFPlugInFactories"); fabriques != nullptr) {
        for (const auto& [cle, valeur] : fabriques->DonneDictionnaire()) {
            auto id = UUIDPlugin::Lis(cle);
            // A bad entry is skipped without rejecting the plug-in; CreeInstance then finds no
            // factory for it.
            if (!id || !valeur.EstChaine() || !EstNomFonction(valeur.DonneChaine())) continue;
            plugin->mesFabriques.push_back({*id, valeur.DonneChaine()});
        }
    }
    if (const ValeurPref* types = info.Cherche("CFPlugInTypes"); types != nullptr) {
        for (const auto& [cle, valeur] : types->DonneDictionnaire()) {
            auto id = UUIDPlugin::Lis(cle);
            if (!id) continue;
            Type type{*id, {}};
            for (const ValeurPref& f : valeur.DonneTableau()) {
                if (!f.EstChaine()) continue;
                if (auto idf = UUIDPlugin::Lis(f.DonneChaine()); idf) type.fabriques.push_back(*idf);
            }
            plugin->mesTypes.push_back(std::move(type));
        }
    }
    return plugin;
}

Plugin::~Plugin() = default;

// The first entry with this identifier answers, even if its list is empty; an unknown type gives
// an empty list too.
std::vector<UUIDPlugin> Plugin::FabriquesPourType(const UUIDPlugin& type) const
{
    for (const Type& t : mesTypes)
        if (t.identifiant == type) return t.fabriques;
    return {};
}

bool Plugin::EstCharge() const
{
    return monCode != nullptr;
}

std::shared_ptr<CodePlugin> Plugin::Charge()
{
    // A failed load leaves monCode null, so the next call tries again; a success is kept for later
    // instances.
    if (!monCode) monCode = CodePlugin::Charge(monCheminObjet);
    return monCode;
}

InterfaceTenue Plugin::CreeInstance(const UUIDPlugin& fabrique, const UUIDPlugin& type)
{
    // Type and factory are both matched before Charge, so a wrong pair never causes the shared
    // object to load.
    bool duType = false;
    for (const UUIDPlugin& f : FabriquesPourType(type)) duType = duType || f == fabrique;
    if (!duType) return {};
    const Fabrique* trouvee = nullptr;
    // No break: with duplicate identifiers the last entry wins.
    for (const Fabrique& f : mesFabriques)
        if (f.identifiant == fabrique) trouvee = &f;
    if (trouvee == nullptr) return {};
    std::shared_ptr<CodePlugin> code = Charge();
    if (!code) return {};
    void* fonction = code->Symbole(trouvee->fonction);
    if (fonction == nullptr) {
        Journal("plugins", "no factory function " + trouvee->fonction + " in " + monCheminObjet);
        return {};
    }
    void* instance = nullptr;
    try {
        instance = reinterpret_cast<FabriquePlugin>(fonction)(nullptr, type.Octets());
    } catch (...) {
        instance = nullptr;
    }
    // An instance must start with a pointer to its table; null in either place is refused, as
    // later calls go through that table.
    if (instance == nullptr || *static_cast<void**>(instance) == nullptr) return {};
    return InterfaceTenue(instance, code);
}

}  // namespace plat
