// The direction of a dash on the tokens that the lexical stage cuts from
// real sentences: the first and the last token, the blanks around the dash,
// and the direction of the dash before, as the checks ask it from left to
// right with the running direction reset at the sentence start. Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

// The en dash in Mac Roman.
constexpr char kTiret = '\xD0';

class SensTiretReel : public essai_reel::PhraseReelEssai {
protected:
    bool EstTiret(int jeton) const
    {
        return analex->LongueurJeton(jeton) == 1 && analex->DonneTexteJeton(jeton)[0] == kTiret;
    }
    // The directions of the dashes of the sentence, asked in order from a
    // running direction of 0.
    std::vector<bool> Sens() const
    {
        std::vector<bool> sens;
        bool courant = false;
        for (int j = 0; j < NbJetons(); ++j) {
            if (!EstTiret(j)) continue;
            courant = DonneSensTiret(*analex, j, courant);
            sens.push_back(courant);
        }
        return sens;
    }
};

TEST_F(SensTiretReel, TwoSpacedDashesOpenThenClose)
{
    Analyse("Le train \xD0 qui \x8Etait en retard \xD0 est arriv\x8E.");
    ASSERT_TRUE(EstTiret(2));
    ASSERT_TRUE(EstTiret(7));
    EXPECT_EQ(Sens(), (std::vector<bool>{true, false}));
}

TEST_F(SensTiretReel, TheDashByItsPlaceAndItsBlanks)
{
    const struct {
        const char* quoi;
        const char* texte;
        int jeton;
        bool avant;
        bool attendu;
    } cas[] = {
        {"the first token opens", "\xD0 Il vient.", 0, false, true},
        {"the first token opens whatever came before", "\xD0 Il vient.", 0, true, true},
        {"the last token closes", "Il vient \xD0", 2, false, false},
        {"glued then spaced closes", "Il vient\xD0 tard.", 2, false, false},
        {"glued then spaced closes after an opening", "Il vient\xD0 tard.", 2, true, false},
        {"spaced then glued flips", "Il vient \xD0tard.", 2, false, true},
        {"spaced then glued flips an opening", "Il vient \xD0tard.", 2, true, false},
        {"glued on both sides flips", "Il vient\xD0tard.", 2, true, false},
    };
    for (const auto& c : cas) {
        Analyse(c.texte);
        ASSERT_TRUE(EstTiret(c.jeton)) << c.quoi;
        EXPECT_EQ(DonneSensTiret(*analex, c.jeton, c.avant), c.attendu) << c.quoi;
    }
}

}  // namespace
