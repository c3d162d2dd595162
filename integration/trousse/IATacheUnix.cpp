/*
 * Starts a child process, gathers both its outputs until the pipes close, then waits for it and
 * gives its status. The text form runs the same path and afterwards repairs the bytes into valid
 * UTF-8. When the start fails, the byte outputs are left untouched.
 */
#include "integration/trousse/IATacheUnix.h"

#include <poll.h>

#include "integration/trousse/ProcessusFils.h"

namespace integ {

namespace {

// The bytes as UTF-8 text: each byte that does not start a well-formed
// sequence becomes U+FFFD.
std::string EnUTF8(const std::string& octets)
{
    std::string texte;
    texte.reserve(octets.size());
    size_t i = 0;
    while (i < octets.size()) {
        const unsigned char c = static_cast<unsigned char>(octets[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte gives 0, and 0xC0 and 0xC1 could only start overlong forms.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool bon = n > 0 && i + n <= octets.size() && !(n == 2 && c < 0xC2);
        for (size_t k = 1; bon && k < n; ++k) bon = (static_cast<unsigned char>(octets[i + k]) >> 6) == 2;
        if (bon && n == 3) {
            const unsigned char d = static_cast<unsigned char>(octets[i + 1]);
            // Refuses overlong forms after 0xE0 and UTF-16 surrogates after 0xED.
            bon = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
        }
        if (bon && n == 4) {
            const unsigned char d = static_cast<unsigned char>(octets[i + 1]);
            // Refuses overlong forms after 0xF0 and anything above U+10FFFF.
            bon = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90) && c <= 0xF4;
        }
        if (bon) {
            texte.append(octets, i, n);
            i += n;
        } else {
            // Only one byte is skipped, so a good character right after is kept: E2 82 41 gives
            // two U+FFFD, then A.
            texte += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return texte;
}

}  // namespace

std::int32_t IATacheUnix::ExecuteCommande(const std::string& programme, const std::vector<std::string>& arguments,
                                          std::string* sortieDonneesStd, std::string* sortieDonneesErr)
{
    ProcessusFils fils;
    std::string raison;
    if (!fils.Lance({programme, arguments, std::nullopt, std::nullopt}, raison)) return -1;
    // Both pipes are drained together; otherwise the child could block on a full one.
    while (!fils.PipesFermes()) {
        pollfd fds[2] = {{fils.FdSortie(), POLLIN, 0}, {fils.FdErreur(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        for (int q = 0; q < 2; ++q) {
            // A closed pipe may report POLLHUP without POLLIN.
            if (fds[q].fd >= 0 && (fds[q].revents & (POLLIN | POLLHUP | POLLERR))) fils.LisPret(q);
        }
    }
    fils.Termine(true);
    if (sortieDonneesStd) *sortieDonneesStd = std::move(fils.sortie);
    if (sortieDonneesErr) *sortieDonneesErr = std::move(fils.erreur);
    return fils.Statut();
}

std::int32_t IATacheUnix::ExecuteCommandeTexte(const std::string& programme, const std::vector<std::string>& arguments,
                                               std::string* sortieStd, std::string* sortieErr)
{
    std::string sortie, erreur;
    const std::int32_t statut =
        ExecuteCommande(programme, arguments, sortieStd ? &sortie : nullptr, sortieErr ? &erreur : nullptr);
    if (sortieStd) *sortieStd = EnUTF8(sortie);
    if (sortieErr) *sortieErr = EnUTF8(erreur);
    return statut;
}

}  // namespace integ
