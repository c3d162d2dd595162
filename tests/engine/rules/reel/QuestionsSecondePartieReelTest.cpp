// The node questions of the second part of the rule base on the readings
// the lexical stage gives real sentences with the lexicon the build
// compiled: the verbs «être» and «prendre» by their known lexemes, the lone
// «est» without its cooccurrence flag 4, the negation «ne» that takes mark
// 0x80 off its verb, and the adverb test that follows the writer's skill,
// on every word of a plain sentence.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class QuestionsSecondePartieReel : public essai_reel::FeuillesReelEssai {
protected:
    void TearDown() override
    {
        DonneCandidatCourant()->Reinitialise();
        FeuillesReelEssai::TearDown();
    }
    // The leaf of the retained reading of that category at the token; a
    // failure when there is none.
    SArbre* Lue(int jeton, uint16_t categorie)
    {
        SArbre* n = Feuille(jeton, categorie);
        if (n == nullptr) ADD_FAILURE() << "no retained reading of category " << categorie << " at token " << jeton;
        return n;
    }
};

// NoyauEstLexie185Ou922Ou1056Ou1042 (EstLexie185_922_1056_1042): «est»
// (être, 185) passes, «a» (avoir, 110) does not; NoyauEstLexie286 on
// «prend», not on «dort».
TEST_F(QuestionsSecondePartieReel, TheVerbsByTheirKnownLexemes)
{
    struct Cas {
        const char* phrase;
        bool (*test)(SArbre*);
        bool attendu;
    };
    const Cas cas[] = {
        {"Il est grand.", &EstLexie185_922_1056_1042, true},
        {"Il a un chat.", &EstLexie185_922_1056_1042, false},
        {"Il prend le train.", &NoyauEstLexie286, true},
        {"Il dort.", &NoyauEstLexie286, false},
    };
    for (const Cas& c : cas) {
        // The readings of a sentence live until the next one is read.
        Analyse(c.phrase);
        SArbre* verbe = Lue(1, 151);
        ASSERT_NE(verbe, nullptr) << c.phrase;
        EXPECT_EQ(c.test(verbe), c.attendu) << c.phrase;
    }
    Analyse("Il a un chat.");
    SArbre* a = Lue(1, 151);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->DonneNoyau()->EstLexie(110));
}

// EstLexie185SansCooc4OuSans45 (EstLexie185AvecDrapeau4SansNom): the lone
// node «est» has no left child of function 45.
TEST_F(QuestionsSecondePartieReel, TheLoneVerbEtre)
{
    Analyse("Il est grand.");
    SArbre* est = Lue(1, 151);
    ASSERT_NE(est, nullptr);
    EXPECT_TRUE(EstLexie185AvecDrapeau4SansNom(est));
}

// RetireMarque80SiAdverbeNegatif (PrepareRetraitMarque80SiLexie874): a
// negation word of category 21 («pas»; «ne» is 20) with a head carrying
// mark 0x80 puts 0x80 among the marks the new node loses; a head without
// the mark puts nothing there.
TEST_F(QuestionsSecondePartieReel, TheNegationTakesMark80OffItsVerb)
{
    Analyse("Il ne dort pas."_mr);
    SArbre* pas = Lue(3, 21);
    SArbre* dort = Lue(2, 151);
    ASSERT_NE(pas, nullptr);
    ASSERT_NE(dort, nullptr);
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    PrepareRetraitMarque80SiLexie874(dort, pas);
    EXPECT_EQ(c->marquesARetirer, 0u);
    dort->MetsMarques(0x80);
    PrepareRetraitMarque80SiLexie874(dort, pas);
    EXPECT_EQ(c->marquesARetirer, 0x80u);
}

// EstTrait1451OuSelonHabilete (EstTrait1451OuTrait1037Sans1036): no word of
// «Le chat dort.» is an adverb of trait 1451 or of trait 1037.
TEST_F(QuestionsSecondePartieReel, TheSkillTestOnAPlainSentence)
{
    Analyse("Le chat dort.");
    int lus = 0;
    for (int jeton = 0; jeton < NbJetons(); ++jeton)
        for (Mot* m : Lectures(jeton)) {
            if (!m->EstRetenu()) continue;
            ++lus;
            EXPECT_FALSE(EstTrait1451OuTrait1037Sans1036(new (&tas) SArbre(m, &tas))) << jeton;
        }
    EXPECT_GE(lus, 4);
}

}  // namespace
