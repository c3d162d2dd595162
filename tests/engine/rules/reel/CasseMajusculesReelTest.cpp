// The feast named by its date on the readings of real sentences (the
// lexicon the build compiled): the month is recognised on the words
// themselves when the cover leaves «le», the number and the month apart.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class CasseMajusculesReel : public essai_reel::FeuillesReelEssai {};

TEST_F(CasseMajusculesReel, TheFeastsDateOnTheWords)
{
    struct Cas {
        const char* phrase;
        int jeton;
        bool attendu;
    };
    const Cas cas[] = {
        {"Le 14 Juillet est un jour férié.", 2, true},
        {"Le 11 novembre, on se souvient.", 2, true},
        {"Le 24 juin, il part.", 2, true},
        {"Le 15 juillet, il part.", 2, false},
        {"Il viendra en Juillet.", 3, false},
        {"Il part 14 juillet.", 3, false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* n = Feuille(c.jeton, 45);
        ASSERT_NE(n, nullptr) << c.phrase;
        EXPECT_EQ(EstDateDeFete(n), c.attendu) << c.phrase;
    }
}

}  // namespace
