// Sentences analysed by the pool's workers on the compiled lexicon: each
// worker's analyser is ready and reports its analyses to the controller.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

// Runs thirty short sentences through the worker pool and checks that each cell ends up analysed,
// prepared exactly once and marked complete on its display. A counting controller sits between the
// workers and the shared test controller, tallying the reports before passing them on. The order
// of the steps matters: the engine is started, the processor count set, the workers created and
// the work launched, and the results are read after the wait has returned.
std::string Donnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

struct ControleurCompteur : ControleurEssai {
    using ControleurEssai::ControleurEssai;
    // Atomic, since several workers may report at the same time.
    std::atomic<int> rapports{0};
    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t poids) override
    {
        rapports.fetch_add(1);
        ControleurEssai::AjouteAnalyse(cellule, racine, partielle, detections, poids);
    }
};

}  // namespace

TEST(TravailleursReels, PhrasesAnalyseesParLesTravailleurs)
{
    if (!std::ifstream(Donnees() + "/Zaduzodu.psi").good()) GTEST_FAIL() << "lexique compilé absent";
    ASSERT_TRUE(DemarreMoteur(Donnees()));
    // Set before CreeTravailleurs, so that the pool is created with the test's processor count in
    // force.
    plat::MetsNbProcesseursEssai(3);
    CreeTravailleurs();
    const std::vector<std::string> phrases = {"Le chat dort.", "Il mange une pomme.", "Nous partons demain.",
                                              "La maison est grande.", "Elle lit un livre."};
    std::vector<std::string> texte;
    // Six copies of the five sentences give 30 cells.
    for (int i = 0; i < 6; ++i) texte.insert(texte.end(), phrases.begin(), phrases.end());
    ControleurCompteur ctrl(texte);
    LanceTravail(&ctrl);
    AttendsFinTravail();
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
        EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
        Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[i]);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a->mesEtats & Affichage::kAnalyseComplete, 0);
    }
    // The workers' analysers ran: every sentence was reported at least once.
    EXPECT_GE(ctrl.rapports.load(), static_cast<int>(texte.size()));
    // The controller is a local, so the current-controller pointer is cleared before it is
    // destroyed.
    MetsCtrlCourant(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}
