// The statistics of a text: resets, counts per prism and their ancestors,
// review kinds under the settings, and differences.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/sStats.h"
#include "base/containers/Liste.h"
#include "tests/app/corrector/PrefsInstallees.h"

// There are two depths of reset. VideDetections clears the counts of detections and keeps the size
// of the text; Vide clears the sizes and the word table as well. Both put prism 172 back to -1,
// not 0.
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

// Counting a prism also counts its ancestors up to depth 1. From 74 the walk goes through 73, 72
// and 71 and stops before the root 69. Prism 70 is not on that path and stays at 0.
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
    // A prism is below itself, and the relation does not hold the other way round.
    EXPECT_TRUE(EstSousPrisme(74, 74));
    EXPECT_FALSE(EstSousPrisme(69, 74));
    sStats t;
    // Neither 0 nor 332 leads to a prism, so the record must look exactly like a new one.
    CompteDetection(t, 0);
    CompteDetection(t, 332);
    for (int i = 0; i < sStats::kNbPrismes; ++i) EXPECT_EQ(t.tabOccurPrisme[i], i == 172 ? -1 : 0) << i;
}

// CompteDetection accepts a review kind as well as a prism: 21 is first turned into a prism by
// DonnePrismeDeSorte, then counted with its ancestors. When a setting refuses the kind, that
// function gives 0 and nothing is counted.
TEST(Statistiques, SortesSelonLesReglages)
{
    PrefsInstallees installees;
    // A reference into the installed store, so each change below applies to the very next call.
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
    // At level 2 the odd kind passes too. A new record shows that its own count, and not the
    // earlier one of kind 20, reaches 196 and the prisms above it.
    r.regionalismes.alerterBelgique = 2;
    {
        sStats s;
        CompteDetection(s, 21);
        EXPECT_EQ(s.tabOccurPrisme[196], 1);
        EXPECT_EQ(s.tabOccurPrisme[194], 1);  // its ancestors
        EXPECT_EQ(s.tabOccurPrisme[184], 1);
        EXPECT_EQ(s.tabOccurPrisme[164], 0);  // the root
    }
    // The level is still 2 here: the family switch wins over the level of a region.
    r.regionalismes.alerterRegionalismes = 0;
    EXPECT_EQ(DonnePrismeDeSorte(21), 0);
    // Kinds 2 and 4 need nothing; the semantic groups read the level.
    EXPECT_EQ(DonnePrismeDeSorte(2), 174);
    EXPECT_EQ(DonnePrismeDeSorte(4), 166);
    installees.prefs.mesReglagesPrisme.sensibiliteSemantique = 2;
    EXPECT_EQ(DonnePrismeDeSorte(42), 0);    // level above 3
    EXPECT_EQ(DonnePrismeDeSorte(44), 183);  // level above 1
    EXPECT_EQ(DonnePrismeDeSorte(46), 183);  // always
    // Kinds run from 2 to 68, so the numbers just outside both ends give no prism.
    EXPECT_EQ(DonnePrismeDeSorte(1), 0);
    EXPECT_EQ(DonnePrismeDeSorte(69), 0);
}

