/*
 * Checks five helpers on small hand-built nodes, mostly by their true or false answer. Two of them
 * also act on the shared candidate: one scales its weight, the other records a state mark to
 * remove. Frais therefore comes before those calls, and Poids or the candidate's fields are read
 * after them. Four of the five are also given a null node directly in their refusal cases, and all
 * refuse it.
 */
#include "engine/rules/conditions/AidesCooccurrences.h"

#include <gtest/gtest.h>

#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class AidesCooccurrences : public CandidatEssai {};

TEST_F(AidesCooccurrences, PondereDependantSeulSelonSesFils)
{
    // Children on both sides: two steps of 90 percent.
    SArbre* deux = Reel(Reel(F(45, 2), F(51, 3), 41), F(53, 1), 110);
    Frais();
    EXPECT_TRUE(PondereDependantSeul(deux));
    // Each step drops the fraction: 128 x 0.9 = 115.2 gives 115, then 115 x 0.9 = 103.5 gives 103.
    EXPECT_EQ(Poids(), 103);
    // A right child only: one step.
    Frais();
    SArbre* droit = Reel(F(45, 2), F(51, 3), 41);
    Frais();
    EXPECT_TRUE(PondereDependantSeul(droit));
    EXPECT_EQ(Poids(), 115);
    // No dependant: the weight stays.
    Frais();
    EXPECT_TRUE(PondereDependantSeul(F(45, 2)));
    EXPECT_EQ(Poids(), 128);
    // A left child of function 197 refuses.
    SArbre* refuse = Reel(F(45, 2), F(35, 1), 197);
    Frais();
    EXPECT_FALSE(PondereDependantSeul(refuse));
    EXPECT_FALSE(PondereDependantSeul(nullptr));
}

TEST_F(AidesCooccurrences, NombrePersonneTempsAdmis)
{
    // Persons and number behave as bit sets, the tense as a whole value. Number 3 passes like 1,
    // and persons 5 like 4. Under number 2 alone, person bit 1 passes with tense 4 or 64, but not
    // with 68, which is both together.
    const struct {
        uint16_t nombre, personnes, temps;
        bool attendu;
    } cas[] = {
        {1, 1, 1, true},  {1, 2, 2, true},  {2, 4, 1, true},  {2, 5, 2, true},   {2, 1, 4, true},   {2, 1, 64, true},
        {2, 1, 1, false}, {2, 2, 4, false}, {2, 3, 64, true}, {2, 2, 64, false}, {2, 1, 68, false}, {3, 1, 1, true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NombrePersonneTempsAdmis(
                      N({.categorie = 151, .nombre = c.nombre, .personnes = c.personnes, .temps = c.temps})),
                  c.attendu)
            << c.nombre << " " << c.personnes << " " << c.temps;
    EXPECT_FALSE(NombrePersonneTempsAdmis(nullptr));
}

TEST_F(AidesCooccurrences, EstInfinitifLibre)
{
    EXPECT_TRUE(EstInfinitifLibre(N({.categorie = 151, .modes = 16})));
    // 17 is 16 + 1: a form that can also be read in another mode is refused.
    EXPECT_FALSE(EstInfinitifLibre(N({.categorie = 151, .modes = 17})));
    EXPECT_FALSE(EstInfinitifLibre(N({.categorie = 151, .modes = 1})));
    EXPECT_FALSE(EstInfinitifLibre(N({.categorie = 151, .modes = 16, .marques = 0x100000})));
    EXPECT_FALSE(EstInfinitifLibre(N({.categorie = 45, .modes = 16})));
    EXPECT_FALSE(EstInfinitifLibre(nullptr));
}

TEST_F(AidesCooccurrences, ParticipeOuCoordinationAvecAuxiliaire)
{
    EXPECT_TRUE(ParticipeOuCoordinationAvecAuxiliaire(F(205)));
    EXPECT_TRUE(ParticipeOuCoordinationAvecAuxiliaire(F(151)));
    EXPECT_FALSE(ParticipeOuCoordinationAvecAuxiliaire(nullptr));
}

TEST_F(AidesCooccurrences, RetireMarque8000DuParticipe)
{
    SArbre* participe = F(205);
    participe->MetsMarquesEtat(0x8000);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(RetireMarque8000DuParticipe(participe));
    // The removal is noted on the candidate; the test reads it there, not on the node.
    EXPECT_EQ(c->marquesEtatARetirer & 0x8000, 0x8000u);
    // Without the mark, or for another head word: false, nothing removed.
    c = Frais();
    EXPECT_FALSE(RetireMarque8000DuParticipe(F(205)));
    SArbre* verbe = F(151);
    verbe->MetsMarquesEtat(0x8000);
    EXPECT_FALSE(RetireMarque8000DuParticipe(verbe));
    // One candidate serves both refusals, so this zero covers the unmarked participle and the
    // marked verb.
    EXPECT_EQ(c->marquesEtatARetirer, 0u);
    EXPECT_FALSE(RetireMarque8000DuParticipe(nullptr));
}

}  // namespace
