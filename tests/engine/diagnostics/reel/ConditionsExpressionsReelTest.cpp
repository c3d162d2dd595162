// The conditions of fixed expressions on pairs of real words: the words are
// the readings of the compiled lexicon, the condition codes those the
// lexicon's expression trait would give, set by the test. The capital asked,
// indicator 16, the gender and number imposed and the messages as the
// corrector shows them. Skipped without the compiled files.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ConditionsExpressions.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

class ConditionsExpressionsReel : public DiagnosticsReelEssai {
protected:
    // The detections filed in the word's node-level list, valid or not.
    static int NbDetections(SArbre* n)
    {
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        int nb = 0;
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) ++nb;
        return nb;
    }
};

// «l’océan atlantique» with 2605: the capital asked on «atlantique», the
// remark on it, indicator 16 set; written with its capital, only the
// indicator.
TEST_F(ConditionsExpressionsReel, CapitalAskedOnTheChild)
{
    Analyse("L’océan atlantique est vaste."_mr);
    SArbre* ocean = Feuille("océan"_mr, 45);
    SArbre* atlantique = Feuille("atlantique", 51);
    ASSERT_TRUE(ocean != nullptr && atlantique != nullptr);
    Avec(ocean, atlantique, 137, 2);
    AppliqueConditionDExpression(ocean, atlantique, 2605, 0);
    Mot* mot = atlantique->DonneNoyau();
    EXPECT_TRUE(mot->AMajusculeInitiale());
    EXPECT_TRUE(mot->AIndicateurs(16));
    const auto m = Messages(atlantique);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 18);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].numero, 348);
    EXPECT_EQ(m[0].categorie, 122);
    EXPECT_EQ(m[0].texte, "La majuscule est requise sur \vGatlantique\vg dans cette expression avec \vGocéan\vg.\r"_mr);

    Analyse("L’océan Atlantique est vaste."_mr);
    ocean = Feuille("océan"_mr, 45);
    atlantique = Feuille("atlantique", 51);
    ASSERT_TRUE(ocean != nullptr && atlantique != nullptr);
    AppliqueConditionDExpression(ocean, atlantique, 2605, 0);
    EXPECT_TRUE(atlantique->DonneNoyau()->AIndicateurs(16));
    EXPECT_EQ(NbDetections(atlantique), 0);
}
// 2245 on a child already feminine: the gender remark is filed, and the
// display's validity check of the word's detections drops it.
TEST_F(ConditionsExpressionsReel, GenderRemarkOnAChildOfThatGender)
{
    Analyse("La mer noire est froide."_mr);
    SArbre* mer = Feuille("mer", 45);
    SArbre* noire = Feuille("noire", 51);
    ASSERT_TRUE(mer != nullptr && noire != nullptr);
    ASSERT_EQ(noire->DonneGenre(), 2);
    Avec(mer, noire, 137, 2);
    AppliqueConditionDExpression(mer, noire, 2245, 0);
    EXPECT_EQ(NbDetections(noire), 1);
    const auto m = Messages(noire);
    EXPECT_TRUE(m.empty()) << Liste_(m);
}
}  // namespace
