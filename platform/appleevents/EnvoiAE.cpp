/*
 * Resolves an event's address to a process, then either serves the event here or carries it
 * flattened over a connection. A local event runs directly on the main thread or is posted there
 * from another thread, which waits on shared state if a reply is wanted. A remote one picks its
 * connection from the reply channel, the main thread's map or a fresh one, in that order, and the
 * transport status is turned into an OSErr. The reply is written only on success, so a caller's
 * descriptor is untouched after an error.
 */
#include "platform/appleevents/EnvoiAE.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "platform/appleevents/AplatissementAE.h"
#include "platform/appleevents/CanalReponseAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/FilPrincipal.h"

namespace plat {

namespace {

std::chrono::milliseconds Delai(int32_t ticks)
{
    // Tested before the negative case below, which would otherwise take this constant too; the
    // wait is set to 365 days.
    if (ticks == kNoTimeOut) return std::chrono::hours(24 * 365);
    if (ticks <= 0) return std::chrono::milliseconds(60000);
    // Ticks are sixtieths of a second, rounded up so that a short delay never becomes 0: 1 tick
    // gives 17 ms, 60 give 1000 ms. The 64-bit product cannot overflow.
    return std::chrono::milliseconds((int64_t{ticks} * 1000 + 59) / 60);
}

uint32_t Mot(const std::vector<uint8_t>& o, size_t i)
{
    // Reads four bytes from index i without a bounds check, so callers test the size first.
    return (uint32_t{o[i]} << 24) | (uint32_t{o[i + 1]} << 16) | (uint32_t{o[i + 2]} << 8) | o[i + 3];
}

// The process the event goes to (getpid() for this one).
OSErr Cible(const DescripteurAE& evenement, pid_t& pid)
{
    const DescripteurAE* adresse = evenement.Attribut(keyAddressAttr);
    if (adresse == nullptr) return procNotFound;
    const auto& o = adresse->Donnees();
    if (adresse->Type() == typeProcessSerialNumber && o.size() == 8) {
        uint32_t haut = Mot(o, 0), bas = Mot(o, 4);
        if (haut == 0 && bas == kCurrentProcess) {
            pid = getpid();
            return noErr;
        }
        // The upper bound keeps the cast to pid_t from giving a negative number, which kill()
        // would take as a process group.
        if (haut != 0 || bas == 0 || bas > 0x7FFFFFFF) return procNotFound;
        pid = static_cast<pid_t>(bas);
        return ProcessusAE::Existe(pid) ? noErr : procNotFound;
    }
    if (adresse->Type() == typeApplSignature && o.size() == 4) {
        pid = ProcessusAE::TrouveParSignature(Mot(o, 0));
        return pid != 0 ? noErr : procNotFound;
    }
    return errAEUnknownAddressType;
}

OSErr EnvoieIci(const DescripteurAE& evenement, DescripteurAE* reponse, bool attends, int32_t delai)
{
    DescripteurAE recu = evenement;
    // The copy's address is changed from the target to this process, so a handler finds the sender
    // there, as it does for events arriving through the port.
    recu.MetsAttribut(keyAddressAttr, EnvoiAE::AdresseProcessus(getpid()));
    // Posting to the main loop and then waiting for it from its own thread would block it, so the
    // call is made directly; the delay plays no part here.
    if (EstFilPrincipal()) {
        DescripteurAE r = TableGestionnairesAE::Distribue(recu);
        if (attends && reponse != nullptr) *reponse = std::move(r);
        return noErr;
    }
    struct Attente {
        std::mutex m;
        std::condition_variable cv;
        bool fini = false;
        DescripteurAE reponse;
    };
    // Shared ownership lets the posted task finish and store its reply even after the sender has
    // timed out and left.
    auto attente = std::make_shared<Attente>();
    Boucle::Principale().Poste([attente, recu = std::move(recu)] {
        // The handler runs before the lock is taken, so a sender can time out while it is still
        // working.
        DescripteurAE r = TableGestionnairesAE::Distribue(recu);
        std::lock_guard l(attente->m);
        attente->reponse = std::move(r);
        attente->fini = true;
        attente->cv.notify_all();
    });
    if (!attends) return noErr;
    std::unique_lock l(attente->m);
    // The predicate covers spurious wakeups and a task that ended before the wait began.
    if (!attente->cv.wait_for(l, Delai(delai), [&] { return attente->fini; })) return errAETimeout;
    if (reponse != nullptr) *reponse = std::move(attente->reponse);
    return noErr;
}

// The main thread's connections (used on the main thread only).
std::map<pid_t, std::unique_ptr<ConnexionIPC>>& ConnexionsPrincipales()
{
    static std::map<pid_t, std::unique_ptr<ConnexionIPC>> connexions;
    return connexions;
}

}  // namespace

OSErr EnvoiAE::Envoie(const DescripteurAE& evenement, DescripteurAE* reponse, int32_t mode, int32_t delai)
{
    if (!evenement.EstEvenement()) return errAENotAEDesc;
    // Both bits of kAEWaitReply must be set, since kAENoReply is one of them: 19 & 3 is 3 and
    // waits, while 17 & 3 is 1 and does not.
    const bool attends = (mode & kAEWaitReply) == kAEWaitReply;
    pid_t pid = 0;
    OSErr err = Cible(evenement, pid);
    if (err != noErr) return err;
    // This also catches an address giving this process's own identifier or signature, not only the
    // (0, 2) form.
    if (pid == getpid()) return EnvoieIci(evenement, reponse, attends, delai);

    // The connection the reply comes back on.
    const bool principal = EstFilPrincipal();
    CanalReponseAE* canal = nullptr;
    if (const DescripteurAE* repp = evenement.Attribut(keyReplyPortAttr)) {
        // An attribute of another size leaves the channel null, and the send goes on as if no
        // channel had been named.
        if (repp->Donnees().size() == 4) canal = CanalReponseAE::Trouve(Mot(repp->Donnees(), 0));
    }
    // Owns the connection of a send made off the main thread without a channel; it closes on
    // return, so oublie has nothing to do for it.
    std::unique_ptr<ConnexionIPC> seule;
    ConnexionIPC* connexion = nullptr;
    auto oublie = [&] {
        if (canal != nullptr) {
            canal->Oublie(pid);
        } else if (principal) {
            ConnexionsPrincipales().erase(pid);
        }
    };
    if (canal != nullptr) {
        connexion = canal->Connexion(pid);
    } else if (principal) {
        auto& connexions = ConnexionsPrincipales();
        auto it = connexions.find(pid);
        if (it == connexions.end() || it->second->EstMorte()) {
            connexions.erase(pid);
            if (auto c = ConnexionIPC::Connecte(PortEvenementsAE::NomPort(pid))) {
                it = connexions.emplace(pid, std::move(c)).first;
            }
        }
        if (it != connexions.end()) connexion = it->second.get();
    } else {
        seule = ConnexionIPC::Connecte(PortEvenementsAE::NomPort(pid));
        connexion = seule.get();
    }
    if (connexion == nullptr) return procNotFound;
    connexion->MetsDelais(Delai(delai), Delai(delai));

    std::vector<ValeurIPC> arguments{ValeurIPC::DesOctets(AplatissementAE::Aplatis(evenement))};
    StatutIPC statut;
    ValeurIPC resultat;
    if (!attends) {
        statut = connexion->EnvoieSansReponse("aevt", arguments);
    } else {
        // Only the main thread hands over its loop for the nested run; other threads pass null.
        statut = connexion->Appelle("aevt", arguments, &resultat, nullptr, principal ? &Boucle::Courante() : nullptr);
    }
    switch (statut) {
        case StatutIPC::Reussi: break;
        case StatutIPC::DelaiRequete:
        // A timeout, like an event that is too big, keeps the stored connection; the failures
        // below drop it.
        case StatutIPC::DelaiReponse: return errAETimeout;
        case StatutIPC::TropGrand: return memFullErr;
        case StatutIPC::ConnexionMorte:
        case StatutIPC::Echec:
        case StatutIPC::SelecteurInconnu: oublie(); return connectionInvalid;
    }
    if (!attends) return noErr;
    DescripteurAE lue;
    // The reply is checked even when the caller passed no place for it, so a malformed one is
    // still reported as connectionInvalid.
    if (resultat.DonneGenre() != ValeurIPC::Genre::Octets || !AplatissementAE::Deplie(resultat.EnOctets(), lue) ||
        !lue.EstEvenement()) {
        oublie();
        return connectionInvalid;
    }
    if (reponse != nullptr) *reponse = std::move(lue);
    return noErr;
}

DescripteurAE EnvoiAE::AdresseProcessus(pid_t pid)
{
    // The process 258 gives the bytes 00 00 00 00 00 00 01 02, which Cible reads back as high word
    // 0 and low word 258.
    const auto bas = static_cast<uint32_t>(pid);
    const uint8_t o[8] = {0,
                          0,
                          0,
                          0,
                          static_cast<uint8_t>(bas >> 24),
                          static_cast<uint8_t>(bas >> 16),
                          static_cast<uint8_t>(bas >> 8),
                          static_cast<uint8_t>(bas)};
    return DescripteurAE(typeProcessSerialNumber, o, 8);
}

}  // namespace plat
