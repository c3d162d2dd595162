// The letter formulas, the first day of the month and the parts of an
// address, on fixture trees: the detection raised, its gravity under the
// settings, and the words settled or marked.

#include "engine/rules/FormulesEtAdresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class FormulesEtAdresses : public PremierParcoursEssai {
protected:
    static uint8_t Gravite(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1)->maGravite; }
};

TEST_F(FormulesEtAdresses, TheClosingFormula)
{
    // Singular, the calques not told: nothing.
    reglages.expressionsAnglaises.alerterCalques = 0;
    SArbre* salutation = A({.categorie = 45, .debut = 1, .nombre = 1, .forme = "salutation"}, 0, 1);
    VerifieFormuleSalutation(nullptr, F(45, 0), salutation, 1);
    EXPECT_TRUE(Numeros(salutation).empty());
    // Plural: settled singular and told.
    SArbre* salutations = A({.categorie = 45, .debut = 1, .nombre = 2, .forme = "salutations"}, 0, 2, true);
    VerifieFormuleSalutation(nullptr, F(45, 0), salutations, 1);
    EXPECT_EQ(Numeros(salutations), V{3});
    EXPECT_EQ(Accord(salutations)->nombreAccord, 1);
    EXPECT_EQ(Texte(salutations), "\x07\x01 est toujours singulier dans cette construction."_mr);
    // The calque told: gravity 2 when calques are replaced, else 1.
    for (const bool remplacer : {true, false}) {
        reglages.expressionsAnglaises.alerterCalques = 1;
        reglages.expressionsAnglaises.remplacerCalques = remplacer ? 1 : 0;
        SArbre* d = A({.categorie = 45, .debut = 1, .nombre = 1}, 0, 1);
        VerifieFormuleSalutation(nullptr, F(45, 0), d, 1);
        ASSERT_EQ(Numeros(d), V{99}) << remplacer;
        EXPECT_EQ(Gravite(d), remplacer ? 2 : 1);
    }
}

TEST_F(FormulesEtAdresses, TheFirstOfTheMonth)
{
    // A cardinal of value 2 changes nothing.
    SArbre* deux = A({.categorie = 71, .debut = 0, .forme = "2", .valeur = 2});
    Mot* avant = deux->DonneNoyau();
    SignalePremierDuMois(deux);
    EXPECT_TRUE(Numeros(deux).empty());
    EXPECT_EQ(deux->DonneNoyau(), avant);
    // Value 1: told (the fixed reading taken when there is one).
    SArbre* un = A({.categorie = 71, .debut = 0, .forme = "1", .valeur = 1});
    SignalePremierDuMois(un);
    EXPECT_EQ(Numeros(un), V{380});
    EXPECT_EQ(Texte(un), "C’est \vG1er\vg qu’on doit employer pour indiquer le premier jour du mois."_mr);
    // Lexeme 1137 is no such cardinal.
    SArbre* autre = A({.categorie = 71, .lexie = 1137, .debut = 0, .valeur = 1});
    SignalePremierDuMois(autre);
    EXPECT_TRUE(Numeros(autre).empty());
    SignalePremierDuMois(nullptr);
}

TEST_F(FormulesEtAdresses, TheOpeningFormulaOnOneLine)
{
    SArbre* n = F(45, 0);
    SignaleFormuleAppelSurUneLigne(n);
    EXPECT_EQ(Numeros(n), V{369});
    SignaleFormuleAppelSurUneLigne(nullptr);
}

TEST_F(FormulesEtAdresses, TheDirectionOfAnAddress)
{
    // Without its capital, abbreviated: both messages.
    SArbre* o = A({.categorie = 45, .traits = {T(345)}, .debut = 2, .forme = "o."});
    VerifiePositionDirectionAdresse(nullptr, F(71, 1), o, 1);
    EXPECT_EQ(Numeros(o), (V{367, 383}));
    EXPECT_EQ(Texte(o),
              "La direction doit figurer à droite du nom de la voie de circulation, et non à droite du "
              "numéro. De plus, la majuscule est requise."_mr);
}

TEST_F(FormulesEtAdresses, TheWordVilleIsSuperfluous)
{
    SArbre* ville = A({.categorie = 45, .debut = 0, .forme = "Ville"});
    SArbre* nom = A({.categorie = 45, .debut = 1, .forme = "Laval"});
    SignaleMotVilleSuperflu(nullptr, nom, ville, 1);
    EXPECT_TRUE(Numeros(ville).empty());
    const auto liste3 = detections_essai::Detections(ville->DonneNoyau(), 3);
    ASSERT_EQ(liste3.size(), 1u);
    EXPECT_EQ(liste3[0].first, 101);
    EXPECT_TRUE(ville->DonneNoyau()->AIndicateurs(Mot::kIndicateurSuperflu));
}

