/*
 * Checks that predicate functions are found by name and shape together, first among the members
 * already listed, then in a table inscribed at run time.
 */
#include "engine/predicates/mots/RegistrePredicats.h"

#include <gtest/gtest.h>

#include "engine/predicates/mots/PredicatsMot.h"

namespace {

bool EssaiCode(uint16_t code)
{
    return code == 7;
}

// The address is stored under one common pointer type, so the shape must match the function's real
// signature: calling it through another type is undefined behaviour.
const MembrePredicat kAutres[] = {
    {"EssaiCode7", FormePredicat::Code, reinterpret_cast<AdressePredicat>(&EssaiCode)},
};

}  // namespace

TEST(RegistrePredicats, FindsAMemberByNameWithItsShape)
{
    EXPECT_EQ(ChercheMembreMot("MotEstNom45"), &MotEstNom45);
    EXPECT_EQ(ChercheMembreMot("MotEstVerbeConjugue"), &MotEstVerbeConjugue);
    // A hand-written member is listed beside the generated ones.
    EXPECT_EQ(ChercheMembreMot("MotEstNomPropreATrait1212"), &MotEstNomPropreATrait1212);
    // An alias row: the same function under its second name.
    EXPECT_EQ(ChercheMembreMot("MotEstPreposition6SansValeur529"), &MotEstPreposition6HorsSorte1a4);
    const MembrePredicat* m = ChercheMembrePredicat("MotEstLexie185");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->forme, FormePredicat::Mot);
    // Another shape or an unknown name: nothing.
    EXPECT_EQ(ChercheMembreMotMot("MotEstNom45"), nullptr);
    // The name exists, but with shape Mot; a null answer keeps a caller from getting a pointer of
    // the wrong signature.
    EXPECT_EQ(ChercheMembreCode("MotEstNom45"), nullptr);
    EXPECT_EQ(ChercheMembreMot("MotEstNom46Inconnu"), nullptr);
    EXPECT_EQ(ChercheMembreMot(""), nullptr);
}

TEST(RegistrePredicats, AHigherLibraryInscribesItsTable)
{
    // Must come before the inscription, which makes the name known.
    EXPECT_EQ(ChercheMembreCode("EssaiCode7"), nullptr);
    EXPECT_TRUE(InscritMembresPredicats(kAutres, 1));
    // Inscribing the same table again also answers true.
    EXPECT_TRUE(InscritMembresPredicats(kAutres, 1));
    const TestCode f = ChercheMembreCode("EssaiCode7");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f(7));
    EXPECT_FALSE(f(8));
    EXPECT_EQ(ChercheMembreMot("MotEstNom45"), &MotEstNom45);
    // A null table with no rows is refused.
    EXPECT_FALSE(InscritMembresPredicats(nullptr, 0));
}
