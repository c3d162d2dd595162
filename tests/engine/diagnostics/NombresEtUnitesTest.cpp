// Numbers beside units and symbols, the familiar numeral expressions and the
// suspension points in parentheses, on fixture trees: the remark, the node
// it goes to, and the silences (no analyser: a number in letters is not
// rewritten in figures, and nothing is raised for it).

#include "engine/diagnostics/NombresEtUnites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

using tetes_essai::Tete;

class NombresEtUnites : public ModesEssai {
protected:
    // «kilomètres»: a long unit (semantic 1703, trait 1294).
    SArbre* Kilometres(int debut = 1)
    {
        return N({.categorie = 45,
                  .traits = {{.monCode = 1294}},
                  .sens = {{.monTrait = 1703}},
                  .debut = debut,
                  .forme = "kilomètres"_mr});
    }
    // «km»: an abbreviated symbol (traits 337 and 346, semantic 1717).
    SArbre* Km(int debut = 1)
    {
        return N({.categorie = 45,
                  .traits = {{.monCode = 337}, {.monCode = 346}},
                  .sens = {{.monTrait = 1717}},
                  .debut = debut,
                  .forme = "km"});
    }
    SArbre* Chiffres(const char* forme, int64_t valeur, int debut = 0)
    {
        return N({.categorie = 71, .debut = debut, .forme = forme, .valeur = valeur});
    }
};

// «3 kilomètres»: a long unit with a small number in figures; «17
// kilomètres» and «trois kilomètres»: nothing.
TEST_F(NombresEtUnites, ALongUnitWithASmallNumberInFigures)
{
    SArbre* trois = Chiffres("3", 3);
    SArbre* unite = Avec(Kilometres(), trois, 197, 1);
    const typLien lien{nullptr, unite, 74, 0};
    VerifieNombreEtUnite(&lien, nullptr);
    const auto v = Detections(trois);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 12);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].numero, 312);
    EXPECT_EQ(v[0].categorie, 730);
    EXPECT_EQ(v[0].references, 2);
    EXPECT_TRUE(Detections(unite).empty());

    SArbre* dixSept = Chiffres("17", 17);
    const typLien lien17{nullptr, Avec(Kilometres(), dixSept, 197, 1), 74, 0};
    VerifieNombreEtUnite(&lien17, nullptr);
    EXPECT_TRUE(Detections(dixSept).empty());
    SArbre* lettres = N({.categorie = 69, .forme = "trois", .valeur = 3});
    const typLien lienLettres{nullptr, Avec(Kilometres(), lettres, 197, 1), 74, 0};
    VerifieNombreEtUnite(&lienLettres, nullptr);
    EXPECT_TRUE(Detections(lettres).empty());
}

// «des km»: an abbreviation without a number; alone at the root, or after a
// number: nothing here.
TEST_F(NombresEtUnites, AnAbbreviationWithoutANumber)
{
    SArbre* km = Avec(Km(), N({.categorie = 53, .forme = "des"}), 110, 1);
    const typLien lien{nullptr, km, 74, 0};
    VerifieNombreEtUnite(&lien, km->DonneFilsGaucheDeFonction(110));
    const auto v = Detections(km);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 313);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].message,
              "Quand elle n’est pas contiguë avec un nombre écrit en chiffres, l’abréviation \x07\x01 "
              "devrait être écrite au long."_mr);

    SArbre* seul = Km(0);
    const typLien racine{nullptr, seul, 0, 0};
    VerifieNombreEtUnite(&racine, nullptr);
    EXPECT_TRUE(Detections(seul).empty());

    // «cinq km» without an analyser to rewrite «cinq»: nothing.
    SArbre* cinq = N({.categorie = 69, .forme = "cinq", .valeur = 5});
    SArbre* avecCinq = Avec(Km(), cinq, 197, 1);
    const typLien lienCinq{nullptr, avecCinq, 74, 0};
    VerifieNombreEtUnite(&lienCinq, nullptr);
    EXPECT_TRUE(Detections(cinq).empty());
    EXPECT_TRUE(Detections(avecCinq).empty());
    EXPECT_STREQ(cinq->DonneNoyau()->DonneForme(), "cinq");
}

