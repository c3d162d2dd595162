#pragma once
// The bytes of one data file of the dictionary queries, read whole when the
// file is there and empty otherwise. The readers of their content (the
// etymologies, the words' histories) come with the dictionary queries
// themselves; until then the data are only held.

#include <cstddef>
#include <string>
#include <vector>

class DonneesDicoBrutes {
public:
    // Reads `nom` in `dossier` (nothing when either is empty or the file
    // cannot be read).
    DonneesDicoBrutes(const std::string& dossier, const char* nom);

    bool EstCharge() const { return estCharge; }
    const std::vector<unsigned char>& DonneOctets() const { return mesOctets; }

private:
    std::vector<unsigned char> mesOctets;
    bool estCharge = false;
};
