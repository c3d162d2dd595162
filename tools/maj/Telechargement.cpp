#include "tools/maj/Telechargement.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace outils {

namespace {

struct Reception {
    std::uint64_t tailleMax = 0;
    std::uint64_t recus = 0;
    std::vector<std::uint8_t>* memoire = nullptr;
    int fd = -1;
    bool tropGrand = false;
    bool ecritureEchouee = false;
};

std::size_t Recois(char* octets, std::size_t un, std::size_t n, void* donnee)
{
    auto* r = static_cast<Reception*>(donnee);
    const std::size_t taille = un * n;
    if (r->recus + taille > r->tailleMax) {
        r->tropGrand = true;
        return 0;
    }
    r->recus += taille;
    if (r->memoire != nullptr) {
        r->memoire->insert(r->memoire->end(), octets, octets + taille);
        return taille;
    }
    for (std::size_t faits = 0; faits < taille;) {
        const ssize_t e = ::write(r->fd, octets + faits, taille - faits);
        if (e < 0 && errno == EINTR) continue;
        if (e <= 0) {
            r->ecritureEchouee = true;
            return 0;
        }
        faits += static_cast<std::size_t>(e);
    }
    return taille;
}

bool Charge(const std::string& adresse, Reception& r, std::string& erreur)
{
    if (!Telechargement::AdresseAdmise(adresse)) {
        erreur = "adresse refusée : " + adresse;
        return false;
    }
    static const bool kInitialise = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(kInitialise ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (!c) {
        erreur = "libcurl indisponible";
        return false;
    }
    char tampon[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c.get(), CURLOPT_URL, adresse.c_str());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.tailleMax));
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &Recois);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, tampon);
    const CURLcode code = curl_easy_perform(c.get());
    if (code == CURLE_OK) return true;
    if (r.tropGrand || code == CURLE_FILESIZE_EXCEEDED)
        erreur = adresse + " : plus grand que prévu";
    else if (r.ecritureEchouee)
        erreur = adresse + " : écriture impossible";
    else
        erreur = adresse + " : " + (tampon[0] != 0 ? tampon : curl_easy_strerror(code));
    return false;
}

}  // namespace

bool Telechargement::AdresseAdmise(const std::string& adresse)
{
    // The scheme and host as libcurl reads them, so that no user part
    // («http://127.0.0.1:1@ailleurs/») passes for the loopback host.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u || curl_url_set(u.get(), CURLUPART_URL, adresse.c_str(), 0) != CURLUE_OK) return false;
    char* schema = nullptr;
    char* hote = nullptr;
    const bool lus = curl_url_get(u.get(), CURLUPART_SCHEME, &schema, 0) == CURLUE_OK &&
                     curl_url_get(u.get(), CURLUPART_HOST, &hote, 0) == CURLUE_OK;
    const std::string s = lus ? schema : "";
    const std::string h = lus ? hote : "";
    curl_free(schema);
    curl_free(hote);
    if (s == "https") return !h.empty();
    return s == "http" && (h == "127.0.0.1" || h == "[::1]" || h == "localhost");
}

bool Telechargement::EnMemoire(const std::string& adresse, std::size_t tailleMax, std::vector<std::uint8_t>& octets,
                               std::string& erreur)
{
    octets.clear();
    Reception r;
    r.tailleMax = tailleMax;
    r.memoire = &octets;
    if (Charge(adresse, r, erreur)) return true;
    octets.clear();
    return false;
}

bool Telechargement::DansFichier(const std::string& adresse, std::uint64_t tailleMax, const std::string& chemin,
                                 std::string& erreur)
{
    Reception r;
    r.tailleMax = tailleMax;
    r.fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (r.fd < 0) {
        erreur = chemin + " : " + std::strerror(errno);
        return false;
    }
    bool bon = Charge(adresse, r, erreur);
    if (::fsync(r.fd) != 0 && bon) {
        erreur = chemin + " : " + std::strerror(errno);
        bon = false;
    }
    ::close(r.fd);
    if (!bon) ::unlink(chemin.c_str());
    return bon;
}

}  // namespace outils
