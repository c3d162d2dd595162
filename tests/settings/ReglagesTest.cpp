/*
 * Checks the free functions that fill, adjust and compare a block of settings. Tests build a
 * block, usually from the defaults, change a few fields, call one function and look at the fields
 * it set and those it had to leave alone. The author's region and skill steer the recommended
 * values, and preset levels 1 to 4 reshape whole families of alerts. Two separate comparisons
 * decide whether a change calls for a new analysis or only for another selection of alerts. The
 * block holds all the state, so the tests do not depend on each other.
 */
#include "settings/_Reglages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

_Reglages Defauts()
{
    _Reglages r;
    MetsReglagesParDefaut(r);
    return r;
}

TEST(Reglages, DefautsDuBloc)
{
    const _Reglages r = Defauts();
    // Families are compared through brace lists in the order of their fields. Moving a field
    // within its structure changes what these lists mean here and in the tests below.
    EXPECT_EQ(r.general, (_General{0, 0, 1}));
    EXPECT_EQ(r.tolerances, (_Tolerances{}));
    EXPECT_STREQ(r.balises.baliseOuvrante, "<");
    EXPECT_STREQ(r.balises.baliseFermante, ">");
    EXPECT_STREQ(r.balises.baliseOuvrante2, "");
    EXPECT_STREQ(r.balises.baliseFermante3, "");
    EXPECT_EQ(r.balises.exclureTexteEntreBalises, 0);
    EXPECT_EQ(r.balises.exclureTexteReprisCourriel, 1);
    EXPECT_EQ(r.pronoms, (_Pronoms{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(r.auteur, (_Auteur{0, 1, 0}));
    EXPECT_EQ(r.regionalismes, (_Regionalismes{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.niveaux, (_Niveaux{1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(r.confusions, (_Confusions{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.expressionsAnglaises, (_ExpAnglaises{1, 0, 1, 0, 0}));
    EXPECT_EQ(r.ponctuation, (_Ponctuation{1, 1, 1}));
    EXPECT_EQ(r.guillemets, (_Guillemets{1, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(r.majuscules, (_Majuscules{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.espacements.espaceAvantPointVirgule, 5);
    EXPECT_EQ(r.espacements.espaceAvantUnitesDeMesure, 2);
    EXPECT_EQ(r.espacements.espaceNombreDe4Chiffres, 4);
    EXPECT_EQ(r.espacements.espaceAvantDeuxPoints, 2);
    EXPECT_EQ(r.espacements.espaceGuillemetsFrancais, 2);
    EXPECT_EQ(r.espacements.espaceTirets, 1);
    EXPECT_EQ(r.typographie, (_Typographie{1, 1}));
    EXPECT_EQ(r.motsTus.marquerMotsIgnores, 0);
    EXPECT_EQ(r.rectification, (_Reforme{0, 0}));
    EXPECT_EQ(r.elision.choixElisionLorsque, 0);
    EXPECT_EQ(r.inconvenants, (_Inconvenants{1, 1, 1, 1, 1}));
    EXPECT_EQ(r.offensants, (_Offensants{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.indexDuPanneau, 1);
    EXPECT_EQ(r.abreviations, 1);
    EXPECT_EQ(r.doublerRetoursDeChariot, 0);
}

TEST(Reglages, EgaliteChampParChampEtBalisesCommeTextes)
{
    _Reglages a = Defauts();
    _Reglages b = Defauts();
    // Bytes after a tag's terminator do not make two blocks different.
    std::memcpy(b.balises.baliseOuvrante2, "\0xyz", 4);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(ReglagesDifferent(a, b));
    EXPECT_FALSE(BalisesDifferent(a, b));
    b.indexDuPanneau = 7;
    EXPECT_TRUE(ReglagesDifferent(a, b));
    // Going back to a before each edit leaves exactly one difference per check, so a field missing
    // from the comparison cannot hide behind another.
    b = a;
    b.offensants.alerterPejoratifChose = 2;
    EXPECT_TRUE(ReglagesDifferent(a, b));
    // A fresh block is all zeros.
    EXPECT_EQ(_Reglages{}.indexDuPanneau, 0);
    EXPECT_EQ(_Reglages{}.abreviations, 0);
    b = a;
    b.abreviations = 0;
    EXPECT_TRUE(ReglagesDifferent(a, b));
    b = a;
    b.doublerRetoursDeChariot = 1;
    EXPECT_TRUE(ReglagesDifferent(a, b));
    // Only the shown text changes: no new analysis, no alert filter.
    EXPECT_FALSE(ReglagesAnalyseDifferent(a, b));
    EXPECT_FALSE(ReglagesAlertesDifferent(a, b));
    EXPECT_STREQ(_Reglages{}.balises.baliseOuvrante, "");
}

TEST(Reglages, ValeursConseilleesSelonLAuteur)
{
    // Section 4 with a non-native author: confusion codes 2.
    _Reglages r = Defauts();
    r.auteur.nonFrancophone = 1;
    MetsValeursConseillees(r, 4);
    // The four codes in the middle go to 2, while the leading family flag and the last field, for
    // rare words, stay at 1.
    EXPECT_EQ(r.confusions, (_Confusions{1, 2, 2, 2, 2, 1}));
    EXPECT_EQ(r.expressionsAnglaises, (_ExpAnglaises{1, 0, 1, 0, 0}));

    // Quebec with low skill: false friends 2, both replacements on; low
    // skill alone also makes the confusion codes 2.
    r = Defauts();
    r.auteur.region = 3;
    r.auteur.habilete = 0;
    MetsValeursConseillees(r, 4);
    EXPECT_EQ(r.expressionsAnglaises, (_ExpAnglaises{1, 1, 1, 1, 2}));
    EXPECT_EQ(r.confusions.alerterHomonymes, 2);
    // The region is still 3, but with higher skill both codes come back to 1. The values are
    // worked out from the author at each call and replace those of the call before.
    r.auteur.habilete = 2;
    MetsValeursConseillees(r, 4);
    EXPECT_EQ(r.expressionsAnglaises.alerterFauxAmis, 1);
    EXPECT_EQ(r.confusions.alerterHomonymes, 1);

    // Section 1 follows the region.
    for (int region = 0; region <= 6; ++region) {
        r = Defauts();
        r.auteur.region = static_cast<std::uint8_t>(region);
        MetsValeursConseillees(r, 1);
        const _Regionalismes& g = r.regionalismes;
        EXPECT_EQ(g.alerterBelgique, region == 1);
        EXPECT_EQ(g.alerterFrance, region == 2);
        EXPECT_EQ(g.alerterQuebec, region == 3);
        EXPECT_EQ(g.alerterSuisse, region == 4);
        EXPECT_EQ(g.alerterAntilles, region == 5);
        EXPECT_EQ(g.alerterAutres, region == 6);
    }
}

TEST(Reglages, EspacesSuissesEnSections7Et22)
{
    struct Cas {
        int region;
        int section;
        int attendu;
    };
    for (const Cas& c : {Cas{4, 7, 5}, Cas{4, 22, 5}, Cas{2, 7, 2}, Cas{0, 22, 2}, Cas{3, 22, 2}}) {
        // A fresh block holds zeros, so both the 2 and the 5 expected below must have been written
        // by the call. Only region 4 leads to 5, and sections 7 and 22 agree on it.
        _Reglages r;
        r.auteur.region = static_cast<std::uint8_t>(c.region);
        MetsValeursConseillees(r, c.section);
        EXPECT_EQ(r.espacements.espaceAvantDeuxPoints, c.attendu) << c.region << " " << c.section;
        EXPECT_EQ(r.espacements.espaceGuillemetsFrancais, c.attendu) << c.region << " " << c.section;
    }
}

TEST(Reglages, SectionsDesTolerances)
{
    _Reglages r = Defauts();
    // Every tolerance starts at 1 so that the cleared ones stand out. Section 9 also puts the
    // elision choice back from 2 to 0.
    r.tolerances = _Tolerances{1, 1, 1, 1, 1, 1, 1};
    r.elision.choixElisionLorsque = 2;
    MetsValeursConseillees(r, 9);
    EXPECT_EQ(r.tolerances, (_Tolerances{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.elision.choixElisionLorsque, 0);
    r.ponctuation = _Ponctuation{0, 0, 2};
    MetsValeursConseillees(r, 6);
    EXPECT_EQ(r.tolerances.tolereInterroAffirm, 0);
    EXPECT_EQ(r.ponctuation, (_Ponctuation{1, 1, 1}));

    // Unknown sections change nothing; sections without recommended values
    // are never touched.
    _Reglages avant = Defauts();
    avant.pronoms.genreJe = 2;
    avant.indexDuPanneau = 4;
    avant.abreviations = 0;
    _Reglages apres = avant;
    // The same copy passes through all five numbers in turn, so one final comparison covers them
    // together.
    for (int s : {0, 10, 21, 23, -1}) MetsValeursConseillees(apres, s);
    EXPECT_EQ(apres, avant);
    // Section 22 is a known one, so this checks the other half of the rule: even a section that
    // does set values leaves the pronoun, the panel index and the abbreviations as they were.
    MetsValeursConseillees(apres, 22);
    EXPECT_EQ(apres.pronoms.genreJe, 2);
    EXPECT_EQ(apres.indexDuPanneau, 4);
    EXPECT_EQ(apres.abreviations, 0);
}

TEST(Reglages, ReglagesDeBase)
{
    _Reglages r = Defauts();
    // This value and the next differ from the defaults, so finding them afterwards shows they were
    // kept and not set again. For several families the base values clear the leading flag and
    // leave the detailed codes alone.
    r.confusions.alerterHomonymes = 2;
    r.espacements.espaceTirets = 3;
    MetsReglagesDeBase(r);
    EXPECT_EQ(r.general, (_General{0, 0, 0}));
    EXPECT_EQ(r.tolerances, (_Tolerances{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.regionalismes, (_Regionalismes{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.niveaux, (_Niveaux{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.confusions.alerterConfusions, 0);
    EXPECT_EQ(r.confusions.alerterHomonymes, 2);  // kept
    EXPECT_EQ(r.expressionsAnglaises, (_ExpAnglaises{1, 0, 1, 0, 1}));
    EXPECT_EQ(r.ponctuation, (_Ponctuation{0, 0, 1}));
    EXPECT_EQ(r.guillemets.alerterGuillemets, 0);
    EXPECT_EQ(r.guillemets.appliquerNorme, 1);  // kept
    EXPECT_EQ(r.majuscules, (_Majuscules{0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(r.espacements.corrigerEspacesAutres, 0);
    EXPECT_EQ(r.espacements.espaceTirets, 3);  // kept
    EXPECT_EQ(r.typographie.tirets, 0);
    EXPECT_EQ(r.rectification, (_Reforme{2, 0}));
    EXPECT_EQ(r.inconvenants.alerterInconvenants, 0);
    EXPECT_EQ(r.offensants.alerterOffensants, 0);
    EXPECT_EQ(r.inconvenants.alerterJuron, 1);  // kept
}

TEST(Reglages, JeuMoinsDAlertes)
{
    _Reglages r = Defauts();
    r.regionalismes = _Regionalismes{1, 0, 0, 0, 0, 0, 0};  // all codes 0: flag stays
    AppliqueJeuPredefini(r, 2);
    EXPECT_EQ(r.regionalismes.alerterRegionalismes, 1);
    // Level 2 clears a family's leading flag when at least one of its codes is set. The default
    // language levels contain codes of 1, so their flag drops, whereas the regional family above,
    // all zeros, keeps its own.
    EXPECT_EQ(r.niveaux.alerterNiveauxDeLangue, 0);
    EXPECT_EQ(r.confusions.alerterConfusions, 0);
    EXPECT_EQ(r.inconvenants.alerterInconvenants, 0);
    EXPECT_EQ(r.offensants.alerterOffensants, 0);
    EXPECT_EQ(r.expressionsAnglaises, (_ExpAnglaises{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.majuscules, (_Majuscules{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.ponctuation, (_Ponctuation{0, 0, 1}));
    // Confusions count the rare-word flag among their codes.
    r = Defauts();
    // The only code set is the last one, for rare words, and that is enough for the flag to drop.
    // With that code at 0 too, the next block keeps its flag at 1.
    r.confusions = _Confusions{1, 0, 0, 0, 0, 1};
    AppliqueJeuPredefini(r, 2);
    EXPECT_EQ(r.confusions.alerterConfusions, 0);
    r.confusions = _Confusions{1, 0, 0, 0, 0, 0};
    AppliqueJeuPredefini(r, 2);
    EXPECT_EQ(r.confusions.alerterConfusions, 1);
}

TEST(Reglages, JeuIntermediaireEtJeuMaximal)
{
    _Reglages r = Defauts();
    r.auteur.region = 4;
    r.regionalismes = _Regionalismes{0, 2, 0, 0, 0, 0, 0};
    AppliqueJeuPredefini(r, 3);
    // Two rules show at once. The code already at 2 comes down to 1, and the code for the author's
    // region, 4, rises from 0 to 1. The family flag, off before, is switched on.
    EXPECT_EQ(r.regionalismes, (_Regionalismes{1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.niveaux, (_Niveaux{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.confusions.alerterConfusions, 0);
    EXPECT_EQ(r.expressionsAnglaises.alerterFauxAmis, 0);
    EXPECT_EQ(r.majuscules.tolererMajusculesInhabituelles, 1);

    r = Defauts();
    r.auteur.region = 5;
    r.regionalismes = _Regionalismes{0, 1, 0, 0, 0, 0, 0};
    AppliqueJeuPredefini(r, 4);
    // At level 4 only the code for the author's region, 5, goes to 2. The other regional code that
    // was set stays at 1, unlike the families below, whose codes go up to 2 throughout.
    EXPECT_EQ(r.regionalismes, (_Regionalismes{1, 1, 0, 0, 0, 2, 0}));
    EXPECT_EQ(r.niveaux, (_Niveaux{1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(r.confusions, (_Confusions{1, 2, 2, 2, 2, 1}));
    EXPECT_EQ(r.inconvenants, (_Inconvenants{1, 2, 2, 2, 2}));
    EXPECT_EQ(r.offensants, (_Offensants{1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(r.expressionsAnglaises.alerterFauxAmis, 2);
    EXPECT_EQ(r.ponctuation, (_Ponctuation{1, 1, 2}));
    EXPECT_EQ(r.majuscules, (_Majuscules{1, 0, 1, 1, 0, 0, 0}));

    // Levels 0 and above 4 change nothing.
    const _Reglages avant = Defauts();
    for (int n : {0, 5, 100}) {
        _Reglages copie = avant;
        AppliqueJeuPredefini(copie, n);
        EXPECT_EQ(copie, avant);
    }
}

TEST(Reglages, JeuxCorrespondants)
{
    _Reglages r = Defauts();
    // The result is a set of bits in which level n has the value 1 shifted left by n: 2, 4, 8 and
    // 16 for levels 1 to 4. Here only the bit of level 1 is tested, so the defaults may match
    // other levels as well; the later checks want a single bit.
    EXPECT_EQ(DonneJeuxCorrespondants(r) & 2, 2);
    AppliqueJeuPredefini(r, 2);
    EXPECT_EQ(DonneJeuxCorrespondants(r), 4);
    r = Defauts();
    AppliqueJeuPredefini(r, 3);
    EXPECT_EQ(DonneJeuxCorrespondants(r), 8);
    r = Defauts();
    AppliqueJeuPredefini(r, 4);
    EXPECT_EQ(DonneJeuxCorrespondants(r), 16);
}

TEST(Reglages, DifferencesDAnalyse)
{
    const _Reglages a = Defauts();
    // Applies one edit to a copy of the defaults and compares it with the untouched block. The
    // empty edit in the first check shows that a copy alone is not seen as a difference.
    auto differe = [&](auto modifie) {
        _Reglages b = a;
        modifie(b);
        return ReglagesAnalyseDifferent(a, b);
    };
    EXPECT_FALSE(differe([](_Reglages&) {}));
    EXPECT_TRUE(differe([](_Reglages& b) { b.general.filtreDesDetections = 0; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.tolerances.tolereOEspagnol = 1; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.pronoms.nombreVous = 2; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.auteur.habilete = 2; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.guillemets.tolererGuillemetsDroits = 1; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.majuscules.tolererMajusculesInhabituelles = 1; }));
    EXPECT_FALSE(differe([](_Reglages& b) { b.majuscules.alerterMotsInconnusEnMajusculePremiereFois = 1; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.espacements.espaceTirets = 0; }));
    EXPECT_TRUE(differe([](_Reglages& b) { b.rectification.choixRectificationOrthographe = 2; }));
    // The ambiguity policy counts only when both blocks use policy 2.
    EXPECT_FALSE(differe([](_Reglages& b) { b.rectification.choixAmbiguiteRectification = 1; }));
    // Both blocks need policy 2 before the ambiguity choice can count, so the reference block
    // itself has to change and the helper above, which starts from the defaults, does not fit.
    _Reglages a2 = a;
    a2.rectification.choixRectificationOrthographe = 2;
    _Reglages b2 = a2;
    b2.rectification.choixAmbiguiteRectification = 1;
    EXPECT_TRUE(ReglagesAnalyseDifferent(a2, b2));
    // Language levels count only through "familiar" being flagged.
    EXPECT_TRUE(differe([](_Reglages& b) { b.niveaux.alerterFamiliers = 0; }));
    // The default is 1, and going to 2 keeps the level flagged, so nothing changes for the
    // analysis. Going to 0, as in the check before, does.
    EXPECT_FALSE(differe([](_Reglages& b) { b.niveaux.alerterFamiliers = 2; }));
    EXPECT_FALSE(differe([](_Reglages& b) { b.niveaux.alerterVulgaires = 0; }));
    EXPECT_FALSE(differe([](_Reglages& b) { b.expressionsAnglaises.alerterFauxAmis = 2; }));
}

TEST(Reglages, DifferencesDAlertes)
{
    _Reglages a = Defauts();
    // When the leading flags of a family differ, only the block whose flag is set matters, and
    // only if it has a code other than 0. The steps below go through the cases: both clear, one
    // set with codes, one set with zeros.
    a.regionalismes.alerterRegionalismes = 0;
    _Reglages b = a;
    b.regionalismes.alerterQuebec = 2;
    b.regionalismes.alerterFrance = 1;
    EXPECT_FALSE(ReglagesAlertesDifferent(a, b));  // both flags clear
    b.regionalismes.alerterRegionalismes = 1;
    EXPECT_TRUE(ReglagesAlertesDifferent(a, b));  // only b set, non-zero code
    b.regionalismes = _Regionalismes{1, 0, 0, 0, 0, 0, 0};
    // The code 2 sits in the block whose flag is clear, so it must be ignored.
    a.regionalismes = _Regionalismes{0, 0, 0, 2, 0, 0, 0};
    EXPECT_FALSE(ReglagesAlertesDifferent(a, b));  // the set block has only zeros
    a = Defauts();
    b = a;
    b.confusions.alerterMotsRares = 0;
    EXPECT_TRUE(ReglagesAlertesDifferent(a, b));
    b = a;
    b.motsTus.marquerMotsIgnores = 1;
    EXPECT_TRUE(ReglagesAlertesDifferent(a, b));
    b = a;
    // Ending a sentence at a line break does not concern the alerts, but ending a paragraph there
    // does. The second edit is added to the first, and only then does the answer change.
    b.general.retourDeChariotEstFinDePhrase = 1;
    EXPECT_FALSE(ReglagesAlertesDifferent(a, b));
    b.general.retourDeChariotEstFinDeParagraphe = 1;
    EXPECT_TRUE(ReglagesAlertesDifferent(a, b));
    // The abbreviation revisions only change what is shown and counted.
    b = a;
    b.abreviations = 0;
    EXPECT_TRUE(ReglagesAlertesDifferent(a, b));
    EXPECT_FALSE(ReglagesAnalyseDifferent(a, b));
}

TEST(Reglages, PairesDeBalises)
{
    _Reglages r = Defauts();
    const char* o[3];
    const char* f[3];
    int lo[3];
    int lf[3];
    // Starts at -1 so that the 0 expected next proves the count is written even when there is no
    // pair to give.
    int n = -1;
    DonnePairesBalises(r, n, o, f, lo, lf);
    EXPECT_EQ(n, 0);  // exclusion off

    r.balises.exclureTexteEntreBalises = 1;
    std::strcpy(r.balises.baliseOuvrante2, "[[[[");  // 4 characters: pair dropped
    std::strcpy(r.balises.baliseFermante2, "]]");
    std::strcpy(r.balises.baliseOuvrante3, "{{");
    std::strcpy(r.balises.baliseFermante3, "}}}");
    DonnePairesBalises(r, n, o, f, lo, lf);
    ASSERT_EQ(n, 2);
    // The second pair is dropped because its opening tag is too long, though its closing tag is
    // fine. The pairs kept are packed together, so the third one lands at index 1, with the
    // lengths 2 and 3.
    EXPECT_STREQ(o[0], "<");
    EXPECT_EQ(lo[0], 1);
    EXPECT_STREQ(o[1], "{{");
    EXPECT_STREQ(f[1], "}}}");
    EXPECT_EQ(lo[1], 2);
    EXPECT_EQ(lf[1], 3);

    // A tag that fills its field without a terminator is measured within it.
    std::memset(r.balises.baliseFermante, 'x', kTailleBalise);
    DonnePairesBalises(r, n, o, f, lo, lf);
    EXPECT_EQ(n, 1);
}

TEST(Reglages, Anglicismes)
{
    _Reglages r;
    // Everything else is zero, so replacement is off. The two functions never both answer true
    // here: flagging alone satisfies the first, flagging with replacement the second, and
    // replacement without flagging neither.
    r.expressionsAnglaises.alerterAnglicismes = 1;
    EXPECT_TRUE(SignaleAnglicismesSeulement(r));
    EXPECT_FALSE(SignaleEtRemplaceAnglicismes(r));
    r.expressionsAnglaises.remplacerAnglicismes = 1;
    EXPECT_FALSE(SignaleAnglicismesSeulement(r));
    EXPECT_TRUE(SignaleEtRemplaceAnglicismes(r));
    r.expressionsAnglaises.alerterAnglicismes = 0;
    EXPECT_FALSE(SignaleAnglicismesSeulement(r));
    EXPECT_FALSE(SignaleEtRemplaceAnglicismes(r));
}

}  // namespace
