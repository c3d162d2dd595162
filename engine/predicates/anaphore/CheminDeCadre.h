#pragma once
// The root-to-node path of a tree walk's frames as links (MaillonParcours),
// for the time of one callback of the anaphora passes: the same links as a
// CheminParcours built from the frame (root first, each link's parent the
// one before it, contiguous), on the stack for the usual depths instead of
// an allocation per visited node. The links live as long as the copy, which
// must not be moved while one is in use.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/typCadreNoeud.h"

class CheminDeCadre {
public:
    explicit CheminDeCadre(const typCadreNoeud* cadre)
    {
        std::size_t profondeur = 0;
        for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) ++profondeur;
        if (profondeur == 0) return;
        if (profondeur > mesMaillonsPile.size()) mesMaillonsTas.resize(profondeur);
        MaillonParcours* maillons =
            profondeur > mesMaillonsPile.size() ? mesMaillonsTas.data() : mesMaillonsPile.data();
        std::size_t i = profondeur;
        for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) {
            --i;
            maillons[i] =
                MaillonParcours{i == 0 ? nullptr : &maillons[i - 1], c->monNoeud, c->maFonction, c->mesDrapeaux};
        }
        monMaillon = &maillons[profondeur - 1];
    }
    CheminDeCadre(const CheminDeCadre&) = delete;
    CheminDeCadre& operator=(const CheminDeCadre&) = delete;

    // The link of the frame given, with its parents; null for no frame.
    const MaillonParcours* DonneMaillon() const { return monMaillon; }

private:
    // Left uninitialised: only the links of the path are written and read.
    std::array<MaillonParcours, 32> mesMaillonsPile;
    std::vector<MaillonParcours> mesMaillonsTas;
    const MaillonParcours* monMaillon = nullptr;
};
