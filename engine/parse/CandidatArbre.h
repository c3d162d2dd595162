#pragma once
// The candidate state of the analyser that the node builders read and write
// while one rule is tried on a pair of nodes: the category and weight factor
// that the conditions chose, the entry flags of the new child entry, and the
// pending mark words of the attachment. The analyser of each worker owns one
// and makes it current on its thread; without one a thread has a private
// default state, so builders never run without a candidate.

#include <cstdint>

struct CandidatArbre {
    uint16_t categorie = 0;         // 34: the head's category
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
    uint32_t drapeauxAnalyseur = 0;  // flags the conditions raise (0x800, 0x10000)
    uint8_t octetAnalyseur = 0;      // read by the cooccurrence conditions
    uint8_t octetCooc = 0;           // set when a selection code chose an alternative
    int32_t nbJetons = 0;            // tokens of the sentence under analysis

    // Back to the state before a rule is tried (the sentence's token count
    // is kept).
    void Reinitialise()
    {
        const int32_t n = nbJetons;
        *this = CandidatArbre();
        nbJetons = n;
    }
};

// The candidate state of the calling thread (never null).
CandidatArbre* DonneCandidatCourant();
// Makes `candidat` current on the calling thread (null: the thread's own
// default state again). The caller keeps it alive while it is current.
void InstalleCandidatCourant(CandidatArbre* candidat);

// Incompatible pairs of node marks, from the rule base: two masks, a word
// that holds a bit of one and a word that holds a bit of the other clash.
struct PaireMarquesIncompatibles {
    uint64_t premiere;
    uint64_t seconde;
};
// Installs the table, ended by an entry of two zero masks (null: none). The
// table must outlive its use; installing is atomic.
void InstalleMarquesIncompatibles(const PaireMarquesIncompatibles* paires);
