/*
 * Turns a peer's late answer into the result of a blocking call. AttendsReponse sends the request
 * and runs the current loop; the server's root object, served on the main loop, calls RecoisEntier
 * or RecoisChaine, which store the value and set monRecu to end the wait.
 */
#include "connectors/peers/ReponsePair.h"

#include <atomic>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/GoogleChromeTexoInterface.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"

namespace {
std::atomic<ReponsePair*> sBoite{nullptr};
}

ReponsePair& ReponsePair::Donne()
{
    // Made once, the first time a peer link is made; kept to the end of the
    // process, as its server.
    static ReponsePair* const boite = [] {
        auto* b = new ReponsePair;
        // Published once the constructor has returned, so Existe can look without making the box.
        sBoite.store(b);
        return b;
    }();
    return *boite;
}

bool ReponsePair::Existe()
{
    return sBoite.load() != nullptr;
}

ReponsePair::ReponsePair()
{
    maRacine = std::make_shared<GoogleChromeTexoInterface>();
    maRacine->InitAvecObj(this);
    monService = plat::ServiceIPC::Enregistre(kNomServeur, maRacine->CreeRacine(), plat::Boucle::Principale());
    if (!monService) plat::JournalF("pairs", "le serveur %s n'a pas pu être enregistré", kNomServeur);
}

void ReponsePair::RecoisEntier(std::int32_t valeur)
{
    monEntier = valeur;
    monRecu = true;
}

void ReponsePair::RecoisChaine(const UniChaine& texte)
{
    maChaine = texte;
    monRecu = true;
}

std::optional<std::int32_t> ReponsePair::AttendsReponse(int tranches, const std::function<bool()>& envoi,
                                                        const std::string& nomPair)
{
    if (monAttenteEnCours) {
        plat::JournalF("pairs", "%s : une attente est déjà en cours, la demande n'est pas envoyée", nomPair.c_str());
        return std::nullopt;
    }
    // Clears the waiting flag on every way out, including a failed send.
    struct Drapeau {
        bool& b;
        explicit Drapeau(bool& d) : b(d) { b = true; }
        ~Drapeau() { b = false; }
    } enCours(monAttenteEnCours);
    mesTranches = 0;
    monRecu = false;
    if (!envoi()) return std::nullopt;
    plat::Boucle& boucle = plat::Boucle::Courante();
    auto fini = [&] { return monRecu || !AnnuairePairs::EstJoignable(nomPair); };
    // With 4 slices the wait lasts about 1 s at most; an answer that arrived during envoi runs
    // none.
    while (!fini() && mesTranches < tranches) {
        ++mesTranches;
        boucle.TourneJusqua(fini, kTranche);
    }
    // Tested before giving up, so an answer counts even if the peer has gone since. After a string
    // answer the integer is the one stored earlier, and the text is in maChaine.
    if (monRecu) return monEntier;
    return std::nullopt;
}
