// The rules of the generated table that call the complement of a past
// participle and the noun-and-number conditions: their categories, side,
// function and factor, and the written condition each calls.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ReglesComplementsParticipe : public CandidatEssai {
protected:
    // The generated rule of that number and the name of its condition.
    static const RegleBinaire* Regle(uint16_t numero, const char** condition)
    {
        std::size_t nb = 0;
        const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
        const RegleNommee* noms = DonneNomsReglesBinaires();
        for (std::size_t i = 0; i < nb; ++i)
            if (noms[i].numero == numero) {
                *condition = noms[i].condition;
                return &regles[i];
            }
        return nullptr;
    }
};

TEST_F(ReglesComplementsParticipe, The32RulesOfTheParticiplesComplement)
{
    struct Cas {
        uint16_t numero, dependant, fonction;
        uint8_t facteur;
    };
    const std::vector<Cas> cas = {
        {588, 235, 57, 0},   {592, 287, 57, 0},    {596, 359, 57, 0},   {597, 66, 62, 0},    {598, 350, 57, 0},
        {599, 236, 57, 0},   {601, 499, 57, 0},    {604, 384, 57, 0},   {605, 516, 57, 0},   {606, 262, 57, 0},
        {610, 366, 278, 0},  {615, 635, 57, 0},    {616, 503, 57, 0},   {617, 501, 57, 0},   {618, 620, 57, 115},
        {619, 464, 57, 115}, {620, 634, 58, 115},  {621, 390, 58, 115}, {622, 429, 58, 108}, {623, 636, 64, 115},
        {624, 432, 64, 0},   {625, 405, 64, 115},  {626, 637, 57, 115}, {627, 433, 57, 0},   {628, 328, 57, 115},
        {629, 404, 57, 115}, {630, 430, 57, 0},    {631, 280, 57, 115}, {632, 436, 57, 115}, {633, 522, 57, 115},
        {635, 589, 94, 115}, {1118, 588, 63, 115},
    };
    ASSERT_EQ(cas.size(), 32u);
    for (const Cas& k : cas) {
        const char* condition = nullptr;
        const RegleBinaire* r = Regle(k.numero, &condition);
        ASSERT_NE(r, nullptr) << k.numero;
        EXPECT_EQ(r->DonneCategorieTete(), k.numero == 596 ? 208 : 205) << k.numero;
        EXPECT_EQ(r->DonneCategorieDependant(), k.dependant) << k.numero;
        EXPECT_EQ(r->teteAGauche, 0) << k.numero;
        EXPECT_EQ(r->fonction, k.fonction) << k.numero;
        EXPECT_EQ(r->facteurPoids, k.facteur) << k.numero;
        ASSERT_NE(condition, nullptr) << k.numero;
        EXPECT_STREQ(condition, "Cond57ComplementDuParticipe") << k.numero;
    }
    // The rule calls the written condition: an adverbial node after the
    // participle is admitted, a clause introduced by lexeme 263 is not.
    const char* condition = nullptr;
    const RegleBinaire* r597 = Regle(597, &condition);
    ASSERT_NE(r597, nullptr);
    EXPECT_TRUE(r597->condition(N({.categorie = 205}), r597, N({.categorie = 35, .debut = 1, .categorieArbre = 66})));
    const RegleBinaire* r632 = Regle(632, &condition);
    ASSERT_NE(r632, nullptr);
    SArbre* introduite = Avec(N({.categorie = 151, .debut = 2, .categorieArbre = 436}),
                              N({.categorie = 4, .lexie = 263, .debut = 1}), 223, 1);
    EXPECT_FALSE(r632->condition(N({.categorie = 205}), r632, introduite));
}

TEST_F(ReglesComplementsParticipe, ANounOfTraits1185And1186GetsTheIdentifierNode)
{
    // #2383 H45 D71 L f41 r312: «article 12» as an identifier.
    const char* condition = nullptr;
    const RegleBinaire* r = Regle(2383, &condition);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DonneCategorieTete(), 45);
    EXPECT_EQ(r->DonneCategorieDependant(), 71);
    EXPECT_NE(r->teteAGauche, 0);
    EXPECT_EQ(r->fonction, 41);
    EXPECT_EQ(r->DonneCategorieResultat(), 312);
    ASSERT_NE(condition, nullptr);
    EXPECT_STREQ(condition, "Cond41NomNombreIdentifiant");
    SArbre* douze = N({.categorie = 71, .debut = 1, .valeur = 12});
    EXPECT_TRUE(r->condition(N({.categorie = 45, .traits = {T(1185), T(1186)}}), r, douze));
    // Without trait 1125 or 1186 (as the compiled lexicon gives «article»)
    // the rule builds nothing.
    EXPECT_FALSE(r->condition(N({.categorie = 45, .traits = {T(1185)}}), r, douze));
}

}  // namespace
