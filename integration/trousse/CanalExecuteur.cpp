#include "integration/trousse/CanalExecuteur.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace integ {

namespace {

// Writes all the bytes with SIGPIPE held back on this thread, so that a
// reader gone is an error rather than the end of the process; a SIGPIPE
// raised meanwhile is taken before the mask is given back.
bool EcrisTout(int fd, const uint8_t* octets, size_t taille)
{
    sigset_t pipe, ancien;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t enAttente;
    sigpending(&enAttente);
    const bool dejaEnAttente = sigismember(&enAttente, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &ancien);
    bool reussi = true;
    for (size_t fait = 0; fait < taille;) {
        const ssize_t n = ::write(fd, octets + fait, taille - fait);
        if (n > 0) {
            fait += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        reussi = false;
        break;
    }
    if (!reussi && !dejaEnAttente) {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipe, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &ancien, nullptr);
    return reussi;
}

}  // namespace

bool CanalExecuteur::Envoie(const plat::MessageIPC& message)
{
    if (monFdEcriture < 0) return false;
    const std::vector<uint8_t> trame = message.Trame();
    return EcrisTout(monFdEcriture, trame.data(), trame.size());
}

void CanalExecuteur::VideErreur()
{
    char morceau[4096];
    const ssize_t n = ::read(monFdErreur, morceau, sizeof morceau);
    if (n > 0) {
        const size_t place = mesErreurs.size() < kMaxErreurs ? kMaxErreurs - mesErreurs.size() : 0;
        mesErreurs.append(morceau, std::min(place, static_cast<size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        monFdErreur = -1;  // the caller closes it; this channel reads it no more
    }
}

CanalExecuteur::Reception CanalExecuteur::Recois(plat::MessageIPC& message,
                                                 std::optional<std::chrono::milliseconds> delai)
{
    using Horloge = std::chrono::steady_clock;
    const auto limite = delai ? std::optional<Horloge::time_point>(Horloge::now() + *delai) : std::nullopt;
    // Even a time-out already over looks once at what is there.
    for (bool premier = true;; premier = false) {
        switch (mesRecues.Suivante(message)) {
            case plat::TramesRecues::Etat::Prete: return Reception::Message;
            case plat::TramesRecues::Etat::Refusee: return Reception::Refus;
            case plat::TramesRecues::Etat::Incomplete: break;
        }
        if (maFin || monFdLecture < 0) return Reception::Fin;
        int attente = -1;
        if (limite) {
            const auto reste = std::chrono::ceil<std::chrono::milliseconds>(*limite - Horloge::now());
            if (reste.count() <= 0 && !premier) return Reception::Delai;
            attente = static_cast<int>(std::clamp<long long>(reste.count(), 0, 1 << 30));
        }
        pollfd fds[2] = {{monFdLecture, POLLIN, 0}, {monFdErreur, POLLIN, 0}};
        const int n = ::poll(fds, monFdErreur >= 0 ? 2 : 1, attente);
        if (n < 0) {
            if (errno == EINTR) continue;
            maFin = true;
            continue;
        }
        if (monFdErreur >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) VideErreur();
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            uint8_t morceau[65536];
            const ssize_t lus = ::read(monFdLecture, morceau, sizeof morceau);
            if (lus > 0)
                mesRecues.Ajoute(morceau, static_cast<size_t>(lus));
            else if (lus == 0 || (errno != EINTR && errno != EAGAIN))
                maFin = true;
        }
    }
}

}  // namespace integ
