// The two walks over a verb's retained cooccurrence candidates on fixture
// sets: the root weighed by the best retained candidate against the set's
// reference weight, the entries that escape it, and the evaluation of the
// first retained candidate, which never refuses.

#include "engine/rules/CoocsRetenues.h"

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/rules/PredicatsValidation.h"
#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

class CoocsRetenues : public ValidationArbreEssai {
protected:
    // A verb with two retained candidates of weights 96 and 64 (the set's
    // reference weight stays 128).
    SArbre* VerbeRetenu()
    {
        SArbre* v = Coocs(Verbe(500, 326, {}, 1, 1, 4, 1), 0, 0, 0x3);
        v->DonneCoocs()->DonneCandidats()[0].monPoids = 96;
        v->DonneCoocs()->DonneCandidats()[1].monPoids = 64;
        return v;
    }
    // The pass on v under a root of weight 128, by function 85 with the
    // entry flags; the root's weight after it.
    int PoidsRacine(SArbre* v, uint16_t drapeaux = 0, uint8_t octet = 1)
    {
        SArbre* racine = Avec(Feuille(45, 0), v, 85, 2);
        const typCadreNoeud haut{nullptr, racine, 0, 0};
        const typCadreNoeud cadre{&haut, v, 85, drapeaux};
        EXPECT_TRUE(PondereSelonCoocsRetenues(v, &cadre, octet));
        return racine->DonnePoids();
    }
};

TEST_F(CoocsRetenues, TheBestRetainedCandidateWeighsTheRoot)
{
    SArbre* v = VerbeRetenu();
    EXPECT_EQ(PoidsRacine(v), 96);
    EXPECT_EQ(v->DonnePoids(), 128);
    // Only the heaviest candidate is kept; the reference follows it, so a
    // second pass keeps the weight.
    EXPECT_EQ(v->DonneCoocs()->DonneSatisfaits(), 0x1u);
    EXPECT_EQ(v->DonneCoocs()->DonnePoidsMax(), 96);
    EXPECT_EQ(PoidsRacine(v), 128);
}

TEST_F(CoocsRetenues, EntriesWithoutACandidateFactorAndSwitchedOffWalksKeepTheWeight)
{
    for (uint16_t drapeaux : {uint16_t{0x04}, uint16_t{0x10}}) EXPECT_EQ(PoidsRacine(VerbeRetenu(), drapeaux), 128);
    SArbre* v = VerbeRetenu();
    EXPECT_EQ(PoidsRacine(v, 0, 0), 128);
    EXPECT_EQ(v->DonneCoocs()->DonneSatisfaits(), 0x3u);
    // A lone verb at the root, and a verb without retained candidates.
    SArbre* seul = VerbeRetenu();
    const typCadreNoeud racineSeule{nullptr, seul, 0, 0};
    EXPECT_TRUE(PondereSelonCoocsRetenues(seul, &racineSeule, 1));
    EXPECT_EQ(seul->DonnePoids(), 128);
    EXPECT_EQ(PoidsRacine(Coocs(Verbe(500, 326), 0x2)), 128);
}

TEST_F(CoocsRetenues, AnImpersonalExpressionIsNotWeighedByItsRetainedCandidates)
{
    // «il pleut», «il faut»: their records weigh a subject that designates
    // someone; «il mange» is weighed, and so is «pleuvoir» without «il».
    auto retenu = [&](SArbre* v) {
        Coocs(v, 0, 0, 0x3);
        v->DonneCoocs()->DonneCandidats()[0].monPoids = 96;
        v->DonneCoocs()->DonneCandidats()[1].monPoids = 64;
        return v;
    };
    EXPECT_EQ(PoidsRacine(retenu(VerbeDe("pleuvoir"))), 128);
    EXPECT_EQ(PoidsRacine(retenu(VerbeDe("falloir"))), 128);
    EXPECT_EQ(PoidsRacine(retenu(VerbeDe("manger"))), 96);
    EXPECT_EQ(PoidsRacine(retenu(VerbeDe("pleuvoir", false))), 96);
    EXPECT_FALSE(ExemptePonderationCooc(nullptr, nullptr));
}

TEST_F(CoocsRetenues, TheFirstRetainedCandidateIsEvaluatedWhateverTheFlag)
{
    SArbre* v = VerbeRetenu();
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    EXPECT_TRUE(EvalueCoocsNoeud(v, &cadre, 0));
    EXPECT_TRUE(EvalueCoocsNoeud(v, &cadre, 1));
    EXPECT_EQ(v->DonnePoids(), 128);
    EXPECT_EQ(v->DonneCoocs()->DonneSatisfaits(), 0x3u);
    SArbre* nom = Feuille(45, 0);
    const typCadreNoeud autre{nullptr, nom, 0, 0};
    EXPECT_TRUE(EvalueCoocsNoeud(nom, &autre, 1));
}

}  // namespace
