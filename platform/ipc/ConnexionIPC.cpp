/*
 * Carries calls to a named service, either straight to an object of the same process or as frames
 * over a Unix stream socket. Connecte picks the route, and a set maRacineLocale marks the local
 * one. On the socket route a call holds monVerrou from the building of its frame to the end of its
 * wait, and AttendsReponse picks its reply out of those RangeRecues has sorted by id. Once maMort
 * is set, later calls on the socket are turned away.
 */
#include "platform/ipc/ConnexionIPC.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ipc/DossierServicesIPC.h"
#include "platform/ipc/EchangeIPC.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "platform/sys/Journal.h"

namespace plat {

std::unique_ptr<ConnexionIPC> ConnexionIPC::Connecte(const std::string& nom)
{
    std::unique_ptr<ConnexionIPC> c(new ConnexionIPC);
    c->monDelaiRequete = kDelaiIPCParDefaut;
    c->monDelaiReponse = kDelaiIPCParDefaut;
    // This shared cell holds the object's address for the callback that SurveilleMort installs.
    // The destructor empties it, so a callback that runs later finds null, or no cell at all,
    // instead of a stale pointer.
    c->monSoi = std::make_shared<std::atomic<ConnexionIPC*>>(c.get());
    if (RegistreLocalIPC::EstLocal(nom)) {
        c->maRacineLocale = RegistreLocalIPC::Trouve(nom);
        if (c->maRacineLocale == nullptr) return nullptr;
        return c;
    }
    std::string chemin = DossierServicesIPC::Chemin(nom);
    if (chemin.empty()) return nullptr;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    int r;
    do {
        r = connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        close(fd);
        return nullptr;
    }
    ucred pair{};
    // The peer's identity is checked before any frame is sent. Until monFd is set below, c does
    // not own the descriptor, which is why each failure closes fd itself.
    if (!DossierServicesIPC::LisPair(fd, pair) || !DossierServicesIPC::PairAccepte(pair, getuid())) {
        JournalF("ipc", "service %s refusé : il tourne pour l'utilisateur %d", nom.c_str(), static_cast<int>(pair.uid));
        close(fd);
        return nullptr;
    }
    c->monFd = fd;
    c->monPidPair = pair.pid;
    return c;
}

ConnexionIPC::~ConnexionIPC()
{
    // The cell is emptied first, then the source leaves the loop, and only then is the descriptor
    // closed: the loop must not keep polling a number that the system may give to another file.
    monSoi->store(nullptr);
    if (maBoucleSurveillance) maBoucleSurveillance->RetireSourceFd(maSourceSurveillance);
    if (monFd >= 0) close(monFd);
}

void ConnexionIPC::MetsDelais(std::chrono::milliseconds requete, std::chrono::milliseconds reponse)
{
    // Calls hold the same lock, so a call in progress keeps the delays it started with. A zero or
    // negative delay restores the default.
    std::lock_guard l(monVerrou);
    monDelaiRequete = requete.count() > 0 ? requete : kDelaiIPCParDefaut;
    monDelaiReponse = reponse.count() > 0 ? reponse : kDelaiIPCParDefaut;
}

void ConnexionIPC::SurMort(std::function<void()> rappel)
{
    std::lock_guard l(monVerrouAvis);
    monAvis = std::move(rappel);
}

void ConnexionIPC::Meurt()
{
    maMort = true;
    // The exchange lets a single caller through, so the notice is given at most once, whether a
    // failed call or the watched loop sees the death first. A callback must be set by then to be
    // called.
    if (monAvisDonne.exchange(true)) return;
    std::function<void()> avis;
    {
        // The callback is copied and then run outside this lock, so it may itself call SurMort.
        std::lock_guard l(monVerrouAvis);
        avis = monAvis;
    }
    if (avis) avis();
}

void ConnexionIPC::SurveilleMort(Boucle& boucle)
{
    if (monFd < 0) return;
    maBoucleSurveillance = boucle.Partage();
    std::weak_ptr<std::atomic<ConnexionIPC*>> soi = monSoi;
    std::shared_ptr<Boucle> b = maBoucleSurveillance;
    // The callback needs its own source id, which is known only once AjouteSourceFd has returned;
    // the shared box is filled in afterwards.
    auto id = std::make_shared<Boucle::IdSource>(0);
    // POLLRDHUP alone: the source wakes only when the peer closes, never for
    // the replies that a call reads itself.
    *id = boucle.AjouteSourceFd(monFd, POLLRDHUP, [soi, b, id](int, short) {
        // The source removes itself first: a closed peer keeps POLLRDHUP raised, and the loop
        // would wake for it again and again.
        b->RetireSourceFd(*id);
        if (auto s = soi.lock()) {
            if (ConnexionIPC* c = s->load()) c->Meurt();
        }
    });
    maSourceSurveillance = *id;
}

// Takes the complete frames out of mesRecues. True means the rest needs more bytes; false means a
// frame was refused, which the callers treat as the death of the connection, since the stream can
// no longer be followed.
bool ConnexionIPC::RangeRecues()
{
    for (;;) {
        MessageIPC m;
        TramesRecues::Etat e = mesRecues.Suivante(m);
        if (e == TramesRecues::Etat::Incomplete) return true;
        if (e == TramesRecues::Etat::Refusee) return false;
        // A reply nobody waits for any more (its call timed out) is dropped.
        if (m.genre == MessageIPC::Genre::Reponse && mesAttendues.count(m.id) != 0) mesReponses[m.id] = std::move(m);
    }
}

// Waits for the reply to one id, either by blocking on the socket (no loop given) or by turning
// the given loop so that its other sources still run. Stored replies are looked for before death
// is tested, so an answer already received counts even if the peer has closed since.
ConnexionIPC::Attente ConnexionIPC::AttendsReponse(uint64_t id, std::chrono::milliseconds delai, Boucle* boucle,
                                                   MessageIPC& reponse)
{
    auto prends = [&] {
        auto it = mesReponses.find(id);
        if (it == mesReponses.end()) return false;
        reponse = std::move(it->second);
        mesReponses.erase(it);
        return true;
    };
    const auto fin = std::chrono::steady_clock::now() + delai;
    if (boucle == nullptr) {
        for (;;) {
            if (prends()) return Attente::Reponse;
            if (maMort) return Attente::Mort;
            // The deadline is fixed once, so partial reads share it: with a delay of 1000 ms, a
            // first read that took 700 leaves 300 for the next. Less than one millisecond left
            // rounds down to zero and ends the wait.
            auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
            if (reste.count() <= 0) return Attente::Delai;
            std::vector<uint8_t> octets;
            EchangeIPC::Lecture lu = EchangeIPC::Lis(monFd, octets, reste);
            if (lu == EchangeIPC::Lecture::Fin) return Attente::Mort;
            if (lu == EchangeIPC::Lecture::Rien) return Attente::Delai;
            mesRecues.Ajoute(octets.data(), octets.size());
            if (!RangeRecues()) return Attente::Mort;
        }
    }
    bool fini = false;
    bool mort = false;
    // This callback refers to local variables, so the source must be removed before the function
    // returns.
    Boucle::IdSource source = boucle->AjouteSourceFd(monFd, POLLIN, [&](int, short) {
        std::vector<uint8_t> octets;
        for (;;) {
            // A zero wait takes what is there without holding up the loop.
            EchangeIPC::Lecture lu = EchangeIPC::Lis(monFd, octets, std::chrono::milliseconds(0));
            if (lu == EchangeIPC::Lecture::Fin) {
                mort = true;
                break;
            }
            if (lu == EchangeIPC::Lecture::Rien) break;
        }
        mesRecues.Ajoute(octets.data(), octets.size());
        if (!RangeRecues()) mort = true;
        if (mesReponses.count(id) != 0 || mort) fini = true;
    });
    if (mesReponses.count(id) == 0) boucle->TourneJusqua([&] { return fini || maMort.load(); }, delai);
    boucle->RetireSourceFd(source);
    if (prends()) return Attente::Reponse;
    if (mort || maMort) return Attente::Mort;
    return Attente::Delai;
}

StatutIPC ConnexionIPC::AppelleLocal(MessageIPC::Genre genre, const std::string& selecteur,
                                     std::vector<ValeurIPC>& arguments, ValeurIPC* resultat, std::string* erreur)
{
    ContexteAppelIPC moi{getpid(), getuid()};
    if (genre == MessageIPC::Genre::RepondA) {
        return maRacineLocale->RepondA(selecteur) ? StatutIPC::Reussi : StatutIPC::SelecteurInconnu;
    }
    ValeurIPC r;
    std::string e;
    StatutIPC s;
    // A RefusIPC thrown by the object becomes an Echec with its text, so the caller gets a status
    // as it would from a remote service. Other exceptions pass through.
    try {
        s = maRacineLocale->Appelle(selecteur, arguments, moi, r, e);
    } catch (const RefusIPC& refus) {
        e = refus.what();
        s = StatutIPC::Echec;
    }
    if (resultat != nullptr) *resultat = std::move(r);
    if (erreur != nullptr) *erreur = std::move(e);
    return s;
}

StatutIPC ConnexionIPC::Appelle(const std::string& selecteur, std::vector<ValeurIPC>& arguments, ValeurIPC* resultat,
                                std::string* erreur, Boucle* boucle)
{
    if (maRacineLocale) return AppelleLocal(MessageIPC::Genre::Appel, selecteur, arguments, resultat, erreur);
    std::lock_guard l(monVerrou);
    if (maMort) return StatutIPC::ConnexionMorte;
    MessageIPC m;
    m.genre = MessageIPC::Genre::Appel;
    m.id = monProchainId++;
    m.selecteur = selecteur;
    m.arguments = arguments;
    std::vector<uint8_t> trame = m.Trame();
    // Tested before anything is written, so a message that is too large leaves the connection
    // usable. The first four bytes of the frame do not count towards the limit.
    if (trame.size() - 4 > kTailleMaxTrame) return StatutIPC::TropGrand;
    mesAttendues.insert(m.id);
    // Withdraws the id on every way out. If call 7 times out and its reply arrives during call 8,
    // RangeRecues no longer finds 7 in mesAttendues and drops it. The id must be registered before
    // the frame is written, or its own reply would be dropped too.
    struct Oublie {
        std::set<uint64_t>& attendues;
        uint64_t id;
        ~Oublie() { attendues.erase(id); }
    } oublie{mesAttendues, m.id};
    if (!EchangeIPC::EcrisTout(monFd, trame, monDelaiRequete)) {
        // Part of a frame may have gone: the connection cannot carry more.
        pollfd p{monFd, POLLOUT, 0};
        // Tells a peer that has gone (hang-up or error) from one that is merely too slow to read;
        // maMort is set in both cases.
        bool partie = poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR)) != 0;
        maMort = true;
        if (partie) Meurt();
        return partie ? StatutIPC::ConnexionMorte : StatutIPC::DelaiRequete;
    }
    MessageIPC reponse;
    switch (AttendsReponse(m.id, monDelaiReponse, boucle, reponse)) {
        // Only the reply is late: the connection stays open for further calls.
        case Attente::Delai: return StatutIPC::DelaiReponse;
        case Attente::Mort: Meurt(); return StatutIPC::ConnexionMorte;
        case Attente::Reponse: break;
    }
    if (resultat != nullptr) *resultat = std::move(reponse.resultat);
    if (erreur != nullptr) *erreur = std::move(reponse.erreur);
    // The arguments come back with the reply and replace the caller's, but only when their count
    // matches; otherwise the caller's stay as they were.
    if (reponse.arguments.size() == arguments.size()) arguments = std::move(reponse.arguments);
    return reponse.statut;
}

