// The word tests of the rule conditions on the readings the lexical stage
// gives real sentences, on the lexicon the build compiled. Skipped without
// it.

#include <gtest/gtest.h>

#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class MotsReglesReel : public essai_reel::PhraseReelEssai {
protected:
    // Whether a retained reading of the token of that category passes the
    // test (1) or none does (0); -1 when the token has no such reading.
    int PasseCategorie(int jeton, uint16_t categorie, bool (*test)(const Mot*)) const
    {
        int resultat = -1;
        for (Mot* m : Lectures(jeton)) {
            if (!m->EstRetenu() || m->DonneCategorie() != categorie) continue;
            if (test(m)) return 1;
            resultat = 0;
        }
        return resultat;
    }
    // Whether some retained reading of the token passes the test.
    bool Passe(int jeton, bool (*test)(const Mot*)) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return true;
        return false;
    }
};

// «chat» is no conjunction; «et» is one (a coordinating conjunction, its
// category inside 152-175), and is refused.
TEST_F(MotsReglesReel, ConjunctionOutsideLexemes)
{
    Analyse("Le chat et le chien.");
    EXPECT_TRUE(Passe(1, &MotEstConjonctionHorsLexies));
    ASSERT_FALSE(Lectures(2).empty());
    EXPECT_FALSE(Passe(2, &MotEstConjonctionHorsLexies));
}

// The pronoun reading of «le» leads to the infinitive of «le manger», not to
// the conjugated «mange».
TEST_F(MotsReglesReel, PronounBeforeAnInfinitive)
{
    Analyse("Il veut le manger.");
    EXPECT_EQ(PasseCategorie(2, 148, &MotEstInfinitifApresPronomsOuNegation), 1);
    // The determiner reading leads nowhere.
    EXPECT_EQ(PasseCategorie(2, 53, &MotEstInfinitifApresPronomsOuNegation), 0);
    Analyse("Il le mange.");
    EXPECT_EQ(PasseCategorie(1, 148, &MotEstInfinitifApresPronomsOuNegation), 0);
}

// The rule base, once installed, finds its conditions' word tests by name:
// rows, tests written by hand and tests of two readings.
TEST_F(MotsReglesReel, TheRuleBaseInscribesItsWordTests)
{
    base_regles_essai::BaseReglesInstallee base;
    EXPECT_EQ(ChercheMembreMot("MotEstConjonctionHorsLexies"), &MotEstConjonctionHorsLexies);
    EXPECT_EQ(ChercheMembreMot("MotEstFinDeProposition"), &MotEstFinDeProposition);
    EXPECT_EQ(ChercheMembreMotMot("MotEstAdjectifMemeLemme"), &MotEstAdjectifMemeLemme);
    // The word tests of the library below stay found.
    EXPECT_NE(ChercheMembreMot("MotEstVirgule"), nullptr);
}

}  // namespace
