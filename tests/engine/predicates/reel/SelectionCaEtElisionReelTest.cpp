// The selection step of «ça» and of the elisions on sentences of the
// lexicon the build compiled, run by the checks of every position: «en»
// before no verb is not a pronoun (and a determiner after it goes strongly
// before a verb), «en» before a present participle is a lighter pronoun,
// and the verb reading of «cela» goes before a conjugated verb. Fixed words
// 115 and 321 are «ça» and «se». Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class SelectionCaEtElisionReel : public essai_reel::VerificationReelEssai {
protected:
    // The elimination codes and weights of the token's readings of the
    // category, in list order.
    std::vector<int> Codes(int jeton, uint16_t categorie) const
    {
        std::vector<int> v;
        for (const Mot* m : Lectures(jeton))
            if (m->DonneCategorie() == categorie) v.push_back(m->DonneEtatElimination());
        return v;
    }
    std::vector<int> Poids(int jeton, uint16_t categorie) const
    {
        std::vector<int> v;
        for (const Mot* m : Lectures(jeton))
            if (m->DonneCategorie() == categorie) v.push_back(m->DonnePoids());
        return v;
    }
};

// Fixed words 115 and 321 of the compiled lexicon.
TEST_F(SelectionCaEtElisionReel, FixedWordsCaAndSe)
{
    Analyse("Il part.");
    const Mot* ca = analex->DonneMotEternel(115, nullptr);
    const Mot* se = analex->DonneMotEternel(321, nullptr);
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(se, nullptr);
    EXPECT_STREQ(ca->DonneForme(),
                 "\x8D"
                 "a");
    EXPECT_EQ(ca->DonneCategorie(), 119);
    EXPECT_STREQ(se->DonneForme(), "se");
    EXPECT_EQ(se->DonneCategorie(), 108);
}

// «en les surchargeant»: «en» keeps only its preposition, «les» only its
// pronoun (the determiner set aside strongly).
TEST_F(SelectionCaEtElisionReel, EnBeforeAPronounAndAParticiple)
{
    Analyse(
        "Elles peuvent \x88tre nettoy\x8E"
        "es en les surchargeant.");
    EXPECT_EQ(Codes(4, 146), (std::vector<int>{2}));
    EXPECT_EQ(Codes(4, 4), (std::vector<int>{0}));
    EXPECT_EQ(Codes(5, 53), (std::vector<int>{3}));
    EXPECT_EQ(Codes(5, 148), (std::vector<int>{0}));
}

// «en forçant»: the pronoun reading of «en» stays, at 40 % of its weight.
TEST_F(SelectionCaEtElisionReel, EnBeforeAPresentParticiple)
{
    Analyse(
        "Il sort en for\x8D"
        "ant la porte.");
    EXPECT_EQ(Codes(2, 146), (std::vector<int>{0}));
    EXPECT_EQ(Poids(2, 146), (std::vector<int>{51}));
}

// «Cela est vrai.»: the verb reading of «cela» goes before «est».
TEST_F(SelectionCaEtElisionReel, CelaBeforeAConjugatedVerb)
{
    Analyse("Cela est vrai.");
    EXPECT_EQ(Codes(0, 151), (std::vector<int>{2}));
    for (const Mot* m : Lectures(0))
        if (m->DonneCategorie() != 151) {
            EXPECT_EQ(m->DonneEtatElimination(), 0) << m->DonneCategorie();
        }
}

}  // namespace
