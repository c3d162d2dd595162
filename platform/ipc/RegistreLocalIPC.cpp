/*
 * Keeps a process-wide table of local objects, with each access made under one mutex.
 */
#include "platform/ipc/RegistreLocalIPC.h"

namespace plat {

std::mutex& RegistreLocalIPC::Verrou()
{
    // Built on first use, so callers do not depend on the initialization order of globals.
    static std::mutex verrou;
    return verrou;
}

std::map<std::string, std::shared_ptr<ObjetIPC>>& RegistreLocalIPC::Table()
{
    static std::map<std::string, std::shared_ptr<ObjetIPC>> table;
    return table;
}

bool RegistreLocalIPC::Enregistre(const std::string& nom, std::shared_ptr<ObjetIPC> objet)
{
    if (!EstLocal(nom) || objet == nullptr) return false;
    std::lock_guard l(Verrou());
    // emplace leaves an existing entry untouched and reports false.
    return Table().emplace(nom, std::move(objet)).second;
}

bool RegistreLocalIPC::Retire(const std::string& nom)
{
    std::lock_guard l(Verrou());
    return Table().erase(nom) != 0;
}

std::shared_ptr<ObjetIPC> RegistreLocalIPC::Trouve(const std::string& nom)
{
    std::lock_guard l(Verrou());
    auto it = Table().find(nom);
    // The returned copy keeps the object alive even after Retire.
    return it == Table().end() ? nullptr : it->second;
}

}  // namespace plat