StatutIPC ConnexionIPC::EnvoieSansReponse(const std::string& selecteur, const std::vector<ValeurIPC>& arguments)
{
    if (maRacineLocale) {
        // AppelleLocal takes arguments it may change; the copy keeps the caller's intact.
        std::vector<ValeurIPC> copie = arguments;
        StatutIPC s = AppelleLocal(MessageIPC::Genre::AppelSansReponse, selecteur, copie, nullptr, nullptr);
        // Only an unknown selector is reported; a failure while the call runs is hidden, as no
        // reply is expected.
        return s == StatutIPC::SelecteurInconnu ? s : StatutIPC::Reussi;
    }
    std::lock_guard l(monVerrou);
    if (maMort) return StatutIPC::ConnexionMorte;
    MessageIPC m;
    m.genre = MessageIPC::Genre::AppelSansReponse;
    // This id is not put in mesAttendues, so a reply to it would be dropped. Success means only
    // that the frame was written.
    m.id = monProchainId++;
    m.selecteur = selecteur;
    m.arguments = arguments;
    std::vector<uint8_t> trame = m.Trame();
    if (trame.size() - 4 > kTailleMaxTrame) return StatutIPC::TropGrand;
    if (!EchangeIPC::EcrisTout(monFd, trame, monDelaiRequete)) {
        maMort = true;
        Meurt();
        return StatutIPC::ConnexionMorte;
    }
    return StatutIPC::Reussi;
}

