#pragma once
// Counts of character n-grams (1 to 4 bytes, packed big-endian into 32 bits
// as in EntreeProfil::code), in an open-addressing table.
//
// The first table lives inside the object, so counting the n-grams of a
// sentence takes no heap memory; a text with more distinct n-grams than it
// holds moves the counts to a larger table on the heap.

#include <cstdint>
#include <memory>

class CompteurNGrammes {
public:
    struct Compte {
        uint32_t code;    // 0: empty slot
        uint32_t compte;
    };

    CompteurNGrammes();
    CompteurNGrammes(const CompteurNGrammes&) = delete;
    CompteurNGrammes& operator=(const CompteurNGrammes&) = delete;

    // Adds `n` to the count of an n-gram (code not 0).
    void Ajoute(uint32_t code, uint32_t n = 1);
    // The count of an n-gram, 0 when absent.
    uint32_t DonneCompte(uint32_t code) const;
    // Number of distinct n-grams.
    uint32_t DonneNombre() const { return monNombre; }
    // Forgets every count (keeps the current table).
    void Vide();

    // Calls f(code, compte) for every n-gram, in no particular order.
    template <typename F>
    void PourChaque(F&& f) const {
        for (uint32_t i = 0; i <= monMasque; ++i)
            if (mesCases[i].code != 0) f(mesCases[i].code, mesCases[i].compte);
    }

    static constexpr uint32_t kCasesInternes = 2048;

private:
    Compte* Place(uint32_t code) const;
    void Agrandis();

    Compte* mesCases;
    uint32_t monMasque;   // number of slots - 1 (a power of two)
    uint32_t monNombre = 0;
    std::unique_ptr<Compte[]> mesCasesExternes;
    Compte mesCasesInternes[kCasesInternes];
};

// Packs n bytes (1 to 4) big-endian, first byte most significant.
inline uint32_t CodeNGramme(const unsigned char* octets, int n) {
    uint32_t code = 0;
    for (int i = 0; i < n; ++i) code |= static_cast<uint32_t>(octets[i]) << (24 - 8 * i);
    return code;
}
