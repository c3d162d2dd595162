#pragma once
// The cost of reading a typed word ending as another ending, in the units of
// the spelling search (an accent 1, a doubled or undoubled letter 1, a silent
// final letter added or dropped 1, two endings that sound alike 2, two
// swapped letters 3, any other letter added, dropped or replaced 4). The
// spelling lookup asks it when the ending typed after a known stem is not
// one the stem's model makes («arrêterra», «mangeon», «premiére»,
// «lecteure»): the model's endings within one letter's cost are proposed.
//
// Texts are Mac Roman.

#include <cstdint>
#include <string>
#include <vector>

// The largest cost of an ending correction that is proposed: one letter.
inline constexpr int kCoutTerminaisonMax = 4;

// The longest texts compared: a longer one is above the largest cost.
inline constexpr int kMaxTerminaison = 16;

// The cost of reading `tape` (n bytes, after a stem that ends with `avant`,
// 0 when none) as `terminaison` (m bytes); above kCoutTerminaisonMax the
// answer is only known to be above it.
int CoutTerminaison(const char* tape, int n, const char* terminaison, int m, char avant);

// A fixed list of endings, whose costs for one typed ending come at once
// (the groups of sounds of the endings' tails are found when the list is
// made, those of the typed ending once for the whole list).
class ListeTerminaisons {
public:
    explicit ListeTerminaisons(const std::vector<std::string>& terminaisons);
    int Taille() const { return static_cast<int>(mesTerminaisons.size()); }
    // couts[i] = CoutTerminaison(tape, n, ending i, avant), for every ending.
    void Couts(const char* tape, int n, char avant, int8_t* couts) const;

    // The byte before the typed ending counts only where it is the typed
    // ending's first byte or an ending's: a byte that is neither (Neutre,
    // the same for every typed ending of the same first byte) gives the
    // costs of every other byte that is neither. So the costs for `avant`
    // are those for Neutre(tape, n) with the endings that start with
    // `avant` asked again (CorrigeAvant), unless `avant` starts the typed
    // ending (AvantDuTape): then all change.
    char Neutre(const char* tape, int n) const;
    static bool AvantDuTape(const char* tape, int n, char avant) { return n >= 1 && tape[0] == avant; }
    // couts holds the costs for Neutre(tape, n); the endings that start
    // with `avant` get their costs for `avant` (avant not AvantDuTape).
    void CorrigeAvant(const char* tape, int n, char avant, int8_t* couts) const;

private:
    struct Terminaison {
        char texte[kMaxTerminaison] = {};
        int longueur = 0;
        uint32_t groupes[kMaxTerminaison + 1] = {};
    };
    std::vector<Terminaison> mesTerminaisons;
    // By first byte, the endings (of kMaxTerminaison bytes at most) that
    // start with it.
    std::vector<int16_t> mesParPremier[256];
};