// The frames of a link whose governor (the date) hangs from `haut` under
// `fonction` (0: the date is the root), `haut` itself under `fonctionHaut`.
struct CadresDate {
    typCadreNoeud racine{nullptr, nullptr, 0, 0};
    typCadreNoeud haut{nullptr, nullptr, 0, 0};
    typCadreNoeud date{nullptr, nullptr, 0, 0};
    typCadreNoeud dependant{nullptr, nullptr, 0, 0};
    const typCadreNoeud* Sous(SArbre* noeud, SArbre* d, uint16_t lien, uint16_t fonction = 0, uint16_t fonctionHaut = 0)
    {
        racine = {nullptr, nullptr, 0, 0};
        haut = {fonctionHaut != 0 ? &racine : nullptr, nullptr, fonctionHaut, 0};
        date = {fonction != 0 ? &haut : nullptr, noeud, fonction, 0};
        dependant = {&date, d, lien, 0};
        return &dependant;
    }
};

// The day of the month: neutral, and the heading date checked for its year
// unless the date has a determiner.
TEST_F(FormulesEtAdresses, TheDayOfTheMonth)
{
    CadresDate cadres;
    // A plural day: settled masculine singular and told; the date at the
    // root, without its year: 381 on the date.
    SArbre* jour = A({.categorie = 71, .debut = 0, .genre = 3, .nombre = 2, .forme = "12"}, 0, 0, true);
    SArbre* date = Avec(A({.categorie = 45, .debut = 1, .nombre = 1, .forme = "mars"}), jour, 116);
    VerifieJourDuMois(cadres.Sous(date, jour, 116), date, jour, 1);
    EXPECT_EQ(Numeros(jour), V{27});
    EXPECT_EQ(Texte(jour),
              "Quand il désigne un jour du mois, \x07\x01 s’écrit à la forme neutre (masculin singulier)."_mr);
    EXPECT_EQ(Accord(jour)->nombreAccord, 1);
    EXPECT_EQ(Numeros(date), V{381});
    EXPECT_EQ(Texte(date), "En entête, la date devrait toujours faire mention de l’année."_mr);
    // A singular day: nothing on it, the heading still checked.
    SArbre* jour2 = A({.categorie = 71, .debut = 0, .genre = 1, .nombre = 1, .forme = "12"});
    SArbre* date2 = Avec(A({.categorie = 45, .debut = 1, .nombre = 1}), jour2, 116);
    VerifieJourDuMois(cadres.Sous(date2, jour2, 116), date2, jour2, 1);
    EXPECT_TRUE(Numeros(jour2).empty());
    EXPECT_EQ(Numeros(date2), V{381});
    // The pass flag clear: never told.
    SArbre* jour3 = A({.categorie = 71, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* date3 = Avec(A({.categorie = 45, .debut = 1, .nombre = 1}), jour3, 116);
    VerifieJourDuMois(cadres.Sous(date3, jour3, 116), date3, jour3, 0);
    EXPECT_TRUE(Numeros(date3).empty());
}

// Where a date is a heading: at the root and not a coordination, or under
// a day of the week (100) that stands at the root; with the children of a
// heading date only.
TEST_F(FormulesEtAdresses, WhereADateIsAHeading)
{
    struct Cas {
        uint16_t fonction, fonctionHaut;
        uint16_t filsGauche, filsDroit;  // functions of the date's children (0 none)
        bool signale;
    };
    const Cas cas[] = {
        {0, 0, 116, 0, true},   {100, 0, 116, 0, true}, {100, 74, 116, 0, false},
        {74, 0, 116, 0, false}, {0, 0, 110, 103, true}, {0, 0, 172, 294, true},
        {0, 0, 23, 0, false},   {0, 0, 116, 36, false}, {0, 0, 135, 0, false},
    };
    for (const Cas& c : cas) {
        CadresDate cadres;
        SArbre* jour = A({.categorie = 71, .debut = 1, .genre = 1, .nombre = 1});
        SArbre* date = A({.categorie = 45, .debut = 2, .nombre = 1});
        if (c.filsGauche == 135) {
            // The deepest first link on the left, under the day (real
            // children: the search passes over the fixture's).
            date = Reel(date, Reel(jour, F(45, 0), 135), 116);
        } else {
            // The right children first: each child goes in front.
            if (c.filsDroit != 0) Avec(date, F(45, 3), c.filsDroit, 2);
            Avec(date, jour, 116, 1);
            if (c.filsGauche != 116) Avec(date, F(45, 0), c.filsGauche, 1);
        }
        VerifieAnneeDansDateEnTete(date, cadres.Sous(date, jour, 116, c.fonction, c.fonctionHaut), c.fonction, 1);
        EXPECT_EQ(Numeros(date), c.signale ? V{381} : V{})
            << c.fonction << "/" << c.fonctionHaut << " " << c.filsGauche << " " << c.filsDroit;
    }
    VerifieAnneeDansDateEnTete(nullptr, nullptr, 0, 1);
}

}  // namespace
