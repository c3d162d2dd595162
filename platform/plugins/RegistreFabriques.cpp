/*
 * Keeps one process-wide table of exported functions and one of factories, both behind a single
 * lock, and makes instances by joining the two. A factory holds only the name of its function,
 * resolved at each CreeInstance, so the two may be registered in either order; a type needs its
 * factory registered first. AjouteInstance and RetireInstance keep a count for each factory, and a
 * count above zero blocks RetireFabrique.
 */
#include "platform/plugins/RegistreFabriques.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace plat {

namespace {

struct Fabrique {
    UUIDPlugin identifiant;
    std::string fonction;
    std::vector<UUIDPlugin> types;
    int instances = 0;
};

struct Registre {
    std::mutex verrou;
    std::map<std::string, FabriquePlugin> fonctions;
    std::vector<Fabrique> fabriques;

    // The caller holds the lock and uses the pointer only under it: a push_back or an erase in the
    // vector can move or destroy the entry.
    Fabrique* Cherche(const UUIDPlugin& u)
    {
        for (Fabrique& f : fabriques)
            if (f.identifiant == u) return &f;
        return nullptr;
    }
};

Registre& R()
{
    static Registre r;
    return r;
}

bool EstNomFonction(const std::string& nom)
{
    if (nom.empty() || nom.size() > 255) return false;
    return std::all_of(nom.begin(), nom.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

bool RegistreFabriques::ExporteFonction(const std::string& nom, FabriquePlugin fonction)
{
    if (!EstNomFonction(nom)) return false;
    std::lock_guard<std::mutex> g(R().verrou);
    // Withdrawing a name leaves the factories that use it registered: CreeInstance answers empty
    // for them until the name is exported again.
    if (fonction == nullptr)
        R().fonctions.erase(nom);
    else
        R().fonctions[nom] = fonction;
    return true;
}

FabriquePlugin RegistreFabriques::FonctionExportee(const std::string& nom)
{
    std::lock_guard<std::mutex> g(R().verrou);
    auto it = R().fonctions.find(nom);
    return it != R().fonctions.end() ? it->second : nullptr;
}

bool RegistreFabriques::EnregistreFabrique(const UUIDPlugin& fabrique, const std::string& nomFonction)
{
    if (!EstNomFonction(nomFonction)) return false;
    std::lock_guard<std::mutex> g(R().verrou);
    // Found again, the factory keeps its place in the order, its types and its count; instances
    // made from now on use the new function.
    if (Fabrique* f = R().Cherche(fabrique)) {
        f->fonction = nomFonction;
        return true;
    }
    R().fabriques.push_back({fabrique, nomFonction, {}, 0});
    return true;
}

bool RegistreFabriques::EnregistreType(const UUIDPlugin& fabrique, const UUIDPlugin& type)
{
    std::lock_guard<std::mutex> g(R().verrou);
    Fabrique* f = R().Cherche(fabrique);
    if (f == nullptr) return false;
    if (std::find(f->types.begin(), f->types.end(), type) == f->types.end()) f->types.push_back(type);
    return true;
}

bool RegistreFabriques::RetireFabrique(const UUIDPlugin& fabrique)
{
    std::lock_guard<std::mutex> g(R().verrou);
    auto& v = R().fabriques;
    auto it = std::find_if(v.begin(), v.end(), [&](const Fabrique& f) { return f.identifiant == fabrique; });
    if (it == v.end() || it->instances > 0) return false;
    v.erase(it);
    return true;
}

bool RegistreFabriques::EstEnregistree(const UUIDPlugin& fabrique)
{
    std::lock_guard<std::mutex> g(R().verrou);
    return R().Cherche(fabrique) != nullptr;
}

std::vector<UUIDPlugin> RegistreFabriques::FabriquesPourType(const UUIDPlugin& type)
{
    std::lock_guard<std::mutex> g(R().verrou);
    std::vector<UUIDPlugin> r;
    for (const Fabrique& f : R().fabriques)
        if (std::find(f.types.begin(), f.types.end(), type) != f.types.end()) r.push_back(f.identifiant);
    return r;
}

InterfaceTenue RegistreFabriques::CreeInstance(const UUIDPlugin& fabrique, const UUIDPlugin& type)
{
    FabriquePlugin fonction = nullptr;
    {
        std::lock_guard<std::mutex> g(R().verrou);
        const Fabrique* f = R().Cherche(fabrique);
        if (f == nullptr || std::find(f->types.begin(), f->types.end(), type) == f->types.end()) return {};
        auto it = R().fonctions.find(f->fonction);
        if (it == R().fonctions.end()) return {};
        // Copied out because the entry may be replaced or withdrawn once the lock is released.
        fonction = it->second;
    }
    // Outside the lock: the factory registers its instance.
    void* instance = nullptr;
    try {
        instance = fonction(nullptr, type.Octets());
    } catch (...) {
        instance = nullptr;
    }
    // An instance is a pointer to its table's pointer, so that first word is read too; null there
    // also gives an empty holder.
    if (instance == nullptr || *static_cast<void**>(instance) == nullptr) return {};
    // The code is the program's own: nothing to keep loaded.
    return InterfaceTenue(instance, nullptr);
}

void RegistreFabriques::AjouteInstance(const UUIDPlugin& fabrique)
{
    std::lock_guard<std::mutex> g(R().verrou);
    if (Fabrique* f = R().Cherche(fabrique)) ++f->instances;
}

void RegistreFabriques::RetireInstance(const UUIDPlugin& fabrique)
{
    std::lock_guard<std::mutex> g(R().verrou);
    // Stops at zero for an unmatched removal: from -1, the next live instance would bring the
    // count to 0 and RetireFabrique would drop its factory.
    if (Fabrique* f = R().Cherche(fabrique); f != nullptr && f->instances > 0) --f->instances;
}

int RegistreFabriques::NombreInstances(const UUIDPlugin& fabrique)
{
    std::lock_guard<std::mutex> g(R().verrou);
    const Fabrique* f = R().Cherche(fabrique);
    return f != nullptr ? f->instances : 0;
}

void RegistreFabriques::Vide()
{
    // The counts go with the factories; a RetireInstance that comes after finds no factory and
    // changes nothing.
    std::lock_guard<std::mutex> g(R().verrou);
    R().fonctions.clear();
    R().fabriques.clear();
}

}  // namespace plat
