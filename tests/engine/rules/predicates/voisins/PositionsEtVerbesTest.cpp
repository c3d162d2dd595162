// The node tests on where a node stands in the sentence and on verbal
// nodes, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class PositionsEtVerbes : public NoeudsVoisinsEssai {};

TEST_F(PositionsEtVerbes, ReadingsJustBeforeAndAfter)
{
    auto p = Feuilles({{.debut = 0, .categorie = 206}, {.debut = 1, .categorie = 205}, {.debut = 2, .categorie = 170}});
    EXPECT_TRUE(EstPrecedeDAuxiliaire206(p[1]));
    EXPECT_FALSE(EstPrecedeDAuxiliaire206(p[0]));
    EXPECT_TRUE(EstSuiviDeConjonctionSubordination(nullptr, p[1]));
    EXPECT_FALSE(EstSuiviDeConjonctionSubordination(p[1], p[0]));
    EXPECT_FALSE(EstPrecedeDAuxiliaire206(nullptr));
}

TEST_F(PositionsEtVerbes, AtTheEndAndNotBeforeAPunctuation180)
{
    // Followed by a word of category 180: false, even when the node ends the
    // sentence by the token count.
    auto p = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 180, .forme = "!"}});
    Frais(1);
    EXPECT_FALSE(EstEnFinNonSuiviDePonctuation180(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 151}});
    Frais(1);
    EXPECT_TRUE(EstEnFinNonSuiviDePonctuation180(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 45}});
    Frais(2);
    EXPECT_FALSE(EstEnFinNonSuiviDePonctuation180(p[0]));
}

TEST_F(PositionsEtVerbes, AtTheEndAfterACommaWithoutChild28)
{
    auto p = Feuilles({{.debut = 0, .categorie = 151}, {.debut = 1, .categorie = 184, .forme = ","}, {.debut = 2}});
    Frais(3);
    EXPECT_TRUE(EstEnFinApresVirguleSansFils28(p[2], p[2]));
    EXPECT_FALSE(EstEnFinApresVirguleSansFils28(p[0], p[2]));  // the node does not end the sentence
    EXPECT_FALSE(EstEnFinApresVirguleSansFils28(p[2], p[0]));  // the other node follows no comma
}

TEST_F(PositionsEtVerbes, NounOfTrait1336WithoutQuantifier)
{
    // At the sentence start: false.
    auto p = Feuilles({{.debut = 0, .categorie = 45, .traits = {T(1336)}}});
    EXPECT_FALSE(EstNomTrait1336SansQuantifiant(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 45, .traits = {T(1336)}}});
    EXPECT_TRUE(EstNomTrait1336SansQuantifiant(p[1]));
    // After a number, or without trait 1336: false.
    p = Feuilles({{.debut = 0, .categorie = 71}, {.debut = 1, .categorie = 45, .traits = {T(1336)}}});
    EXPECT_FALSE(EstNomTrait1336SansQuantifiant(p[1]));
    p = Feuilles({{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 45}});
    EXPECT_FALSE(EstNomTrait1336SansQuantifiant(p[1]));
}

TEST_F(PositionsEtVerbes, TitleNounNotAfterANumber)
{
    // A title head of traits 1183 and 1125 with its number (function 41),
    // after a determiner or after a number.
    const std::vector<TraitLexie> titre = {T(1183), T(1125)};
    auto p = Feuilles(
        {{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 45, .traits = titre}, {.debut = 2, .categorie = 71}});
    EXPECT_TRUE(EstNomDeTitreSansNombrePrecedent(Lie(p[1], p[2], 41)));
    p = Feuilles(
        {{.debut = 0, .categorie = 71}, {.debut = 1, .categorie = 45, .traits = titre}, {.debut = 2, .categorie = 71}});
    EXPECT_FALSE(EstNomDeTitreSansNombrePrecedent(Lie(p[1], p[2], 41)));
    p = Feuilles({{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 45}, {.debut = 2, .categorie = 71}});
    EXPECT_FALSE(EstNomDeTitreSansNombrePrecedent(Lie(p[1], p[2], 41)));
}

TEST_F(PositionsEtVerbes, AtTheStartWithADeterminerReading)
{
    // «des» read as a noun at the start, with a determiner reading of
    // category 55 before a preposition 6.
    auto p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 0, .categorie = 55}, {.debut = 1, .categorie = 6}});
    EXPECT_TRUE(EstEnDebutAvecAutreLectureDeterminant(p[0]));
    // Not at the start.
    p = Feuilles({{.debut = 0, .categorie = 45},
                  {.debut = 1, .categorie = 45},
                  {.debut = 1, .categorie = 55},
                  {.debut = 2, .categorie = 6}});
    EXPECT_FALSE(EstEnDebutAvecAutreLectureDeterminant(p[1]));
    // The other reading before a word of another category.
    p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 0, .categorie = 55}, {.debut = 1, .categorie = 45}});
    EXPECT_FALSE(EstEnDebutAvecAutreLectureDeterminant(p[0]));
}

