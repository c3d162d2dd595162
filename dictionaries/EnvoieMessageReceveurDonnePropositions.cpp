/*
 * Passes the latest search result from any thread to a receiver on the main thread through a
 * one-place box guarded by a mutex. Depose fills the box and posts a run; Execute empties it, has
 * the interface complete the list, then calls the receiver.
 */
#include "dictionaries/EnvoieMessageReceveurDonnePropositions.h"

#include <utility>

#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ReceveurDonnePropositions.h"

namespace bdx {

EnvoieMessageReceveurDonnePropositions::EnvoieMessageReceveurDonnePropositions(InterfaceAnalex* interface)
    : monInterface(interface)
{}

EnvoieMessageReceveurDonnePropositions::~EnvoieMessageReceveurDonnePropositions() = default;

void EnvoieMessageReceveurDonnePropositions::MetsReceveur(ReceveurDonnePropositions* receveur)
{
    monMutex.Verrouille();
    monReceveur = receveur;
    monMutex.Deverrouille();
}

void EnvoieMessageReceveurDonnePropositions::Depose(Attente attente)
{
    monMutex.Verrouille();
    monAttente = std::move(attente);
    aUneAttente = true;
    monMutex.Deverrouille();
    // Posted after the unlock, since Execute takes the same mutex.
    Envoie();
}

void EnvoieMessageReceveurDonnePropositions::Retire()
{
    monMutex.Verrouille();
    aUneAttente = false;
    monAttente = Attente();
    monMutex.Deverrouille();
}

void EnvoieMessageReceveurDonnePropositions::Execute()
{
    monMutex.Verrouille();
    const bool attente = aUneAttente;
    Attente prise = std::move(monAttente);
    // A moved-from value has no definite content, so the box is reset explicitly.
    monAttente = Attente();
    aUneAttente = false;
    ReceveurDonnePropositions* receveur = monReceveur;
    monMutex.Deverrouille();
    // Two deposits before the first run post two runs: the first takes the newer forms, the second
    // finds nothing and stops here. Without a receiver, the forms taken are dropped.
    if (!attente || receveur == nullptr) return;
    // No lock is held while the interface analyses and the receiver runs: the
    // receiver may ask for new proposals.
    ListePropositions propositions;
    if (!monInterface->TerminePropositions(prise, propositions)) return;
    receveur->RecoisPropositions(prise.monTexte, std::move(propositions));
}

}  // namespace bdx
