// The introduced adverbial complements of function 57, the comparison of two
// determiners' quantity and the correlative node tests, on fixture nodes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ComplementsIntroduits57 : public CandidatEssai {
protected:
    // A group of category `categorie` over [1, 3): its head word at token 2
    // introduced (function 223) by a word of lexeme `introducteur` at 1.
    SArbre* Introduit(uint16_t categorie, int introducteur, uint16_t motCategorie = 45, uint64_t marques = 0)
    {
        SArbre* groupe = N({.categorie = motCategorie, .debut = 2, .categorieArbre = categorie, .marques = marques});
        groupe = Avec(groupe, N({.categorie = 5, .lexie = introducteur, .debut = 1}), 223, 1);
        groupe->MetsEtendue(1, 3);
        return groupe;
    }
};

TEST_F(ComplementsIntroduits57, AnIndefinitePronounRightAfterLexeme284SetsIndicator0x80WithoutWeight)
{
    SArbre* verbe = N({.categorie = 151, .modes = 1});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplementIntroduit57(verbe, Introduit(437, 284, 131), true));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x80, 0x80u);
    EXPECT_EQ(Poids(), 128);
    // A noun after the same introducer: no indicator.
    c = Frais();
    EXPECT_TRUE(VerifieComplementIntroduit57(verbe, Introduit(437, 284, 45), true));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x80, 0u);
}

// A group of its own after its clause («il est parti ce matin») may stand
// as its adverbial complement of function 57; an indefinite pronoun of
// trait 1445 («rien») may not, nor a node without a head word.
TEST_F(ComplementsIntroduits57, AGroupOfItsOwnIsAnAdverbialComplementAnIndefinitePronounIsNot)
{
    SArbre* verbe = N({.categorie = 151, .modes = 1});
    Frais();
    EXPECT_TRUE(ConditionComplementAdverbial57(verbe, N({.categorie = 45, .debut = 1, .categorieArbre = 514})));
    EXPECT_FALSE(ConditionComplementAdverbial57(verbe, N({.categorie = 129, .traits = {T(1445)}, .debut = 1})));
    EXPECT_FALSE(ConditionComplementAdverbial57(verbe, nullptr));
}

TEST_F(ComplementsIntroduits57, TheIntroducerAndTheHeadRefuse)
{
    SArbre* verbe = N({.categorie = 151, .modes = 1});
    // An introducer of trait 1260 before a group 437, when strict.
    SArbre* groupe = N({.categorie = 45, .debut = 2, .categorieArbre = 437});
    groupe = Avec(groupe, N({.categorie = 5, .traits = {T(1260)}, .debut = 1}), 223, 1);
    EXPECT_FALSE(VerifieComplementIntroduit57(verbe, groupe, true));
    EXPECT_TRUE(VerifieComplementIntroduit57(verbe, groupe, false));
    // A verb with an element 129 of category 511 and no subject needs mark
    // 0x20.
    SArbre* enRelief = Avec(N({.categorie = 151, .debut = 1, .modes = 1}), F(511, 0), 129, 1);
    EXPECT_FALSE(VerifieComplementIntroduit57(enRelief, Introduit(404, 263), true));
    SArbre* marque = Avec(N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x20}), F(511, 0), 129, 1);
    EXPECT_TRUE(VerifieComplementIntroduit57(marque, Introduit(404, 263), true));
    EXPECT_FALSE(VerifieComplementIntroduit57(nullptr, Introduit(404, 263), true));
    EXPECT_FALSE(VerifieComplementIntroduit57(verbe, nullptr, true));
}

TEST_F(ComplementsIntroduits57, APairRelationLowersAnUnmarkedDependantTo85Percent)
{
    SArbre* verbe = N({.categorie = 151, .modes = 1});
    SArbre* neutre = Introduit(404, 263);
    // The rest of the condition may weigh further: the step is read as the
    // ratio between the two runs.
    CooccurrencesPaire(0);
    Frais();
    const bool sans = ConditionComplementIntroduit57(verbe, neutre);
    const int poidsSans = Poids();
    CooccurrencesPaire(0x08);
    Frais();
    EXPECT_EQ(ConditionComplementIntroduit57(verbe, neutre), sans);
    if (sans) {
        EXPECT_EQ(Poids(), poidsSans * 108 / 128);
    }
    // Before the rest of the condition: 108 on the candidate.
    Frais();
    ConditionComplementIntroduit57(nullptr, neutre);
    EXPECT_EQ(Poids(), 108);
    // A marked dependant keeps its weight.
    Frais();
    ConditionComplementIntroduit57(nullptr, Introduit(404, 263, 45, 0x100000));
    EXPECT_EQ(Poids(), 128);
    CooccurrencesPaire(0);
}

