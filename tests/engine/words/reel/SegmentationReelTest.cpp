// Abbreviation dots looked up in the lexicon compiled from the real
// dictionary, through the analyser's single-form analysis.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Segmentation.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class SegmentationReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(true); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
        segmentation::MetsConsultationPoint(nullptr);
    }

    // Whether a sentence ends at the first '.' of the text.
    static bool FinAuPoint(const std::string& texte)
    {
        const char* t = texte.data();
        return EstFinDePhrase(analex.get(), t, t + texte.find('.'), t + texte.size(), t, 0);
    }

    static std::unique_ptr<Analex> analex;
};

std::unique_ptr<Analex> SegmentationReel::analex;

TEST_F(SegmentationReel, LecturesDuMotAvantLePoint)
{
    // "fin." is read as "fin" (the word without its dot): never as a dotted
    // form. Whether it is a plain word depends on the entries' class values.
    Liste* lectures = analex->AnalyseForme("fin.", 4, false, false, true, true, false, false, 10, nullptr, nullptr, -1);
    ASSERT_NE(lectures, nullptr);
    ASSERT_NE(lectures->Debut, nullptr);
    EXPECT_NE(segmentation::ConsultePoint(analex.get(), "fin.", 4), segmentation::LecturePoint::kFormePointee);
    // A long word before the dot ends the sentence whatever the lexicon says.
    EXPECT_TRUE(FinAuPoint("C'est la terminaison. puis la suite"));
}

TEST_F(SegmentationReel, MotInconnuCourtGardeSonPoint)
{
    EXPECT_EQ(segmentation::ConsultePoint(analex.get(), "zorbq.", 6), segmentation::LecturePoint::kRien);
    EXPECT_FALSE(FinAuPoint("voir zorbq. puis la suite"));
}

TEST_F(SegmentationReel, LaConsultationLaisseLAnalyseurPret)
{
    // The look-up saves and restores the analyser's scanning state.
    const int profondeur = analex->DonneProfondeurSauvegardes();
    FinAuPoint("C'est la fin. puis la suite");
    EXPECT_EQ(analex->DonneProfondeurSauvegardes(), profondeur);
    EXPECT_EQ(analex->DonneEtat(), 4);
}

}  // namespace
