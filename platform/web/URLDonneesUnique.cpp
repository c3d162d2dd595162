#include "platform/web/URLDonneesUnique.h"

#include <map>

namespace plat::web {

namespace {

// The URLs alive, for as long as the process: never destroyed, so that a
// URL held by an object destroyed at exit (the shared history's items) can
// still take itself out.
std::map<std::string, URLDonneesUnique*>& Vivantes()
{
    static auto* vivantes = new std::map<std::string, URLDonneesUnique*>;
    return *vivantes;
}

}  // namespace

std::shared_ptr<URLDonneesUnique> URLDonneesUnique::Nouvelle()
{
    static std::uint64_t prochaine = 1;
    std::shared_ptr<URLDonneesUnique> u(new URLDonneesUnique(std::string(kSchema) + ":" + std::to_string(prochaine++)));
    Vivantes()[u->url_] = u.get();
    return u;
}

URLDonneesUnique::~URLDonneesUnique()
{
    Vivantes().erase(url_);
}

bool URLDonneesUnique::HTMLPour(const std::string& url, std::string& html)
{
    auto it = Vivantes().find(url);
    if (it == Vivantes().end()) return false;
    html = it->second->html_;
    return true;
}

std::size_t URLDonneesUnique::NbVivantes()
{
    return Vivantes().size();
}

}  // namespace plat::web
