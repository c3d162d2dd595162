#include "platform/ipc/ServiceIPC.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/ipc/DossierServicesIPC.h"
#include "platform/ipc/EchangeIPC.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "platform/sys/Journal.h"

namespace plat {

namespace {

std::string CheminVerrou(const std::string& socket)
{
    size_t barre = socket.rfind('/');
    return socket.substr(0, barre + 1) + "#verrou-" + socket.substr(barre + 1);
}

struct ConnexionServeur {
    int fd = -1;
    Boucle::IdSource source = 0;
    ContexteAppelIPC pair;
    TramesRecues recues;
    bool enTraitement = false;
    bool fermee = false;
};

}  // namespace

struct ServiceIPC::Etat : std::enable_shared_from_this<ServiceIPC::Etat> {
    std::string nom;
    bool local = false;
    std::shared_ptr<ObjetIPC> racine;
    std::shared_ptr<Boucle> boucle;
    std::string chemin;
    int fdVerrou = -1;
    int fdEcoute = -1;
    Boucle::IdSource sourceEcoute = 0;
    mutable std::mutex verrou;
    std::map<int, std::shared_ptr<ConnexionServeur>> connexions;
    std::function<void(const ContexteAppelIPC&)> surMort;

    void Accepte();
    void Lis(const std::shared_ptr<ConnexionServeur>& c);
    void Traite(const std::shared_ptr<ConnexionServeur>& c);
    void Ferme(const std::shared_ptr<ConnexionServeur>& c, bool prevenir);
};

void ServiceIPC::Etat::Accepte()
{
    for (;;) {
        int fd = accept4(fdEcoute, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;  // EAGAIN: nothing more now
        ucred pair{};
        if (!DossierServicesIPC::LisPair(fd, pair) || !DossierServicesIPC::PairAccepte(pair, getuid())) {
            JournalF("ipc", "service %s : connexion refusée (utilisateur %d, processus %d)", nom.c_str(),
                     static_cast<int>(pair.uid), static_cast<int>(pair.pid));
            close(fd);
            continue;
        }
        auto c = std::make_shared<ConnexionServeur>();
        c->fd = fd;
        c->pair = ContexteAppelIPC{pair.pid, pair.uid};
        std::weak_ptr<Etat> faible = shared_from_this();
        std::weak_ptr<ConnexionServeur> fc = c;
        {
            std::lock_guard l(verrou);
            connexions[fd] = c;
        }
        c->source = boucle->AjouteSourceFd(fd, POLLIN, [faible, fc](int, short) {
            auto etat = faible.lock();
            auto cx = fc.lock();
            if (etat && cx) etat->Lis(cx);
        });
    }
}

void ServiceIPC::Etat::Lis(const std::shared_ptr<ConnexionServeur>& c)
{
    if (c->fermee) return;
    uint8_t tampon[65536];
    for (;;) {
        ssize_t n = recv(c->fd, tampon, sizeof tampon, 0);
        if (n > 0) {
            c->recues.Ajoute(tampon, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR)) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The peer is gone. What it sent without waiting for an answer is
        // still served (a one-way message written just before its sender
        // closed, read late by a loop that was busy); nothing it would
        // have waited for an answer to is. Closed once that is done, or
        // once the request under way ends.
        c->fermee = true;
        if (!c->enTraitement) Traite(c);
        return;
    }
    // A handler running a nested loop gets here again: the bytes wait until
    // the request under way is answered, so requests are served in order.
    if (!c->enTraitement) Traite(c);
}

void ServiceIPC::Etat::Traite(const std::shared_ptr<ConnexionServeur>& c)
{
    c->enTraitement = true;
    for (;;) {
        MessageIPC m;
        TramesRecues::Etat e = c->recues.Suivante(m);
        if (e == TramesRecues::Etat::Incomplete) break;
        // A refused frame ends the connection, gone peer or not: the reader
        // stays refused, so nothing after it can be read.
        if (e == TramesRecues::Etat::Refusee) {
            JournalF("ipc", "service %s : message refusé du processus %d, connexion fermée", nom.c_str(),
                     static_cast<int>(c->pair.pid));
            c->enTraitement = false;
            Ferme(c, true);
            return;
        }
        if (c->fermee && m.genre != MessageIPC::Genre::AppelSansReponse) continue;
        MessageIPC reponse;
        reponse.genre = MessageIPC::Genre::Reponse;
        reponse.id = m.id;
        if (m.genre == MessageIPC::Genre::RepondA) {
            reponse.resultat = ValeurIPC::Booleen(racine->RepondA(m.selecteur));
        } else if (m.genre == MessageIPC::Genre::Appel || m.genre == MessageIPC::Genre::AppelSansReponse) {
            try {
                reponse.statut = racine->Appelle(m.selecteur, m.arguments, c->pair, reponse.resultat, reponse.erreur);
            } catch (const RefusIPC& refus) {
                JournalF("ipc", "service %s : appel refusé du processus %d (%s), connexion fermée", nom.c_str(),
                         static_cast<int>(c->pair.pid), refus.what());
                c->enTraitement = false;
                Ferme(c, true);
                return;
            }
            reponse.arguments = std::move(m.arguments);
            if (m.genre == MessageIPC::Genre::AppelSansReponse) continue;
        } else {
            continue;  // a reply sent to a server means nothing
        }
        if (c->fermee) break;
        if (!EchangeIPC::EcrisTout(c->fd, reponse.Trame(), kDelaiIPCParDefaut)) {
            c->fermee = true;
            break;
        }
    }
    c->enTraitement = false;
    if (c->fermee) Ferme(c, true);
}

void ServiceIPC::Etat::Ferme(const std::shared_ptr<ConnexionServeur>& c, bool prevenir)
{
    std::function<void(const ContexteAppelIPC&)> avis;
    {
        std::lock_guard l(verrou);
        if (connexions.erase(c->fd) == 0) return;
        avis = surMort;
    }
    c->fermee = true;
    boucle->RetireSourceFd(c->source);
    close(c->fd);
    if (prevenir && avis) avis(c->pair);
}

std::unique_ptr<ServiceIPC> ServiceIPC::Enregistre(const std::string& nom, std::shared_ptr<ObjetIPC> racine,
                                                   Boucle& boucle)
{
    if (nom.empty() || racine == nullptr) return nullptr;
    auto etat = std::make_shared<Etat>();
    etat->nom = nom;
    etat->racine = racine;
    etat->boucle = boucle.Partage();
    if (RegistreLocalIPC::EstLocal(nom)) {
        if (!RegistreLocalIPC::Enregistre(nom, racine)) return nullptr;
        etat->local = true;
        return std::unique_ptr<ServiceIPC>(new ServiceIPC(etat));
    }
    etat->chemin = DossierServicesIPC::Chemin(nom);
    if (etat->chemin.empty()) return nullptr;
    // The lock file beside the socket is held while the name is served: a
    // second registration fails to take it, and a server that died left
    // it free, so its socket file is stale and replaced.
    // Its name starts with '#', which no escaped service name does, and no
    // hashed one followed by "verrou".
    std::string cheminVerrou = CheminVerrou(etat->chemin);
    etat->fdVerrou = open(cheminVerrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (etat->fdVerrou < 0) {
        JournalF("ipc", "service %s : verrou impossible : %s", nom.c_str(), std::strerror(errno));
        return nullptr;
    }
    if (flock(etat->fdVerrou, LOCK_EX | LOCK_NB) != 0) {
        close(etat->fdVerrou);
        return nullptr;  // already served
    }
    auto echec = [&](const char* quoi) -> std::unique_ptr<ServiceIPC> {
        JournalF("ipc", "service %s : %s : %s", nom.c_str(), quoi, std::strerror(errno));
        if (etat->fdEcoute >= 0) close(etat->fdEcoute);
        close(etat->fdVerrou);
        return nullptr;
    };
    etat->fdEcoute = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (etat->fdEcoute < 0) return echec("socket");
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, etat->chemin.c_str(), etat->chemin.size() + 1);
    unlink(etat->chemin.c_str());  // a stale file: nobody holds the lock
    if (bind(etat->fdEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) return echec("bind");
    chmod(etat->chemin.c_str(), 0600);
    if (listen(etat->fdEcoute, 64) != 0) return echec("listen");
    std::weak_ptr<Etat> faible = etat;
    etat->sourceEcoute = boucle.AjouteSourceFd(etat->fdEcoute, POLLIN, [faible](int, short) {
        if (auto e = faible.lock()) e->Accepte();
    });
    return std::unique_ptr<ServiceIPC>(new ServiceIPC(etat));
}

ServiceIPC::~ServiceIPC()
{
    if (monEtat->local) {
        RegistreLocalIPC::Retire(monEtat->nom);
        return;
    }
    monEtat->boucle->RetireSourceFd(monEtat->sourceEcoute);
    std::map<int, std::shared_ptr<ConnexionServeur>> connexions;
    {
        std::lock_guard l(monEtat->verrou);
        connexions.swap(monEtat->connexions);
    }
    for (auto& [fd, c] : connexions) {
        c->fermee = true;
        monEtat->boucle->RetireSourceFd(c->source);
        close(fd);
    }
    unlink(monEtat->chemin.c_str());
    close(monEtat->fdEcoute);
    close(monEtat->fdVerrou);
}

const std::string& ServiceIPC::Nom() const
{
    return monEtat->nom;
}

void ServiceIPC::SurMortConnexion(std::function<void(const ContexteAppelIPC& pair)> rappel)
{
    std::lock_guard l(monEtat->verrou);
    monEtat->surMort = std::move(rappel);
}

size_t ServiceIPC::NbConnexions() const
{
    std::lock_guard l(monEtat->verrou);
    return monEtat->connexions.size();
}

}  // namespace plat
