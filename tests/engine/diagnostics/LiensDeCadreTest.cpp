// The records of a walk's frames against the frames themselves: for frame
// chains of every depth up to past the records kept on the stack, with
// random nodes, functions and flags, one record per frame in the same
// order from the node up to the root, each record's parent the next one,
// the root's parent null.

#include "engine/diagnostics/LiensDeCadre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The frames of a walk at `profondeur` levels (the root first).
std::vector<typCadreNoeud> CadresAuHasard(std::size_t profondeur, std::mt19937& alea)
{
    std::vector<typCadreNoeud> cadres(profondeur);
    for (std::size_t i = 0; i < profondeur; ++i) {
        cadres[i].monPrecedent = i == 0 ? nullptr : &cadres[i - 1];
        // The nodes are only compared, never read.
        cadres[i].monNoeud = reinterpret_cast<SArbre*>(static_cast<uintptr_t>(alea() | 8u) & ~uintptr_t{7});
        cadres[i].maFonction = static_cast<uint16_t>(alea() % 400);
        cadres[i].mesDrapeaux = static_cast<uint16_t>(alea());
    }
    return cadres;
}

void AttendsLiensDesCadres(const typCadreNoeud* cadre, const typLien* lien)
{
    int niveau = 0;
    for (; cadre != nullptr && lien != nullptr; cadre = cadre->monPrecedent, lien = lien->monLienParent, ++niveau) {
        EXPECT_EQ(lien->monNoeud, cadre->monNoeud) << "niveau " << niveau;
        EXPECT_EQ(lien->maFonction, cadre->maFonction) << "niveau " << niveau;
        EXPECT_EQ(lien->mesDrapeaux, cadre->mesDrapeaux) << "niveau " << niveau;
        EXPECT_EQ(lien->DonneParent(), cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr)
            << "niveau " << niveau;
    }
    EXPECT_EQ(cadre, nullptr);
    EXPECT_EQ(lien, nullptr);
}

TEST(LiensDeCadre, SansCadreAucunLien)
{
    const LiensDeCadre liens(nullptr);
    EXPECT_EQ(liens.DonneLien(), nullptr);
}

TEST(LiensDeCadre, UnLienParCadreJusquALaRacine)
{
    std::mt19937 alea(20261231);
    for (std::size_t profondeur = 1; profondeur <= 60; ++profondeur) {
        for (int essai = 0; essai < 20; ++essai) {
            const std::vector<typCadreNoeud> cadres = CadresAuHasard(profondeur, alea);
            // Built twice in the same place: the second copy reads nothing
            // the first one left.
            for (int fois = 0; fois < 2; ++fois) {
                const LiensDeCadre liens(&cadres.back());
                ASSERT_NE(liens.DonneLien(), nullptr);
                AttendsLiensDesCadres(&cadres.back(), liens.DonneLien());
            }
        }
    }
}

}  // namespace
