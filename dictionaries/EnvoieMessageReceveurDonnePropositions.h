#pragma once
// Hands the proposals the searches found to the main thread: made on the
// main thread, it takes the forms the searches reported (on any thread,
// under its mutex), then Execute, on the main thread, has the interface
// finish the list (the analysis of the typed text needs the interface's
// analyser, which only the main thread uses) and passes it to the receiver.
//
// Only the latest request's forms wait: a new deposit, or Retire, drops the
// older ones. Its destruction stops the posts still queued: no delivery
// runs once it is gone.

#include <vector>

#include "base/io/InfoPourFormeDico.h"
#include "base/text/UniChaine.h"
#include "base/threads/DMessagerSurFilCourant.h"
#include "base/threads/DMutex.h"

class InterfaceAnalex;

namespace bdx {

class ReceveurDonnePropositions;

class EnvoieMessageReceveurDonnePropositions : public bdx::DMessagerSurFilCourant {
public:
    // What a finished search leaves for the main thread.
    struct Attente {
        UniChaine monTexte;
        std::vector<bdx::InfoPourFormeDico> mesFormes;  // best first
        bool estExact = false;                          // a form equals the text
        bool donneAussiLesSousLoc = false;
    };

    explicit EnvoieMessageReceveurDonnePropositions(InterfaceAnalex* interface);
    ~EnvoieMessageReceveurDonnePropositions() override;

    // Main thread.
    void MetsReceveur(ReceveurDonnePropositions* receveur);
    // Any thread: the forms replace those still waiting, and a run of
    // Execute is posted.
    void Depose(Attente attente);
    // Drops what waits (a newer request supersedes it).
    void Retire();
    // Main thread.
    void Execute() override;

private:
    InterfaceAnalex* monInterface;
    bdx::DMutex monMutex;
    ReceveurDonnePropositions* monReceveur = nullptr;
    bool aUneAttente = false;
    Attente monAttente;
};

}  // namespace bdx
