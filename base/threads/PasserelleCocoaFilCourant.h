#pragma once
// The machinery of a bdx::DMessagerSurFilCourant. A port on the creating
// thread's run loop receives message 200, whose handling runs the
// messenger's Execute. A relay thread sleeps on a condition lock; each
// request sets the lock's condition, and the relay thread wakes and sends
// one message. Requests made before the relay thread wakes merge into one
// message; a request made while it sends gives a further message. A message
// that finds the port full waits up to kDelaiEnvoi for room; when none is
// made the request stays pending, and the relay thread sends it again once
// it has let the requests of that time in.
//
// Each bridge is named after the application identifier, the process and a
// process-wide count of the bridges made, from 1:
// "<identifier>.DMessagerSurFilCourant_<pid>_<count>".

#include "base/threads/DMutex.h"
#include "platform/runloop/MessagePort.h"
#include "platform/runloop/Port.h"
#include "platform/runloop/VerrouCondition.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace bdx {
class DMessagerSurFilCourant;
}

class PasserelleCocoaFilCourant : public std::enable_shared_from_this<PasserelleCocoaFilCourant> {
public:
    // The identifier of the message that runs the messenger's work.
    static constexpr int32_t kIdMessageExecution = 200;
    // Conditions of monVerrou.
    static constexpr int kAucuneDemande = 1;
    static constexpr int kDemande = 2;
    // How long a message waits for room in a full port.
    static constexpr std::chrono::milliseconds kDelaiEnvoi{100};

    // Made on the creating thread: its port joins that thread's run loop and
    // the relay thread starts. If the port cannot be made, the object does
    // nothing (it never runs the work).
    static std::shared_ptr<PasserelleCocoaFilCourant> initAvecMessager(bdx::DMessagerSurFilCourant* messager);
    // Stops the relay thread if arreter was not called, and releases the ports.
    ~PasserelleCocoaFilCourant();

    PasserelleCocoaFilCourant(const PasserelleCocoaFilCourant&) = delete;
    PasserelleCocoaFilCourant& operator=(const PasserelleCocoaFilCourant&) = delete;

    // The relay thread's body.
    void lanceFil();
    // Requests one run of the work; any thread.
    void lanceExecution();
    // Stops the relay thread and waits for it; from then on no message runs
    // the work, and on return no run of the work is under way on another
    // thread than the caller's.
    void arreter();
    // Called on the creating thread for each message of its port.
    void handlePortMessage(const plat::MessagePort& message);
    void setRemotePort(std::shared_ptr<plat::Port> port);
    void storeDistantPort(std::shared_ptr<plat::Port> port);
    // The bridge's name (see above).
    const std::string& nomPort() const { return monNomPort; }

private:
    struct Cle {};

public:
    explicit PasserelleCocoaFilCourant(Cle) {}

private:
    bdx::DMessagerSurFilCourant* monMessager = nullptr;  // not owned
    std::string monNomPort;
    std::shared_ptr<plat::Port> myRemotePort;   // the creating thread's port
    std::shared_ptr<plat::Port> myDistantPort;  // the relay thread's own port
    plat::VerrouCondition monVerrou{kAucuneDemande};
    bdx::DMutex monVerrouLanceExecution;  // serialises the requests
    std::thread monFilRelais;             // joined by arreter
    std::atomic<bool> doitArreter{false};
};
