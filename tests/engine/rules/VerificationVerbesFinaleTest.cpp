// The last walk of the validation on fixture verbs: the pronoun
// configuration recorded as first-word mark 2 or 3, nothing but the
// weighting with the walk's flag off, and the readings of lexeme 321.

#include "engine/rules/VerificationVerbesFinale.h"

#include <gtest/gtest.h>

#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

class VerificationVerbesFinale : public ValidationArbreEssai {};

TEST_F(VerificationVerbesFinale, AVerbTakesMark2Or3AfterItsPronounChecks)
{
    // No pronoun child: mark 2's check fails, the subject pronoun check
    // holds: mark 3.
    SArbre* v = Avec(Verbe(500, 326), Feuille(45, 1), 74, 2);
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    EXPECT_TRUE(VerifieVerbesFinal(v, &cadre, 1));
    EXPECT_EQ(v->DonneMarques() & 0xC, 0x8u);
    // A verb that already has one of them keeps its marks.
    SArbre* marque = Marque(Avec(Verbe(500, 326), Feuille(45, 1), 74, 2), 0x4);
    const typCadreNoeud autre{nullptr, marque, 0, 0};
    EXPECT_TRUE(VerifieVerbesFinal(marque, &autre, 1));
    EXPECT_EQ(marque->DonneMarques() & 0xC, 0x4u);
    // With the pronoun child, both checks hold: neither mark on the verb,
    // mark 2 and 3 on the pronoun.
    SArbre* pronom = Feuille(108, 0, 1, 1, 0, 4);
    SArbre* p = Avec(Verbe(500, 326, {}, 1, 1, 4, 1), pronom, 76, 1);
    const typCadreNoeud cp{nullptr, p, 0, 0};
    EXPECT_TRUE(VerifieVerbesFinal(p, &cp, 1));
    EXPECT_EQ(p->DonneMarques() & 0xC, 0u);
    EXPECT_EQ(pronom->DonneMarques() & 0xC, 0xCu);
}

TEST_F(VerificationVerbesFinale, WithTheFlagOffOnlyTheWeightingRuns)
{
    SArbre* v = Avec(Verbe(500, 326), Feuille(45, 1), 74, 2);
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    EXPECT_TRUE(VerifieVerbesFinal(v, &cadre, 0));
    EXPECT_EQ(v->DonneMarques() & 0xC, 0u);
    EXPECT_EQ(v->DonnePoids(), 128);
    // Under function 129 the link is admitted by the rule base's test.
    SArbre* n = Feuille(45, 1);
    const typCadreNoeud sous{&cadre, n, 129, 0};
    EXPECT_TRUE(VerifieVerbesFinal(n, &sous, 1));
}

TEST_F(VerificationVerbesFinale, TheDemonstrativeReadingTestsReadFlagB)
{
    SArbre* ce = Feuille(122, 0);
    EXPECT_TRUE(MotEstPronomDemonstratif122SansMarqueB(ce->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstPronomDemonstratif122AvecMarqueB(ce->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstPronomDemonstratif122SansMarqueB(Feuille(45, 0)->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstPronomDemonstratif122SansMarqueB(nullptr, nullptr));
}

}  // namespace