TEST_F(ComplementsIntroduits57, DeterminantsOfTheSameQuantity)
{
    struct Cas {
        const char* quoi;
        Tete a, b;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"both of trait 1064", {.categorie = 53, .traits = {T(1064)}}, {.categorie = 53, .traits = {T(1064)}}, true},
        {"1080 and 1064", {.categorie = 53, .traits = {T(1080)}}, {.categorie = 53, .traits = {T(1064)}}, true},
        {"both of trait 1066", {.categorie = 53, .traits = {T(1066)}}, {.categorie = 53, .traits = {T(1072)}}, true},
        {"both of trait 1233", {.categorie = 53, .traits = {T(1233)}}, {.categorie = 54, .traits = {T(1233)}}, true},
        {"both of trait 1232", {.categorie = 53, .traits = {T(1232)}}, {.categorie = 54, .traits = {T(1232)}}, true},
        {"1064 and 1066 of one node category",
         {.categorie = 53, .traits = {T(1064)}},
         {.categorie = 53, .traits = {T(1066)}},
         true},
        {"1064 and a node 63", {.categorie = 53, .traits = {T(1064)}}, {.categorie = 53, .categorieArbre = 63}, false},
        {"1233 and 1232 of two node categories",
         {.categorie = 53, .traits = {T(1233)}},
         {.categorie = 54, .traits = {T(1232)}},
         false},
    };
    for (const Cas& k : cas) {
        SArbre* a = N(k.a);
        SArbre* b = N(k.b);
        EXPECT_EQ(DeterminantsDeMemeQuantite(F(45), F(45, 2), a, b), k.attendu) << k.quoi;
    }
    // Quantified groups (a determiner of class 583, a left child 197) keep
    // any two determiners.
    SArbre* cardinal = N({.categorie = 69, .categorieArbre = 69});
    SArbre* autre = N({.categorie = 53, .categorieArbre = 63});
    EXPECT_TRUE(
        DeterminantsDeMemeQuantite(Avec(F(45), F(71), 197, 1), Avec(F(45, 2), F(71, 1), 197, 1), cardinal, autre));
    EXPECT_FALSE(DeterminantsDeMemeQuantite(nullptr, F(45), cardinal, autre));
    EXPECT_FALSE(DeterminantsDeMemeQuantite(F(45), F(45), nullptr, autre));
}

TEST_F(ComplementsIntroduits57, TheCorrelativeNodeTestsOfTheAdmissions)
{
    // The node categories and words that may carry a correlative.
    for (uint16_t c : {511, 391, 407, 437, 35, 328, 151})
        EXPECT_TRUE(NoyauEstComparable(N({.categorieArbre = c}))) << c;
    EXPECT_TRUE(NoyauEstComparable(N({.categorie = 51})));
    EXPECT_TRUE(NoyauEstComparable(N({.categorie = 208})));
    EXPECT_TRUE(NoyauEstComparable(N({.categorie = 45, .traits = {T(992)}, .categorieArbre = 129})));
    EXPECT_FALSE(NoyauEstComparable(N({.categorie = 45, .categorieArbre = 129})));
    EXPECT_FALSE(NoyauEstComparable(N({.categorie = 45, .categorieArbre = 514})));
    // The marks 0x20000 and 0x40000, without a right child 238.
    EXPECT_TRUE(EstComparatifMarque20000SansCorrelative(N({.categorieArbre = 511, .marques = 0x20000})));
    EXPECT_FALSE(EstComparatifMarque20000SansCorrelative(N({.categorieArbre = 511, .marques = 0x40000})));
    EXPECT_TRUE(EstComparatifMarque40000SansCorrelative(N({.categorieArbre = 511, .marques = 0x40000})));
    SArbre* pourvu = Avec(N({.categorieArbre = 511, .marques = 0x40000}), F(35, 1), 238, 2);
    EXPECT_FALSE(EstComparatifMarque40000SansCorrelative(pourvu));
    EXPECT_FALSE(EstComparatifMarque40000SansCorrelative(N({.categorieArbre = 514, .marques = 0x40000})));
}

}  // namespace