// Every review kind under its own setting: the settings store's defaults
// count it, its switch off (or its level too low) does not, and no other
// kind follows that switch.
TEST(Statistiques, ChaqueSorteSelonSonReglage)
{
    using Modif = void (*)(Prefs&);
    // A case lists the kinds behind one setting, the prism they share and a function that turns
    // the setting off. A prism of -1 means that the kinds lead to several prisms, so the test only
    // asks that each is not 0.
    struct Cas {
        std::vector<int> sortes;
        int prisme;
        Modif eteint;
    };
    const Cas cas[] = {
        {{3}, 174, [](Prefs& p) { p.mesReglagesPrisme.phrVerbeNonPrinc = 0; }},
        {{5}, 166, [](Prefs& p) { p.mesReglagesPrisme.sigles = 0; }},
        {{6}, 167, [](Prefs& p) { p.mesReglagesPrisme.argent = 0; }},
        {{7}, 167, [](Prefs& p) { p.mesReglagesPrisme.pourcentages = 0; }},
        {{8}, 167, [](Prefs& p) { p.mesReglagesPrisme.quantitesPrecises = 0; }},
        {{9}, 167, [](Prefs& p) { p.mesReglagesPrisme.quantitesFloues = 0; }},
        {{10}, 168, [](Prefs& p) { p.mesReglagesPrisme.quandDates = 0; }},
        {{12}, 168, [](Prefs& p) { p.mesReglagesPrisme.quandDeictiques = 0; }},
        {{11}, 168, [](Prefs& p) { p.mesReglagesPrisme.quandAutres = 0; }},
        {{13, 14, 15, 16}, 169, [](Prefs& p) { p.mesReglagesPrisme.coordonnees = 0; }},
        {{17}, 169, [](Prefs& p) { p.mesReglagesPrisme.nomsDeLieux = 0; }},
        {{18}, 169, [](Prefs& p) { p.mesReglagesPrisme.ouDeictiques = 0; }},
        {{19}, 169, [](Prefs& p) { p.mesReglagesPrisme.ouAutres = 0; }},
        {{63}, 201, [](Prefs& p) { p.mesReglages.abreviations = 0; }},
        {{67, 68}, 185, [](Prefs& p) { p.mesReglagesPrisme.sensibiliteMotsRares = 0; }},
        {{42, 47, 52, 57, 43, 48, 53, 58, 44, 49, 54, 59, 45, 50, 55, 60},
         -1,
         [](Prefs& p) { p.mesReglagesPrisme.sensibiliteSemantique = 0; }},
    };
    for (const Cas& k : cas) {
        // Each case has its own store, so a switch turned off in one case is on again in the next.
        PrefsInstallees installees;
        // Raised to the highest levels the kinds ask for. The first kind of each semantic group
        // needs a level above 3 and kind 68 needs 2; at lower values they would give 0 before
        // their setting is touched.
        installees.prefs.mesReglagesPrisme.sensibiliteSemantique = 4;
        installees.prefs.mesReglagesPrisme.sensibiliteMotsRares = 2;
        // Indexed directly by kind, hence 69 places for kinds up to 68. Places 0 and 1 stay
        // unused.
        std::uint16_t avant[69] = {};
        for (int sorte = 2; sorte <= 68; ++sorte) avant[sorte] = DonnePrismeDeSorte(static_cast<std::uint16_t>(sorte));
        for (int sorte : k.sortes) {
            EXPECT_NE(avant[sorte], 0) << sorte;
            if (k.prisme > 0) {
                EXPECT_EQ(avant[sorte], k.prisme) << sorte;
            }
        }
        k.eteint(installees.prefs);
        // The sweep covers all the kinds and not just those of the case: its own must fall to 0
        // and the others must keep the prism noted before. A setting wired to the wrong kind fails
        // in one of the two ways.
        for (int sorte = 2; sorte <= 68; ++sorte) {
            const bool propre = std::find(k.sortes.begin(), k.sortes.end(), sorte) != k.sortes.end();
            EXPECT_EQ(DonnePrismeDeSorte(static_cast<std::uint16_t>(sorte)), propre ? 0 : avant[sorte])
                << "sorte " << sorte << " sous le réglage de " << k.sortes.front();
        }
    }
}

