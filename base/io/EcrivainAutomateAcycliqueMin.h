#pragma once
// Writes a word list as the block that AutomateAcycliqueMin reads: the
// minimal acyclic automaton of the words, built incrementally from words
// given in strictly increasing UTF-16 order (each new word freezes the
// states of the previous one past their common prefix, which are replaced by
// an equivalent state of the register when there is one: same finality,
// same transitions to the same states). A word's number is its rank (a
// prefix before its extensions); each transition carries the number of words
// that precede its subtree within its state, plus one when the state is
// final, and a state's transitions are written in decreasing order of that
// increment. States are written children first, the root last.
//
// The format's fields bound what can be written: at most 2^24 words, words
// of at most 255 units, at most 2^24 bytes of state data and 32,767
// transitions a state. A word out of order or beyond a limit throws (the
// message names the limit) and nothing is written.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text/UniChaine.h"

namespace bdx {

class EcrivainAutomateAcycliqueMin {
public:
    static constexpr uint32_t kNbMotsMax = 1u << 24;
    static constexpr std::size_t kLongueurMotMax = 255;
    static constexpr uint32_t kTailleEtatsMax = 1u << 24;
    static constexpr uint32_t kNbTransitionsMax = 32767;

    EcrivainAutomateAcycliqueMin();

    // Adds the next word. Throws std::invalid_argument for a word that does
    // not come after the previous one, std::length_error for a word longer
    // than 255 units, the 2^24-th + 1 word or the 32,768th transition of a
    // state.
    void AjouteMot(std::u16string_view mot);
    void AjouteMot(const UniChaine& mot) { AjouteMot(mot.Vue()); }

    // The block: the identification bytes, the root offset, the state-data
    // size and the states. Throws std::length_error when the state data
    // would pass 2^24 bytes. Ends the writer (no word may follow).
    std::vector<uint8_t> Termine(const char identification[4] = "AAM1");

    uint32_t DonneNbMots() const { return monNbMots; }
    // After Termine: the states and transitions written.
    uint32_t DonneNbEtats() const { return monNbEtatsEcrits; }
    uint64_t DonneNbTransitions() const { return monNbTransitionsEcrites; }

private:
    struct Etat {
        bool final = false;
        std::vector<std::pair<char16_t, uint32_t>> transitions;  // ascending characters
        uint32_t nbMots = 0;                                     // words of its right language
        uint32_t rang = 0;                                       // order of registration (write order)
    };

    uint32_t NouvelEtat();
    // Freezes the path's states deeper than `profondeur`, replacing each by
    // its registered equivalent or registering it.
    void Fige(std::size_t profondeur);
    std::string Signature(const Etat& e) const;

    std::vector<Etat> mesEtats;
    std::vector<uint32_t> mesLibres;  // slots of states replaced by an equivalent
    std::unordered_map<std::string, uint32_t> monRegistre;
    std::vector<uint32_t> monChemin;       // the states of the previous word, root first
    std::vector<uint32_t> mesEnregistres;  // registered states in registration order
    std::u16string monPrecedent;
    uint32_t monNbMots = 0;
    bool jeSuisTermine = false;
    uint32_t monNbEtatsEcrits = 0;
    uint64_t monNbTransitionsEcrites = 0;
};

}  // namespace bdx
