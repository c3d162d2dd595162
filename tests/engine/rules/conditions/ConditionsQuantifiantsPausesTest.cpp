// The conditions of a number before its noun, of a comma pause, of an
// address and of a word added before a clause, and the choice of the paused
// node's category, on fixture pairs.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsQuantifiantsPauses.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using ConditionsQuantifiantsPauses = CandidatEssai;

TEST_F(ConditionsQuantifiantsPauses, ThePausedNodeTakesTheCategoryOfItsOwn)
{
    Phrase(4);
    struct Cas {
        uint16_t categorie;
        uint16_t attendue;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {469, 464, 128}, {424, 425, 128}, {299, 308, 128}, {420, 421, 128}, {319, 264, 128},
        {364, 270, 96},  {100, 514, 128}, {112, 336, 128}, {121, 229, 128}, {237, 270, 128},
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        EXPECT_TRUE(
            ChoisitCategoriePause(N({.categorie = 45, .debut = 0, .categorieArbre = k.categorie}), F(45, 1), true))
            << k.categorie;
        EXPECT_EQ(c->categorie, k.attendue) << k.categorie;
        EXPECT_EQ(Poids(), k.poids) << k.categorie;
    }
    // Without `appliquer`, or with mark 0x4000000, the node keeps its own.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ChoisitCategoriePause(N({.categorie = 45, .debut = 0, .categorieArbre = 469}), F(45, 1), false));
    EXPECT_EQ(c->categorie, 469);
    c = Frais();
    EXPECT_TRUE(ChoisitCategoriePause(N({.categorie = 45, .debut = 0, .categorieArbre = 469, .marques = 0x4000000}),
                                      F(45, 1), true));
    EXPECT_EQ(c->categorie, 469);
}

TEST_F(ConditionsQuantifiantsPauses, APausedNounIsRefusedForLexeme926AndOtherwiseApposedOrNot)
{
    Phrase(4);
    Frais();
    EXPECT_FALSE(ChoisitCategoriePause(N({.categorie = 45, .lexie = 926, .debut = 0}), F(45, 1), true));
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ChoisitCategoriePause(N({.categorie = 45, .debut = 0}), F(45, 1), true));
    EXPECT_TRUE(c->categorie == 308 || c->categorie == 309) << c->categorie;
}

TEST_F(ConditionsQuantifiantsPauses, APresentParticipleTakes316UnlessItIsDoubtful)
{
    Phrase(4);
    SArbre* participe = N({.categorie = 151, .debut = 0, .modes = 32});
    CandidatArbre* c = Frais();
    const bool douteux = ParticipePresentDouteux(participe, true);
    Frais();
    EXPECT_EQ(ChoisitCategoriePause(participe, F(45, 1), true), !douteux);
    if (!douteux) {
        EXPECT_EQ(c->categorie, 316);
    }
    // A verb of class 633's category 37 needs lexeme 326 at the start.
    Frais();
    EXPECT_FALSE(ChoisitCategoriePause(N({.categorie = 35, .debut = 1, .categorieArbre = 37}), F(45, 0), true));
}

TEST_F(ConditionsQuantifiantsPauses, ThePauseBeforeAFinalHeadRemovesMark40Only)
{
    Phrase(2);
    // An adverb of category 36 that ends the sentence: no comma after it, so
    // neither mark 0x1000000 nor second mark 128 is added.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AcceptePauseAvant(N({.categorie = 36, .debut = 1}), F(184, 0)));
    EXPECT_EQ(c->marquesEtatARetirer & 0x40, 0x40u);
    EXPECT_EQ(c->marquesAAjouter & 0x1000000, 0u);
    EXPECT_EQ(c->marquesEtatAAjouter & 128, 0u);
    EXPECT_EQ(c->categorie, 36);
    // A head that refuses a pause (second mark 0x100), or whose category
    // takes none.
    SArbre* refuse = N({.categorie = 36, .debut = 1});
    refuse->MetsMarquesEtat(0x100);
    Frais();
    EXPECT_FALSE(AcceptePauseAvant(refuse, F(184, 0)));
    Frais();
    EXPECT_FALSE(AcceptePauseAvant(N({.categorie = 184, .debut = 1}), F(184, 0)));
    // Not final, not followed by a comma and no complete clause.
    Phrase(4);
    Frais();
    EXPECT_FALSE(AcceptePauseAvant(N({.categorie = 36, .debut = 1}), F(184, 0)));
}

