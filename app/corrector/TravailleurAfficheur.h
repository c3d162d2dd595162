#pragma once
// The display worker: a messenger on the main thread through which the
// analysis workers ask for the newly analysed sentences to be shown. Its
// callee is installed by the application (the one that shows the results
// of the current corrector); a request made while one waits is not posted
// again, so a worker never waits for room in the main thread's port.

#include <atomic>
#include <functional>

#include "base/threads/DMessagerSurFilCourant.h"

class TravailleurAfficheur : public bdx::DMessagerSurFilCourant {
public:
    using Appele = std::function<void()>;

    // Made once, on the calling thread (the main thread), with the first
    // corrector; then the same one.
    static TravailleurAfficheur& Donne();
    // Deletes it (at teardown; the next Donne makes another).
    static void Detruis();
    // What a run does; nothing by default.
    static void InstalleAppele(Appele appele);

    // Any thread: one run asked, unless one is waiting already.
    void Demande();
    // Main thread: clears the request, then runs the callee.
    void Execute() override;

private:
    TravailleurAfficheur() = default;
    std::atomic<bool> maDemandeEnCours{false};
};
