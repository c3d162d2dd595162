// Whether a position of a real sentence holds only content words: a short
// adverb is a function word, a longer one is not; the best rating of the
// position's exact readings comes with the answer. Skipped without the
// compiled lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Mot.h"
#include "engine/words/TestsLecturesEtape.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

using PositionSansMotOutilReel = essai_reel::VerificationReelEssai;

TEST_F(PositionSansMotOutilReel, AShortAdverbIsAFunctionWordALongerOneIsNot)
{
    struct Cas {
        const char* texte;
        bool attendu;
    };
    // «assez»: 5 bytes; «encore»: 6.
    for (const Cas& c : {Cas{"Il parle assez."_mr, false}, Cas{"Il parle encore."_mr, true}}) {
        Analyse(c.texte);
        const std::vector<Mot*> lectures = Lectures(2);
        ASSERT_EQ(lectures.size(), 1u) << c.texte;
        ASSERT_EQ(lectures[0]->DonneCategorie(), 35) << c.texte;
        int32_t meilleure = 0;
        EXPECT_EQ(PositionSansMotOutil(*analex, 2, &meilleure), c.attendu) << c.texte;
        EXPECT_EQ(meilleure, lectures[0]->DonneClasseLexie(false)) << c.texte;
    }
}

TEST_F(PositionSansMotOutilReel, APositionOutsideTheSentenceHasFunctionWords)
{
    Analyse("Il parle encore."_mr);
    for (int32_t position : {-1, NbJetons(), NbJetons() + 3}) {
        int32_t meilleure = 7;
        EXPECT_FALSE(PositionSansMotOutil(*analex, position, &meilleure)) << position;
        EXPECT_EQ(meilleure, -1) << position;
    }
    // «Il» is one of the function words; the final point is not.
    EXPECT_FALSE(PositionSansMotOutil(*analex, 0, nullptr));
    EXPECT_TRUE(PositionSansMotOutil(*analex, NbJetons() - 1, nullptr));
}

}  // namespace
