/*
 * Maps names to bare service pointers in one locked, process-wide table; the lock covers the table
 * and not the services, so withdrawing a name does not recall a pointer already given out.
 */
#include "platform/plugins/ServicesPlugins.h"

#include <map>
#include <mutex>

namespace plat {

namespace {

std::mutex& Verrou()
{
    static std::mutex m;
    return m;
}

std::map<std::string, void*>& Table()
{
    static std::map<std::string, void*> t;
    return t;
}

}  // namespace

void ServicesPlugins::Offre(const std::string& nom, void* service)
{
    const std::lock_guard<std::mutex> garde(Verrou());
    if (service == nullptr)
        Table().erase(nom);
    else
        Table()[nom] = service;
}

void* ServicesPlugins::Cherche(const char* nom)
{
    // Tested first, since building the std::string key from a null pointer is undefined.
    if (nom == nullptr) return nullptr;
    const std::lock_guard<std::mutex> garde(Verrou());
    auto it = Table().find(nom);
    return it != Table().end() ? it->second : nullptr;
}

}  // namespace plat
