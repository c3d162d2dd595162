#pragma once
// The driver of modal waits: every Boucle::TourneJusqua (a modal run, a
// wait for an answer) goes through the installed driver, so that a foreign
// loop (a toolkit's) can run the nested wait its own way. Without one, the
// loop waits by itself.

#include <functional>
#include <memory>

#include "platform/runloop/Boucle.h"

namespace plat {

class PiloteModal {
public:
    virtual ~PiloteModal();
    // Runs `boucle` (the calling thread's) until `condition` holds or `max`
    // has passed; answers the condition's last value.
    virtual bool TourneJusqua(Boucle& boucle, const std::function<bool()>& condition, Horloge::duration max) = 0;

    // Installs the driver of every later wait (null: the loop's own) and
    // returns the previous one.
    static std::shared_ptr<PiloteModal> Installe(std::shared_ptr<PiloteModal> pilote);
    static std::shared_ptr<PiloteModal> Courant();
};

}  // namespace plat
