// The imperative test of the pronouns after their verb on the readings of a
// real sentence (the lexicon the build compiled).

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/AidesCooccurrences.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class ImperatifReel : public essai_reel::FeuillesReelEssai {
protected:
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(ImperatifReel, AnImperativeBeforeItsPronounAndAParticiple)
{
    // « Ayez » (imperative and subjunctive) before « le », then the
    // participle « fini »: the head takes the mark 0x20 and weighs 35 %.
    Analyse("Ayez-le fini avant midi.");
    SArbre* ayez = Feuille(0, 151);
    SArbre* le = Feuille(2, 148);
    ASSERT_NE(ayez, nullptr);
    ASSERT_NE(le, nullptr);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    EXPECT_TRUE(VerifieImperatif(ayez, le));
    EXPECT_EQ(c->marquesAAjouter & 0x20, 0x20u);
    EXPECT_EQ(c->facteurPoids, 44);
    // Without a participle after the pronoun the weight stays.
    Analyse("Ayez-le avant midi.");
    ayez = Feuille(0, 151);
    le = Feuille(2, 148);
    ASSERT_NE(ayez, nullptr);
    ASSERT_NE(le, nullptr);
    c->Reinitialise();
    EXPECT_TRUE(VerifieImperatif(ayez, le));
    EXPECT_EQ(c->facteurPoids, 128);
    // An indicative is no imperative: refused.
    Analyse("Vous le savez.");
    SArbre* savez = Feuille(2, 151);
    le = Feuille(1, 148);
    ASSERT_NE(savez, nullptr);
    ASSERT_NE(le, nullptr);
    c->Reinitialise();
    EXPECT_FALSE(VerifieImperatif(savez, le));
}

}  // namespace
