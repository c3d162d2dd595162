// The statistics of a text: resets, counts per prism and their ancestors,
// review kinds under the settings, and differences.

#include <gtest/gtest.h>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/sStats.h"
#include "base/containers/Liste.h"
#include "settings/PrefsEnMemoire.h"

namespace {

// A settings store installed for one test.
struct PrefsInstallees {
    PrefsEnMemoire prefs;
    PrefsInstallees() { Prefs::MetsInstance(&prefs); }
    ~PrefsInstallees() { Prefs::MetsInstance(nullptr); }
};

}  // namespace

TEST(Statistiques, VideDetections)
{
    sStats s;
    s.tabOccurPrisme[5] = 3;
    s.tabAlertes[2] = 1;
    s.nbErreurs = 4;
    s.nbMots = 9;
    s.VideDetections();
    for (int i = 0; i < sStats::kNbPrismes; ++i) EXPECT_EQ(s.tabOccurPrisme[i], i == 172 ? -1 : 0) << i;
    EXPECT_EQ(s.tabAlertes[2], 0);
    EXPECT_EQ(s.nbErreurs, 0);
    EXPECT_EQ(s.nbMots, 9);  // sizes kept
    s.freqMots[sNoMotCateg{12, 0, 3}] = 5;
    s.Vide();
    EXPECT_EQ(s.nbMots, 0);
    EXPECT_EQ(s.freqMots.DonneNbElements(), 0u);
    EXPECT_EQ(s.tabOccurPrisme[172], -1);
}

TEST(Statistiques, CompteDetectionEtAncetres)
{
    sStats s;
    CompteDetection(s, 74);
    EXPECT_EQ(s.tabOccurPrisme[74], 1);
    EXPECT_EQ(s.tabOccurPrisme[73], 1);
    EXPECT_EQ(s.tabOccurPrisme[72], 1);
    EXPECT_EQ(s.tabOccurPrisme[71], 1);  // the nearest entry of depth 1
    EXPECT_EQ(s.tabOccurPrisme[70], 0);
    EXPECT_EQ(s.tabOccurPrisme[69], 0);  // the root
    EXPECT_EQ(DonnePrismeParent(74), 73);
    EXPECT_EQ(DonnePrismeParent(73), 72);
    EXPECT_EQ(DonnePrismeParent(69), 0);
    EXPECT_TRUE(EstSousPrisme(74, 69));
    EXPECT_TRUE(EstSousPrisme(74, 74));
    EXPECT_FALSE(EstSousPrisme(69, 74));
    sStats t;
    CompteDetection(t, 0);
    CompteDetection(t, 332);
    for (int i = 0; i < sStats::kNbPrismes; ++i) EXPECT_EQ(t.tabOccurPrisme[i], i == 172 ? -1 : 0) << i;
}

TEST(Statistiques, SortesSelonLesReglages)
{
    PrefsInstallees installees;
    _Reglages& r = installees.prefs.mesReglages;
    r.regionalismes.alerterRegionalismes = 1;
    r.regionalismes.alerterBelgique = 1;
    {
        sStats s;
        CompteDetection(s, 21);  // odd kind: needs level 2
        EXPECT_EQ(s.tabOccurPrisme[196], 0);
        EXPECT_EQ(DonnePrismeDeSorte(21), 0);
        CompteDetection(s, 20);  // even kind: level 1 is enough
        EXPECT_EQ(s.tabOccurPrisme[196], 1);
    }
    r.regionalismes.alerterBelgique = 2;
    {
        sStats s;
        CompteDetection(s, 21);
        EXPECT_EQ(s.tabOccurPrisme[196], 1);
        EXPECT_EQ(s.tabOccurPrisme[194], 1);  // its ancestors
        EXPECT_EQ(s.tabOccurPrisme[184], 1);
        EXPECT_EQ(s.tabOccurPrisme[164], 0);  // the root
    }
    r.regionalismes.alerterRegionalismes = 0;
    EXPECT_EQ(DonnePrismeDeSorte(21), 0);
    // Kinds 2 and 4 need nothing; the semantic groups read the level.
    EXPECT_EQ(DonnePrismeDeSorte(2), 174);
    EXPECT_EQ(DonnePrismeDeSorte(4), 166);
    installees.prefs.mesReglagesPrisme.sensibiliteSemantique = 2;
    EXPECT_EQ(DonnePrismeDeSorte(42), 0);    // level above 3
    EXPECT_EQ(DonnePrismeDeSorte(44), 183);  // level above 1
    EXPECT_EQ(DonnePrismeDeSorte(46), 183);  // always
    EXPECT_EQ(DonnePrismeDeSorte(1), 0);
    EXPECT_EQ(DonnePrismeDeSorte(69), 0);
}

