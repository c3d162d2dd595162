#pragma once
// A set of list cells (the agenda's further cells of a node filed again)
// that the agenda asks about for nearly every cell it walks while the set
// holds a few: beside the set, a filter of bits, one set for each cell put
// in (by a few bits of its address), so that a cell whose bit is clear is
// answered absent without the set's search. The bit of a cell taken out
// stays set until the set is emptied: the filter only ever answers absent
// for a cell the set does not hold.

#include <cstddef>
#include <cstdint>
#include <unordered_set>

struct Cellule;

class EnsembleCellules {
public:
    bool empty() const { return mesCellules.empty(); }
    std::size_t size() const { return mesCellules.size(); }
    std::size_t count(const Cellule* c) const
    {
        if (!PeutContenir(c)) return 0;
        return mesCellules.count(c);
    }
    void insert(const Cellule* c)
    {
        mesFiltre[Mot(c)] |= Bit(c);
        mesCellules.insert(c);
    }
    void erase(const Cellule* c) { mesCellules.erase(c); }
    void clear()
    {
        for (uint64_t& m : mesFiltre) m = 0;
        mesCellules.clear();
    }
    // Whether the filter lets the cell through (true for every cell held).
    bool PeutContenir(const Cellule* c) const { return (mesFiltre[Mot(c)] & Bit(c)) != 0; }

private:
    static constexpr std::size_t kNbMots = 32;  // 2048 bits
    static std::size_t Place(const Cellule* c)
    {
        // The cells are at least 16 bytes apart: the bits above those.
        const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(c) >> 4);
        return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ULL) >> (64 - 11));
    }
    static std::size_t Mot(const Cellule* c) { return Place(c) >> 6; }
    static uint64_t Bit(const Cellule* c) { return uint64_t{1} << (Place(c) & 63); }

    std::unordered_set<const Cellule*> mesCellules;
    uint64_t mesFiltre[kNbMots] = {};
};
