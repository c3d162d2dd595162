/*
 * Moves bytes through a socket with bounded waits: each loop tries the transfer with MSG_DONTWAIT
 * and polls only when it would block. The delay becomes a fixed end point on the steady clock, so
 * retries do not start it afresh.
 */
#include "platform/ipc/EchangeIPC.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace plat {

namespace {

using Horloge = std::chrono::steady_clock;

// Less than one millisecond left counts as 0, which callers take as time run out. The cap keeps
// the value within the int that poll takes.
int MsRestantes(Horloge::time_point fin)
{
    auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count();
    if (reste <= 0) return 0;
    return reste > 1000000000 ? 1000000000 : static_cast<int>(reste);
}

}  // namespace

bool EchangeIPC::EcrisTout(int fd, const std::vector<uint8_t>& octets, std::chrono::milliseconds delai)
{
    const auto fin = Horloge::now() + delai;
    size_t fait = 0;
    while (fait < octets.size()) {
        ssize_t n = send(fd, octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            fait += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The send comes before the clock is looked at, so a delay of 0 still gets one attempt.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            int ms = MsRestantes(fin);
            if (ms == 0) return false;
            int r = poll(&p, 1, ms);
            if (r < 0 && errno != EINTR) return false;
            if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

EchangeIPC::Lecture EchangeIPC::Lis(int fd, std::vector<uint8_t>& sortie, std::chrono::milliseconds delai)
{
    const auto fin = Horloge::now() + delai;
    for (;;) {
        uint8_t tampon[65536];
        ssize_t n = recv(fd, tampon, sizeof tampon, MSG_DONTWAIT);
        if (n > 0) {
            // One recv per call: the bytes may hold part of a frame or several, and cutting them
            // is left to TramesRecues.
            sortie.insert(sortie.end(), tampon, tampon + n);
            return Lecture::Octets;
        }
        if (n == 0) return Lecture::Fin;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return Lecture::Fin;
        pollfd p{fd, POLLIN, 0};
        int ms = MsRestantes(fin);
        if (ms == 0) return Lecture::Rien;
        int r = poll(&p, 1, ms);
        if (r < 0 && errno != EINTR) return Lecture::Fin;
        // Other outcomes go back to recv, which reads bytes still queued before it reports a
        // hang-up.
        if (r == 0 && MsRestantes(fin) == 0) return Lecture::Rien;
    }
}

}  // namespace plat
