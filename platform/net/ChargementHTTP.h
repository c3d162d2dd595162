#pragma once
// One asynchronous GET over HTTP or HTTPS, on the run loop of the thread
// that starts it: the connection's sockets are descriptor sources of that
// loop and its timer a timer of that loop, so every call of the delegate
// comes on that thread, from the loop, never from inside Commence.
//
// The delegate is asked for the request before the first connection and
// before each redirect (it may change it, or refuse, which fails the load);
// it is then told of the response's head, of the body's chunks, and of the
// end or the failure, once, after which nothing more comes. Redirects are
// followed by the load itself, at most kRedirectionsMax of them; each
// connection is its own (no connection is shared between loads); a body
// larger than the load's bound fails with kErreurTropGrand and what came of
// it is dropped; only "http" and "https" URLs are fetched.
//
// With the policy DonneesEnCacheSinonCharge, a URL the shared cache holds is
// served from it (no connection); with either policy but IgnoreCache, a
// complete page of status 200 is kept there when the delegate allows it.
// The shared cookies (MagasinCookies) are sent and kept. A private request
// (RequeteHTTP::privee) touches neither the cache nor the cookies.
//
// Every operation runs on the starting thread (std::logic_error otherwise).
// The delegate may cancel or destroy the load from any of its calls.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/net/ReponseHTTP.h"
#include "platform/runloop/Boucle.h"

namespace plat::net {

class DelegueChargementHTTP {
public:
    virtual ~DelegueChargementHTTP();
    // The request about to be sent: the first one (redirection null) or the
    // one of a redirect (redirection: the response that asked for it). It
    // may be changed; false refuses it and fails the load.
    virtual bool RequeteAEnvoyer(RequeteHTTP& requete, const ReponseHTTP* redirection);
    // Whether the complete page may be kept in the shared cache (asked only
    // when the request's policy keeps pages): yes here.
    virtual bool AccepteMiseEnCache(const ReponseHTTP& reponse);
    virtual void ReponseRecue(const ReponseHTTP& reponse) = 0;
    virtual void DonneesRecues(const char* octets, size_t taille) = 0;
    virtual void ChargementTermine() = 0;
    virtual void ChargementEchoue(const ErreurChargement& erreur) = 0;
};

class ChargementHTTP {
public:
    static constexpr size_t kTailleMax = 8u << 20;
    static constexpr int kRedirectionsMax = 10;

    ChargementHTTP(RequeteHTTP requete, DelegueChargementHTTP& delegue, size_t tailleMax = kTailleMax);
    // Cancels the load when it is under way.
    ~ChargementHTTP();
    ChargementHTTP(const ChargementHTTP&) = delete;
    ChargementHTTP& operator=(const ChargementHTTP&) = delete;

    // Starts the load on the calling thread's loop (once; later calls do
    // nothing).
    void Commence();
    // Stops it: the connection closed, nothing more told to the delegate.
    void Annule();
    // Started and neither finished, failed nor cancelled.
    bool EstEnCours() const;
    // The request as last sent (after the delegate's changes and redirects).
    const RequeteHTTP& Requete() const { return maRequete; }
    // Connections opened so far.
    int NbConnexions() const { return monNbConnexions; }

    struct Etat;

private:
    void VerifieFil() const;
    bool Connecte();
    void Ferme();
    void ActionSocket(int fd, int evenements);
    void Traite();
    void Echoue(int code, const std::string& message, const std::string& domaine = kDomaineErreurHTTP);
    void ServeDepuisCache();
    // Calls the delegate through f; false when the load was cancelled or
    // destroyed meanwhile (then nothing of it may be touched).
    template <typename F>
    bool Dis(F f);

    RequeteHTTP maRequete;
    DelegueChargementHTTP& monDelegue;
    const size_t maTailleMax;
    std::unique_ptr<Etat> monEtat;
    std::shared_ptr<bool> monVivant;
    std::shared_ptr<Boucle> maBoucle;
    int monNbConnexions = 0;
    int monNbRedirections = 0;
    bool commence_ = false;
    bool fini_ = false;
    bool dansCommence_ = false;
    bool annule_ = false;
};

}  // namespace plat::net
