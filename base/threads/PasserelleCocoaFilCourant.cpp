#include "base/threads/PasserelleCocoaFilCourant.h"

#include "base/threads/DMessagerSurFilCourant.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"

#include <unistd.h>
#include <exception>
#include <system_error>
#include <utility>

namespace {

// The bridges made in the process; the first one gets 1.
std::atomic<int> sNbPasserelles{0};

std::string NomPort(int numero)
{
    return std::string(kIdentifiantApplication) + ".DMessagerSurFilCourant_" + std::to_string(::getpid()) + "_" +
           std::to_string(numero);
}

}  // namespace

std::shared_ptr<PasserelleCocoaFilCourant> PasserelleCocoaFilCourant::initAvecMessager(
    bdx::DMessagerSurFilCourant* messager)
{
    auto passerelle = std::make_shared<PasserelleCocoaFilCourant>(Cle{});
    passerelle->monNomPort = NomPort(sNbPasserelles.fetch_add(1) + 1);
    std::shared_ptr<plat::Port> port;
    try {
        // The delegate holds the bridge weakly: a message handled after the
        // bridge is gone does nothing.
        std::weak_ptr<PasserelleCocoaFilCourant> faible = passerelle;
        port = plat::Port::Cree(plat::Boucle::Courante(), [faible](const plat::MessagePort& m) {
            if (auto p = faible.lock()) p->handlePortMessage(m);
        });
    } catch (const std::exception& e) {
        plat::JournalF("DMessagerSurFilCourant", "%s: no port, the work will never run: %s",
                       passerelle->monNomPort.c_str(), e.what());
        return passerelle;
    }
    passerelle->monMessager = messager;
    passerelle->setRemotePort(std::move(port));
    try {
        passerelle->monFilRelais = std::thread([p = passerelle.get()] { p->lanceFil(); });
    } catch (const std::system_error& e) {
        plat::JournalF("DMessagerSurFilCourant", "%s: no relay thread, the work will never run: %s",
                       passerelle->monNomPort.c_str(), e.what());
    }
    return passerelle;
}

PasserelleCocoaFilCourant::~PasserelleCocoaFilCourant()
{
    if (monFilRelais.joinable()) arreter();
}

void PasserelleCocoaFilCourant::setRemotePort(std::shared_ptr<plat::Port> port)
{
    myRemotePort = std::move(port);
}

void PasserelleCocoaFilCourant::storeDistantPort(std::shared_ptr<plat::Port> port)
{
    myDistantPort = std::move(port);
}

void PasserelleCocoaFilCourant::lanceFil()
{
    // The relay thread's own port, named in each message as the sender; its
    // run loop is never run. Without it the messages simply name no sender.
    try {
        storeDistantPort(plat::Port::Cree(plat::Boucle::Courante(), [](const plat::MessagePort&) {}));
    } catch (const std::exception&) {
    }
    // doitArreter is not cleared here: a stop asked before this thread
    // started ends it at its first wake-up.
    do {
        monVerrou.VerrouilleQuandCondition(kDemande);
        bool enAttente = false;
        if (!doitArreter) {
            plat::MessagePort message;
            message.identifiant = kIdMessageExecution;
            message.portReponse = myDistantPort;
            // A port that stays full keeps the request pending (an invalid one
            // never takes a message again).
            enAttente = !myRemotePort->Envoie(std::move(message), kDelaiEnvoi) && myRemotePort->EstValide();
        }
        monVerrou.DeverrouilleAvecCondition(enAttente ? kDemande : kAucuneDemande);
        // Requests wait for the lock while a message waits for room: they get
        // it before the next try.
        if (enAttente && !doitArreter) std::this_thread::sleep_for(kDelaiEnvoi);
    } while (!doitArreter);
}

void PasserelleCocoaFilCourant::lanceExecution()
{
    monVerrouLanceExecution.Verrouille();
    monVerrou.Verrouille();  // waits while the relay thread sends
    monVerrou.DeverrouilleAvecCondition(kDemande);
    monVerrouLanceExecution.Deverrouille();
}

void PasserelleCocoaFilCourant::arreter()
{
    doitArreter = true;
    lanceExecution();
    if (monFilRelais.joinable()) monFilRelais.join();
    // Drops a message still queued and, from another thread, waits for a run
    // under way: the messenger may be freed once this returns.
    if (myRemotePort) myRemotePort->Invalide();
}

void PasserelleCocoaFilCourant::handlePortMessage(const plat::MessagePort& message)
{
    if (message.identifiant != kIdMessageExecution) return;
    if (doitArreter || monMessager == nullptr) return;  // stopping: the messenger may be gone
    monMessager->Execute();
    // Returns only once no request is half made.
    monVerrouLanceExecution.Verrouille();
    monVerrouLanceExecution.Deverrouille();
}
