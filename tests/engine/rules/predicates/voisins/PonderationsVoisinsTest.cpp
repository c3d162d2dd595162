// The shared weightings that read the readings around a node or the other
// readings of its head word.

#include <gtest/gtest.h>

#include "engine/rules/predicates/PonderationsCommunes.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class PonderationsVoisins : public NoeudsVoisinsEssai {};

TEST_F(PonderationsVoisins, AfterAnIndefinitePronounOfTraits1434And1436)
{
    const std::vector<TraitLexie> traits = {T(1434), T(1436)};
    // «il ... chacun mange»: the pronoun neither starts the sentence nor
    // follows a comma: 75 %.
    auto p = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 129, .traits = traits},
                       {.debut = 2, .categorie = 151}});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSiPrecedeDePronomIndefini1434(p[2]));
    EXPECT_EQ(c->facteurPoids, 96);
    // At the sentence start, or after a comma: refused.
    p = Feuilles({{.debut = 0, .categorie = 129, .traits = traits}, {.debut = 1, .categorie = 151}});
    EXPECT_FALSE(PondereSiPrecedeDePronomIndefini1434(p[1]));
    p = Feuilles({{.debut = 0, .categorie = 45},
                  {.debut = 1, .categorie = 184, .forme = ","},
                  {.debut = 2, .categorie = 129, .traits = traits},
                  {.debut = 3, .categorie = 151}});
    EXPECT_FALSE(PondereSiPrecedeDePronomIndefini1434(p[3]));
    // A pronoun without trait 1436, or a node with a first-word mark: true,
    // nothing weighed.
    p = Feuilles({{.debut = 0, .categorie = 45},
                  {.debut = 1, .categorie = 129, .traits = {T(1434)}},
                  {.debut = 2, .categorie = 151}});
    c = Frais();
    EXPECT_TRUE(PondereSiPrecedeDePronomIndefini1434(p[2]));
    p = Feuilles({{.debut = 0, .categorie = 129, .traits = traits}, {.debut = 1, .categorie = 151}});
    p[1]->MetsMarques(0x100000);
    EXPECT_TRUE(PondereSiPrecedeDePronomIndefini1434(p[1]));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(PonderationsVoisins, AnotherReadingOfCategory43)
{
    // No other reading of category 43: accepted, unweighed.
    auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 35}});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSelonAutreLecture43(p[1], 139));
    EXPECT_EQ(c->facteurPoids, 128);
    // With one, under function 139, not at the start: 85 %; another
    // function or the start: unweighed.
    p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 35}, {.debut = 1, .categorie = 43}});
    c = Frais();
    EXPECT_TRUE(PondereSelonAutreLecture43(p[1], 139));
    EXPECT_EQ(c->facteurPoids, 108);
    c = Frais();
    EXPECT_TRUE(PondereSelonAutreLecture43(p[1], 140));
    EXPECT_EQ(c->facteurPoids, 128);
    p = Feuilles({{.debut = 0, .categorie = 35}, {.debut = 0, .categorie = 43}});
    EXPECT_TRUE(PondereSelonAutreLecture43(p[0], 139));
    EXPECT_EQ(c->facteurPoids, 128);
    // A right child of function 268: 50 % off the start, 85 % at it.
    p = Feuilles(
        {{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 35}, {.debut = 1, .categorie = 43}, {.debut = 2}});
    SArbre* avec268 = Lie(p[1], p[3], 268);
    c = Frais();
    EXPECT_TRUE(PondereSelonAutreLecture43(avec268, 140));
    EXPECT_EQ(c->facteurPoids, 64);
    // Another reading of lexeme 665 and a right child of function 57:
    // refused.
    p = Feuilles({{.debut = 0, .categorie = 45},
                  {.debut = 1, .categorie = 35},
                  {.debut = 1, .categorie = 43, .lexie = 665},
                  {.debut = 2}});
    EXPECT_FALSE(PondereSelonAutreLecture43(Lie(p[1], p[3], 57), 139));
}

TEST_F(PonderationsVoisins, ANumberThatMayBeAYear)
{
    auto p = Feuilles({{.debut = 0, .categorie = 71}, {.debut = 0, .categorie = 100}, {.debut = 1}});
    EXPECT_FALSE(PondereNombreAvecComplement106(Lie(p[0], p[2], 106)));
    p = Feuilles({{.debut = 0, .categorie = 71}, {.debut = 1}});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereNombreAvecComplement106(Lie(p[0], p[1], 106)));
    EXPECT_EQ(c->facteurPoids, 96);
}

TEST_F(PonderationsVoisins, NounOfSemanticTrait1547BeforeSuchAnAdjective)
{
    const std::vector<SememeLexie> s1547 = {S(0, 1547)};
    // A noun that may be read as an adjective of 1547, before an adjective of
    // 1547: 90 %.
    auto p = Feuilles({{.debut = 0, .categorie = 45, .sens = s1547},
                       {.debut = 0, .categorie = 51, .sens = s1547},
                       {.debut = 1, .categorie = 51, .sens = s1547}});
    CandidatArbre* c = Frais();
    PondereSelonAdjectifSemantique1547(p[0], p[2]);
    EXPECT_EQ(c->facteurPoids, 115);
    // The other is not such an adjective: nothing.
    p = Feuilles({{.debut = 0, .categorie = 45, .sens = s1547},
                  {.debut = 0, .categorie = 51, .sens = s1547},
                  {.debut = 1, .categorie = 51}});
    c = Frais();
    PondereSelonAdjectifSemantique1547(p[0], p[2]);
    EXPECT_EQ(c->facteurPoids, 128);
    // A noun that neither may be read so nor ends on a word of 1547:
    // nothing.
    p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 51, .sens = s1547}});
    PondereSelonAdjectifSemantique1547(p[0], p[1]);
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
