// The exemptions of the word-combination check on fixture nodes (see
// TetesEssai): the tests that need no parent, those under a parent and
// grandparent, and the ones kept for a few lexemes.

#include <gtest/gtest.h>

#include "engine/diagnostics/ExclusionCombinaisons.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "tests/engine/predicates/TetesEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

class ExclusionCombinaisons : public TetesEssai {
protected:
    // The node under `parent` with the function; the parent's link has
    // `fonctionParent`, the grandparent's `fonctionGrandParent`.
    bool Exclu(SArbre* n, SArbre* parent, uint16_t fonction, uint16_t fonctionParent = 5,
               uint16_t fonctionGrandParent = 5)
    {
        const typLien grandParent{nullptr, F(151, 9), fonctionGrandParent, 0};
        const typLien haut{&grandParent, parent, fonctionParent, 0};
        const typLien lien{&haut, n, fonction, 0};
        return EstExclusDesCombinaisons(&lien);
    }
    static bool Racine(SArbre* n)
    {
        const typLien lien{nullptr, n, 0, 0};
        return EstExclusDesCombinaisons(&lien);
    }
};

// Function 268 on the node, its parent link or its grandparent link
// exempts it; another function does not.
TEST_F(ExclusionCombinaisons, Function268AtAnyOfThreeLevels)
{
    SArbre* p = F(45, 0);
    EXPECT_TRUE(Exclu(F(45, 1), p, 268));
    EXPECT_TRUE(Exclu(F(45, 1), p, 36, 268));
    EXPECT_TRUE(Exclu(F(45, 1), p, 36, 5, 268));
    EXPECT_FALSE(Exclu(F(45, 1), p, 36));
    for (uint16_t f : {43, 178, 191}) EXPECT_TRUE(Exclu(F(45, 1), p, f)) << f;
}

// At the root only the tests that need no parent can exempt: a determiner
// of trait 1068 under function 110 before a right child 204 of its parent
// is exempt, the same node alone is not; «lexeme 726» with a left child
// of function 197 is exempt anywhere.
TEST_F(ExclusionCombinaisons, AtTheRootOnlyTheFirstTests)
{
    SArbre* p = F(45, 1);
    Avec(p, F(45, 3), 204, 2);
    SArbre* d = N({.categorie = 53, .traits = {T(1068)}});
    EXPECT_TRUE(Exclu(d, p, 110));
    EXPECT_FALSE(Racine(d));
    EXPECT_FALSE(Exclu(d, F(45, 1), 110));

    SArbre* n726 = N({.categorie = 45, .lexie = 726, .debut = 1});
    Avec(n726, F(71, 0), 197, 1);
    EXPECT_TRUE(Racine(n726));
    EXPECT_FALSE(Racine(N({.categorie = 45, .lexie = 726})));
    EXPECT_FALSE(Racine(F(45)));
    EXPECT_FALSE(EstExclusDesCombinaisons(nullptr));
}

// A node with the usage-remark neighbours' exclusions (a child of function
// 193) is exempt, as are the lexemes the list names in their constructions.
TEST_F(ExclusionCombinaisons, ExemptionsWithoutParent)
{
    SArbre* p = F(45, 0);
    EXPECT_TRUE(Exclu(F(45, 1), p, 193));

    SArbre* n143 = N({.categorie = 45, .lexie = 143});
    EXPECT_FALSE(Racine(n143));
    Avec(n143, F(108, 1), 74, 2);
    EXPECT_TRUE(Racine(n143));

    SArbre* n1846 = N({.categorie = 45, .sens = {S(0, 1846)}});
    Avec(n1846, F(45, 1), 85, 2);
    EXPECT_FALSE(Racine(n1846));
    SArbre* n1846b = N({.categorie = 45, .sens = {S(0, 1846)}});
    Avec(n1846b, F(68, 1), 85, 2);
    EXPECT_TRUE(Racine(n1846b));

    SArbre* n1711 = N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1});
    EXPECT_FALSE(Racine(n1711));
    Avec(n1711, F(71, 0), 197, 1);
    EXPECT_TRUE(Racine(n1711));
    SArbre* n1711b = N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1});
    Avec(n1711b, F(71, 0), 197, 1);
    Avec(n1711b, F(45, 2), 36, 2);
    EXPECT_FALSE(Racine(n1711b));

    SArbre* n690 = N({.categorie = 45, .lexie = 690});
    Avec(n690, F(71, 1), 41, 2);
    EXPECT_TRUE(Racine(n690));

    // Trait 1191 with a right child of function 125.
    SArbre* n1191 = N({.categorie = 45, .traits = {T(1191)}});
    EXPECT_FALSE(Racine(n1191));
    Avec(n1191, F(125, 1), 125, 2);
    EXPECT_TRUE(Racine(n1191));
}

// Lexeme 1017 under a parent whose child of function 57 (node category 437,
// introduced by lexeme 263, semantic trait 1862) starts right after it is
// exempt; starting elsewhere, it is not.
TEST_F(ExclusionCombinaisons, Lexeme1017BeforeTheComplement)
{
    for (const int debut : {1, 2}) {
        SArbre* p = F(151, 5);
        SArbre* s = N({.categorie = 45, .sens = {S(0, 1862)}, .debut = debut, .categorieArbre = 437});
        Avec(s, N({.categorie = 4, .lexie = 263, .debut = debut}), 223, 1);
        Avec(p, s, 57, 2);
        SArbre* n = N({.categorie = 35, .lexie = 1017, .debut = 0});
        EXPECT_EQ(Exclu(n, p, 35), debut == 1) << debut;
    }
}

// Lexeme 696 after its parent under function 23, or under 182.
TEST_F(ExclusionCombinaisons, Lexeme696)
{
    SArbre* p = F(151, 0);
    EXPECT_TRUE(Exclu(N({.categorie = 45, .lexie = 696, .debut = 1}), p, 182));
    EXPECT_FALSE(Exclu(N({.categorie = 45, .lexie = 696, .debut = 1}), p, 23));
    SArbre* avant = F(151, 3);
    EXPECT_TRUE(Exclu(N({.categorie = 45, .lexie = 696, .debut = 1}), avant, 23));
}

// The frame of a walk gives the same links; a null frame is the root.
TEST_F(ExclusionCombinaisons, FromAWalkFrame)
{
    SArbre* p = F(45, 0);
    const typCadreNoeud racine{nullptr, p, 0, 0};
    SArbre* n = F(45, 1);
    const typCadreNoeud cadre{&racine, n, 268, 0};
    EXPECT_TRUE(EstExcluDesCombinaisonsDansCadre(n, &cadre));
    EXPECT_FALSE(EstExcluDesCombinaisonsDansCadre(n, nullptr));
}

}  // namespace
