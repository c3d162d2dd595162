// The stack path of the anaphora passes against the path copy it replaces:
// for frame chains of every depth up to past the stack's size, with random
// nodes, functions and flags, the same links in the same order, each
// link's parent the one before it in memory, the root's parent null; and
// the chain of walk records made from a link for the parse layer's queries
// against the vector of records it replaces, for links of every depth up to
// past the stack's size.

#include "engine/predicates/anaphore/CheminDeCadre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/parse/CheminParcours.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"

namespace {

// The frames of a walk at `profondeur` levels (the root first); the last
// one is the visited node's.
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

void AttendsMemesMaillons(const MaillonParcours* attendu, const MaillonParcours* obtenu)
{
    int niveau = 0;
    for (; attendu != nullptr && obtenu != nullptr; attendu = attendu->parent, obtenu = obtenu->parent, ++niveau) {
        EXPECT_EQ(attendu->noeud, obtenu->noeud) << "niveau " << niveau;
        EXPECT_EQ(attendu->fonction, obtenu->fonction) << "niveau " << niveau;
        EXPECT_EQ(attendu->drapeaux, obtenu->drapeaux) << "niveau " << niveau;
        if (obtenu->parent != nullptr) {
            EXPECT_EQ(obtenu->parent, obtenu - 1) << "niveau " << niveau;
        }
    }
    EXPECT_EQ(attendu, nullptr);
    EXPECT_EQ(obtenu, nullptr);
}

TEST(CheminDeCadre, SansCadreAucunMaillon)
{
    const CheminDeCadre chemin(nullptr);
    EXPECT_EQ(chemin.DonneMaillon(), nullptr);
}

TEST(CheminDeCadre, MemesMaillonsQueLaCopieDuChemin)
{
    std::mt19937 alea(20261231);
    for (std::size_t profondeur = 1; profondeur <= 70; ++profondeur) {
        for (int essai = 0; essai < 20; ++essai) {
            const std::vector<typCadreNoeud> cadres = CadresAuHasard(profondeur, alea);
            const typCadreNoeud* dernier = &cadres.back();
            const CheminParcours copie(dernier);
            const CheminDeCadre chemin(dernier);
            ASSERT_NE(chemin.DonneMaillon(), nullptr);
            AttendsMemesMaillons(copie.DonneMaillon(), chemin.DonneMaillon());
        }
    }
}

TEST(CheminDeCadre, UnCadreInterieurDonneSonCheminSeul)
{
    std::mt19937 alea(7);
    const std::vector<typCadreNoeud> cadres = CadresAuHasard(40, alea);
    for (std::size_t i = 0; i < cadres.size(); ++i) {
        const CheminParcours copie(&cadres[i]);
        const CheminDeCadre chemin(&cadres[i]);
        AttendsMemesMaillons(copie.DonneMaillon(), chemin.DonneMaillon());
    }
}

// The chain as the cooccurrence query built it in a vector: the link's
// record first, each record's parent the next one.
std::vector<typLien> ChaineEnVecteur(const MaillonParcours* lien)
{
    std::vector<typLien> chaine;
    for (const MaillonParcours* m = lien; m != nullptr; m = m->parent)
        chaine.push_back(typLien{nullptr, m->noeud, m->fonction, m->drapeaux});
    for (std::size_t i = 0; i + 1 < chaine.size(); ++i) chaine[i].monLienParent = &chaine[i + 1];
    return chaine;
}

TEST(ChaineDeLiens, SansLienAucunEnregistrement)
{
    ChaineDeLiens chaine(nullptr);
    EXPECT_EQ(chaine.Donne(), nullptr);
}

TEST(ChaineDeLiens, MemesEnregistrementsQueLeVecteur)
{
    std::mt19937 alea(20270101);
    for (std::size_t profondeur = 1; profondeur <= 70; ++profondeur) {
        for (int essai = 0; essai < 10; ++essai) {
            const std::vector<typCadreNoeud> cadres = CadresAuHasard(profondeur, alea);
            const CheminDeCadre chemin(&cadres.back());
            const std::vector<typLien> attendu = ChaineEnVecteur(chemin.DonneMaillon());
            ChaineDeLiens chaine(chemin.DonneMaillon());
            ASSERT_EQ(attendu.size(), profondeur);
            std::size_t niveau = 0;
            for (const typLien* l = chaine.Donne(); l != nullptr; l = l->monLienParent, ++niveau) {
                ASSERT_LT(niveau, attendu.size());
                EXPECT_EQ(l->monNoeud, attendu[niveau].monNoeud) << profondeur << " " << niveau;
                EXPECT_EQ(l->maFonction, attendu[niveau].maFonction) << profondeur << " " << niveau;
                EXPECT_EQ(l->mesDrapeaux, attendu[niveau].mesDrapeaux) << profondeur << " " << niveau;
                EXPECT_EQ(l->monLienParent == nullptr, attendu[niveau].monLienParent == nullptr)
                    << profondeur << " " << niveau;
                if (l->monLienParent != nullptr) {
                    EXPECT_EQ(l->monLienParent, l + 1) << profondeur << " " << niveau;
                }
            }
            EXPECT_EQ(niveau, profondeur);
        }
    }
}

}  // namespace
