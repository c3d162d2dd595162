#include "platform/net/CacheURL.h"

namespace plat::net {

CacheURL& CacheURL::Partage()
{
    static CacheURL cache;
    return cache;
}

std::optional<CacheURL::Entree> CacheURL::Cherche(const std::string& url)
{
    std::lock_guard<std::mutex> garde(monVerrou);
    auto it = monIndex.find(url);
    if (it == monIndex.end()) return std::nullopt;
    mesEntrees.splice(mesEntrees.begin(), mesEntrees, it->second);
    return it->second->second;
}

void CacheURL::RetireSansVerrou(std::map<std::string, std::list<std::pair<std::string, Entree>>::iterator>::iterator it)
{
    maTaille -= it->second->second.donnees.size();
    mesEntrees.erase(it->second);
    monIndex.erase(it);
}

bool CacheURL::Stocke(const std::string& url, ReponseHTTP reponse, std::string donnees)
{
    std::lock_guard<std::mutex> garde(monVerrou);
    if (auto it = monIndex.find(url); it != monIndex.end()) RetireSansVerrou(it);
    if (donnees.size() > maCapacite) return false;
    while (!mesEntrees.empty() && maTaille + donnees.size() > maCapacite)
        RetireSansVerrou(monIndex.find(mesEntrees.back().first));
    maTaille += donnees.size();
    reponse.depuisCache = false;
    mesEntrees.emplace_front(url, Entree{std::move(reponse), std::move(donnees)});
    monIndex[url] = mesEntrees.begin();
    return true;
}

bool CacheURL::Retire(const std::string& url)
{
    std::lock_guard<std::mutex> garde(monVerrou);
    auto it = monIndex.find(url);
    if (it == monIndex.end()) return false;
    RetireSansVerrou(it);
    return true;
}

void CacheURL::Vide()
{
    std::lock_guard<std::mutex> garde(monVerrou);
    mesEntrees.clear();
    monIndex.clear();
    maTaille = 0;
}

size_t CacheURL::NbEntrees() const
{
    std::lock_guard<std::mutex> garde(monVerrou);
    return mesEntrees.size();
}

size_t CacheURL::Taille() const
{
    std::lock_guard<std::mutex> garde(monVerrou);
    return maTaille;
}

}  // namespace plat::net
