#pragma once
// The display worker: a messenger on the main thread through which the
// analysis workers ask for the newly analysed sentences to be shown. A run
// shows the results of the application's current corrector (its display
// step, time-sliced, no count to reach); a callee installed by the
// application or a test runs instead. A request made while one waits is not
// posted again, so a worker never waits for room in the main thread's port.

#include <atomic>
#include <functional>

#include "base/threads/DMessagerSurFilCourant.h"

class TravailleurAfficheur : public bdx::DMessagerSurFilCourant {
public:
    using Appele = std::function<void()>;

    // Makes the one instance on the calling thread (the main thread) when
    // there is none: tested without the lock, then again under it.
    static void Cree();
    // Deletes it (at teardown; the next Cree makes another).
    static void Detruis();
    // Any thread: one run asked of the instance; nothing without one.
    static void Signale();
    // The instance, made when there is none.
    static TravailleurAfficheur& Donne();
    // Whether an instance exists.
    static bool Existe();
    // What a run does instead of showing the current corrector's results;
    // null: the current corrector's display step.
    static void InstalleAppele(Appele appele);

    // Any thread: one run asked, unless one is waiting already.
    void Demande();
    // Main thread: clears the request, then runs the callee, or the current
    // corrector's display step (nothing without a current corrector).
    void Execute() override;

private:
    TravailleurAfficheur() = default;
    std::atomic<bool> maDemandeEnCours{false};
};
