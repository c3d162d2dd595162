// The coordination of the same verb with the same subject, which the
// attachment predicates and the cooccurrence conditions refuse.

#include <gtest/gtest.h>

#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "tests/engine/rules/rattachement/RattachementsEssai.h"

namespace {

class CoordinationsMemesVerbes : public RattachementsEssai {};

}  // namespace

// «il rit et il rit»: two conjuncts of one verb lexeme sharing mood, tense
// and person, each with a subject of one lexeme whose genders meet.
TEST_F(CoordinationsMemesVerbes, TheGateHoldsForTheSameVerbWithTheSameSubject)
{
    EXPECT_TRUE(
        CoordinationDeMemesVerbesEtSujets(Coordination(VerbeEtSujet(5, 200, 1, 0), VerbeEtSujet(5, 200, 3, 3))));
}

TEST_F(CoordinationsMemesVerbes, TheGateFailsWhenAnyOfItsTestsFails)
{
    struct Cas {
        const char* nom;
        SArbre* second;
    };
    // The first conjunct: verb lexeme 5, subject lexeme 200, masculine.
    const Cas cas[] = {
        {"another verb", VerbeEtSujet(6, 200, 1, 3)},
        {"another subject", VerbeEtSujet(5, 201, 1, 3)},
        {"genders apart", VerbeEtSujet(5, 200, 2, 3)},
        {"the second subject skipped", VerbeEtSujet(5, 200, 1, 3, typFils::kIgnorable)},
        {"no second subject", N({.categorie = 151, .lexie = 5, .debut = 3, .personnes = 4, .modes = 1, .temps = 1})},
        {"another mood", Reel(N({.categorie = 151, .lexie = 5, .debut = 4, .personnes = 4, .modes = 2, .temps = 1}),
                              N({.categorie = 113, .lexie = 200, .debut = 3, .genre = 1}), 270)},
        {"another tense", Reel(N({.categorie = 151, .lexie = 5, .debut = 4, .personnes = 4, .modes = 1, .temps = 4}),
                               N({.categorie = 113, .lexie = 200, .debut = 3, .genre = 1}), 270)},
        {"another person", Reel(N({.categorie = 151, .lexie = 5, .debut = 4, .personnes = 1, .modes = 1, .temps = 1}),
                                N({.categorie = 113, .lexie = 200, .debut = 3, .genre = 1}), 270)},
    };
    for (const Cas& c : cas)
        EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(Coordination(VerbeEtSujet(5, 200, 1, 0), c.second))) << c.nom;
    // The first conjunct without a subject.
    SArbre* seul = N({.categorie = 151, .lexie = 5, .debut = 0, .personnes = 4, .modes = 1, .temps = 1});
    EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(Coordination(seul, VerbeEtSujet(5, 200, 1, 3))));
}

TEST_F(CoordinationsMemesVerbes, TheGateFailsOnAPlainNode)
{
    EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(VerbeEtSujet(5, 200, 1, 0)));
    EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(nullptr));
}
