// The letter formulas, the first day of the month and the parts of an
// address, on fixture trees: the detection raised, its gravity under the
// settings, and the words settled or marked.

#include "engine/rules/FormulesEtAdresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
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

}  // namespace
