#pragma once
// One bounded download with libcurl, blocking: a GET of an HTTPS address
// (TLS checked against the system's certificates), or of an HTTP one on the
// loopback interface only (127.0.0.1, [::1], localhost: a local server of
// the project's tests or of a mirror). No redirect is followed, no retry is
// made; an HTTP status of 400 or more, a body longer than the bound, a
// connection that stalls for a minute, all fail with a message.

#include <cstdint>
#include <string>
#include <vector>

namespace outils {

class Telechargement {
public:
    // The address may be fetched (its scheme and host as above).
    static bool AdresseAdmise(const std::string& adresse);

    // The body into `octets` (at most `tailleMax` bytes); false with the
    // cause in `erreur`.
    static bool EnMemoire(const std::string& adresse, std::size_t tailleMax, std::vector<std::uint8_t>& octets,
                          std::string& erreur);
    // The body into a new file `chemin` (created 0600, removed on failure).
    static bool DansFichier(const std::string& adresse, std::uint64_t tailleMax, const std::string& chemin,
                            std::string& erreur);
};

}  // namespace outils
