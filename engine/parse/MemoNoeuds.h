#pragma once

// A memo of one answer per node of a parse, keyed by the node's address: an
// open-addressing table in one array, for the walks that judge every node of
// the chart once and keep the answer for the nodes built on it (a node-based
// map would allocate once per node judged). Beside the table, one byte a
// place holds a few bits of its key mixed (none for an empty place): a
// search reads a place of the table only where that byte matches, so that
// the search of a node not judged yet (each node's first) reads a table
// sixteen times smaller than the places' (the memo of a long sentence's
// chart does not stay in the processor's cache).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename Valeur>
class MemoNoeuds {
public:
    // `prevus`: the number of answers expected (the table grows past it).
    explicit MemoNoeuds(std::size_t prevus = 32)
    {
        mesCases.resize(CapacitePour(prevus));
        mesMarques.resize(mesCases.size());
    }

    // Forgets every answer, as a memo built anew for `prevus` answers. The
    // table is kept (no allocation) when it is at least the size that
    // `prevus` asks and at most four times over, else it is made again at
    // that size: a memo reused for trees of like sizes allocates once.
    void Vide(std::size_t prevus = 32)
    {
        const std::size_t capacite = CapacitePour(prevus);
        if (mesCases.size() < capacite || mesCases.size() > 4 * capacite) {
            std::vector<Case>(capacite).swap(mesCases);
            std::vector<uint8_t>(capacite).swap(mesMarques);
        } else {
            std::fill(mesCases.begin(), mesCases.end(), Case{});
            std::fill(mesMarques.begin(), mesMarques.end(), uint8_t{0});
        }
        monNombre = 0;
    }

    // The number of places of the table.
    std::size_t Capacite() const { return mesCases.size(); }

    // The answer kept for `cle`, or null. A null key is never kept.
    const Valeur* Cherche(const void* cle) const
    {
        if (cle == nullptr) return nullptr;
        const uint64_t h = Melange(cle);
        const uint8_t marque = Marque(h);
        // A place is empty exactly when its mark is 0; a place of another
        // mark holds another key.
        for (std::size_t i = Indice(h);; i = (i + 1) & (mesCases.size() - 1)) {
            const uint8_t m = mesMarques[i];
            if (m == 0) return nullptr;
            if (m == marque && mesCases[i].cle == cle) return &mesCases[i].valeur;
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

    static uint64_t Melange(const void* cle)
    {
        // The nodes come from arenas: the low bits of their addresses carry
        // little, the product spreads the others.
        uint64_t h = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(cle));
        h ^= h >> 29;
        h *= 0x9E3779B97F4A7C15ull;
        return h;
    }
    std::size_t Indice(uint64_t h) const { return static_cast<std::size_t>(h >> 32) & (mesCases.size() - 1); }
    // The mark of a place holding the key: the mixed key's highest bits (the
    // place is read from the bits below them), never 0.
    static uint8_t Marque(uint64_t h) { return static_cast<uint8_t>(h >> 56 | 1u); }

    void Place(const void* cle, const Valeur& valeur)
    {
        const uint64_t h = Melange(cle);
        const uint8_t marque = Marque(h);
        for (std::size_t i = Indice(h);; i = (i + 1) & (mesCases.size() - 1)) {
            const uint8_t m = mesMarques[i];
            if (m == marque && mesCases[i].cle == cle) {
                mesCases[i].valeur = valeur;
                return;
            }
            if (m == 0) {
                mesCases[i].cle = cle;
                mesCases[i].valeur = valeur;
                mesMarques[i] = marque;
                ++monNombre;
                return;
            }
        }
    }

    void Agrandis()
    {
        std::vector<Case> anciennes(mesCases.size() * 2);
        anciennes.swap(mesCases);
        std::vector<uint8_t>(mesCases.size()).swap(mesMarques);
        monNombre = 0;
        for (const Case& c : anciennes)
            if (c.cle != nullptr) Place(c.cle, c.valeur);
    }

    std::vector<Case> mesCases;
    // One a place: 0 for an empty one, else the place key's mark (Marque).
    std::vector<uint8_t> mesMarques;
    std::size_t monNombre = 0;
};
