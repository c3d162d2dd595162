// The choice between a confused word's reading and the homophone table's on
// a cover: the pieces and the score margin a cover that takes the other
// reading must pass, and the counts the corpus program reads. (The words
// beside the confused word, AppuiLocalHomophone, are tried on sentences of
// the real-sentence table of the check program.)

#include "engine/parse/ChoixHomophones.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct CasCouverture {
    int morceauxTexte;
    float scoreTexte;
    int morceauxAutre;
    float scoreAutre;
    ChoixHomophone attendu;
};

// Clearly fewer pieces (kEcartMorceauxHomophone or more) at a score that
// reaches the margin's share of the text's wins; fewer by less, as many or
// more, or a lighter cover keeps the text's.
TEST(ChoixHomophones, CoverWinsWithClearlyFewerPiecesAndItsScore)
{
    const float s = 512.0f;
    const int e = kEcartMorceauxHomophone;
    const CasCouverture cas[] = {
        {4 + e, s, 4, s, ChoixHomophone::kGagneCouverture},
        {4 + e, s, 2, s * kMargeCouvertureHomophone, ChoixHomophone::kGagneCouverture},
        {4 + e, s, 3, s * 2.0f, ChoixHomophone::kGagneCouverture},
        {1 + e, s, 1, s, ChoixHomophone::kGagneCouverture},
        {3 + e, s, 4, s * 2.0f, ChoixHomophone::kRefusMorceaux},
        {4, s, 3, s * 2.0f, ChoixHomophone::kRefusMorceaux},
        {3, s, 3, s * 2.0f, ChoixHomophone::kRefusMorceaux},
        {3, s, 4, s * 2.0f, ChoixHomophone::kRefusMorceaux},
        {4 + e, s, 0, s, ChoixHomophone::kRefusMorceaux},
        {4 + e, s, 3, s * kMargeCouvertureHomophone - 1.0f, ChoixHomophone::kRefusMarge},
        {4 + e, s, 1, 0.0f, ChoixHomophone::kRefusMarge},
    };
    for (const CasCouverture& c : cas)
        EXPECT_EQ(JugeCouvertureHomophone(c.morceauxTexte, c.scoreTexte, c.morceauxAutre, c.scoreAutre), c.attendu)
            << c.morceauxTexte << " " << c.scoreTexte << " " << c.morceauxAutre << " " << c.scoreAutre;
}

// Each outcome is counted apart, from zero after a reset.
TEST(ChoixHomophones, OutcomesCountedApart)
{
    RemetChoixHomophoneAZero();
    CompteChoixHomophone(ChoixHomophone::kRefusMarge);
    CompteChoixHomophone(ChoixHomophone::kRefusMarge);
    CompteChoixHomophone(ChoixHomophone::kGagneComplete);
    EXPECT_EQ(DonneNbChoixHomophone(ChoixHomophone::kRefusMarge), 2u);
    EXPECT_EQ(DonneNbChoixHomophone(ChoixHomophone::kGagneComplete), 1u);
    EXPECT_EQ(DonneNbChoixHomophone(ChoixHomophone::kGagneCouverture), 0u);
    RemetChoixHomophoneAZero();
    EXPECT_EQ(DonneNbChoixHomophone(ChoixHomophone::kRefusMarge), 0u);
}

// The report's names are distinct and none is left unnamed.
TEST(ChoixHomophones, NamesDistinct)
{
    std::set<std::string> noms;
    for (int i = 0; i < kNbChoixHomophone; ++i) {
        const std::string nom = NomChoixHomophone(static_cast<ChoixHomophone>(i));
        EXPECT_NE(nom, "?") << i;
        noms.insert(nom);
    }
    EXPECT_EQ(noms.size(), static_cast<std::size_t>(kNbChoixHomophone));
}

}  // namespace
