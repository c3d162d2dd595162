#pragma once
// The dispatcher's and the executor's channel: message frames on a pair of
// pipes. A write sends a whole frame or fails (a reader gone raises no
// SIGPIPE); a read waits for the next whole message, its time-out given,
// while it also drains a third descriptor (the executor's error output)
// into a bounded buffer, so that a program that writes there never blocks.
#include <chrono>
#include <optional>
#include <string>

#include "platform/ipc/MessageIPC.h"

namespace integ {

class CanalExecuteur {
public:
    // The descriptors stay the caller's; the channel closes none.
    CanalExecuteur(int fdLecture, int fdEcriture, int fdErreur = -1)
        : monFdLecture(fdLecture), monFdEcriture(fdEcriture), monFdErreur(fdErreur)
    {}

    bool Envoie(const plat::MessageIPC& message);

    enum class Reception {
        Message,  // `message` holds it
        Delai,    // none came in time
        Fin,      // the peer's end is closed
        Refus,    // a frame over the limit or that does not read (for good)
    };
    // Without a time-out, waits as long as it takes.
    Reception Recois(plat::MessageIPC& message, std::optional<std::chrono::milliseconds> delai);

    // Whether the peer's end closed in the middle of a frame.
    bool TrameCoupee() const { return maFin && mesRecues.EnCours(); }
    // What the error output said (at most kMaxErreurs bytes are kept).
    const std::string& Erreurs() const { return mesErreurs; }
    static constexpr size_t kMaxErreurs = 64u << 10;

private:
    void VideErreur();

    int monFdLecture;
    int monFdEcriture;
    int monFdErreur;
    plat::TramesRecues mesRecues;
    bool maFin = false;
    std::string mesErreurs;
};

}  // namespace integ
