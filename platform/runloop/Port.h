#pragma once
// A receiving port attached to the run loop of one thread. Any thread sends
// it messages; each message is handed to the port's delegate on the loop's
// thread, in order, while that thread runs its loop. A port holds a bounded
// number of messages: a send to a full port waits for room up to the time
// given, then fails.

#include "platform/runloop/Boucle.h"
#include "platform/runloop/MessagePort.h"

#include <sys/types.h>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace plat {

class Port : public std::enable_shared_from_this<Port> {
public:
    using Delegue = std::function<void(const MessagePort&)>;

    static constexpr size_t kCapaciteParDefaut = 5;

    // A port on `boucle` whose messages go to `delegue`.
    static std::shared_ptr<Port> Cree(Boucle& boucle, Delegue delegue, size_t capacite = kCapaciteParDefaut);

    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Queues `message` for the delegate; any thread. When the port is full,
    // waits up to `attente` for room (zero: does not wait). False when the
    // message was not queued (invalid port, or still full).
    bool Envoie(MessagePort message, Horloge::duration attente = Horloge::duration::zero());

    // Stops the port: queued messages are dropped, later sends fail, the
    // delegate is released and is never called again. Called on another
    // thread than the loop's, waits for a delegate call under way to end, so
    // that on return nothing the delegate uses is touched any more.
    void Invalide();

    bool EstValide() const;
    size_t NbMessagesEnAttente() const;

private:
    struct Cle {};

public:
    Port(Cle, Boucle& boucle, Delegue delegue, size_t capacite);

private:
    // Hands the next queued message to the delegate (on the loop's thread).
    void TraiteUn();

    const std::weak_ptr<Boucle> boucle_;
    const pid_t filBoucle_;
    const size_t capacite_;
    mutable std::mutex m_;
    std::condition_variable cvPlace_;
    std::condition_variable cvFinTraitement_;
    std::deque<MessagePort> file_;
    Delegue delegue_;
    bool valide_ = true;
    int traitementsEnCours_ = 0;  // delegate calls under way (nested runs)
};

}  // namespace plat
