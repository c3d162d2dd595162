/*
 * Registers a service whose one method unflattens an event, stamps the sender on it, has the
 * handler table serve it and returns the flattened reply. A single mutex guards the service
 * pointer, and that pointer being non-null is what open means.
 */
#include "platform/appleevents/PortEvenementsAE.h"

#include <unistd.h>

#include <memory>
#include <mutex>

#include "platform/appleevents/AplatissementAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/ipc/ServiceIPC.h"

namespace plat {

namespace {

std::mutex gVerrou;
std::unique_ptr<ServiceIPC> gService;

DescripteurAE AdressePSN(uint32_t haut, uint32_t bas)
{
    uint8_t o[8];
    for (int i = 0; i < 4; ++i) {
        // Shifts go 24, 16, 8, 0, putting the most significant byte of each word first, the order
        // Cible reads.
        o[i] = static_cast<uint8_t>(haut >> (24 - 8 * i));
        o[4 + i] = static_cast<uint8_t>(bas >> (24 - 8 * i));
    }
    return DescripteurAE(typeProcessSerialNumber, o, 8);
}

}  // namespace

bool PortEvenementsAE::Ouvre(Boucle& boucle)
{
    std::lock_guard l(gVerrou);
    if (gService) return true;
    auto racine = std::make_shared<ObjetIPC>();
    racine->Ajoute("aevt", [](std::vector<ValeurIPC>& arguments, const ContexteAppelIPC& appelant) {
        DescripteurAE evenement;
        if (arguments.size() != 1 || arguments[0].DonneGenre() != ValeurIPC::Genre::Octets ||
            !AplatissementAE::Deplie(arguments[0].EnOctets(), evenement) || !evenement.EstEvenement()) {
            throw RefusIPC("événement illisible");
        }
        // The event has its own copy by now, so the received bytes are released before the handler
        // runs.
        arguments.clear();
        evenement.MetsAttribut(keyAddressAttr, AdressePSN(0, static_cast<uint32_t>(appelant.pid)));
        return ValeurIPC::DesOctets(AplatissementAE::Aplatis(TableGestionnairesAE::Distribue(evenement)));
    });
    // A failed registration leaves the pointer null, so a later call tries again.
    gService = ServiceIPC::Enregistre(NomPort(getpid()), racine, boucle);
    return gService != nullptr;
}

void PortEvenementsAE::Ferme()
{
    std::lock_guard l(gVerrou);
    gService.reset();
}

bool PortEvenementsAE::EstOuvert()
{
    std::lock_guard l(gVerrou);
    return gService != nullptr;
}

}  // namespace plat
