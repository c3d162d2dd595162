/*
 * Keeps one process-wide table from a name to the function that builds its window. Both kinds of
 * function are stored in the owner-taking form, so loading has a single path, and one mutex guards
 * every access to the table.
 */
#include "platform/ui/RegistreInterfaces.h"

#include <map>
#include <mutex>

#include "platform/ui/Fenetre.h"

namespace plat::ui {

namespace {

std::mutex gMutexRegistre;
std::map<std::string, RegistreInterfaces::ConstructeurAvecProprietaire>& Registre()
{
    static std::map<std::string, RegistreInterfaces::ConstructeurAvecProprietaire> registre;
    return registre;
}

}  // namespace

void RegistreInterfaces::Enregistre(const std::string& nom, Constructeur c)
{
    ConstructeurAvecProprietaire avec;
    // An empty function must stay empty: wrapped in a lambda it would pass the test in Charge,
    // then throw when called.
    if (c) avec = [c = std::move(c)](const std::any&) { return c(); };
    Enregistre(nom, std::move(avec));
}

void RegistreInterfaces::Enregistre(const std::string& nom, ConstructeurAvecProprietaire c)
{
    std::lock_guard l(gMutexRegistre);
    Registre()[nom] = std::move(c);
}

std::unique_ptr<Fenetre> RegistreInterfaces::Charge(const std::string& nom)
{
    return Charge(nom, std::any{});
}

std::unique_ptr<Fenetre> RegistreInterfaces::Charge(const std::string& nom, const std::any& proprietaire)
{
    ConstructeurAvecProprietaire c;
    {
        std::lock_guard l(gMutexRegistre);
        auto it = Registre().find(nom);
        if (it == Registre().end()) return nullptr;
        // Copied so that it runs after the lock is released: a builder may then load or register
        // other names without blocking on this non-recursive mutex.
        c = it->second;
    }
    return c ? c(proprietaire) : nullptr;
}

bool RegistreInterfaces::Existe(const std::string& nom)
{
    std::lock_guard l(gMutexRegistre);
    return Registre().count(nom) != 0;
}

}  // namespace plat::ui
