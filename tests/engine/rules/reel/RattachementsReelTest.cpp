// The relation-set predicates on the leaves of real sentences: the verbs'
// cooccurrence records of the compiled lexicon offer the relations, the
// lexical stage gives the pronouns their categories, and the predicate of
// the pronoun's category takes the relation offered and refuses the others.
// Fails without the compiled lexicon.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/PredicatsRelations.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class RattachementsReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // The relation is open in the head's cooccurrence set.
    static bool Offre(SArbre* tete, int relation) { return tete->ASorteCoocs(static_cast<uint16_t>(1u << relation)); }
};

}  // namespace

// «Il lui parle.»: «parle» offers relation 3 (indirect object) to «lui»,
// the personal pronoun 149 before it; RelationEst3, its predicate on both
// sides, takes 3 and refuses the subject and the direct object.
TEST_F(RattachementsReel, TheIndirectPronounBeforeItsVerb)
{
    Analyse("Il lui parle.");
    SArbre* lui = Feuille(1, 149);
    SArbre* parle = Feuille(2, 151);
    ASSERT_NE(lui, nullptr);
    ASSERT_NE(parle, nullptr);
    ASSERT_NE(parle->DonneCoocs(), nullptr);
    EXPECT_TRUE(Offre(parle, 3));
    EXPECT_TRUE(Offre(parle, 0));
    EXPECT_TRUE(RelationEst3(parle, lui, 3));
    EXPECT_FALSE(RelationEst3(parle, lui, 0));
    EXPECT_FALSE(RelationEst3(parle, lui, 1));
}

// «Ce sera facile.»: «sera» offers its subject (relation 0) to «Ce», the
// demonstrative 122; RelationEst0 takes it and refuses the attribute.
TEST_F(RattachementsReel, TheDemonstrativeSubject)
{
    Analyse("Ce sera facile.");
    SArbre* ce = Feuille(0, 122);
    ASSERT_NE(ce, nullptr);
    SArbre* sera = Feuille(1, 151);
    ASSERT_NE(sera, nullptr);
    ASSERT_NE(sera->DonneCoocs(), nullptr);
    EXPECT_TRUE(Offre(sera, 0));
    EXPECT_TRUE(RelationEst0(sera, ce, 0));
    EXPECT_FALSE(RelationEst0(sera, ce, 2));
}
