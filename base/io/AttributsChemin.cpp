/*
 * Looks up a path's attributes one link at a time, so that the number of links followed can be
 * bounded.
 */
#include "base/io/AttributsChemin.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

bool DonneAttributsChemin(const std::string& chemin, bool suisLiens, struct stat& attributs)
{
    std::string courant = chemin;
    for (int sauts = 0;; ++sauts) {
        if (::lstat(courant.c_str(), &attributs) != 0) return false;
        if (!suisLiens || !S_ISLNK(attributs.st_mode)) return true;
        // Forty links may be followed; if the path reached is still a link, the look-up fails.
        if (sauts >= kMaxSautsLiens) {
            errno = ELOOP;
            return false;
        }
        // readlink cuts a long target silently; the spare byte makes a full buffer reveal that.
        std::vector<char> cible(static_cast<size_t>(attributs.st_size > 0 ? attributs.st_size : PATH_MAX) + 1);
        ssize_t n = ::readlink(courant.c_str(), cible.data(), cible.size());
        if (n < 0) return false;
        if (static_cast<size_t>(n) >= cible.size()) {  // the link changed meanwhile
            errno = ENAMETOOLONG;
            return false;
        }
        std::string destination(cible.data(), static_cast<size_t>(n));
        if (destination.empty()) {
            errno = ENOENT;
            return false;
        }
        // A link /a/b with target c leads to /a/c.
        if (destination.front() != '/') {
            size_t k = courant.rfind('/');
            destination = (k == std::string::npos ? std::string() : courant.substr(0, k + 1)) + destination;
        }
        courant = destination;
    }
}
