// The introducer conditions that choose the introduced group's category,
// the preposition conditions of functions 223 and 227, the determiner test
// of a noun group and the epithet after its noun on the readings of real
// sentences (the lexicon the build compiled).

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsDeterminantsGroupes.h"
#include "engine/rules/conditions/ConditionsIntroducteursGroupes.h"
#include "engine/rules/conditions/EpithetesPostposees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class IntroducteursGroupesReel : public essai_reel::FeuillesReelEssai {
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

// «de» (6) before «train»: every test of the head's lexemes and traits is
// false, the group is a complement of category 403, unweighed; «au» (5)
// after the verb «pense» and before «voyage», without right dependant:
// 220 at 70 %; «pour» (lexeme 284, category 4) before «Paul»: 364.
TEST_F(IntroducteursGroupesReel, TheIntroducedGroupTakesTheCategoryOfItsIntroducer)
{
    struct Cas {
        const char* phrase;
        int introducteur;
        uint16_t categorieIntroducteur;
        int tete;
        uint16_t categorieTete;
        uint16_t categorie;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"Il prend un billet de train.", 4, 6, 5, 45, 403, 128},
        {"Il pense au voyage.", 2, 5, 3, 45, 220, 89},
        {"Elle apporte un cadeau pour Paul.", 4, 4, 5, 68, 364, 128},
    };
    for (const Cas& k : cas) {
        Analyse(k.phrase);
        SArbre* introducteur = Feuille(k.introducteur, k.categorieIntroducteur);
        SArbre* tete = Feuille(k.tete, k.categorieTete);
        ASSERT_NE(introducteur, nullptr) << k.phrase;
        ASSERT_NE(tete, nullptr) << k.phrase;
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieIntroducteur(tete, introducteur)) << k.phrase;
        EXPECT_EQ(c->categorie, k.categorie) << k.phrase;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.phrase;
    }
}

// «rouge» has no trait the introduced-node test reads and no marks.
TEST_F(IntroducteursGroupesReel, APlainAdjectiveMayBeIntroduced)
{
    Analyse("Il a une voiture rouge.");
    SArbre* rouge = Feuille(4, 51);
    ASSERT_NE(rouge, nullptr);
    EXPECT_TRUE(IntroduitAdjectifAdmis(rouge));
}

// «une» before «voiture», and «rouge» after it: the determiner is accepted,
// and so is the epithet, which takes the indicator 0x80.
TEST_F(IntroducteursGroupesReel, TheDeterminerAndTheEpithetOfAPlainNounGroup)
{
    Analyse("Il a une voiture rouge.");
    SArbre* une = Feuille(2, 53);
    SArbre* voiture = Feuille(3, 45);
    SArbre* rouge = Feuille(4, 51);
    ASSERT_NE(une, nullptr);
    ASSERT_NE(voiture, nullptr);
    ASSERT_NE(rouge, nullptr);
    Frais();
    EXPECT_TRUE(VerifieDeterminant(voiture, une));
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AccepteEpithete(voiture, rouge));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x80, 0x80u);
    Frais();
    EXPECT_TRUE(VerifiePlaceEpithete(rouge, voiture));
    EXPECT_EQ(c->facteurPoids, 128);
}

// «un prix de marché»: every trait and lexeme test of the head is false,
// the group takes the category of a complement after «de» (407), unweighed;
// after «au» the category of category 5 comes first (391).
TEST_F(IntroducteursGroupesReel, TheGroupAfterAPrepositionOfFunction227TakesItsCategory)
{
    struct Cas {
        const char* phrase;
        int preposition;
        uint16_t categoriePreposition;
        int tete;
        uint16_t categorie;
    };
    const Cas cas[] = {
        {"Il paie un prix de marché."_mr, 4, 6, 5, 407},
        {"Il va au marché."_mr, 2, 5, 3, 391},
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
TEST_F(IntroducteursGroupesReel, AProperNounTakesPourUnderFunction223)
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
