#pragma once
// A signed 32-bit integer as a bdx::Objet: the integer key or value of the
// containers that own their objects (TableHacheDePtr, ListeTDePtr).

#include <cstdint>

#include "base/text/Objet.h"

namespace bdx {

class ObjetNumerique : public Objet {
public:
    explicit ObjetNumerique(int32_t valeur = 0) : maValeur(valeur) {}

    int32_t DonneValeur() const { return maValeur; }
    void MetsValeur(int32_t valeur) { maValeur = valeur; }

    // The integer, sign-extended.
    std::uint64_t hash() const override { return static_cast<std::uint64_t>(static_cast<int64_t>(maValeur)); }

private:
    int32_t maValeur;
};

}  // namespace bdx
