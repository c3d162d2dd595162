// The display record of sentences analysed on the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"

namespace {

std::string DonneesAffichage()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

class AffichageReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(DonneesAffichage() + "/Zaduzodu.psi").good()) GTEST_SKIP() << "lexique compilé absent";
        ASSERT_TRUE(DemarreMoteur(DonneesAffichage()));
    }
};

}  // namespace

TEST_F(AffichageReel, UnMotRepeteResteDeuxMots)
{
    // The two "Le" read the same: each is still a word of its own.
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le le chat dort."), 1);
    Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->EstAffichable());
    ASSERT_GE(a->monNbJetons, 4);
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) EXPECT_TRUE(a->DebuteMot(t)) << t;
    std::int16_t t = 0;
    EXPECT_TRUE(a->MotSuivant(t, false));
    EXPECT_EQ(t, 1);
}