// Regions and registers: the family switch, then the level of the pair's
// region or register (1 for the even kind, 2 for the odd one too).
TEST(Statistiques, RegionsEtRegistresSelonLeurNiveau)
{
    using Niveau = std::uint8_t& (*)(_Reglages&);
    // The function returns a reference to the level, so one table can drive fields of two
    // different structures. The flag regions says which family switch governs the pair.
    struct Cas {
        int paire;  // the even kind
        int prisme;
        Niveau niveau;
        bool regions;
    };
    const Cas cas[] = {
        {20, 196, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterBelgique; }, true},
        {22, 197, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterFrance; }, true},
        {24, 198, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterQuebec; }, true},
        {26, 199, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterSuisse; }, true},
        {28, 195, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterAntilles; }, true},
        {30, 200, [](_Reglages& r) -> std::uint8_t& { return r.regionalismes.alerterAutres; }, true},
        {32, 189, [](_Reglages& r) -> std::uint8_t& { return r.niveaux.alerterVulgaires; }, false},
        {34, 190, [](_Reglages& r) -> std::uint8_t& { return r.niveaux.alerterFamiliers; }, false},
        {36, 191, [](_Reglages& r) -> std::uint8_t& { return r.niveaux.alerterArgotiques; }, false},
        {38, 192, [](_Reglages& r) -> std::uint8_t& { return r.niveaux.alerterLitteraires; }, false},
        {40, 193, [](_Reglages& r) -> std::uint8_t& { return r.niveaux.alerterArchaiques; }, false},
    };
    for (const Cas& k : cas) {
        PrefsInstallees installees;
        _Reglages& r = installees.prefs.mesReglages;
        const auto paire = static_cast<std::uint16_t>(k.paire);
        const auto impaire = static_cast<std::uint16_t>(k.paire + 1);
        // At level 0 neither kind counts, at 1 just the even one, at 2 both. For the pair 20 and
        // 21 the prism is 196 in both cases.
        for (std::uint8_t niveau : {0, 1, 2}) {
            k.niveau(r) = niveau;
            EXPECT_EQ(DonnePrismeDeSorte(paire), niveau >= 1 ? k.prisme : 0) << k.paire << " " << int(niveau);
            EXPECT_EQ(DonnePrismeDeSorte(impaire), niveau >= 2 ? k.prisme : 0) << k.paire << " " << int(niveau);
        }
        (k.regions ? r.regionalismes.alerterRegionalismes : r.niveaux.alerterNiveauxDeLangue) = 0;
        // The loop leaves the level at 2, where both kinds would count, so these zeros can only
        // come from the family switch.
        EXPECT_EQ(DonnePrismeDeSorte(paire), 0) << k.paire;
        EXPECT_EQ(DonnePrismeDeSorte(impaire), 0) << k.paire;
    }
}

// The semantic level: in each group of five, above 3, 2, 1, 0, then always;
// the rare words by their level.
TEST(Statistiques, NiveauSemantiqueEtMotsRares)
{
    PrefsInstallees installees;
    _ReglagesPrisme& p = installees.prefs.mesReglagesPrisme;
    // In the order of the groups: kinds 42 to 46 give 183, 47 to 51 give 182, 52 to 56 give 180
    // and 57 to 61 give 181.
    const int prismes[] = {183, 182, 180, 181};
    for (std::uint16_t niveau = 0; niveau <= 4; ++niveau) {
        p.sensibiliteSemantique = niveau;
        for (int groupe = 0; groupe < 4; ++groupe)
            for (int rang = 0; rang < 5; ++rang) {
                // Group 1 with rank 2 gives 42 + 5 + 2 = 49, which counts when the level is above
                // 3 - 2 = 1. The fifth kind of a group, such as 46, counts even at level 0.
                const auto sorte = static_cast<std::uint16_t>(42 + 5 * groupe + rang);
                const bool compte = rang == 4 || niveau > 3 - rang;
                EXPECT_EQ(DonnePrismeDeSorte(sorte), compte ? prismes[groupe] : 0) << sorte << " " << niveau;
            }
    }
    for (std::uint8_t niveau : {0, 1, 2}) {
        p.sensibiliteMotsRares = niveau;
        EXPECT_EQ(DonnePrismeDeSorte(67), niveau >= 1 ? 185 : 0) << int(niveau);
        EXPECT_EQ(DonnePrismeDeSorte(68), niveau >= 2 ? 185 : 0) << int(niveau);
    }
    // Kinds without a condition.
    p = _ReglagesPrisme{};
    installees.prefs.mesReglages = _Reglages{};
    for (int sorte : {2, 4, 62, 64, 65, 66})
        EXPECT_NE(DonnePrismeDeSorte(static_cast<std::uint16_t>(sorte)), 0) << sorte;
}

