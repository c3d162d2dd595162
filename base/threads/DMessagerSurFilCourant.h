#pragma once
// The way back to a thread: created on a thread that runs its run loop (in
// practice the main thread), it lets any other thread ask for one run of
// Execute on that creating thread. Senders deposit their data under a mutex
// of the subclass, then call Envoie; Execute takes that mutex, takes
// everything pending and empties it. Several requests may be served by one
// run, and a run may find nothing new.
//
// Destroy the messenger on its creating thread (or while that thread does
// not run its loop): once the destructor has returned, Execute is never
// called again, even for a request still pending.

#include <memory>
#include <string>

class PasserelleCocoaFilCourant;

namespace bdx {

class DMessagerSurFilCourant {
public:
    // Must run on the thread that will run Execute.
    DMessagerSurFilCourant();
    virtual ~DMessagerSurFilCourant();

    DMessagerSurFilCourant(const DMessagerSurFilCourant&) = delete;
    DMessagerSurFilCourant& operator=(const DMessagerSurFilCourant&) = delete;

    // From any thread: asks for one run of Execute on the creating thread and
    // returns without waiting for it (while the creating thread leaves its
    // port full, it may wait up to 0.1 s for the relay thread's try to send).
    void Envoie();

    // The name of the messenger's port: the application identifier, then
    // ".DMessagerSurFilCourant_<pid>_<n>", the nth messenger of the process.
    const std::string& DonneNomPort() const;

    // The work, run on the creating thread inside its run loop, one run at a
    // time.
    virtual void Execute() = 0;

private:
    std::shared_ptr<PasserelleCocoaFilCourant> maPasserelle;
};

}  // namespace bdx
