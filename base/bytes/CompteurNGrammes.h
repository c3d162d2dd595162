#pragma once
// Counts of character n-grams (1 to 4 bytes, packed big-endian into 32 bits
// as in EntreeProfil::code).
//
// The counts are kept densely, in the order the n-grams first appear, behind
// an open-addressing index. Both live inside the object while they are small,
// so counting the n-grams of a sentence takes no heap memory; a text with
// more distinct n-grams moves them to larger arrays on the heap.

#include <cstdint>
#include <memory>

class CompteurNGrammes {
public:
    struct Compte {
        uint32_t code;
        uint32_t compte;
    };

    static constexpr uint32_t kCasesInternes = 2048;
    // At most 70% of the index slots are used.
    static constexpr uint32_t kComptesInternes = kCasesInternes / 10 * 7;

    CompteurNGrammes();
    CompteurNGrammes(const CompteurNGrammes&) = delete;
    CompteurNGrammes& operator=(const CompteurNGrammes&) = delete;

    // Adds `n` to the count of an n-gram (a code of 0 is ignored).
    void Ajoute(uint32_t code, uint32_t n = 1);
    // The count of an n-gram, 0 when absent.
    uint32_t DonneCompte(uint32_t code) const;
    // Number of distinct n-grams.
    uint32_t DonneNombre() const { return monNombre; }
    // The counts, in the order the n-grams first appeared.
    const Compte* begin() const { return mesComptes; }
    const Compte* end() const { return mesComptes + monNombre; }

    // Calls f(code, compte) for every n-gram, in the order they first appeared.
    template <typename F>
    void PourChaque(F&& f) const
    {
        for (uint32_t i = 0; i < monNombre; ++i) f(mesComptes[i].code, mesComptes[i].compte);
    }

private:
    // The index slot of a code: the one holding it, or the empty one where it
    // would go.
    uint32_t* Place(uint32_t code) const;
    void Agrandis();

    uint32_t* mesIndex;  // per slot: 0 when empty, else position in mesComptes + 1
    Compte* mesComptes;
    uint32_t monMasque;   // number of index slots - 1 (a power of two)
    uint32_t maCapacite;  // room of mesComptes
    uint32_t monNombre = 0;
    std::unique_ptr<uint32_t[]> mesIndexExternes;
    std::unique_ptr<Compte[]> mesComptesExternes;
    uint32_t mesIndexInternes[kCasesInternes];
    Compte mesComptesInternes[kComptesInternes];
};
