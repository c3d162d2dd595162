// The conditions of the second conjunct of a correlative, and the tests of
// coordinated complements and adverbs they rest on.

#include <gtest/gtest.h>

#include "engine/parse/PonderationCandidat.h"
#include "engine/rules/conditions/GroupesCoordonnes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

class ConditionsCorrelatives : public CoordinationsEssai {
protected:
    // «k X k Y»: the correlative's first half (stage `etape`) with its
    // second conjunction, of category 570; X with `adjectifs` adjectives.
    SArbre* Correlative(uint16_t conjonction, uint16_t etape, int adjectifs, uint16_t categorieY = 45)
    {
        std::vector<LectureEcrite> l{{.debut = 0, .categorie = conjonction}, {.debut = 1, .categorie = 45}};
        for (int i = 0; i < adjectifs; ++i) l.push_back({.debut = 2 + i, .categorie = 51});
        l.push_back({.debut = 2 + adjectifs, .categorie = conjonction});
        l.push_back({.debut = 3 + adjectifs, .categorie = categorieY});
        l.push_back({.debut = 4 + adjectifs, .categorie = 151});
        f = Feuilles(l);
        SArbre* x = f[1];
        for (int i = adjectifs; i >= 1; --i) x = Lie(x, f[static_cast<std::size_t>(1 + i)], 41);
        SArbre* premier = Lie(x, f[0], 3, etape);
        return Lie(premier, f[static_cast<std::size_t>(2 + adjectifs)], 3, 570);
    }
    SArbre* Y(int adjectifs) { return f[static_cast<std::size_t>(3 + adjectifs)]; }

    std::vector<SArbre*> f;
};

TEST_F(ConditionsCorrelatives, ARepeatedCorrelativeOfTwoPlainNouns)
{
    // «ni A a b c ni B»: the stage of «ni» and its element again, weighed by
    // the balance of the conjuncts (three head words shorter: 82 %).
    SArbre* ni = Correlative(168, 566, 3);
    ASSERT_TRUE(ni->EstCoordinationDeSorte16());
    CandidatArbre* c = Candidat(570);
    EXPECT_TRUE(Cond2NomApresCorrelativeRepetee(ni, Y(3)));
    EXPECT_EQ(c->categorie, 566);
    EXPECT_EQ(c->facteurPoids, 104);
    EXPECT_EQ(c->marquesAAjouter, 0x80u);
    // «et ... et», «ou ... ou»: 564, 565.
    struct Cas {
        uint16_t conjonction, etape;
    };
    for (const Cas& k : {Cas{157, 564}, Cas{164, 565}}) {
        SArbre* n = Correlative(k.conjonction, k.etape, 0);
        c = Candidat(570);
        EXPECT_TRUE(Cond2NomApresCorrelativeRepetee(n, Y(0)));
        EXPECT_EQ(c->categorie, k.etape);
        EXPECT_EQ(c->facteurPoids, 128);
    }
    // Another conjunction: no stage to take again.
    SArbre* soit = Correlative(173, 568, 0);
    EXPECT_FALSE(Cond2NomApresCorrelativeRepetee(soit, Y(0)));
}

TEST_F(ConditionsCorrelatives, TheSecondConjunctOfACorrelative)
{
    // Two nouns: the rule's category stays.
    SArbre* et = Correlative(157, 564, 0);
    CandidatArbre* c = Candidat(511);
    EXPECT_TRUE(Cond2NomApresCorrelative(et, Y(0)));
    EXPECT_EQ(c->categorie, 511);
    EXPECT_EQ(c->facteurPoids, 128);
    // The rule of any conjunct leaves a bare noun to the noun rules.
    EXPECT_FALSE(Cond2ConjointApresCorrelative(et, Y(0)));
    // A proper noun after a common noun: no noun-group coordination of a
    // first conjunct of category 45.
    SArbre* groupes = Correlative(157, 564, 0, 68);
    EXPECT_FALSE(Cond2NomApresCorrelative(groupes, Y(0)));
    // Marks 0x300000 on the new conjunct.
    SArbre* m = Correlative(157, 564, 0);
    Y(0)->MetsMarques(0x200000);
    EXPECT_FALSE(Cond2NomApresCorrelative(m, Y(0)));
}

