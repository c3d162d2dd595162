// The determination check of a nominal node on fixture nouns: a common noun
// without a determiner, its présentatif reading, a proper noun alone under
// the links that admit it, a coordination of proper nouns of two or three
// conjuncts, and the nodes of second-word mark 17.

#include "engine/rules/DeterminationNominale.h"

#include <gtest/gtest.h>

#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

// A noun that also has a présentatif reading over its span.
class MotPresentatif : public MotAccordEssai {
public:
    bool ExisteAutreLectureDeCategorie(uint16_t categorie) const override { return categorie == 49; }
};

class DeterminationNominale : public ValidationArbreEssai {
protected:
    // The check on n under a verb root, by `fonction`.
    bool Sous(SArbre* n, uint16_t fonction)
    {
        const typCadreNoeud cadre{&haut, n, fonction, 0};
        return VerifiesMarquesSecondaires16Et17(&cadre);
    }
    // A word of category 45 or 68 with second-word mark 16 (the node's own
    // determination request).
    SArbre* Nom(uint16_t categorie, int debut = 1) { return Marque(Feuille(categorie, debut, 1, 1), 0, Bit(16)); }
    SArbre* racine = Verbe(500, 326);
    const typCadreNoeud haut{nullptr, racine, 0, 0};
};

TEST_F(DeterminationNominale, ACommonNounWithoutADeterminerIsRefusedUnlessAPresentatifReadingStands)
{
    EXPECT_FALSE(Sous(Nom(45), 74));
    EXPECT_FALSE(Sous(Nom(45), 193));
    // With a determiner (function 110): true.
    EXPECT_TRUE(Sous(Avec(Nom(45, 2), Feuille(53, 1), 110, 1), 74));
    // A présentatif reading of the same word.
    SArbre* n = Marque(N<MotPresentatif>({.categorie = 45, .debut = 1, .forme = "voici"}), 0, Bit(16));
    EXPECT_TRUE(Sous(n, 193));
    EXPECT_TRUE(Sous(n, 36));
    EXPECT_FALSE(Sous(n, 74));
}

TEST_F(DeterminationNominale, AProperNounStandsAloneUnderTheLinksThatAdmitIt)
{
    for (uint16_t fonction : {35, 39, 193, 194, 210, 51}) EXPECT_TRUE(Sous(Nom(68), fonction)) << fonction;
    EXPECT_FALSE(Sous(Nom(68), 74));
    // An epithet of lexeme 507 (function 138) before it refuses it.
    EXPECT_FALSE(Sous(Avec(Nom(68, 2), Feuille(51, 1, 0, 0, 507), 138, 1), 35));
    EXPECT_TRUE(Sous(Avec(Nom(68, 2), Feuille(51, 1, 0, 0, 506), 138, 1), 35));
}

TEST_F(DeterminationNominale, ACoordinationOfThreeProperNounsKeepsItsWeightAsSubjectOnly)
{
    auto coordination = [&] {
        Coordonnant* k = Coordination({Feuille(68, 0, 1, 1), Feuille(68, 2, 1, 1), Feuille(68, 4, 1, 1)});
        Marque(k, 0, Bit(16));
        return k;
    };
    Coordonnant* sujet = coordination();
    ASSERT_EQ(sujet->DonneNbCoordonnes(), 3);
    racine->MetsPoids(128);
    EXPECT_TRUE(Sous(sujet, 270));
    EXPECT_EQ(racine->DonnePoids(), 128);
    EXPECT_TRUE(Sous(coordination(), 74));
    EXPECT_EQ(racine->DonnePoids(), 108);
    // Two conjuncts that are no place names: refused.
    Coordonnant* deux = Coordination({Feuille(68, 0, 1, 1), Feuille(68, 2, 1, 1)});
    Marque(deux, 0, Bit(16));
    EXPECT_FALSE(Sous(deux, 74));
}

TEST_F(DeterminationNominale, MarkSeventeenAsksForANodeWithoutTheDeterminerFlag)
{
    SArbre* n = Marque(Feuille(51, 1), 0, Bit(17));
    EXPECT_TRUE(Sous(n, 74));
    EXPECT_TRUE(SansDrapeau400(n));
    EXPECT_FALSE(SansDrapeau400(nullptr));
    // Nothing asked of a node outside these cases.
    EXPECT_TRUE(Sous(Feuille(45, 1), 74));
}

}  // namespace
