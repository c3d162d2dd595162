#include "engine/predicates/mots/MemoMot.h"

#include <gtest/gtest.h>

#include <deque>

#include "base/containers/Tas.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/MotEssai.h"

namespace {

int gAppels = 0;
bool gReponse = false;
// What the cache told while the test ran.
bool gCalculeVuPendant = true;
bool gValeurReentree = true;

bool Calcul(const Mot* mot)
{
    ++gAppels;
    gCalculeVuPendant = mot->ACalculFait(4);
    return gReponse;
}

bool MotMemo(const Mot* mot)
{
    return Memorise<4, &Calcul>(mot);
}

// A test that asks itself of the same reading while it is computed (as a
// member asks itself of the reading before): the inner call computes again
// rather than reading a value not written yet.
bool CalculReentrant(const Mot* mot)
{
    const bool premier = ++gAppels == 1;
    if (premier) gValeurReentree = Memorise<8, &CalculReentrant>(mot);
    return premier;
}

class MemoMot : public ::testing::Test {
protected:
    void SetUp() override
    {
        gAppels = 0;
        gReponse = false;
    }
    Mot* Lecture(uint16_t categorie)
    {
        lexies.emplace_back(&tas, categorie);
        return NouveauMot(tas, lexies.back());
    }
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
};

TEST_F(MemoMot, TheAnswerIsComputedOncePerReadingFalseAsWellAsTrue)
{
    for (bool reponse : {true, false}) {
        gAppels = 0;
        gReponse = reponse;
        Mot* mot = Lecture(45);
        EXPECT_EQ(MotMemo(mot), reponse);
        EXPECT_FALSE(gCalculeVuPendant);  // not marked while computing
        EXPECT_TRUE(mot->ACalculFait(4));
        EXPECT_EQ(mot->AIndicateursOctet(4), reponse);
        gReponse = !reponse;
        EXPECT_EQ(MotMemo(mot), reponse);
        EXPECT_EQ(gAppels, 1);
        // Another reading has its own cache.
        EXPECT_EQ(MotMemo(Lecture(45)), !reponse);
        EXPECT_EQ(gAppels, 2);
    }
    EXPECT_FALSE(MotMemo(nullptr));
}

TEST_F(MemoMot, ATestThatAsksItselfSeesNoValueBeforeItIsKnown)
{
    Mot* mot = Lecture(45);
    EXPECT_TRUE((Memorise<8, &CalculReentrant>(mot)));
    EXPECT_EQ(gAppels, 2);
    EXPECT_FALSE(gValeurReentree);
    // The outer answer is the one kept.
    EXPECT_TRUE(mot->AIndicateursOctet(8));
    EXPECT_TRUE((Memorise<8, &CalculReentrant>(mot)));
    EXPECT_EQ(gAppels, 2);
}

TEST_F(MemoMot, BitsOtherThanOneTwoFourEightAreNotCached)
{
    Mot* mot = Lecture(45);
    const bool avant16 = mot->ACalculFait(16);
    gReponse = true;
    EXPECT_TRUE(TesteMemorise(mot, 16, &Calcul));
    EXPECT_TRUE(TesteMemorise(mot, 16, &Calcul));
    EXPECT_EQ(gAppels, 2);
    EXPECT_EQ(mot->ACalculFait(16), avant16);
}

// The category computes bits 16 (a relative pronoun) and 32 (the member the
// grammar installs) whenever it changes, value first.
TEST_F(MemoMot, TheCategoryComputesBits16And32)
{
    InstallePredicatsLexicauxGrammaire();
    Mot* mot = Lecture(45);
    EXPECT_TRUE(mot->ACalculFait(16 | 32));
    EXPECT_FALSE(mot->AIndicateursOctet(16));
    mot->MetsCategorie(126);
    EXPECT_TRUE(mot->AIndicateursOctet(16));
    EXPECT_FALSE(mot->ACalculFait(1 | 2 | 4 | 8));
    InstallePredicatsLexicaux(nullptr);
}

}  // namespace
