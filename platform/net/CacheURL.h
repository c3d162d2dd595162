#pragma once
// The process's shared cache of fetched pages, in memory only: a page is
// kept under its URL with its response, the oldest-used pages dropped first
// once the whole exceeds the capacity (a page larger than the capacity is
// not kept). Any thread.

#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/net/ReponseHTTP.h"

namespace plat::net {

class CacheURL {
public:
    struct Entree {
        ReponseHTTP reponse;
        std::string donnees;
    };

    static constexpr size_t kCapaciteParDefaut = 32u << 20;

    // The process's cache.
    static CacheURL& Partage();

    explicit CacheURL(size_t capacite = kCapaciteParDefaut) : maCapacite(capacite) {}
    CacheURL(const CacheURL&) = delete;
    CacheURL& operator=(const CacheURL&) = delete;

    // The page kept under the URL (it becomes the most recently used).
    std::optional<Entree> Cherche(const std::string& url);
    // Keeps the page, replacing the one of the same URL; false when it is
    // larger than the capacity (nothing kept, an older page of that URL
    // dropped).
    bool Stocke(const std::string& url, ReponseHTTP reponse, std::string donnees);
    // Drops the page of the URL; false when none was kept.
    bool Retire(const std::string& url);
    // Drops every page.
    void Vide();
    size_t NbEntrees() const;
    size_t Taille() const;
    size_t Capacite() const { return maCapacite; }

private:
    void RetireSansVerrou(std::map<std::string, std::list<std::pair<std::string, Entree>>::iterator>::iterator it);

    const size_t maCapacite;
    mutable std::mutex monVerrou;
    // Most recently used first.
    std::list<std::pair<std::string, Entree>> mesEntrees;
    std::map<std::string, std::list<std::pair<std::string, Entree>>::iterator> monIndex;
    size_t maTaille = 0;
};

}  // namespace plat::net
