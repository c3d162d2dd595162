#pragma once
// The candidate state of the analyser that the node builders read and write
// while one rule is tried on a pair of nodes: the category and weight factor
// that the conditions chose, the entry flags of the new child entry, and the
// pending mark words of the attachment. The analyser of each worker owns one
// and makes it current on its thread; without one a thread has a private
// default state, so builders never run without a candidate.
//
// A coordination checks a rule once per conjunct, and each conjunct may leave
// different marks and weight: the state of each check is kept in a snapshot
// (one per conjunct) and put back when the new node's marks are composed
// conjunct by conjunct.

#include <cstddef>
#include <cstdint>
#include <vector>

// The values that the conditions of one rule set for the node builder. A
// fresh state holds weight factor 128 and zeros elsewhere.
struct EtatCandidat {
    uint16_t categorie = 0;         // 34: the head's category
    uint16_t categorieTete = 0;     // the head's earlier category (before its last change)
    uint8_t octetMarqueEntree = 0;  // 1: the new entry gets its mark bit
    uint16_t drapeauxEntree = 0;    // extra flags ORed into the new entry
    uint8_t facteurPoids = 128;     // out of 128; lowered by the conditions
    uint8_t sorteAttachement = 0;   // 0-3
    uint64_t marquesAAjouter = 0;   // first mark word
    uint64_t marquesARetirer = 0;
    uint64_t blocageTransmission = 0;
    uint64_t marquesEtatAAjouter = 0;  // second mark word
    uint64_t marquesEtatARetirer = 0;
    uint64_t blocageTransmissionEtat = 0;
    // The candidate node's indicators: flags the conditions raise (0x80,
    // 0x800, 0x10000, 0x20000, 0x40000); the node builders copy them to the
    // node they build (SArbre::DonneIndicateursNoeud).
    uint32_t drapeauxAnalyseur = 0;
    uint8_t octetAnalyseur = 0;  // read by the cooccurrence conditions
    uint8_t octetCooc = 0;       // set when a selection code chose an alternative
    // The indicator word of the rule under way: 0 when a rule starts (like
    // every field here), kept with the snapshots; the attachment predicates
    // OR their bits into it (0x2000).
    uint16_t indicateursRegle = 0;
};

struct CandidatArbre : EtatCandidat {
    int32_t nbJetons = 0;  // tokens of the sentence under analysis

    // Back to the state before a rule is tried (the sentence's token count
    // and the snapshots are kept).
    void Reinitialise() { static_cast<EtatCandidat&>(*this) = EtatCandidat(); }

    // Snapshots: `n` fresh ones (the earlier ones dropped).
    void AlloueCandidatsSauves(std::size_t n);
    // At least `n` snapshots: the existing ones keep their contents, the new
    // ones are fresh. Storage is only ever grown, so a worker stops
    // allocating once it has met its largest coordination.
    void AssureCandidatsSauves(std::size_t n);
    // Every snapshot back to the fresh state.
    void VideCandidatsSauves();
    std::size_t DonneNbCandidatsSauves() const { return mesCandidatsSauves.size(); }
    // Snapshot i (null outside 0..count-1).
    EtatCandidat* DonneCandidatSauve(std::size_t i)
    {
        return i < mesCandidatsSauves.size() ? &mesCandidatsSauves[i] : nullptr;
    }

private:
    std::vector<EtatCandidat> mesCandidatsSauves;
};

namespace candidat_courant {
// The candidate made current on this thread (null: none, the thread's default
// state answers). Read inline: the conditions and builders ask for the
// candidate about 2.5 million times for 200 sentences.
extern thread_local constinit CandidatArbre* tCandidat;
// The thread's default state.
CandidatArbre* DonneCandidatDefaut();
}  // namespace candidat_courant

// The candidate state of the calling thread (never null).
inline CandidatArbre* DonneCandidatCourant()
{
    CandidatArbre* c = candidat_courant::tCandidat;
    return c != nullptr ? c : candidat_courant::DonneCandidatDefaut();
}
// Makes `candidat` current on the calling thread (null: the thread's own
// default state again). The caller keeps it alive while it is current.
void InstalleCandidatCourant(CandidatArbre* candidat);

// Copies the calling thread's candidate state into `sauve`, and back
// (null: nothing done).
void SauveCandidat(EtatCandidat* sauve);
void RestaureCandidat(const EtatCandidat* sauve);
