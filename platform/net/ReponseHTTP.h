#pragma once
// What an HTTP load is told of: its request, the response's head and its
// failure.

#include <chrono>
#include <string>

namespace plat::net {

// Where a load may take the page from.
enum class PolitiqueCache {
    // From the network; a page of status 200 is kept in the shared cache
    // when the request allows it.
    Protocole,
    // From the shared cache when it holds the URL, else from the network
    // (and kept like Protocole).
    DonneesEnCacheSinonCharge,
    // Always from the network, nothing kept.
    IgnoreCache,
};

struct RequeteHTTP {
    // An absolute "http" or "https" URL.
    std::string url;
    // The whole load's limit, from the start of each connection.
    std::chrono::milliseconds delai{60000};
    PolitiqueCache politique = PolitiqueCache::Protocole;
    // Private browsing: the load neither reads nor writes the shared cache
    // and the shared cookies (whatever its policy), and keeps nothing of its
    // own once over.
    bool privee = false;
};

struct ReponseHTTP {
    // The URL the page came from (after the redirects followed).
    std::string url;
    long statut = 0;
    // The media type without its parameters, in lower case ("text/html").
    std::string typeMIME;
    // The charset parameter as given, empty when none.
    std::string codage;
    // The announced length; -1 when unknown.
    long long longueur = -1;
    // Served from the shared cache.
    bool depuisCache = false;
};

// Error domains of the loads.
inline constexpr const char* kDomaineErreurHTTP = "org.elvorin.http";

// Codes of the domain kDomaineErreurHTTP.
enum CodeErreurHTTP : int {
    kErreurConnexion = 1,    // no connection, refused, reset
    kErreurDelai = 2,        // the request's time ran out
    kErreurTropGrand = 3,    // the page exceeds the load's bound
    kErreurRedirection = 4,  // too many redirects, or one refused
    kErreurURL = 5,          // not an http or https URL
    kErreurTronque = 6,      // the body ended before its announced length
    kErreurAutre = 7,
};

struct ErreurChargement {
    std::string domaine;
    int code = 0;
    std::string message;
};

}  // namespace plat::net
