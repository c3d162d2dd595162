// The engine started with the rule base: the generated table and its pair
// index are installed once, by the first of concurrent start-ups, and a
// later start-up asking for the built-in table changes nothing; the pool's
// workers then parse with that table.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

std::string Donnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

bool LexiquePresent()
{
    return std::ifstream(Donnees() + "/Zaduzodu.psi").good();
}

// The generated table is the installed one, with an index built over all
// its rules.
void VerifieBaseInstallee()
{
    std::size_t nbGenerees = 0;
    const RegleBinaire* generees = DonneReglesBinairesGenerees(&nbGenerees);
    std::size_t nb = 0;
    EXPECT_EQ(DonneReglesBinaires(&nb), generees);
    EXPECT_EQ(nb, nbGenerees);
    Analyseur::InitialiseTables();
    const IndexReglesParPaire* index = DonneListesReglesParPaire();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->DonneNbRegles(), nbGenerees);
}

}  // namespace

TEST(DemarrageBaseRegles, ConcurrentStartUpsInstallTheRuleBaseOnce)
{
    // CTest runs this test in a process of its own, where nothing has
    // started the engine yet; run with the program's other tests, a test
    // before it may have, and the start-ups below must then keep that
    // installation.
    const bool dejaDemarree = BaseReglesDemarree();
    const IndexReglesParPaire* indexAvant = dejaDemarree ? DonneListesReglesParPaire() : nullptr;
    const bool lexique = LexiquePresent();
    std::atomic<int> ouverts{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([&] {
            if (DemarreMoteur(Donnees(), true)) ouverts.fetch_add(1);
        });
    for (std::thread& f : fils) f.join();
    EXPECT_EQ(ouverts.load(), lexique ? 8 : 0);
    EXPECT_TRUE(BaseReglesDemarree());
    VerifieBaseInstallee();
    if (dejaDemarree) {
        EXPECT_EQ(DonneListesReglesParPaire(), indexAvant);
    }
    // A second start-up, even one asking for the built-in table, does
    // nothing: the analysers keep the table their index was built from.
    const IndexReglesParPaire* index = DonneListesReglesParPaire();
    EXPECT_EQ(DemarreMoteur(Donnees(), false), lexique);
    EXPECT_TRUE(BaseReglesDemarree());
    VerifieBaseInstallee();
    EXPECT_EQ(DonneListesReglesParPaire(), index);
}

TEST(DemarrageBaseRegles, WorkersParseWithTheRuleBase)
{
    if (!LexiquePresent()) GTEST_FAIL() << "lexique compilé absent";
    ASSERT_TRUE(DemarreMoteur(Donnees(), true));
    VerifieBaseInstallee();
    plat::MetsNbProcesseursEssai(4);
    CreeTravailleurs();
    const std::vector<std::string> phrases = {"Le chat.", "Un joli chat.", "Le chat et le chien.",
                                              "Viens.",   "Le chat dort.", "Il mange une pomme."};
    std::vector<std::string> texte;
    for (int i = 0; i < 5; ++i) texte.insert(texte.end(), phrases.begin(), phrases.end());
    ControleurEssai ctrl(texte);
    LanceTravail(&ctrl);
    AttendsFinTravail();
    // Every sentence went through a worker's analyser once, complete or not.
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
        EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
        EXPECT_NE(CtrlCorr::DonneAffichage(ctrl.mesCellules[i]), nullptr) << i;
    }
    VerifieBaseInstallee();
    MetsCtrlCourant(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}
