#include "base/threads/PasserelleCocoaFilCourant.h"

#include "base/threads/DMessagerSurFilCourant.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"

#include <exception>
#include <system_error>
#include <utility>

std::shared_ptr<PasserelleCocoaFilCourant> PasserelleCocoaFilCourant::initAvecMessager(
    bdx::DMessagerSurFilCourant* messager)
{
    auto passerelle = std::make_shared<PasserelleCocoaFilCourant>(Cle{});
    std::shared_ptr<plat::Port> port;
    try {
        // The delegate holds the bridge weakly: a message handled after the
        // bridge is gone does nothing.
        std::weak_ptr<PasserelleCocoaFilCourant> faible = passerelle;
        port = plat::Port::Cree(plat::Boucle::Courante(), [faible](const plat::MessagePort& m) {
            if (auto p = faible.lock()) p->handlePortMessage(m);
        });
    } catch (const std::exception& e) {
        plat::JournalF("DMessagerSurFilCourant", "no port, the work will never run: %s", e.what());
        return passerelle;
    }
    passerelle->monMessager = messager;
    passerelle->setRemotePort(std::move(port));
    try {
        passerelle->monFilRelais = std::thread([p = passerelle.get()] { p->lanceFil(); });
    } catch (const std::system_error& e) {
        plat::JournalF("DMessagerSurFilCourant", "no relay thread, the work will never run: %s", e.what());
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
        if (!doitArreter) {
            plat::MessagePort message;
            message.identifiant = kIdMessageExecution;
            message.portReponse = myDistantPort;
            // Never waits: when the port is full the message is dropped, and the
            // runs of the messages already queued serve this request.
            myRemotePort->Envoie(std::move(message));
        }
        monVerrou.DeverrouilleAvecCondition(kAucuneDemande);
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
