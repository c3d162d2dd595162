// The correlative adverb after an element (which first tries it as a
// coordination) and the opening signs matched by a closing one, on
// hand-written sentences.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

class SignesEtCorrelatifs : public CoordinationsEssai {};

// The mark of an element introduced by a conjunction.
constexpr uint64_t kMarqueIntroduit = 0x4000000000;

TEST_F(SignesEtCorrelatifs, TheTriedCoordinationLeavesNothingBehind)
{
    // A correlative adverb of trait 1365 that may read as a conjunction
    // (category 17) after an element of category 469 followed by a
    // conjunction 167: the coordination test weighs 50 % and chooses 567,
    // then fails on the element's introduced mark.
    auto p = Feuilles({{.debut = 0, .categorie = 37, .traits = {T(1365)}},
                       {.debut = 0, .categorie = 17},
                       {.debut = 1, .categorie = 151},
                       {.debut = 2, .categorie = 167},
                       {.debut = 3, .categorie = 151}});
    p[2]->MetsCategorie(469);
    p[2]->MetsMarques(kMarqueIntroduit);
    CandidatArbre* c = Candidat(34);
    c->facteurPoids = 100;
    EXPECT_FALSE(Cond3AdverbeCorrelatif(p[2], p[0]));
    EXPECT_EQ(c->facteurPoids, 50);
    EXPECT_EQ(c->categorie, 567);

    c = Candidat(34);
    c->facteurPoids = 100;
    EXPECT_TRUE(Cond216Correlatif(p[2], p[0]));
    // The weight and category set before the call, as they were; the
    // adverb's own marks.
    EXPECT_EQ(c->facteurPoids, 100);
    EXPECT_EQ(c->categorie, 34);
    EXPECT_EQ(c->marquesAAjouter, 0x20000u);
    EXPECT_EQ(c->blocageTransmission, 0x40000u | 0x80u);

    // Without the mark the coordination holds: no correlative.
    p[2]->MetsMarques(0);
    Candidat(34);
    EXPECT_FALSE(Cond216Correlatif(p[2], p[0]));
}

TEST_F(SignesEtCorrelatifs, AnOpeningSignNeedsItsClosingOneAfterTheHead)
{
    // «( mot )»: the opening parenthesis (179) before the head, the closing
    // one after it: category 543.
    auto p = Feuilles({{.debut = 0, .categorie = 179}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 179}});
    mots[0]->MetsOuvrant(true);
    CandidatArbre* c = Candidat(34);
    EXPECT_TRUE(Cond203SigneOuvrantAssorti(p[1], p[0]));
    EXPECT_EQ(c->categorie, 543);
    // No closing sign after the head.
    auto q = Feuilles({{.debut = 0, .categorie = 179}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 151}});
    mots[0]->MetsOuvrant(true);
    Candidat(34);
    EXPECT_FALSE(Cond203SigneOuvrantAssorti(q[1], q[0]));
    // A sign that is not the opening form.
    auto r = Feuilles({{.debut = 0, .categorie = 179}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 179}});
    Candidat(34);
    EXPECT_FALSE(Cond203SigneOuvrantAssorti(r[1], r[0]));
    // A bracket (177) closed by a bracket: 540.
    auto s = Feuilles({{.debut = 0, .categorie = 177}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 177}});
    mots[0]->MetsOuvrant(true);
    c = Candidat(34);
    EXPECT_TRUE(Cond203SigneOuvrantAssorti(s[1], s[0]));
    EXPECT_EQ(c->categorie, 540);
}

}  // namespace
