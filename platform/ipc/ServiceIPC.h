#pragma once
// A service registered by name: a listening socket in the user's services
// folder whose connections are served, one request at a time and in order,
// by the root object on the run loop given (any thread's). A name beginning
// "!!local!!-" registers the object in this process only, without a socket.
//
// Every accepted connection's peer must be of this user (SO_PEERCRED): any
// other is closed at once, with a log line, before a byte of it is read. A
// frame over the limit or that does not read closes its connection; nothing
// of it reaches the root object.

#include <functional>
#include <memory>
#include <string>

#include "platform/ipc/ObjetIPC.h"
#include "platform/runloop/Boucle.h"

namespace plat {

class ServiceIPC {
public:
    // The service, served on `boucle`; null when the name is empty, already
    // served (by this process or another), or the folder is refused. A
    // socket file that nobody serves any more is replaced.
    static std::unique_ptr<ServiceIPC> Enregistre(const std::string& nom, std::shared_ptr<ObjetIPC> racine,
                                                  Boucle& boucle = Boucle::Courante());
    // Stops serving: closes the connections and removes the socket file.
    // On the loop's thread, or while that loop is not running.
    ~ServiceIPC();
    ServiceIPC(const ServiceIPC&) = delete;
    ServiceIPC& operator=(const ServiceIPC&) = delete;

    const std::string& Nom() const;
    // Called on the loop's thread, once for each connection whose peer went
    // away (or that was closed for a refused frame).
    void SurMortConnexion(std::function<void(const ContexteAppelIPC& pair)> rappel);
    // Connections open now.
    size_t NbConnexions() const;

    struct Etat;

private:
    explicit ServiceIPC(std::shared_ptr<Etat> etat) : monEtat(std::move(etat)) {}
    std::shared_ptr<Etat> monEtat;
};

}  // namespace plat
