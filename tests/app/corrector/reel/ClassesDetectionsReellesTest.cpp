// The classes of the detections of the sample text on the real engine: the
// guide-entry table installed at the start-up gives each its prism, and the
// statistics count each under its class and every ancestor of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/sStats.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "guides/GuidesRegles.h"
#include "guides/TableEntreesGuides.h"

namespace {

std::string Donnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

TEST(ClassesDetectionsReelles, TheSampleTextsThreeClasses)
{
    ASSERT_TRUE(DemarreMoteur(Donnees()));
    ASSERT_EQ(DonneServicesGuides(), &DonneGuidesTable()) << "installed at the start-up";
    CtrlCorrSimple ctrl;
    // «Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19ème carnet
    // de zibroulettes.», Mac Roman.
    ASSERT_GE(ctrl.CorrigeTexte("Hier soir, Paul est arriv\x8E a la gare vers 10 pm avec son 19\x8Fme carnet de "
                                "zibroulettes."),
              1);
    // The statistics of the sentence as the panels compute them.
    sStats stats;
    Liste affichages;
    for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant)
        affichages.AjouteFin(CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee)));
    IterListe curseur(&affichages);
    for (void* v = nullptr; curseur.Suivant(&v) && v != nullptr;)
        static_cast<Affichage*>(v)->CompteStatistiquesPhrase(stats, curseur, true);
    // Date and time (118), abbreviation (116): writing errors; unknown words
    // (89): lexicon errors.
    for (const std::uint16_t classe : {118, 116, 89}) {
        EXPECT_GE(stats.tabOccurPrisme[classe], 1) << classe;
        std::set<std::uint16_t> vus;
        // Up to the detections' prism (70): the levels the panels show.
        for (std::uint16_t p = DonnePrismeParent(classe); p >= 72 && vus.insert(p).second; p = DonnePrismeParent(p))
            EXPECT_GE(stats.tabOccurPrisme[p], 1) << classe << " → " << p;
        EXPECT_GE(stats.tabOccurPrisme[70], 3);
    }
    EXPECT_GE(stats.tabOccurPrisme[DonnePrismeParent(118)], 2) << "two writing errors under their family";
}

}  // namespace

namespace {

// Every detection that the engine raises on the real-sentence table has a
// category of the guide-entry table: an outline entry with its identifier,
// or one of the rows 116-135 (classed by their article's filter codes, no
// article opened).
TEST(ClassesDetectionsReelles, EveryCategoryOfTheRealSentencesIsARuleNumber)
{
    ASSERT_TRUE(DemarreMoteur(Donnees()));
    const char* donneesEssai = std::getenv("ELVORIN_TEST_DATA");
    ASSERT_NE(donneesEssai, nullptr);
    std::ifstream table(std::string(donneesEssai) + "/../app/verifie/phrases-reelles.tsv");
    ASSERT_TRUE(table.good());
    std::set<int> categories;
    int nbDetections = 0;
    int nbPhrases = 0;
    for (std::string ligne; std::getline(table, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t a = ligne.find('\t');
        if (a == std::string::npos) continue;
        const std::string phrase = ligne.substr(a + 1, ligne.find('\t', a + 1) - a - 1);
        const UniChaine u(phrase.c_str(), UniChaine::kCodageUTF8);
        const char* macRoman = u.PreteCString(UniChaine::kCodageMacRoman);
        if (macRoman == nullptr || *macRoman == 0) continue;
        ++nbPhrases;
        CtrlCorrSimple ctrl;
        ctrl.CorrigeTexte(macRoman);
        for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant) {
            const Affichage* af = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee));
            if (af == nullptr || af->mesChoixMots == nullptr) continue;
            for (std::int16_t j = 0; j < af->monNbJetons; ++j) {
                const sChoixMot* choix = af->mesChoixMots[j];
                for (int k = 0; choix != nullptr && k < choix->monNbChoix; ++k) {
                    const Liste* detections = choix->DonneDetections(k);
                    for (const Cellule* d = detections != nullptr ? detections->Debut : nullptr; d != nullptr;
                         d = d->suivant) {
                        const auto* m = static_cast<const typMessageDetection*>(d->donnee);
                        if (m == nullptr) continue;
                        ++nbDetections;
                        const int n = m->maCategorie;
                        categories.insert(n);
                        EXPECT_TRUE(n >= 117 && n <= 935) << n << " : " << phrase;
                        if (n > 135 && n <= 935) {
                            EXPECT_NE(DonneEntreeGuide(n).idUnique, 0) << n << " : " << phrase;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(nbPhrases, 800);
    EXPECT_GT(nbDetections, 100);
    std::string liste;
    for (const int n : categories) liste += " " + std::to_string(n);
    RecordProperty("categories", liste);
    EXPECT_GT(categories.size(), 20u) << liste;
}

}  // namespace