TEST(Statistiques, VideStatistiquesGardeLesCitations)
{
    CtrlCorr ctrl;
    for (int i = 0; i < 3; ++i) {
        CompteDetection(ctrl.mesStats, CtrlCorr::kPrismeCitations);
        ctrl.mesCitations->AjouteFin(new sPlageCitation{10 * i, 10 * i + 5});
    }
    CompteDetection(ctrl.mesStats, 74);
    ctrl.mesStats.nbMots = 12;
    ctrl.VideStatistiques(false);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[204], 3);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[202], 3);  // its ancestor of depth 1
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[74], 0);
    EXPECT_EQ(ctrl.mesStats.nbMots, 0);
    EXPECT_EQ(ctrl.mesCitations->Grandeur, 3);
    ctrl.VideStatistiques(true);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[204], 0);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[202], 0);
    EXPECT_EQ(ctrl.mesCitations->Grandeur, 0);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[172], -1);
}

TEST(Statistiques, AjouteDifference)
{
    CtrlCorr ctrl;
    ctrl.mesStats.nbMots = 10;
    ctrl.mesStats.freqMots[sNoMotCateg{7, 0, 1}] = 2;
    sStats avant;
    sStats apres;
    avant.nbMots = 4;
    apres.nbMots = 6;
    avant.tabOccurPrisme[74] = 1;
    apres.tabErreursMajeures[54] = 2;
    avant.freqMots[sNoMotCateg{7, 0, 1}] = 2;
    apres.freqMots[sNoMotCateg{-3, 1, 2}] = 1;
    apres.freqEtymo[diacro::InfoLangueIndex{1, 2}] = 4;
    ctrl.AjouteDifferenceStatistiques(avant, apres, true);
    EXPECT_EQ(ctrl.mesStats.nbMots, 12);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[74], -1);
    EXPECT_EQ(ctrl.mesStats.tabErreursMajeures[54], 2);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[172], -1);  // -1 - (-1): unchanged
    unsigned int n = 99;
    EXPECT_TRUE(ctrl.mesStats.freqMots.Contient(sNoMotCateg{7, 0, 1}, &n));
    EXPECT_EQ(n, 0u);  // fallen to 0, still there
    EXPECT_TRUE(ctrl.mesStats.freqMots.Contient(sNoMotCateg{-3, 1, 2}, &n));
    EXPECT_EQ(n, 1u);
    EXPECT_TRUE(ctrl.mesStats.freqEtymo.Contient(diacro::InfoLangueIndex{1, 2}, &n));
    EXPECT_EQ(n, 4u);
    // Equal records change no count.
    const int mots = ctrl.mesStats.nbMots;
    ctrl.AjouteDifferenceStatistiques(apres, apres, false);
    EXPECT_EQ(ctrl.mesStats.nbMots, mots);
    EXPECT_TRUE(ctrl.mesStats.freqEtymo.Contient(diacro::InfoLangueIndex{1, 2}, &n));
    EXPECT_EQ(n, 4u);
}

TEST(Statistiques, ClesDesTables)
{
    EXPECT_EQ((sNoMotCateg{-1, 5, 2}).hash(), ~std::uint64_t{0});
    EXPECT_EQ((sNoMotCateg{40, 5, 2}).hash(), 40u);
    EXPECT_FALSE((sNoMotCateg{40, 5, 2}) == (sNoMotCateg{40, 5, 3}));
    EXPECT_EQ((diacro::InfoLangueIndex{3, 2}).hash(), 13u * 2 + 3);
}
