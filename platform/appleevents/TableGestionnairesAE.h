#pragma once
// The handlers of the events this process receives, by event class and ID.
// A handler fills the reply's parameters and answers an error number (or
// throws one, as OSErr); the number, when not 0, goes into the reply's
// 'errn'. An event without a handler is answered errAEEventNotHandled.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/appleevents/DescripteurAE.h"

namespace plat {

class TableGestionnairesAE {
public:
    using Gestionnaire = std::function<OSErr(const DescripteurAE& evenement, DescripteurAE& reponse)>;

    static void Installe(OSType classe, OSType id, Gestionnaire gestionnaire);
    static bool Retire(OSType classe, OSType id);
    // Runs the handler of the event, on the calling thread: the reply is an
    // event of class 'aevt', ID 'ansr', whose 'errn' holds a failure.
    static DescripteurAE Distribue(const DescripteurAE& evenement);

private:
    static std::mutex& Verrou();
    static std::map<std::pair<OSType, OSType>, std::shared_ptr<Gestionnaire>>& Table();
};

}  // namespace plat
