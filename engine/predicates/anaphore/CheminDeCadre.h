#pragma once
// The root-to-node path of a tree walk's frames as links (MaillonParcours),
// for the time of one callback of the anaphora passes: the same links as a
// CheminParcours built from the frame (root first, each link's parent the
// one before it, contiguous), on the stack for the usual depths instead of
// an allocation per visited node.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/parse/CopieCheminCadres.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/typLien.h"

class CheminDeCadre : public CopieCheminCadres<MaillonParcours, 32> {
public:
    using CopieCheminCadres::CopieCheminCadres;
    // The link of the frame given, with its parents; null for no frame.
    const MaillonParcours* DonneMaillon() const { return Donne(); }
};

// The chain of a link and the links above it as walk records (typLien), for
// the time of one query of the parse layer: the link's record first, each
// record's parent the next one, the last (the root's) parent null; on the
// stack for the usual depths, in one allocation past that. Must not be moved
// while its records are in use.
class ChaineDeLiens {
public:
    explicit ChaineDeLiens(const MaillonParcours* lien)
    {
        std::size_t n = 0;
        for (const MaillonParcours* m = lien; m != nullptr; m = m->parent) ++n;
        if (n == 0) return;
        if (n > kPile) mesLiensTas.resize(n);
        typLien* e = n > kPile ? mesLiensTas.data() : mesLiensPile.data();
        std::size_t i = 0;
        for (const MaillonParcours* m = lien; m != nullptr; m = m->parent, ++i)
            e[i] = typLien{i + 1 < n ? &e[i + 1] : nullptr, m->noeud, m->fonction, m->drapeaux};
        monLien = e;
    }
    ChaineDeLiens(const ChaineDeLiens&) = delete;
    ChaineDeLiens& operator=(const ChaineDeLiens&) = delete;

    // The link's record; null for no link.
    typLien* Donne() { return monLien; }

private:
    static constexpr std::size_t kPile = 32;
    // Left uninitialised: only the records of the chain are written and read.
    std::array<typLien, kPile> mesLiensPile;
    std::vector<typLien> mesLiensTas;
    typLien* monLien = nullptr;
};
