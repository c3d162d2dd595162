// The tests the attachment predicates share: the coordination of the same
// verb with the same subject, the head's category, the infinitive, and the
// relations a predicate may receive.

#include <gtest/gtest.h>

#include "engine/rules/rattachement/OutilsRattachement.h"
#include "tests/engine/rules/rattachement/RattachementsEssai.h"

namespace {

class OutilsRattachement : public RattachementsEssai {};

}  // namespace

// «il rit et il rit»: two conjuncts of one verb lexeme sharing mood, tense
// and person, each with a subject of one lexeme whose genders meet.
TEST_F(OutilsRattachement, TheGateHoldsForTheSameVerbWithTheSameSubject)
{
    EXPECT_TRUE(
        CoordinationDeMemesVerbesEtSujets(Coordination(VerbeEtSujet(5, 200, 1, 0), VerbeEtSujet(5, 200, 3, 3))));
}

TEST_F(OutilsRattachement, TheGateFailsWhenAnyOfItsTestsFails)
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

TEST_F(OutilsRattachement, TheGateFailsOnAPlainNode)
{
    EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(VerbeEtSujet(5, 200, 1, 0)));
    EXPECT_FALSE(CoordinationDeMemesVerbesEtSujets(nullptr));
}

TEST_F(OutilsRattachement, HeadCategoryAndInfinitive)
{
    EXPECT_TRUE(CategorieTeteAdmise(F(151)));
    EXPECT_FALSE(CategorieTeteAdmise(N({.categorie = 151, .categorieArbre = 551})));
    EXPECT_FALSE(CategorieTeteAdmise(N({.categorie = 151, .categorieArbre = 325})));
    EXPECT_TRUE(TeteInfinitive(N({.categorie = 151, .modes = 16})));
    // Exactly 16: an infinitive reading among others is not one.
    EXPECT_FALSE(TeteInfinitive(N({.categorie = 151, .modes = 17})));
    EXPECT_FALSE(TeteInfinitive(N({.categorie = 151, .modes = 1})));
}

TEST_F(OutilsRattachement, AReceivableRelation)
{
    SArbre* a = F(151);
    SArbre* b = F(45);
    EXPECT_TRUE(rattachement::Recevable(a, b, 0));
    EXPECT_TRUE(rattachement::Recevable(a, b, 15));
    EXPECT_FALSE(rattachement::Recevable(a, b, -1));
    EXPECT_FALSE(rattachement::Recevable(a, b, 16));
    EXPECT_FALSE(rattachement::Recevable(nullptr, b, 1));
    EXPECT_FALSE(rattachement::Recevable(a, nullptr, 1));
    static_assert(rattachement::Relations({0, 3, 15}) == 0x8009);
    static_assert(!rattachement::RelationParmi(16, 0xFFFF));
    static_assert(!rattachement::RelationParmi(-1, 0xFFFF));
}