// «cinq hres»: an abbreviated unit (semantic 1703, no symbol) after a
// number in letters is replaced by its long form, which carries K4; without
// a long form in the lexicon, nothing is replaced and nothing raised.
TEST_F(NombresEtUnites, AnAbbreviatedUnitAfterANumberInLetters)
{
    for (bool trouvee : {true, false}) {
        SCOPED_TRACE(trouvee);
        SArbre* unite = N<modes_essai::MotAbrege>(
            {.categorie = 45, .traits = {{.monCode = 337}}, .sens = {{.monTrait = 1703}}, .debut = 1, .forme = "hres"});
        Mot* abrege = unite->DonneNoyau();
        Mot* longue = N({.categorie = 45, .sens = {{.monTrait = 1703}}, .forme = "heures"})->DonneNoyau();
        if (trouvee) static_cast<modes_essai::MotAbrege*>(abrege)->longue = longue;
        SArbre* cinq = N({.categorie = 69, .forme = "cinq", .valeur = 5});
        Avec(unite, cinq, 197, 1);
        const typLien lien{nullptr, unite, 74, 0};
        VerifieNombreEtUnite(&lien, nullptr);
        if (!trouvee) {
            EXPECT_EQ(unite->DonneNoyau(), abrege);
            EXPECT_TRUE(Detections(abrege).empty());
            continue;
        }
        ASSERT_EQ(unite->DonneNoyau(), longue);
        EXPECT_EQ(longue->DonneDebut(), 1);
        EXPECT_TRUE(Detections(abrege).empty());
        const auto v = Detections(longue);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 313);
        EXPECT_EQ(v[0].categorie, 730);
        EXPECT_EQ(v[0].message,
                  "Avec la forme longue du nombre \x07\x01, le nom \x07\x01 devrait être écrit en toutes lettres."_mr);
    }
    EXPECT_EQ(CreeLectureFormeLongue(nullptr), nullptr);
}

// «quinze jours»: familiar without «de» (J1), and a numeral in figures (J2)
// whatever the introducer.
TEST_F(NombresEtUnites, FamiliarNumeralExpressions)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieNumeral;
        bool introduit;
        bool j1, j2;
    } cas[] = {
        {"quinze jours", 69, false, true, false},
        {"de quinze jours", 69, true, false, false},
        {"15 jours", 71, false, true, true},
        {"de 15 jours", 71, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* numeral = Avec(N({.categorie = c.categorieNumeral, .debut = 2, .valeur = 15}),
                               N({.categorie = 5, .lexie = 166, .debut = 1}), 223, 1);
        SArbre* jours = Avec(N({.categorie = 45, .sens = {{.monTrait = 1664}}, .debut = 3}), numeral, 85, 1);
        if (c.introduit) Avec(jours, N({.categorie = 6, .debut = 0}), 227, 1);
        const typLien lien{nullptr, jours, 74, 0};
        VerifieNumeralFamilier(&lien);
        const auto surN = Detections(jours);
        const auto surC = Detections(numeral);
        EXPECT_EQ(surN.size(), c.j1 ? 1u : 0u);
        EXPECT_EQ(surC.size(), c.j2 ? 1u : 0u);
        if (c.j1) {
            EXPECT_EQ(surN[0].numero, 166);
            EXPECT_EQ(surN[0].categorie, 646);
            EXPECT_EQ(surN[0].references, 4);
        }
        if (c.j2) {
            EXPECT_EQ(surC[0].numero, 312);
            EXPECT_EQ(surC[0].categorie, 720);
        }
    }
    // A value other than 8 or 15: nothing.
    SArbre* dix =
        Avec(N({.categorie = 69, .debut = 2, .valeur = 10}), N({.categorie = 5, .lexie = 166, .debut = 1}), 223, 1);
    SArbre* jours = Avec(N({.categorie = 45, .sens = {{.monTrait = 1664}}, .debut = 3}), dix, 85, 1);
    const typLien lien{nullptr, jours, 74, 0};
    VerifieNumeralFamilier(&lien);
    EXPECT_TRUE(Detections(jours).empty());
}

// «(...)» at the root: the remark; elsewhere, nothing.
TEST_F(NombresEtUnites, SuspensionPointsInParentheses)
{
    const auto points = [&] {
        SArbre* n = N({.categorie = 180, .traits = {{.monCode = 1234}}, .debut = 1, .categorieArbre = 268});
        Avec(n, N({.categorie = 179, .debut = 2}), 202, 2);
        return Avec(n, N({.categorie = 179, .debut = 0}), 203, 1);
    };
    SArbre* racine = points();
    VerifiePointsDeSuspensionEntreCrochets(racine, 0);
    const auto v = Detections(racine);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 387);
    EXPECT_EQ(v[0].categorie, 615);
    SArbre* dedans = points();
    VerifiePointsDeSuspensionEntreCrochets(dedans, 74);
    EXPECT_TRUE(Detections(dedans).empty());
}

}  // namespace
