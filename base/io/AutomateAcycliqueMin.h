#pragma once
// The read-only word index of the dictionary data files: a word list stored
// as a minimal acyclic automaton whose transitions carry word-number
// increments. A word's number is the sum of the increments met on its path
// from the root (its rank in the list: a word before its extensions), and a
// number leads back to its word.
//
// Block (little-endian), at a byte offset of a file:
//   0  4 bytes   identification (kept, not checked)
//   4  4 bytes   offset of the root state in the state data
//   8  4 bytes   size S of the state data
//   12 S bytes   the state data
// State: a 16-bit word (bit 0 final, bits 1-15 the number n of transitions),
// then n transitions of 8 bytes: the character (one UTF-16 unit), a 24-bit
// increment, the 24-bit offset of the target state; a state's transitions
// in decreasing order of increment.
//
// The file is mapped read-only once per process (ProjectionFichier) and
// every automaton opened on it reads the mapping by absolute offset: the
// searches of any number of threads share no read position. Opening checks
// the block against the file (header, root and state data inside the file,
// each reachable state's transitions inside the data, every target inside,
// no cycle, no word longer than kLongueurMax units, no number beyond 32
// bits), once per block and process; a block that fails is not opened:
// every search then finds nothing and one log line names the file.
//
// Searches:
//   DonneMotParNumero   the word of a number;
//   ChercheMotif        joker patterns (* any run, ? one letter, & one
//                       vowel, # one consonant), synchronous;
//   ChercheMotsApproches, CherchePrefixeApproche, CherchePrefixes
//                       approximate searches under edit budgets
//                       (OptionsAutomate), of whole words or of prefixes
//                       completed breadth first, synchronous;
//   LanceRecherche      the prefix search on the automaton's search thread,
//                       whose results go to the receiver; a newer request
//                       cancels the one under way, and a walk stops after
//                       kBudgetFilNs of that thread's processor time.
// The joker and approximate walks remember the (state, pattern position,
// budgets) they met that reached no word, so that a pattern starting with a
// star costs at most the states times the pattern's length; the approximate
// walk also remembers the places that reached words (a place reached again
// by spending its budgets in another order is not walked twice) and stops
// after kPasRechercheApprochee places: a query of typed letters walks a few
// thousand, one of many jokers gets the words met by then.

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/io/AutomateAcycliqueMinReceveur.h"
#include "base/io/MotTrouve.h"
#include "base/io/NoeudRecherche.h"
#include "base/io/OptionsAutomate.h"
#include "base/text/ListeT.h"
#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"

namespace bdx {

class ProjectionFichier;

class AutomateAcycliqueMin {
public:
    // The longest word a walk reads (the writer accepts no longer one).
    static constexpr int kLongueurMax = 255;
    static constexpr uint32_t kLongueurEntete = 12;
    // The processor time a walk of the search thread may take, that thread's
    // own (CLOCK_THREAD_CPUTIME_ID): 70 ms.
    static constexpr int64_t kBudgetFilNs = 70'000'000;
    // The places an approximate walk may visit (about 50 ms of one core):
    // «orange» with two letters more walks 677, a query of five jokers
    // about 105,000.
    static constexpr uint32_t kPasRechercheApprochee = 30'000;
    // The first identifier of the search threads (bdx::DFil).
    static constexpr int kPremierIdentifiantFil = 20000;

    using TableNoeuds = TableHache<CleNoeudRecherche, NoeudRecherche>;

    // Opens the block at `decalage` of the file (see above).
    AutomateAcycliqueMin(const UniChemin& chemin, uint32_t decalage);
    // Stops the search thread, when there is one, and waits for its end.
    virtual ~AutomateAcycliqueMin();
    AutomateAcycliqueMin(const AutomateAcycliqueMin&) = delete;
    AutomateAcycliqueMin& operator=(const AutomateAcycliqueMin&) = delete;

    // Whether the block passed the opening checks.
    bool EstOuvert() const { return mesEtats != nullptr; }
    // 12 + the state-data size: where the next structure of the file starts
    // (the header as read when the block fails its checks; 0 when it could
    // not be read).
    uint32_t DonneLongueur() const { return maLongueur; }
    const unsigned char* DonneIdentification() const { return monIdentification; }

    // Set by the owner right after construction, before the first
    // asynchronous request: the receiver (not owned) and the end-marker
    // switch (a '!' ending a prefix-search pattern asks for the exact word).
    void MetsReceveur(AutomateAcycliqueMinReceveur* receveur) { monReceveur = receveur; }
    void MetsMarqueurFin(bool marqueur) { monMarqueurFin = marqueur; }
    bool DonneMarqueurFin() const { return monMarqueurFin; }

