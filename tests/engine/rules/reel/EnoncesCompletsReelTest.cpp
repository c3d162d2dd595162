// A complete statement and the chained adverbs on the readings the lexical
// stage gives on the compiled lexicon. Skipped without it.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsAdverbes.h"
#include "engine/rules/conditions/EnoncesComplets.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

// Checks, on words read from real sentences, whether a word may end the sentence, whether two
// adverbs chain and whether an imperative forms a complete statement. Each test reads a sentence
// with Analyse, picks leaves by zero-based token position and category, then puts the condition to
// those leaves or to a node built from them.
class EnoncesCompletsReel : public essai_reel::FeuillesReelEssai {
protected:
    Analyseur analyseur;
    // Takes the address of analyseur, so it stays declared after it: members are built in
    // declaration order and destroyed in reverse.
    Analyseur::Courant courant{&analyseur};
};

TEST_F(EnoncesCompletsReel, ANounAndAnAdjectiveMayEndTheSentence)
{
    Analyse("Le chat est content.");
    SArbre* chat = Feuille(1, 45);
    SArbre* content = Feuille(3, 51);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(content, nullptr);
    // The candidate is state held outside the leaves; it is cleared so that nothing left in it can
    // sway the answers.
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(PeutFinirLaPhrase(chat));
    EXPECT_TRUE(PeutFinirLaPhrase(content));
}

TEST_F(EnoncesCompletsReel, TresBeforeBienIsNoChainOfAdverbs)
{
    Analyse("Il va très bien."_mr);
    SArbre* tres = Feuille(2, 35);
    SArbre* bien = Feuille(3, 35);
    ASSERT_NE(tres, nullptr);
    ASSERT_NE(bien, nullptr);
    // «bien» lacks trait 375, so «très» would have to be of category 21.
    EXPECT_FALSE(bien->DonneNoyau()->ATrait(375));
    EXPECT_FALSE(AdverbesSEnchainent(tres, bien));
}

TEST_F(EnoncesCompletsReel, AnImperativeIsCompleteWithItsFinalSign)
{
    Analyse("Viens.");
    SArbre* viens = Feuille(0, 151);
    SArbre* point = Feuille(1, 180);
    ASSERT_NE(viens, nullptr);
    ASSERT_NE(point, nullptr);
    SArbre* racine = Attache(viens, point, 219);
    racine->MetsCategorie(321);
    EXPECT_TRUE(enonces_regles::EstEnonceComplet(racine));
    Analyse("Viens");
    SArbre* seul = Feuille(0, 151);
    ASSERT_NE(seul, nullptr);
    // Same category as the root above: 321 alone is not enough without the final sign attached.
    seul->MetsCategorie(321);
    EXPECT_FALSE(enonces_regles::EstEnonceComplet(seul));
}

}  // namespace