TEST_F(ConditionsCorrelatives, AnyConjunctAfterACorrelative)
{
    // «et rouge et vert»: adjectives, by the noun conjunct test.
    auto g = Feuilles({{.debut = 0, .categorie = 157},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 51},
                       {.debut = 4, .categorie = 151}});
    SArbre* et = Lie(Lie(g[1], g[0], 3, 564), g[2], 3, 570);
    EXPECT_TRUE(Cond2ConjointApresCorrelative(et, g[3]));
    // A past participle may not be a conjunct here.
    auto h = Feuilles({{.debut = 0, .categorie = 157},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 205},
                       {.debut = 4, .categorie = 151}});
    EXPECT_FALSE(Cond2ConjointApresCorrelative(Lie(Lie(h[1], h[0], 3, 564), h[2], 3, 570), h[3]));
}

TEST_F(ConditionsCorrelatives, AComparativeSecondHalfGoesToTheGeneralTest)
{
    // «plus X que Y»: the general conjunct test decides; two adjectives
    // pass it, a noun after an adjective does not.
    auto g = Feuilles({{.debut = 0, .categorie = 36},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 170},
                       {.debut = 3, .categorie = 51}});
    SArbre* plus = Lie(Lie(g[1], g[0], 3, 569), g[2], 3, 570);
    EXPECT_TRUE(Cond2ConjointApresCorrelative(plus, g[3]));
    auto h = Feuilles({{.debut = 0, .categorie = 36},
                       {.debut = 1, .categorie = 51},
                       {.debut = 2, .categorie = 170},
                       {.debut = 3, .categorie = 45}});
    SArbre* nom = Lie(Lie(h[1], h[0], 3, 569), h[2], 3, 570);
    EXPECT_FALSE(Cond2ConjointApresCorrelative(nom, h[3]));
}

TEST_F(ConditionsCorrelatives, TwoCoordinatedComplementsOf437)
{
    auto g = Feuilles({{.debut = 0, .categorie = 4},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 4},
                       {.debut = 4, .categorie = 45}});
    SArbre* a = Lie(g[1], g[0], 223, 437);
    SArbre* b = Lie(g[4], g[3], 223, 437);
    SArbre* et = Lie(a, g[2], 3, 563);
    CandidatArbre* c = Candidat(1021);
    EXPECT_TRUE(AccepteCoordinationDeComplements(et, b));
    EXPECT_EQ(c->categorie, 384);
    EXPECT_EQ(c->facteurPoids, 108);
    // A first conjunct of another kind (a verb) with a complement: refused.
    auto h = Feuilles({{.debut = 0, .categorie = 151},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 4},
                       {.debut = 3, .categorie = 45}});
    EXPECT_FALSE(AccepteCoordinationDeComplements(Lie(h[0], h[1], 3, 563), Lie(h[3], h[2], 223, 437)));
}

TEST_F(ConditionsCorrelatives, TheSameAdverbTwiceAfterACommaIsRefused)
{
    auto g = Feuilles({{.debut = 0, .categorie = 35, .lexie = 700},
                       {.debut = 1, .categorie = 184},
                       {.debut = 2, .categorie = 35, .lexie = 700, .entree = 0},
                       {.debut = 3, .categorie = 151}});
    SArbre* virgule = Lie(g[0], g[1], 3, 571);
    EXPECT_FALSE(AccepteCoordinationDAdverbes(virgule, g[2]));
    // After a conjunction: accepted.
    auto h = Feuilles({{.debut = 0, .categorie = 35, .lexie = 700},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 35, .lexie = 700, .entree = 0},
                       {.debut = 3, .categorie = 151}});
    CandidatArbre* c = Candidat(1021);
    EXPECT_TRUE(AccepteCoordinationDAdverbes(Lie(h[0], h[1], 3, 563), h[2]));
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
