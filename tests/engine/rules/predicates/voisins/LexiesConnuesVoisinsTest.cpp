// The known-lexeme tests on the head word that read the reading after the
// node or the other readings of its head word.

#include <gtest/gtest.h>

#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class LexiesConnuesVoisins : public NoeudsVoisinsEssai {};

TEST_F(LexiesConnuesVoisins, Lexeme510OnlyBeforeANoun)
{
    // Any other word passes whatever follows; 510 needs a noun after it.
    auto p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 510}, {.debut = 1, .categorie = 45}});
    EXPECT_TRUE(NoyauPasLexie510OuSuiviDeCategorie45(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 510}, {.debut = 1, .categorie = 51}});
    EXPECT_FALSE(NoyauPasLexie510OuSuiviDeCategorie45(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 511}, {.debut = 1, .categorie = 51}});
    EXPECT_TRUE(NoyauPasLexie510OuSuiviDeCategorie45(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 509}});
    EXPECT_TRUE(NoyauPasLexie510OuSuiviDeCategorie45(p[0]));
    EXPECT_FALSE(NoyauPasLexie510OuSuiviDeCategorie45(nullptr));
}

TEST_F(LexiesConnuesVoisins, Lexeme122WeighedBeforeAPreposition6)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint8_t degre;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a preposition 6", 6, 0, 108},  // 85 %
        {"a preposition 6 of degree 1", 6, 1, 128},
        {"a preposition 6 of degree 4", 6, 4, 128},
        {"a preposition 6 of degree 5", 6, 5, 108},
        {"a preposition 5", 5, 0, 128},
    };
    for (const Cas& c : cas) {
        auto p = Feuilles(
            {{.debut = 0, .categorie = 133, .lexie = 122}, {.debut = 1, .categorie = c.categorie, .sorte = c.degre}});
        CandidatArbre* k = Frais();
        EXPECT_TRUE(EstLexie122PondereAvantPreposition6(p[0])) << c.quoi;
        EXPECT_EQ(k->facteurPoids, c.poids) << c.quoi;
    }
    // Not lexeme 122: false, nothing weighed.
    auto p = Feuilles({{.debut = 0, .categorie = 133, .lexie = 121}, {.debut = 1, .categorie = 6}});
    CandidatArbre* k = Frais();
    EXPECT_FALSE(EstLexie122PondereAvantPreposition6(p[0]));
    EXPECT_EQ(k->facteurPoids, 128);
}

TEST_F(LexiesConnuesVoisins, OtherReadingsOverTheHeadWordsTokens)
{
    // 217 with another reading of category 149 over its token.
    auto p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 217}, {.debut = 0, .categorie = 149}});
    EXPECT_TRUE(NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 217}, {.debut = 0, .categorie = 148}});
    EXPECT_FALSE(NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(p[0]));
    // 451, 450 or a reading of 449, right before 150 or a reading of 150.
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 3},
                  {.debut = 0, .categorie = 36, .lexie = 449},
                  {.debut = 1, .categorie = 35, .lexie = 4},
                  {.debut = 1, .categorie = 36, .lexie = 150}});
    EXPECT_TRUE(EstLexie451Ou450AvantLexie150(p[0], p[2]));
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(p[2], p[0]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 3}, {.debut = 1, .categorie = 35, .lexie = 150}});
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(p[0], p[1]));
}

TEST_F(LexiesConnuesVoisins, Lexeme326AtTheStartBeforeAnOtherNodeNotAtTheEnd)
{
    auto p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 326}, {.debut = 1}, {.debut = 2}});
    Frais(3);
    EXPECT_TRUE(NoyauEstLexie326EnDebutAutreNonFinal(p[0], p[1]));
    // The other node ends the sentence.
    EXPECT_FALSE(NoyauEstLexie326EnDebutAutreNonFinal(p[0], p[2]));
    // Not at the start: after a word that is no boundary.
    p = Feuilles(
        {{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 35, .lexie = 326}, {.debut = 2}, {.debut = 3}});
    Frais(4);
    EXPECT_FALSE(NoyauEstLexie326EnDebutAutreNonFinal(p[1], p[2]));
    EXPECT_FALSE(NoyauEstLexie326EnDebutAutreNonFinal(p[0], nullptr));
}

TEST_F(LexiesConnuesVoisins, Lexeme185Before287AndAPreposition5)
{
    auto p = Feuilles({{.debut = 0, .categorie = 151, .lexie = 185},
                       {.debut = 1, .categorie = 35, .lexie = 287},
                       {.debut = 2, .categorie = 5}});
    EXPECT_TRUE(EstLexie185AvantLexie287(p[0], p[1]));
    p = Feuilles({{.debut = 0, .categorie = 151, .lexie = 185},
                  {.debut = 1, .categorie = 35, .lexie = 287},
                  {.debut = 2, .categorie = 6}});
    EXPECT_FALSE(EstLexie185AvantLexie287(p[0], p[1]));
    // A compound form is tested through its auxiliary: the auxiliary of
    // lexeme 185 ends where 287 begins; a participle of 185 with another
    // auxiliary does not pass.
    p = Feuilles({{.debut = 0, .categorie = 206, .lexie = 185},
                  {.debut = 1, .categorie = 35, .lexie = 287},
                  {.debut = 2, .categorie = 5},
                  {.debut = 3, .categorie = 205, .lexie = 9}});
    SArbre* compose = Lie(p[3], p[0], 47);
    ASSERT_EQ(compose->DonneNoeudVerbal(), p[0]);
    EXPECT_TRUE(EstLexie185AvantLexie287(compose, p[1]));
    p = Feuilles({{.debut = 0, .categorie = 206, .lexie = 9},
                  {.debut = 1, .categorie = 35, .lexie = 287},
                  {.debut = 2, .categorie = 5},
                  {.debut = 3, .categorie = 205, .lexie = 185}});
    EXPECT_FALSE(EstLexie185AvantLexie287(Lie(p[3], p[0], 47), p[1]));
}

}  // namespace
