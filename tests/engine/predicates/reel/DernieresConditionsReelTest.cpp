// The word and node tests of the last rule conditions on the readings of
// the compiled lexicon: the listed coordinating conjunctions, the
// subordinating conjunction 154, the feminine determiner of trait 1066, the
// subject pronoun nodes, and the known lexemes the lexicon does not assign.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class DernieresConditionsReel : public essai_reel::PhraseReelEssai {
protected:
    void SetUp() override
    {
        essai_reel::PhraseReelEssai::SetUp();
        InstallePredicats();
    }
    // The predicates are taken back: the suites after this one see the
    // lexical stage without them, as in a program of their own.
    void TearDown() override
    {
        essai_reel::PhraseReelEssai::TearDown();
        RetirePredicats();
    }
    // The retained readings of the token of that category.
    std::vector<Mot*> DeCategorie(int jeton, uint16_t categorie) const
    {
        std::vector<Mot*> r;
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) r.push_back(m);
        return r;
    }
    // The test on every reading of that category (at least one).
    void Verifie(const char* phrase, int jeton, uint16_t categorie, bool (*test)(const Mot*), bool attendu)
    {
        Analyse(phrase);
        const std::vector<Mot*> lectures = DeCategorie(jeton, categorie);
        ASSERT_FALSE(lectures.empty()) << phrase << " token " << jeton << " category " << categorie;
        for (Mot* m : lectures) EXPECT_EQ(test(m), attendu) << phrase << " token " << jeton;
    }
};

TEST_F(DernieresConditionsReel, ListedConjunctions)
{
    Verifie("Il mange et il boit.", 2, 157, &MotEstConjonctionListee, true);
    Verifie("Il mange mais il boit.", 2, 167, &MotEstConjonctionListee, true);
    Verifie("Je pense que tu dors.", 2, 170, &MotEstConjonctionListee, false);
}

TEST_F(DernieresConditionsReel, SubordinatingConjunction154)
{
    Verifie("Il dort lorsque tu lis.", 2, 154, &MotEstConjonction154, true);
    Verifie("Je pense que tu dors.", 2, 170, &MotEstConjonction154, false);
    Verifie("Il dort quand tu lis.", 2, 174, &MotEstConjonction154, false);
}

TEST_F(DernieresConditionsReel, FeminineDeterminer1066)
{
    Verifie("Je vois la maison.", 2, 53, &MotEstDeterminantFeminin1066, true);
    Verifie("Je vois le chat.", 2, 53, &MotEstDeterminantFeminin1066, false);
    Verifie("Je vois une maison.", 2, 53, &MotEstDeterminantFeminin1066, false);
}

// The subject pronouns: the compiled lexicon reads il and elle, like je,
// at category 113, so the test, which asks for category 108 with the third
// person alone, is false on all three (the fixture test shows it true on a
// reading of 108).
TEST_F(DernieresConditionsReel, ThirdPersonPronounNode)
{
    Tas tas(65536, 65536);
    const auto sujet = [&](const char* phrase) -> SArbre* {
        Analyse(phrase);
        for (Mot* m : Lectures(0))
            if (m->EstRetenu() && m->DonneCategorie() >= 108 && m->DonneCategorie() <= 150)
                return new (&tas) SArbre(m, &tas);
        return nullptr;
    };
    for (const char* phrase : {"Il dort.", "Elle dort.", "Je dors."}) {
        SArbre* pronom = sujet(phrase);
        ASSERT_NE(pronom, nullptr) << phrase;
        EXPECT_EQ(pronom->DonneNoyau()->DonneCategorie(), 113) << phrase;
        EXPECT_FALSE(EstPronom108Personne4(pronom)) << phrase;
    }
}

// Codes 1123 and 1124 are assigned to no lexeme: nothing is of them.
TEST_F(DernieresConditionsReel, UnassignedKnownLexemes)
{
    Tas tas(65536, 65536);
    Analyse("Le petit chat de la voisine dort sur le tapis rouge.");
    int vues = 0;
    for (int jeton = 0; jeton < 11; ++jeton) {
        for (Mot* m : Lectures(jeton)) {
            ++vues;
            EXPECT_FALSE(Lexie1123Ou1124(new (&tas) SArbre(m, &tas))) << jeton;
        }
    }
    EXPECT_GT(vues, 11);
}

}  // namespace