TEST_F(PositionsEtVerbes, SubjectOrMark64)
{
    // An infinitive without subject: false (no finite mood), no mark.
    auto p = Feuilles({{.debut = 0, .categorie = 151, .modes = 16}});
    CandidatArbre* c = Frais(1);
    EXPECT_FALSE(VerifieSujetOuAjouteMarque64(p[0]));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    // A finite verb without subject takes mark 64.
    p = Feuilles({{.debut = 0, .categorie = 151, .modes = 1}});
    c = Frais(1);
    EXPECT_TRUE(VerifieSujetOuAjouteMarque64(p[0]));
    EXPECT_EQ(c->marquesAAjouter, 64u);
    // A subject after the verb: true.
    p = Feuilles({{.debut = 0, .categorie = 151, .modes = 1}, {.debut = 1, .categorie = 108}});
    SArbre* inverse = Lie(p[0], p[1], 270);
    c = Frais(2);
    EXPECT_TRUE(VerifieSujetOuAjouteMarque64(inverse));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    // A subject before it: only before lexeme 200.
    p = Feuilles(
        {{.debut = 0, .categorie = 108}, {.debut = 1, .categorie = 151, .modes = 1}, {.debut = 2, .lexie = 200}});
    EXPECT_TRUE(VerifieSujetOuAjouteMarque64(Lie(p[1], p[0], 270)));
    p = Feuilles(
        {{.debut = 0, .categorie = 108}, {.debut = 1, .categorie = 151, .modes = 1}, {.debut = 2, .lexie = 201}});
    EXPECT_FALSE(VerifieSujetOuAjouteMarque64(Lie(p[1], p[0], 270)));
    // A child of function 258: 80 % and true.
    p = Feuilles({{.debut = 0, .categorie = 151, .modes = 16}, {.debut = 1}});
    SArbre* avec258 = Lie(p[0], p[1], 258);
    c = Frais(2);
    EXPECT_TRUE(VerifieSujetOuAjouteMarque64(avec258));
    EXPECT_EQ(c->facteurPoids, 102);
}

TEST_F(PositionsEtVerbes, FiniteVerbStartingWithItsHeadOrAPronoun)
{
    auto p = Feuilles({{.debut = 0, .categorie = 108}, {.debut = 1, .categorie = 151, .modes = 1}, {.debut = 2}});
    Frais(3);
    EXPECT_TRUE(EstVerbeFiniAvecSujetOuPremierPronom(p[1]));
    EXPECT_TRUE(EstVerbeFiniAvecSujetOuPremierPronom(Lie(p[1], p[0], 146)));
    p = Feuilles({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 151, .modes = 1}});
    Frais(2);
    EXPECT_FALSE(EstVerbeFiniAvecSujetOuPremierPronom(Lie(p[1], p[0], 40)));
    // An infinitive alone, or a verb with mark 0x10000: false.
    p = Feuilles({{.debut = 0, .categorie = 151, .modes = 16}});
    EXPECT_FALSE(EstVerbeFiniAvecSujetOuPremierPronom(p[0]));
    p = Feuilles({{.debut = 0, .categorie = 151, .modes = 1}});
    p[0]->MetsMarques(0x10000);
    EXPECT_FALSE(EstVerbeFiniAvecSujetOuPremierPronom(p[0]));
}

TEST_F(PositionsEtVerbes, SetOf583BeforeANounOfTrait1336)
{
    auto p = Feuilles({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 45, .traits = {T(1336)}}});
    int classe583 = 0;
    for (int c = 1; c < 576 && classe583 == 0; ++c)
        if (EstCategorieDeClasse(c, 583)) classe583 = c;
    ASSERT_NE(classe583, 0);
    p[0]->MetsCategorie(static_cast<uint16_t>(classe583));
    EXPECT_TRUE(EstEnsemble583AvecMotSuivant195(p[0]));
    // Before a noun without trait 1336: false.
    p = Feuilles({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 45}});
    p[0]->MetsCategorie(static_cast<uint16_t>(classe583));
    EXPECT_FALSE(EstEnsemble583AvecMotSuivant195(p[0]));
}

TEST_F(PositionsEtVerbes, NumberIntroducedAfterLexeme277)
{
    // Lexeme 277, then the introducer of a number node
    // 405 of lexeme 828, before a noun.
    auto p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 277},
                       {.debut = 1, .categorie = 5},
                       {.debut = 2, .categorie = 71, .lexie = 828},
                       {.debut = 3, .categorie = 45}});
    SArbre* nombre = Lie(p[2], p[1], 227);
    nombre->MetsCategorie(405);
    EXPECT_TRUE(EstNombreIntroduitApresLexie277(nombre, p[0]));
    // The other node not right before the introducer, or of another lexeme.
    EXPECT_FALSE(EstNombreIntroduitApresLexie277(nombre, p[3]));
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 279},
                  {.debut = 1, .categorie = 5},
                  {.debut = 2, .categorie = 71, .lexie = 828},
                  {.debut = 3, .categorie = 45}});
    nombre = Lie(p[2], p[1], 227);
    nombre->MetsCategorie(405);
    EXPECT_FALSE(EstNombreIntroduitApresLexie277(nombre, p[0]));
    // No noun after it.
    p = Feuilles({{.debut = 0, .categorie = 35, .lexie = 277},
                  {.debut = 1, .categorie = 5},
                  {.debut = 2, .categorie = 71, .lexie = 828},
                  {.debut = 3, .categorie = 51}});
    nombre = Lie(p[2], p[1], 227);
    nombre->MetsCategorie(405);
    EXPECT_FALSE(EstNombreIntroduitApresLexie277(nombre, p[0]));
}

}  // namespace
