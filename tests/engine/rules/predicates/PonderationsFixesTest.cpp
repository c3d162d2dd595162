// The fixed weightings of the candidate node, read on the candidate of a
// current analyser whose sentence flags the test sets.

#include "engine/rules/predicates/PonderationsFixes.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

using PonderationsFixes = CandidatTetesEssai;

TEST_F(PonderationsFixes, Determiner110AndTheSentenceFlags)
{
    Analyseur::Courant courant(&analyseur);
    analyseur.MetsMarquePhrase(0x08 | 0x40, 0);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereDeterminant110EtDrapeaux(N({.categorie = 53, .lexie = 110}), nullptr));
    EXPECT_EQ(c->facteurPoids, 13);  // 128 -> 51 -> 20 -> 13
    // Each flag alone, on another word.
    analyseur.MetsMarquePhrase(0x08, 0);
    c = Frais();
    EXPECT_TRUE(PondereDeterminant110EtDrapeaux(F(53), F(45, 1)));
    EXPECT_EQ(c->facteurPoids, 51);
    analyseur.MetsMarquePhrase(0x40, 0);
    c = Frais();
    EXPECT_TRUE(PondereDeterminant110EtDrapeaux(F(53), nullptr));
    EXPECT_EQ(c->facteurPoids, 89);
    analyseur.MetsMarquePhrase(0, 0);
    c = Frais();
    EXPECT_TRUE(PondereDeterminant110EtDrapeaux(F(53), nullptr));
    EXPECT_EQ(c->facteurPoids, 128);
    // Lexeme 265.
    PondereSiLexie265(N({.lexie = 265}));
    EXPECT_EQ(c->facteurPoids, 76);
    PondereSiLexie265(N({.lexie = 266}));
    PondereSiLexie265(nullptr);
    EXPECT_EQ(c->facteurPoids, 76);
}

TEST_F(PonderationsFixes, TraitsOfTheOtherNode)
{
    Analyseur::Courant courant(&analyseur);
    // No trait 375 nor 1258, nor lexeme 642 or 1151: 70 %, true.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSelonTraitsAutre(F(45), F(35, 1)));
    EXPECT_EQ(c->facteurPoids, 89);
    for (const Tete& t : {Tete{.traits = {T(375)}}, Tete{.traits = {T(1258)}}, Tete{.lexie = 1151}}) {
        c = Frais();
        EXPECT_TRUE(PondereSelonTraitsAutre(F(45), N(t)));
        EXPECT_EQ(c->facteurPoids, 128);
    }
    // Lexeme 642: no weight, and false unless the node is a coordination
    // of type 4 (a conjunction of category 157).
    c = Frais();
    EXPECT_FALSE(PondereSelonTraitsAutre(F(45), N({.lexie = 642, .debut = 3})));
    EXPECT_EQ(c->facteurPoids, 128);
    Coordonnant* et = noeuds_essai::CoordinationConstruite(tas, F(45, 0), F(157, 1), F(45, 2));
    ASSERT_TRUE(et->EstCoordinationDeSorte4());
    EXPECT_TRUE(PondereSelonTraitsAutre(et, N({.lexie = 642, .debut = 3})));
    Coordonnant* ou = noeuds_essai::CoordinationConstruite(tas, F(45, 0), F(164, 1), F(45, 2));
    EXPECT_FALSE(PondereSelonTraitsAutre(ou, N({.lexie = 642, .debut = 3})));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(PondereSelonTraitsAutre(F(45), nullptr));
}

}  // namespace
