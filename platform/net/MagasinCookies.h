#pragma once
// The process's shared cookies of the HTTP loads, in memory only: a load
// that does not browse privately sends the cookies the store holds for its
// URL and keeps there those its server sets; a private load neither reads
// nor writes them (RequeteHTTP::privee). Any thread.

#include <curl/curl.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace plat::net {

class MagasinCookies {
public:
    // The process's store.
    static MagasinCookies& Partage();

    MagasinCookies();
    ~MagasinCookies();
    MagasinCookies(const MagasinCookies&) = delete;
    MagasinCookies& operator=(const MagasinCookies&) = delete;

    // The cookies kept, one a line in the Netscape cookie-file form
    // (domain, subdomains, path, secure, expiry, name, value, tab-separated).
    std::vector<std::string> Cookies() const;
    size_t NbCookies() const { return Cookies().size(); }
    // Forgets every cookie.
    void Vide();

    // Makes the connection read and keep its cookies here.
    void Attache(CURL* connexion);

private:
    static void Verrouille(CURL*, curl_lock_data, curl_lock_access, void* moi);
    static void Deverrouille(CURL*, curl_lock_data, void* moi);

    CURLSH* monPartage = nullptr;
    // The store's own handle, through which the cookies are read and
    // forgotten (under monVerrouLecteur).
    CURL* monLecteur = nullptr;
    std::mutex monVerrou;  // held by curl while it uses the shared cookies
    mutable std::mutex monVerrouLecteur;
};

}  // namespace plat::net
