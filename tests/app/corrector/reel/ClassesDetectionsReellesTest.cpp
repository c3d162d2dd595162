// The classes of the detections of the sample text on the real engine: the
// guide-entry table installed at the start-up gives each its prism, and the
// statistics count each under its class and every ancestor of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/sStats.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/CellulePhrase.h"
#include "guides/GuidesRegles.h"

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
