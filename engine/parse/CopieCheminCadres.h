#pragma once
// The root-to-frame path of a tree walk's frames (typCadreNoeud), or of a
// rule's links (typLien), copied into records linked to their parents (a
// record type built as {parent, node, function, flags}: the walks' links,
// the rules' link records): root first, each record's parent the one before it,
// contiguous, on the stack up to N frames and in one allocation past
// that. The records live as long as the copy, which must not be moved
// while one is in use.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"

template <class Enregistrement, std::size_t N, class Cadre = typCadreNoeud>
class CopieCheminCadres {
public:
    explicit CopieCheminCadres(const Cadre* cadre)
    {
        std::size_t profondeur = 0;
        for (const Cadre* c = cadre; c != nullptr; c = Parent(c)) ++profondeur;
        if (profondeur == 0) return;
        if (profondeur > N) mesEnregistrementsTas.resize(profondeur);
        Enregistrement* e = profondeur > N ? mesEnregistrementsTas.data() : mesEnregistrementsPile.data();
        std::size_t i = profondeur;
        for (const Cadre* c = cadre; c != nullptr; c = Parent(c)) {
            --i;
            e[i] = Enregistrement{i == 0 ? nullptr : &e[i - 1], c->monNoeud, c->maFonction, c->mesDrapeaux};
        }
        monEnregistrement = &e[profondeur - 1];
    }
    CopieCheminCadres(const CopieCheminCadres&) = delete;
    CopieCheminCadres& operator=(const CopieCheminCadres&) = delete;

    // The record of the frame given, with its parents; null for no frame.
    const Enregistrement* Donne() const { return monEnregistrement; }

private:
    static const typCadreNoeud* Parent(const typCadreNoeud* c) { return c->monPrecedent; }
    static const typLien* Parent(const typLien* l) { return l->monLienParent; }

    // Left uninitialised (a walk's callbacks build one for every node they
    // visit): only the records of the path are written and read.
    std::array<Enregistrement, N> mesEnregistrementsPile;
    std::vector<Enregistrement> mesEnregistrementsTas;
    const Enregistrement* monEnregistrement = nullptr;
};
