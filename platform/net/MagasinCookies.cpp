/*
 * Keeps one cookie jar in a curl share object that connections join through Attache, so a cookie
 * set on one is seen by the others. curl takes and releases monVerrou through the two callbacks
 * when it touches the jar; the store lists and empties it through a handle attached like any
 * connection.
 */
#include "platform/net/MagasinCookies.h"

namespace plat::net {

MagasinCookies& MagasinCookies::Partage()
{
    // Built on the first call, once even when several threads race to it.
    static MagasinCookies magasin;
    return magasin;
}

MagasinCookies::MagasinCookies()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    monPartage = curl_share_init();
    if (monPartage != nullptr) {
        curl_share_setopt(monPartage, CURLSHOPT_LOCKFUNC, &MagasinCookies::Verrouille);
        curl_share_setopt(monPartage, CURLSHOPT_UNLOCKFUNC, &MagasinCookies::Deverrouille);
        curl_share_setopt(monPartage, CURLSHOPT_USERDATA, this);
        curl_share_setopt(monPartage, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    monLecteur = curl_easy_init();
    if (monLecteur != nullptr) Attache(monLecteur);
}

MagasinCookies::~MagasinCookies()
{
    // The handle goes first: curl refuses to clean up a share that a handle still uses.
    if (monLecteur != nullptr) curl_easy_cleanup(monLecteur);
    if (monPartage != nullptr) curl_share_cleanup(monPartage);
}

void MagasinCookies::Verrouille(CURL*, curl_lock_data, curl_lock_access, void* moi)
{
    static_cast<MagasinCookies*>(moi)->monVerrou.lock();
}

void MagasinCookies::Deverrouille(CURL*, curl_lock_data, void* moi)
{
    static_cast<MagasinCookies*>(moi)->monVerrou.unlock();
}

void MagasinCookies::Attache(CURL* connexion)
{
    if (monPartage == nullptr || connexion == nullptr) return;
    curl_easy_setopt(connexion, CURLOPT_SHARE, monPartage);
    // An empty name turns the cookie engine on without reading a file.
    curl_easy_setopt(connexion, CURLOPT_COOKIEFILE, "");
}

std::vector<std::string> MagasinCookies::Cookies() const
{
    std::vector<std::string> cookies;
    // A curl handle may not be used by two threads at once. monVerrou cannot serve here: curl
    // locks it itself during the call below and would deadlock.
    std::lock_guard<std::mutex> garde(monVerrouLecteur);
    if (monLecteur == nullptr) return cookies;
    curl_slist* liste = nullptr;
    if (curl_easy_getinfo(monLecteur, CURLINFO_COOKIELIST, &liste) != CURLE_OK) return cookies;
    for (curl_slist* l = liste; l != nullptr; l = l->next)
        if (l->data != nullptr) cookies.emplace_back(l->data);
    curl_slist_free_all(liste);
    return cookies;
}

void MagasinCookies::Vide()
{
    std::lock_guard<std::mutex> garde(monVerrouLecteur);
    if (monLecteur != nullptr) curl_easy_setopt(monLecteur, CURLOPT_COOKIELIST, "ALL");
}

}  // namespace plat::net
