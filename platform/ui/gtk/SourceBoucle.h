#pragma once
// The run loop of the main thread inside GLib's main loop: a GSource that
// prepares the loop (how long GLib may wait), watches its descriptors and
// dispatches its due timers, work and sources; and the modal driver whose
// waits are nested iterations of GLib's context, so that the toolkit keeps
// drawing and taking input while the model waits.

#include <glib.h>

#include <functional>
#include <memory>

#include "platform/runloop/Boucle.h"
#include "platform/runloop/PiloteModal.h"

namespace plat::ui::gtk {

struct ServiceBoucle;

class SourceBoucle {
public:
    // Attaches a source running `boucle` (the calling thread's) to the
    // thread's default GLib context, at idle priority (after the toolkit's
    // events, drawing and layout), and a watch that serves work left
    // waiting there for 50 ms.
    explicit SourceBoucle(Boucle& boucle);
    ~SourceBoucle();
    SourceBoucle(const SourceBoucle&) = delete;
    SourceBoucle& operator=(const SourceBoucle&) = delete;

    Boucle& BoucleServie() const;

private:
    ServiceBoucle* service_ = nullptr;
    GSource* source_ = nullptr;
    GSource* veille_ = nullptr;
};

// Waits through nested GLib iterations: returns when the condition holds,
// when the loop is asked to stop (Boucle::Arrete) or when `max` has passed.
class PiloteModalGLib final : public PiloteModal {
public:
    bool TourneJusqua(Boucle& boucle, const std::function<bool()>& condition, Horloge::duration max) override;
};

// Runs GLib's default context until the loop is asked to stop: the
// application's main loop under the toolkit.
void TourneAvecGLib(Boucle& boucle);

}  // namespace plat::ui::gtk