TEST_F(ConditionsQuantifiantsPauses, ANumberThatStartsTheSentenceQuantifiesNothing)
{
    Phrase(3);
    SArbre* trois = N({.categorie = 69, .debut = 0, .forme = "trois", .valeur = 3});
    Frais();
    EXPECT_FALSE(AccepteQuantifiant(N({.categorie = 45, .debut = 1, .nombre = 2}), trois));
    Frais();
    EXPECT_FALSE(AccepteQuantifiantVerifie(N({.categorie = 45, .debut = 1, .nombre = 2}), trois));
}

TEST_F(ConditionsQuantifiantsPauses, ANumberWordNotInDigitsIsAcceptedAfterTheNounsWeights)
{
    Phrase(4);
    // A number word that is not of category 71 is accepted after the
    // weights of the noun's readings.
    Frais();
    EXPECT_TRUE(VerifieNombreAvecNom(N({.categorie = 45, .debut = 1}), N({.categorie = 69, .debut = 0}), false));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ConditionsQuantifiantsPauses, AStreetOrCityName)
{
    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t categorieArbre;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {45, {}, 311, true},
        {68, {T(1183)}, 0, true},
        // A common noun without trait 1183 (the compiled lexicon's «rue»).
        {45, {}, 0, false},
        {51, {}, 0, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(EstNomDeVoieOuDeVille(N(
                      {.categorie = k.categorie, .traits = k.traits, .debut = 0, .categorieArbre = k.categorieArbre})),
                  k.attendu)
            << k.categorie << " " << k.categorieArbre;
}

TEST_F(ConditionsQuantifiantsPauses, ACapitalisedNounDeterminedByTrait1066)
{
    Phrase(4);
    SArbre* determinant = N({.categorie = 53, .traits = {T(1066)}, .debut = 0, .forme = "Le"});
    SArbre* nom = Avec(N({.categorie = 45, .debut = 1, .forme = "Havre"}), determinant, 110, 1);
    Frais();
    EXPECT_TRUE(EstNomMajusculeDetermine1066(nom));
    EXPECT_EQ(Poids(), 128);
    // A determiner in small letters: 90 %.
    nom = Avec(N({.categorie = 45, .debut = 1, .forme = "Havre"}),
               N({.categorie = 53, .traits = {T(1066)}, .debut = 0, .forme = "le"}), 110, 1);
    Frais();
    EXPECT_TRUE(EstNomMajusculeDetermine1066(nom));
    EXPECT_EQ(Poids(), 115);
    // A noun in small letters, or a determiner without trait 1066.
    Frais();
    EXPECT_FALSE(
        EstNomMajusculeDetermine1066(Avec(N({.categorie = 45, .debut = 1, .forme = "havre"}), determinant, 110, 1)));
    Frais();
    EXPECT_FALSE(EstNomMajusculeDetermine1066(Avec(N({.categorie = 45, .debut = 1, .forme = "Havre"}),
                                                   N({.categorie = 53, .debut = 0, .forme = "Le"}), 110, 1)));
}

TEST_F(ConditionsQuantifiantsPauses, ACityAfterAnAddressIsScreenedByTheWordAfterIt)
{
    Phrase(4);
    // A head that is not a noun and a city group without a word after it.
    Frais();
    EXPECT_TRUE(AccepteVilleDAdresse(N({.categorie = 68, .debut = 0}),
                                     N({.categorie = 68, .debut = 2, .categorieArbre = 212})));
    // A noun head that does not start the sentence.
    Frais();
    EXPECT_FALSE(AccepteVilleDAdresse(N({.categorie = 45, .debut = 1}),
                                      N({.categorie = 68, .debut = 2, .categorieArbre = 212})));
}

TEST_F(ConditionsQuantifiantsPauses, AWordAddedBeforeAClauseMustBeOfItsSet)
{
    Phrase(4);
    // A noun is no word added before a clause.
    Frais();
    EXPECT_FALSE(AccepteElementAjouteDevant(N({.categorie = 151, .debut = 1}), N({.categorie = 45, .debut = 0})));
    // Category 171 must start the sentence before a head that ends it.
    Frais();
    EXPECT_FALSE(AccepteElementAjouteDevant(N({.categorie = 151, .debut = 2}),
                                            N({.categorie = 171, .debut = 1, .categorieArbre = 171})));
}

}  // namespace
