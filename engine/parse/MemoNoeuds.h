#pragma once

// A memo of one answer per node of a parse, keyed by the node's address: an
// open-addressing table in one array, for the walks that judge every node of
// the chart once and keep the answer for the nodes built on it (a node-based
// map would allocate once per node judged).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Valeur>
class MemoNoeuds {
public:
    // `prevus`: the number of answers expected (the table grows past it).
    explicit MemoNoeuds(std::size_t prevus = 32) { mesCases.resize(CapacitePour(prevus)); }

    // Forgets every answer, as a memo built anew for `prevus` answers. The
    // table is kept (no allocation) when it is at least the size that
    // `prevus` asks and at most four times over, else it is made again at
    // that size: a memo reused for trees of like sizes allocates once.
    void Vide(std::size_t prevus = 32)
    {
        const std::size_t capacite = CapacitePour(prevus);
        if (mesCases.size() < capacite || mesCases.size() > 4 * capacite)
            std::vector<Case>(capacite).swap(mesCases);
        else
            std::fill(mesCases.begin(), mesCases.end(), Case{});
        monNombre = 0;
    }

    // The number of places of the table.
    std::size_t Capacite() const { return mesCases.size(); }

    // The answer kept for `cle`, or null. A null key is never kept.
    const Valeur* Cherche(const void* cle) const
    {
        if (cle == nullptr) return nullptr;
        for (std::size_t i = Indice(cle);; i = (i + 1) & (mesCases.size() - 1)) {
            const Case& c = mesCases[i];
            if (c.cle == cle) return &c.valeur;
            if (c.cle == nullptr) return nullptr;
        }
    }

    // Keeps `valeur` for `cle` (replacing an earlier answer); nothing for a
    // null key.
    void Mets(const void* cle, const Valeur& valeur)
    {
        if (cle == nullptr) return;
        if (2 * (monNombre + 1) > mesCases.size()) Agrandis();
        Place(cle, valeur);
    }

    std::size_t Taille() const { return monNombre; }

private:
    static std::size_t CapacitePour(std::size_t prevus)
    {
        std::size_t capacite = 16;
        while (capacite < 2 * prevus) capacite *= 2;
        return capacite;
    }

    struct Case {
        const void* cle = nullptr;
        Valeur valeur{};
    };

    std::size_t Indice(const void* cle) const
    {
        // The nodes come from arenas: the low bits of their addresses carry
        // little, the product spreads the others.
        uint64_t h = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(cle));
        h ^= h >> 29;
        h *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (mesCases.size() - 1);
    }

    void Place(const void* cle, const Valeur& valeur)
    {
        for (std::size_t i = Indice(cle);; i = (i + 1) & (mesCases.size() - 1)) {
            Case& c = mesCases[i];
            if (c.cle == cle) {
                c.valeur = valeur;
                return;
            }
            if (c.cle == nullptr) {
                c.cle = cle;
                c.valeur = valeur;
                ++monNombre;
                return;
            }
        }
    }

    void Agrandis()
    {
        std::vector<Case> anciennes(mesCases.size() * 2);
        anciennes.swap(mesCases);
        monNombre = 0;
        for (const Case& c : anciennes)
            if (c.cle != nullptr) Place(c.cle, c.valeur);
    }

    std::vector<Case> mesCases;
    std::size_t monNombre = 0;
};
