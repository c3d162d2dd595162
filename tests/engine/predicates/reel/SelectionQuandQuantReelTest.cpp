// The chain of the word-tied selection rules on sentences of the lexicon the
// build compiled, run by the checks of every position: «quand» before a
// clause or before «à» (a preposition of category 4 in this lexicon) gets no
// «quant» reading and no detection; fixed word 295 is «quant». Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class SelectionQuandQuantReel : public essai_reel::VerificationReelEssai {
protected:
    // The detections numbered `numero` on the readings of the sentence.
    int Detections(int numero) const
    {
        int n = 0;
        for (int t = 0; t < cellule->monNbJetons; ++t)
            for (const Mot* m : Lectures(t))
                for (const auto& d : detections_essai::Detections(m)) n += d.first == numero ? 1 : 0;
        return n;
    }
    // The retained readings of the token of the category.
    int Retenues(int jeton, uint16_t categorie) const
    {
        int n = 0;
        for (const Mot* m : Lectures(jeton)) n += m->EstRetenu() && m->DonneCategorie() == categorie ? 1 : 0;
        return n;
    }
};

const char* const kQuandQuant = "Ne pas confondre \xC7quan\x0BGd\x0Bg\xC8 et \xC7quan\x0BGt\x0Bg\xC8.";

// Fixed word 295 is the preposition «quant» of the compiled lexicon.
TEST_F(SelectionQuandQuantReel, FixedWord295IsQuant)
{
    Analyse("Il part.");
    const Mot* quant = analex->DonneMotEternel(295, nullptr);
    ASSERT_NE(quant, nullptr);
    EXPECT_STREQ(quant->DonneForme(), "quant");
    EXPECT_EQ(quant->DonneCategorie(), 12);
}

// «quand» before a clause: no «quant», no detection.
TEST_F(SelectionQuandQuantReel, QuandBeforeAClauseGetsNoQuant)
{
    Analyse("Quand il viendra, nous partirons.");
    EXPECT_EQ(Detections(148), 0);
    EXPECT_EQ(Retenues(0, 12), 0);
    EXPECT_EQ(Retenues(0, 174), 1);
}

// «à» reads as a preposition of category 5 in this lexicon, so «Quand à
// moi» gets the «quant» reading over «Quand» with its detection; «quand»
// itself stays.
TEST_F(SelectionQuandQuantReel, QuandBeforeAGetsQuant)
{
    Analyse("Quand à moi, je reste."_mr);
    ASSERT_GE(Retenues(1, 5), 1);
    EXPECT_EQ(Detections(148), 1);
    const Mot* quant = nullptr;
    for (const Mot* m : Lectures(0))
        if (m->EstRetenu() && m->DonneCategorie() == 12) quant = m;
    ASSERT_NE(quant, nullptr);
    EXPECT_EQ(std::strcmp(quant->DonneForme(), "Quant"), 0) << quant->DonneForme();
    const auto d = detections_essai::Detections(quant);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].first, 148);
    EXPECT_EQ(d[0].second, kQuandQuant);
    EXPECT_EQ(Retenues(0, 174), 1);
}

// «y» is also proposed for «3» as a pronoun of category 150 after «a»: the
// chain's last rule must not keep that proposal alone over the number.
TEST_F(SelectionQuandQuantReel, ANumberKeepsItsReadingsAfterYA)
{
    Analyse("Il y a 3 facteurs-clé qui permettent de définir une méthode pratique."_mr);
    EXPECT_GE(Retenues(3, 71), 1);
}

}  // namespace
