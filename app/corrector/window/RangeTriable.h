#pragma once
// A range of the corrected text that sorts by its location alone.

#include <cstdint>

class RangeTriable {
public:
    RangeTriable() = default;
    RangeTriable(std::uint64_t location, std::uint64_t length) : monDebut(location), maLongueur(length) {}

    std::uint64_t location() const { return monDebut; }
    std::uint64_t length() const { return maLongueur; }
    // -1, 0, 1 by location.
    int compare(const RangeTriable& autre) const
    {
        return monDebut < autre.monDebut ? -1 : monDebut > autre.monDebut ? 1 : 0;
    }
    // Location and length both equal.
    bool isEqual(const RangeTriable& autre) const
    {
        return monDebut == autre.monDebut && maLongueur == autre.maLongueur;
    }
    // The two ranges share a position.
    bool intersecte(const RangeTriable& autre) const
    {
        return maLongueur > 0 && autre.maLongueur > 0 && monDebut < autre.monDebut + autre.maLongueur &&
               autre.monDebut < monDebut + maLongueur;
    }

private:
    std::uint64_t monDebut = 0;
    std::uint64_t maLongueur = 0;
};
