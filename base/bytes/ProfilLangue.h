#pragma once
// A built-in language profile: the 1000 most frequent character n-grams of a
// language with their ranks, in a constant open-addressing table.

#include <cstdint>

// One slot of a language profile.
struct EntreeProfil {
    // The n-gram (1 to 4 characters) packed big-endian: first character in the
    // most significant byte, unused low bytes 0.
    uint32_t code;
    // Rank of the n-gram in the language, 1 (most frequent) to 1000.
    uint16_t rang;
    // 1 for a used slot, 0 for an empty one.
    uint8_t occupe;
};

// The probe steps taken after a first collision, chosen by key mod 8.
inline constexpr uint32_t kPasProfil[8] = {17, 29, 47, 61, 83, 113, 149, 191};

class ProfilLangue {
public:
    constexpr ProfilLangue(const EntreeProfil* cases, uint32_t nbCases) : mesCases(cases), monNbCases(nbCases) {}

    // Looks up a NUL-terminated n-gram (only its first 4 characters count).
    // `trouvee` (optional) receives the matching slot, or the empty slot where
    // the probe stopped.
    bool Cherche(const char* nGramme, const EntreeProfil** trouvee = nullptr) const;
    // The same for an n-gram already packed by Code.
    bool ChercheCode(uint32_t code, const EntreeProfil** trouvee = nullptr) const;

    // Packs the first (up to 4) characters of a NUL-terminated n-gram.
    static uint32_t Code(const char* nGramme);

    // The slot where a new key would be placed: the empty slot at the end of
    // its probe (used to build the tables), or null when the key is present.
    static EntreeProfil* PlaceLibre(EntreeProfil* cases, uint32_t nbCases, uint32_t code);

    const EntreeProfil* DonneCases() const { return mesCases; }
    uint32_t DonneNbCases() const { return monNbCases; }

private:
    const EntreeProfil* mesCases;
    uint32_t monNbCases;
};