bool ConnexionIPC::RepondA(const std::string& selecteur)
{
    std::vector<ValeurIPC> rien;
    if (maRacineLocale) {
        return AppelleLocal(MessageIPC::Genre::RepondA, selecteur, rien, nullptr, nullptr) == StatutIPC::Reussi;
    }
    std::lock_guard l(monVerrou);
    if (maMort) return false;
    MessageIPC m;
    m.genre = MessageIPC::Genre::RepondA;
    m.id = monProchainId++;
    m.selecteur = selecteur;
    mesAttendues.insert(m.id);
    struct Oublie {
        std::set<uint64_t>& attendues;
        uint64_t id;
        ~Oublie() { attendues.erase(id); }
    } oublie{mesAttendues, m.id};
    if (!EchangeIPC::EcrisTout(monFd, m.Trame(), monDelaiRequete)) {
        maMort = true;
        Meurt();
        return false;
    }
    MessageIPC reponse;
    // Without a loop this wait blocks the calling thread.
    Attente a = AttendsReponse(m.id, monDelaiReponse, nullptr, reponse);
    if (a == Attente::Mort) Meurt();
    // False covers a plain no, a late reply and a dead connection alike.
    return a == Attente::Reponse && reponse.resultat.EnBooleen();
}

}  // namespace plat
