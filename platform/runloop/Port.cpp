#include "platform/runloop/Port.h"

#include "platform/runloop/FilPrincipal.h"

namespace plat {

Port::Port(Cle, Boucle& boucle, Delegue delegue, size_t capacite)
    : boucle_(boucle.Partage()),
      filBoucle_(boucle.IdFil()),
      capacite_(capacite == 0 ? 1 : capacite),
      delegue_(std::move(delegue))
{}

std::shared_ptr<Port> Port::Cree(Boucle& boucle, Delegue delegue, size_t capacite)
{
    return std::make_shared<Port>(Cle{}, boucle, std::move(delegue), capacite);
}

bool Port::EstValide() const
{
    std::lock_guard l(m_);
    return valide_;
}

size_t Port::NbMessagesEnAttente() const
{
    std::lock_guard l(m_);
    return file_.size();
}

bool Port::Envoie(MessagePort message, Horloge::duration attente)
{
    {
        std::unique_lock l(m_);
        if (attente > Horloge::duration::zero()) {
            cvPlace_.wait_for(l, attente, [&] { return !valide_ || file_.size() < capacite_; });
        }
        if (!valide_ || file_.size() >= capacite_) return false;
        file_.push_back(std::move(message));
    }
    // One loop entry per message; an entry that finds the port invalid or
    // empty does nothing.
    if (auto boucle = boucle_.lock()) boucle->Poste([port = shared_from_this()] { port->TraiteUn(); });
    return true;
}

void Port::TraiteUn()
{
    MessagePort message;
    {
        std::lock_guard l(m_);
        if (!valide_ || file_.empty()) return;
        message = std::move(file_.front());
        file_.pop_front();
        ++traitementsEnCours_;
    }
    cvPlace_.notify_all();

    // Ends the call's bookkeeping even if the delegate throws. A delegate
    // released during its own call (port invalidated from inside it) is
    // destroyed only here, once the call has returned.
    struct Fin {
        Port& port;
        ~Fin()
        {
            Delegue aLiberer;
            {
                std::lock_guard l(port.m_);
                if (--port.traitementsEnCours_ == 0 && !port.valide_) aLiberer = std::move(port.delegue_);
            }
            port.cvFinTraitement_.notify_all();
        }
    } fin{*this};
    delegue_(message);
}

void Port::Invalide()
{
    Delegue aLiberer;
    std::deque<MessagePort> abandonnes;  // freed outside the lock
    {
        std::unique_lock l(m_);
        valide_ = false;
        abandonnes.swap(file_);
        // Inside a delegate call on the loop's own thread, waiting would never
        // end; the delegate is then released when that call returns.
        if (IdFilCourant() != filBoucle_) {
            cvFinTraitement_.wait(l, [&] { return traitementsEnCours_ == 0; });
        }
        if (traitementsEnCours_ == 0) aLiberer = std::move(delegue_);
    }
    cvPlace_.notify_all();
}

}  // namespace plat
