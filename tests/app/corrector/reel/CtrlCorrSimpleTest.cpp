// The window-less controller on the compiled lexicon: a text cut into its
// sentences, each analysed by the pool and left in the controller's cells.

#include "app/corrector/CtrlCorrSimple.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"

namespace {

std::string DonneesSimple()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The pool's workers end with the program's tests, not at exit.
class FinTravailleurs : public ::testing::Environment {
public:
    void TearDown() override { DetruitTravailleurs(); }
};
const ::testing::Environment* const gFinTravailleurs = ::testing::AddGlobalTestEnvironment(new FinTravailleurs);

class CtrlCorrSimpleReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(DonneesSimple() + "/Zaduzodu.psi").good()) GTEST_SKIP() << "lexique compilé absent";
        ASSERT_TRUE(DemarreMoteur(DonneesSimple()));
    }
};

TEST_F(CtrlCorrSimpleReel, EmptyTextsAndSeparatorsGiveNoSentence)
{
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeTexte(nullptr), 0);
    EXPECT_EQ(ctrl.CorrigeTexte(""), 0);
    EXPECT_EQ(ctrl.CorrigeTexte("  \r\r  "), 0);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 0u);
}

TEST_F(CtrlCorrSimpleReel, EverySentenceIsAnalysedAndASecondCheckReplacesTheFirst)
{
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le chat dort. Il mange une pomme. Nous partons demain."), 3);
    ASSERT_EQ(ctrl.DonneListePhrases()->Grandeur, 3u);
    IterListe it(ctrl.DonneListePhrases());
    void* v = nullptr;
    while (it.Suivant(&v)) {
        auto* cellule = static_cast<CellulePhrase*>(v);
        EXPECT_TRUE(cellule->EstAnalysee());
        Affichage* affichage = CtrlCorr::DonneAffichage(cellule);
        ASSERT_NE(affichage, nullptr);
        EXPECT_NE(affichage->mesEtats & Affichage::kAnalyseComplete, 0);
    }
    EXPECT_EQ(ctrl.CorrigeTexte("Elle lit un livre."), 1);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 1u);
    // Nothing is left served once the check is over.
    EXPECT_NE(DonneCtrlCourant(), &ctrl);
}

TEST_F(CtrlCorrSimpleReel, AFileIsCheckedAsTheEngineText)
{
    const std::string chemin = ::testing::TempDir() + "elvorin-ctrl-simple.txt";
    // Mac Roman bytes: "Il a été là."
    std::ofstream(chemin, std::ios::binary) << "Il a \x8Et\x8E l\x88. Tout va bien.";
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeFichier(chemin), 2);
    std::remove(chemin.c_str());
}

}  // namespace
