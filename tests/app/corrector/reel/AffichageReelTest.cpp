// The display record of sentences analysed on the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/Souligne.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/ListeD.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"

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

TEST_F(AffichageReel, MotInconnuSouligneParSonNumero)
{
    // An unknown word that the analysis keeps as written: its underline is
    // an alert or an error whose shown detections hold a number of 314 to
    // 318, and the word queries read them.
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Il voit un zorglub vert."), 1);
    Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->EstAffichable());
    bool trouve = false;
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
        const sChoixMot* choix = a->mesChoixMots[t];
        if (choix == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
        for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant) {
            const int numero = static_cast<const typMessageDetection*>(d->donnee)->monNoMessage;
            if (numero < 314 || numero > 318) continue;
            trouve = true;
            EXPECT_EQ(a->DonneNbChoix(t), 1);
        }
    }
    EXPECT_TRUE(trouve);
    EXPECT_NE(a->DernierSouligne(), nullptr);
}
