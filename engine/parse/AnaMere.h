#pragma once
// A node that may be the mother of a coordinated referent: its head word
// number, node category, token span and three facts the anaphora tests
// compare.

#include <cstdint>

class AnaMere {
public:
    AnaMere(std::int32_t leNoMot, std::uint16_t laCategorie, std::int32_t leDebut, std::int32_t laFin,
            std::uint8_t marque24, std::uint8_t objetIndirect, std::uint8_t estPluriel)
        : noMot(leNoMot),
          categorie(laCategorie),
          debut(leDebut),
          fin(laFin),
          marqueFonction24(marque24),
          aObjetIndirect(objetIndirect),
          pluriel(estPluriel)
    {}
    virtual ~AnaMere() = default;

    std::int32_t noMot = 0;
    std::uint16_t categorie = 0;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    // First-mark bit 0x100, a right child of function 24 and none of 245.
    std::uint8_t marqueFonction24 = 0;
    // A child of function 77 or 78.
    std::uint8_t aObjetIndirect = 0;
    // The node's number is 2.
    std::uint8_t pluriel = 0;
};
