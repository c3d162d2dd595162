/*
 * Checks which detection rows are enabled under given settings, and which setting identifiers each
 * row reports. Most tests start from the default settings or from the most permissive ones, change
 * a few family flags or codes, then ask about single rows. The same question is also put by type
 * number, with DonneNoTypeDetection turning a row into its type, so the row lookup and the rules
 * are tested together. The last test needs no settings value: it compares the identifiers
 * collected for a row with a fixed table.
 */
#include "settings/ActivationDetections.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "settings/TableInfoDetections.h"

namespace {

_Reglages Defauts()
{
    // The braces give the fields a defined value before the defaults are applied.
    _Reglages r{};
    MetsReglagesParDefaut(r);
    return r;
}

// Every family flag set and every code at 2: the most alerts.
_Reglages ToutActive()
{
    _Reglages r = Defauts();
    AppliqueJeuPredefini(r, 4);
    // Assigned after the preset, which would otherwise have the last word on these codes. The
    // values go by position: the family flag first, then the six codes.
    r.regionalismes = {1, 2, 2, 2, 2, 2, 2};
    return r;
}

TEST(ActivationDetections, LignesJamaisActives)
{
    const _Reglages r = ToutActive();
    for (std::uint16_t ligne = 231; ligne <= 246; ++ligne) {
        EXPECT_FALSE(TypeAlerteEstActif(ligne, r)) << ligne;
        // An unknown type number counts as enabled, so a false here also shows that the row's type
        // number was found again.
        EXPECT_FALSE(AlerteEstActivee(DonneNoTypeDetection(ligne), r)) << ligne;
    }
    // The neighbours on both sides are enabled, which pins the closed range to exactly 231 to 246.
    EXPECT_TRUE(TypeAlerteEstActif(230, r));
    EXPECT_TRUE(TypeAlerteEstActif(247, r));
}

TEST(ActivationDetections, TypesInconnusEtLignesHorsFamilles)
{
    _Reglages r = Defauts();
    r.regionalismes.alerterRegionalismes = 0;
    r.niveaux.alerterNiveauxDeLangue = 0;
    r.confusions.alerterConfusions = 0;
    // A type number that no row holds is enabled.
    EXPECT_TRUE(AlerteEstActivee(9999, r));
    EXPECT_TRUE(AlerteEstActivee(65535, r));
    // Rows that no setting governs are always enabled.
    for (std::uint16_t ligne : {0, 1, 100, 300, 505}) EXPECT_TRUE(TypeAlerteEstActif(ligne, r)) << ligne;
}

TEST(ActivationDetections, RegionalismesSansLeDrapeau)
{
    _Reglages r = ToutActive();
    r.regionalismes.alerterRegionalismes = 0;
    // The codes are all still at 2, so the cleared family flag alone must turn off these rows,
    // those for code 1 (276) as well as those for code 2 (277).
    for (std::uint16_t ligne : {25, 26, 250, 251, 254, 255, 256, 257, 276, 277, 278, 279, 282, 283, 288, 289, 290, 291})
        EXPECT_FALSE(TypeAlerteEstActif(ligne, r)) << ligne;
    // The false friends test the Quebec code without the regionalism flag.
    EXPECT_TRUE(TypeAlerteEstActif(92, r));
    EXPECT_TRUE(TypeAlerteEstActif(93, r));
}

TEST(ActivationDetections, CodesAUnEtADeux)
{
    using Modif = std::function<void(_Reglages&)>;
    // One governing code and two rows: ligneAu1 is enabled once the code reaches 1, ligneAu2 is
    // still disabled at 1. Both rows are written out because they are not always adjacent: Quebec
    // has 262 and 266.
    struct Cas {
        const char* nom;
        Modif code1;  // sets the governing code to 1
        std::uint16_t ligneAu1;
        std::uint16_t ligneAu2;
    };
    const std::vector<Cas> cas = {
        {"Quebec", [](_Reglages& r) { r.regionalismes.alerterQuebec = 1; }, 262, 266},
        {"Belgique", [](_Reglages& r) { r.regionalismes.alerterBelgique = 1; }, 256, 257},
        {"France", [](_Reglages& r) { r.regionalismes.alerterFrance = 1; }, 284, 285},
        {"Suisse", [](_Reglages& r) { r.regionalismes.alerterSuisse = 1; }, 288, 289},
        {"Antilles", [](_Reglages& r) { r.regionalismes.alerterAntilles = 1; }, 276, 277},
        {"Autres", [](_Reglages& r) { r.regionalismes.alerterAutres = 1; }, 282, 283},
        {"une region", [](_Reglages& r) { r.regionalismes.alerterSuisse = 1; }, 290, 291},
        {"familiers", [](_Reglages& r) { r.niveaux.alerterFamiliers = 1; }, 166, 167},
        {"litteraires", [](_Reglages& r) { r.niveaux.alerterLitteraires = 1; }, 172, 173},
        {"vulgaires", [](_Reglages& r) { r.niveaux.alerterVulgaires = 1; }, 176, 177},
        {"argotiques", [](_Reglages& r) { r.niveaux.alerterArgotiques = 1; }, 178, 179},
        {"archaiques", [](_Reglages& r) { r.niveaux.alerterArchaiques = 1; }, 180, 181},
        {"scato", [](_Reglages& r) { r.inconvenants.alerterScato = 1; }, 187, 188},
        {"sexuel", [](_Reglages& r) { r.inconvenants.alerterSexuel = 1; }, 189, 190},
        {"violent", [](_Reglages& r) { r.inconvenants.alerterViolent = 1; }, 195, 196},
        {"classe sociale", [](_Reglages& r) { r.offensants.alerterClasseSociale = 1; }, 197, 198},
        {"pejoratif humain", [](_Reglages& r) { r.offensants.alerterPejoratifHumain = 1; }, 227, 228},
        {"injurieux", [](_Reglages& r) { r.offensants.alerterInjurieux = 1; }, 211, 212},
        {"metier", [](_Reglages& r) { r.offensants.alerterMetier = 1; }, 213, 214},
        {"homophobe", [](_Reglages& r) { r.offensants.alerterHomophobe = 1; }, 215, 216},
        {"pejoratif chose", [](_Reglages& r) { r.offensants.alerterPejoratifChose = 1; }, 219, 220},
        {"raciste", [](_Reglages& r) { r.offensants.alerterRaciste = 1; }, 223, 224},
        {"politique", [](_Reglages& r) { r.offensants.alerterPolitique = 1; }, 225, 226},
        {"sexiste", [](_Reglages& r) { r.offensants.alerterSexiste = 1; }, 229, 230},
        {"homonymes", [](_Reglages& r) { r.confusions.alerterHomonymes = 1; }, 106, 107},
        {"paronymes", [](_Reglages& r) { r.confusions.alerterParonymes = 1; }, 109, 110},
        {"semantiques", [](_Reglages& r) { r.confusions.alerterSemantiques = 1; }, 102, 103},
        {"diverses", [](_Reglages& r) { r.confusions.alerterDiverses = 1; }, 112, 113},
        {"faux amis", [](_Reglages& r) { r.expressionsAnglaises.alerterFauxAmis = 1; }, 90, 91},
    };
    for (const Cas& c : cas) {
        // Every code of every family at 0, family flags set.
        _Reglages r = Defauts();
        // The family flags stay at 1 so that a disabled row can only be explained by its code. The
        // settings are rebuilt for each case, so no code set by an earlier case remains.
        r.regionalismes = {1, 0, 0, 0, 0, 0, 0};
        r.niveaux = {1, 0, 0, 0, 0, 0};
        r.inconvenants = {1, 0, 0, 0, 0};
        r.offensants = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        r.confusions = {1, 0, 0, 0, 0, 0};
        r.expressionsAnglaises.alerterFauxAmis = 0;
        // Asked before the code is set: the row must go from disabled to enabled through that
        // single change.
        EXPECT_FALSE(TypeAlerteEstActif(c.ligneAu1, r)) << c.nom;
        c.code1(r);
        EXPECT_TRUE(TypeAlerteEstActif(c.ligneAu1, r)) << c.nom;
        EXPECT_FALSE(TypeAlerteEstActif(c.ligneAu2, r)) << c.nom;
        // The same through the type number.
        EXPECT_TRUE(AlerteEstActivee(DonneNoTypeDetection(c.ligneAu1), r)) << c.nom;
        EXPECT_FALSE(AlerteEstActivee(DonneNoTypeDetection(c.ligneAu2), r)) << c.nom;
    }
}

TEST(ActivationDetections, CasParticuliers)
{
    _Reglages r = Defauts();
    // Row 105: enabled when the confusions are off or the homophones at 0.
    r.confusions.alerterConfusions = 0;
    // The code at 2 shows that the cleared family flag is enough by itself. Row 105 runs against
    // rows 106 and 107, which need the homophone code.
    r.confusions.alerterHomonymes = 2;
    EXPECT_TRUE(TypeAlerteEstActif(105, r));
    r.confusions.alerterConfusions = 1;
    EXPECT_FALSE(TypeAlerteEstActif(105, r));
    r.confusions.alerterHomonymes = 0;
    EXPECT_TRUE(TypeAlerteEstActif(105, r));

    // Row 168 follows the archaisms even without the familiar level.
    r.niveaux = {1, 0, 0, 0, 0, 1};
    // Row 168 answers to two codes, familiar and archaic; here only the last value, the archaic
    // one, is set.
    EXPECT_TRUE(TypeAlerteEstActif(168, r));
    EXPECT_TRUE(TypeAlerteEstActif(169, r));
    r.niveaux.alerterNiveauxDeLangue = 0;
    EXPECT_FALSE(TypeAlerteEstActif(168, r));

    // Swear words have no "= 2" row: 183 and 184 are enabled at 1.
    r.inconvenants = {1, 1, 0, 0, 0};
    EXPECT_TRUE(TypeAlerteEstActif(183, r));
    EXPECT_TRUE(TypeAlerteEstActif(184, r));
    r.inconvenants.alerterInconvenants = 0;
    EXPECT_FALSE(TypeAlerteEstActif(183, r));

    // Rare words.
    r.confusions = {1, 1, 0, 0, 0, 1};
    EXPECT_TRUE(TypeAlerteEstActif(496, r));
    EXPECT_FALSE(TypeAlerteEstActif(498, r));
    EXPECT_FALSE(TypeAlerteEstActif(497, r));
    EXPECT_TRUE(TypeAlerteEstActif(499, r));
    // The family flag and the other code keep their 1, so row 496 goes off through the rare words
    // code alone.
    r.confusions.alerterMotsRares = 0;
    EXPECT_FALSE(TypeAlerteEstActif(496, r));

    // Quebec false friends: the author's region or the Quebec code.
    r.expressionsAnglaises.alerterFauxAmis = 2;
    r.regionalismes.alerterQuebec = 0;
    r.auteur.region = 0;
    EXPECT_TRUE(TypeAlerteEstActif(91, r));
    EXPECT_FALSE(TypeAlerteEstActif(92, r));
    // alerterQuebec is still 0, so the region alone enables rows 92 and 93. Row 91 was already
    // enabled with region 0.
    r.auteur.region = 3;
    EXPECT_TRUE(TypeAlerteEstActif(92, r));
    EXPECT_TRUE(TypeAlerteEstActif(93, r));
}

TEST(ActivationDetections, IdentifiantsDesReglages)
{
    struct Cas {
        std::uint16_t ligne;
        std::set<std::uint16_t> ids;
    };
    // Paired rows give neighbouring identifiers, as 176 gives 32 and 177 gives 33. Rows that
    // depend on two codes give both, and the archaic one stays 40 even beside an odd identifier:
    // 170 gives 35 and 40. An empty set stands for a row that reports no setting, whether it is
    // never enabled (231) or always (0).
    const Cas cas[] = {
        {256, {20}},
        {259, {21}},
        {286, {22}},
        {281, {23}},
        {274, {24}},
        {275, {25}},
        {288, {26}},
        {289, {27}},
        {276, {28}},
        {277, {29}},
        {254, {30}},
        {283, {31}},
        {176, {32}},
        {177, {33}},
        {166, {34}},
        {167, {35}},
        {178, {36}},
        {179, {37}},
        {172, {38}},
        {173, {39}},
        {180, {40}},
        {181, {41}},
        {168, {34, 40}},
        {170, {35, 40}},
        {174, {38, 40}},
        {175, {39, 40}},
        {290, {20, 22, 24, 26, 28, 30}},
        {291, {21, 23, 25, 27, 29, 31}},
        {105, {}},
        {231, {}},
        {0, {}},
    };
    for (const Cas& c : cas) {
        // A new set for each row, since the call only adds and earlier identifiers would spoil the
        // comparison.
        std::set<std::uint16_t> ids;
        DonnePrefsDuTypeAlerte(c.ligne, ids);
        EXPECT_EQ(ids, c.ids) << c.ligne;
    }
    // The identifiers are added to what the set holds.
    std::set<std::uint16_t> ids = {7};
    DonnePrefsDuTypeAlerte(168, ids);
    DonnePrefsDuTypeAlerte(180, ids);
    // 7 was there before, row 168 adds 34 and 40, and row 180 adds 40 again, which the set holds
    // once.
    EXPECT_EQ(ids, (std::set<std::uint16_t>{7, 34, 40}));
}

}  // namespace