    // True and the word when a word has that number; false (the output
    // untouched) otherwise.
    bool DonneMotParNumero(uint32_t numero, MotTrouve& mot) const;

    // Every word that matches the joker pattern under the comparison flags
    // (OptionsAutomate), each once, in no particular order. "**" counts as
    // "*". `max` is accepted and not used (callers bound their results).
    void ChercheMotif(const UniChaine& motif, ListeMotsTrouves& sortie, uint32_t drapeaux, uint32_t max = 0) const;

    // The whole words that match the pattern under the budgets, without
    // completion. The vowel budget is `nbVoyellesAjoutees` (the options'
    // field is not read), as for the two prefix searches.
    void ChercheMotsApproches(const UniChaine& motif, ListeMotsTrouves& sortie, OptionsAutomate options,
                              uint8_t nbVoyellesAjoutees) const;
    // The same for an automaton of anagram keys (each word's letters sorted
    // by their unaccented form, CleAnagramme) and a pattern that is such a
    // key: the same words, found without following an added letter that
    // sorts after the pattern's next letter (no later letter of the key
    // could match that one).
    void ChercheClesApprochees(const UniChaine& cle, ListeMotsTrouves& sortie, OptionsAutomate options,
                               uint8_t nbVoyellesAjoutees) const;
    // The words that begin with what matches the pattern under the budgets,
    // shortest completions first (CherchePrefixes of one word).
    void CherchePrefixeApproche(const UniChaine& motif, ListeMotsTrouves& sortie, OptionsAutomate options,
                                uint8_t nbVoyellesAjoutees) const;
    // The prefix search of each word of the list, the results appended word
    // after word. On the caller's thread neither cancel nor time limit
    // applies: answers true.
    bool CherchePrefixes(const ListeT<UniChaine>& mots, ListeMotsTrouves& sortie, OptionsAutomate options,
                         uint8_t nbVoyellesAjoutees) const;

    // The prefix search on the search thread (created and started by the
    // first request); the results go to the receiver. A request cancels the
    // one under way, which then delivers nothing.
    void LanceRecherche(const ListeT<UniChaine>& mots, OptionsAutomate options, uint8_t nbVoyellesAjoutees);
    void LanceRecherche(const UniChaine& mot, OptionsAutomate options, uint8_t nbVoyellesAjoutees);
    // Whether a newer request was posted since the walk under way began (the
    // receiver may test it to abandon its own processing).
    bool RechercheAnnulee() const;

private:
    class _RechercheAsynchrone;
    struct Contexte;
    struct ParcoursMotif;
    struct ParcoursNoeuds;
    struct Budgets;

    // The approximate node search from a state: records into the table the
    // nodes that match the rest of the pattern; true when one was recorded.
    bool ChercheNoeuds(ParcoursNoeuds& p, int position, uint32_t etat, uint32_t somme, Budgets budgets,
                       int profondeur) const;
    // The node search of the whole pattern from the root.
    bool ChercheNoeuds(const UniChaine& motif, TableNoeuds& noeuds, const OptionsAutomate& options,
                       uint8_t nbVoyellesAjoutees, bool cleTriee = false) const;
    // The words of the nodes, breadth first (their completions too when
    // `developpe`); false when a walk of the search thread was cancelled.
    bool DeveloppeNoeuds(const TableNoeuds& noeuds, ListeMotsTrouves& sortie, bool developpe,
                         const Contexte* contexte) const;
    bool CherchePrefixes(const ListeT<UniChaine>& mots, ListeMotsTrouves& sortie, OptionsAutomate options,
                         uint8_t nbVoyellesAjoutees, Contexte* contexte) const;
    bool ChercheMotif(ParcoursMotif& p, int position, uint32_t etat, uint32_t somme, int profondeur) const;

    std::shared_ptr<ProjectionFichier> maProjection;
    const uint8_t* mesEtats = nullptr;  // the state data; null when not opened
    unsigned char monIdentification[4] = {0, 0, 0, 0};
    uint32_t maRacine = 0;
    uint32_t maTailleEtats = 0;
    uint32_t maLongueur = 0;
    uint64_t monDebutEtats = 0;  // absolute offset of the state data in the file
    AutomateAcycliqueMinReceveur* monReceveur = nullptr;
    bool monMarqueurFin = false;
    std::unique_ptr<_RechercheAsynchrone> monFil;
};

}  // namespace bdx
