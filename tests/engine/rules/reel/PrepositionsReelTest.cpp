// The preposition conditions of functions 223 and 227 on the readings of
// real sentences (the lexicon the build compiled): «de» is a preposition of
// category 6, «au» of category 5, «pour» of category 4.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class PrepositionsReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = NbJetons();
        return c;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// «un prix de marché»: every trait and lexeme test of the head is false,
// the group takes the category of a complement after «de» (407), unweighed;
// after «au» the category of category 5 comes first (391).
TEST_F(PrepositionsReel, TheGroupAfterAPrepositionOfFunction227TakesItsCategory)
{
    struct Cas {
        const char* phrase;
        int preposition;
        uint16_t categoriePreposition;
        int tete;
        uint16_t categorie;
    };
    const Cas cas[] = {
        {"Il paie un prix de marché.", 4, 6, 5, 407},
        {"Il va au marché.", 2, 5, 3, 391},
    };
    for (const Cas& k : cas) {
        Analyse(k.phrase);
        SArbre* preposition = Feuille(k.preposition, k.categoriePreposition);
        SArbre* tete = Feuille(k.tete, 45);
        ASSERT_NE(preposition, nullptr) << k.phrase;
        ASSERT_NE(tete, nullptr) << k.phrase;
        CandidatArbre* c = Frais();
        EXPECT_TRUE(ConditionIntroducteur227(tete, preposition)) << k.phrase;
        EXPECT_EQ(c->categorie, k.categorie) << k.phrase;
        EXPECT_EQ(c->facteurPoids, 128) << k.phrase;
    }
}

// «un cadeau pour Paul»: the proper noun (68, of class 633) takes «pour»
// under function 223 with the plain category 437.
TEST_F(PrepositionsReel, AProperNounTakesPourUnderFunction223)
{
    Analyse("Elle apporte un cadeau pour Paul.");
    SArbre* pour = Feuille(4, 4);
    SArbre* paul = Feuille(5, 68);
    ASSERT_NE(pour, nullptr);
    ASSERT_NE(paul, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionIntroducteur223(paul, pour));
    EXPECT_EQ(c->categorie, 437);
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
