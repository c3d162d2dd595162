#pragma once
// The path of a tree walk's frames (typCadreNoeud) as the records that the
// rules' services read (typLien): the same nodes, functions and entry flags
// up to the root, copied on the stack for the usual depths. The records
// live as long as the copy, which must not be moved while one is in use.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"

class LiensDeCadre {
public:
    explicit LiensDeCadre(const typCadreNoeud* cadre)
    {
        std::size_t profondeur = 0;
        for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) ++profondeur;
        if (profondeur == 0) return;
        if (profondeur > mesLiensPile.size()) mesLiensTas.resize(profondeur);
        typLien* liens = profondeur > mesLiensPile.size() ? mesLiensTas.data() : mesLiensPile.data();
        std::size_t i = 0;
        for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent, ++i)
            liens[i] = typLien{nullptr, c->monNoeud, c->maFonction, c->mesDrapeaux};
        for (std::size_t k = 0; k + 1 < profondeur; ++k) liens[k].monLienParent = &liens[k + 1];
        monLien = &liens[0];
    }
    LiensDeCadre(const LiensDeCadre&) = delete;
    LiensDeCadre& operator=(const LiensDeCadre&) = delete;

    // The record of the frame given, with its parents; null for no frame.
    const typLien* DonneLien() const { return monLien; }

private:
    // Left uninitialised (a walk's callbacks build one for every node they
    // visit): only the records of the path are written and read.
    std::array<typLien, 24> mesLiensPile;
    std::vector<typLien> mesLiensTas;
    const typLien* monLien = nullptr;
};
