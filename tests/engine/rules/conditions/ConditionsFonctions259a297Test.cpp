// The single-function conditions of 259-297 on fixture pairs: the adjective
// modifiers, the indefinite adjective of a proper noun, the pronoun after a
// number, uniqueness, simultaneity and precisions.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsFonctions259a297 : public CandidatEssai {
protected:
    // «même» (lexeme 1064) after its head.
    SArbre* Meme(int debut) { return N({.categorie = 51, .lexie = 1064, .debut = debut}); }
};

TEST_F(ConditionsFonctions259a297, AnAdjectiveHeadOfTrait378NeedsRightChildren)
{
    Phrase(4);
    SArbre* adjectif = N({.categorie = 129, .traits = {T(378)}});
    Frais();
    EXPECT_FALSE(Cond265ModifieurAdjectif(adjectif, Meme(1)));
    EXPECT_TRUE(Cond265ModifieurAdjectif(Reel(N({.categorie = 129, .traits = {T(378)}}), F(45, 1), 85), Meme(2)));
    // Trait 377 is taken at once; neither trait refuses.
    EXPECT_TRUE(Cond265ModifieurAdjectif(N({.categorie = 129, .traits = {T(377)}}), Meme(1)));
    EXPECT_FALSE(Cond265ModifieurAdjectif(N({.categorie = 129}), Meme(1)));
    // A head word of another category is taken; another modifier is not.
    EXPECT_TRUE(Cond265ModifieurAdjectif(F(45), Meme(1)));
    EXPECT_FALSE(Cond265ModifieurAdjectif(F(45), N({.categorie = 51, .lexie = 30, .debut = 1})));
}

TEST_F(ConditionsFonctions259a297, TheWeightsOfTheAdjectiveModifierByHead)
{
    Phrase(3);
    struct Cas {
        Tete tete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45, .categorieArbre = 69}, true, 64},
        {{.categorie = 124}, true, 32},
        {{.categorie = 45, .categorieArbre = 456}, true, 32},
        {{.categorie = 45, .categorieArbre = 84}, false, 128},
        {{.categorie = 45, .categorieArbre = 91}, false, 128},
        {{.categorie = 45, .marques = 0x100000}, false, 128},  // not neutral
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond265ModifieurAdjectif(N(k.tete), Meme(1)), k.attendu) << k.tete.categorieArbre;
        EXPECT_EQ(Poids(), k.poids) << k.tete.categorieArbre;
    }
}

TEST_F(ConditionsFonctions259a297, ThePronounAfterANumberFrom2To9)
{
    Phrase(2);
    struct Cas {
        int64_t valeur;
        bool attendu;
    };
    const std::vector<Cas> cas = {{1, false}, {2, true}, {5, true}, {9, true}, {10, false}, {20, false}};
    for (const Cas& k : cas) {
        SArbre* nombre = N({.categorie = 69, .forme = "trois", .valeur = k.valeur});
        EXPECT_EQ(Cond289PronomApresNombre(nombre, F(133, 1)), k.attendu) << k.valeur;
    }
    // A number in digits is refused.
    EXPECT_FALSE(Cond289PronomApresNombre(N({.categorie = 71, .forme = "3", .valeur = 3}), F(133, 1)));
}

TEST_F(ConditionsFonctions259a297, WithoutADeterminerTheIndefiniteAdjectiveMakesAProperNoun)
{
    Phrase(3);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .sens = {S(0, 1524)}, .debut = 2}),
                                                 N({.categorie = 63, .debut = 1, .genre = 1, .nombre = 1})));
    EXPECT_EQ(c->categorie, 68);
    EXPECT_EQ(Poids(), 108);  // neither at the start nor after a comma
    // Without semantic trait 1524, or apart from the head.
    EXPECT_FALSE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .debut = 2}), N({.categorie = 63, .debut = 1})));
    EXPECT_FALSE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .sens = {S(0, 1524)}, .debut = 2}),
                                                  N({.categorie = 63, .debut = 0})));
}

TEST_F(ConditionsFonctions259a297, SimultaneityUniquenessAndPrecisions)
{
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond288Simultaneite(F(45, 0), F(42, 1)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond288Simultaneite(N({.categorie = 45, .marques = 0x100000}), F(42, 1)));
    // Precisions after an adjective: refused after a preposition 43.
    Frais();
    EXPECT_TRUE(Cond297AdjectifPrecision(F(51, 0), F(45, 1)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond297AdjectifPrecision(F(51, 0), Reel(F(45, 2), N({.categorie = 43, .debut = 1}), 19)));
    // The comparative phrase: lexeme 1112 without right children.
    EXPECT_TRUE(Cond275LocutionComparative(N({.categorie = 51, .lexie = 1112, .debut = 1}), F(170, 0)));
    EXPECT_FALSE(Cond275LocutionComparative(F(51, 1), F(170, 0)));
}

}  // namespace
