// The final punctuation of a verb leaf of a real sentence: the readings the
// lexical stage gives on the compiled lexicon («!» carries trait 1232).
// Skipped without it.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

// Each test analyses a short sentence, takes the leaves of its verb (category 151) and of its
// final mark (category 180), and passes both to an end-of-sentence condition. The condition
// answers twice: by its return value, and by the weight it leaves in the thread's current
// candidate, which PoidsApres reads back.
class FinsDePhraseReel : public essai_reel::FeuillesReelEssai {
protected:
    // The weight the candidate holds after `test`, started from 128.
    template <class Test>
    uint8_t PoidsApres(Test test)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        // The candidate outlives the call, so without this reset a weight left by an earlier
        // condition would count in the result.
        candidat->Reinitialise();
        test();
        return candidat->facteurPoids;
    }

    Analyseur analyseur;
    // Declared after analyseur, whose address it takes: members are built in this order and
    // destroyed in reverse.
    Analyseur::Courant courant{&analyseur};
};

TEST_F(FinsDePhraseReel, AnImperativeAtTheStartTakesItsPointOrExclamationUnweighed)
{
    for (const char* texte : {"Viens.", "Viens !"}) {
        SCOPED_TRACE(texte);
        Analyse(texte);
        SArbre* viens = Feuille(0, 151);
        SArbre* point = Feuille(1, 180);
        ASSERT_NE(viens, nullptr);
        ASSERT_NE(point, nullptr);
        // A bit test, not an equality, so a reading that carries other moods besides 8 still
        // passes.
        EXPECT_NE(viens->DonneModesVerbe() & 8, 0);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhraseVerbale(viens, point); }), 128);
        EXPECT_TRUE(resultat);
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhrase219(viens, point); }), 128);
        EXPECT_TRUE(resultat);
    }
    // The exclamation mark's trait is the compiled lexicon's.
    Analyse("Viens !");
    // Stops the test before the null leaf would be dereferenced below.
    ASSERT_NE(Feuille(1, 180), nullptr);
    EXPECT_TRUE(Feuille(1, 180)->DonneNoyau()->ATrait(1232));
    EXPECT_FALSE(Feuille(1, 180)->DonneNoyau()->ATrait(1233));
}

TEST_F(FinsDePhraseReel, AnInfinitiveAloneWeighsBy80Percent)
{
    Analyse("Partir.");
    SArbre* partir = Feuille(0, 151);
    SArbre* point = Feuille(1, 180);
    ASSERT_NE(partir, nullptr);
    ASSERT_NE(point, nullptr);
    bool resultat = false;
    // 80 % of 128 is 102.4; calling PoidsPondere leaves the rounding to the engine.
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhraseVerbale(partir, point); }), PoidsPondere(128, 80));
    EXPECT_TRUE(resultat);
}

TEST_F(FinsDePhraseReel, AVerbAfterAnAdverbIsNoSentenceOfItsOwn)
{
    Analyse("Alors viens.");
    // «Alors» is token 0, which moves the verb to 1 and the point to 2.
    SArbre* viens = Feuille(1, 151);
    SArbre* point = Feuille(2, 180);
    ASSERT_NE(viens, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(AdmetFinDePhrase219(viens, point));
}

}  // namespace