// The abbreviation revisions follow their own setting, and the engine's
// defaults count them without a settings store.
TEST(Statistiques, AbreviationsSelonLeurReglage)
{
    // Must come before the store is installed, since it checks what applies when there is none.
    EXPECT_EQ(DonnePrismeDeSorte(63), 201);
    PrefsInstallees installees;
    installees.prefs.mesReglages.abreviations = 0;
    sStats s;
    CompteDetection(s, 63);
    CompteDetection(s, 62);
    EXPECT_EQ(s.tabOccurPrisme[201], 1);  // kind 62 only
    installees.prefs.mesReglages.abreviations = 1;
    installees.prefs.mesReglagesPrisme.sigles = 0;  // the acronyms' switch is another one
    // Added to the same record: kind 62 gave 1, and kind 63, now allowed, brings it to 2 although
    // the acronyms are off.
    CompteDetection(s, 63);
    EXPECT_EQ(s.tabOccurPrisme[201], 2);
    EXPECT_EQ(DonnePrismeDeSorte(5), 0);
}

// The citations exist twice, as a count under prism 204 and as ranges in a list, and the two must
// stay in step. VideStatistiques(false) keeps both and clears the rest, the sizes included; with
// true both go.
TEST(Statistiques, VideStatistiquesGardeLesCitations)
{
    CtrlCorr ctrl;
    for (int i = 0; i < 3; ++i) {
        // Each citation is counted and listed together, so the two start out equal at 3.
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

// The cached dictionary results are the controller's: a reset deletes them
// and empties the table, and a controller deleted without a reset frees
// those it still holds (the sanitizer build checks both).
TEST(Statistiques, ResultatsDuDictionnaireLiberes)
{
    using MotResultat = InterfaceAnalexAbs::MotResultat;
    CtrlCorr ctrl;
    EXPECT_EQ(ctrl.maTableResultats.DonneNbElements(), 0u);
    // The word number can be negative or large; a small, a negative and a seven-digit one must
    // give three separate entries.
    for (std::int32_t mot : {12, -4, 1000000}) ctrl.maTableResultats.Mets(sNoMotCateg{mot, 0, 3}, new MotResultat());
    EXPECT_EQ(ctrl.maTableResultats.DonneNbElements(), 3u);
    ctrl.VideStatistiques(false);
    EXPECT_EQ(ctrl.maTableResultats.DonneNbElements(), 0u);
    EXPECT_FALSE(ctrl.maTableResultats.Contient(sNoMotCateg{12, 0, 3}));
    ctrl.maTableResultats.Mets(sNoMotCateg{7, 1, 2}, new MotResultat());
    ctrl.VideStatistiques(true);
    EXPECT_EQ(ctrl.maTableResultats.DonneNbElements(), 0u);

    auto autre = std::make_unique<CtrlCorr>();
    // Left in the table on purpose, so that the controller is destroyed while it still holds a
    // result.
    autre->maTableResultats.Mets(sNoMotCateg{5, 0, 1}, new MotResultat());
    autre.reset();
}

// The controller's totals change by the second record less the first, for plain counts, prism
// tables and frequency tables alike: 10 words plus 6 less 4 gives 12.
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
    // From 0, less the 1 of the first record. Totals are not held at 0, so they can become
    // negative.
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[74], -1);
    EXPECT_EQ(ctrl.mesStats.tabErreursMajeures[54], 2);
    EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[172], -1);  // -1 - (-1): unchanged
    // Starts at a value that no check expects, so a lookup that left it unwritten could not pass
    // for a count of 0.
    unsigned int n = 99;
    // The count goes from 2 to 0, but the key stays. Finding a key therefore does not prove that
    // the word still occurs; its count has to be read.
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
    // The hash is the word number extended with its sign to 64 bits, so -1 becomes all ones.
    // Category and class do not enter into it: two keys of one number can meet in the table, and
    // the comparison has to tell them apart.
    EXPECT_EQ((sNoMotCateg{-1, 5, 2}).hash(), ~std::uint64_t{0});
    EXPECT_EQ((sNoMotCateg{40, 5, 2}).hash(), 40u);
    EXPECT_FALSE((sNoMotCateg{40, 5, 2}) == (sNoMotCateg{40, 5, 3}));
    // The second field is multiplied by 13 and the first added: 26 + 3 = 29.
    EXPECT_EQ((diacro::InfoLangueIndex{3, 2}).hash(), 13u * 2 + 3);
}
