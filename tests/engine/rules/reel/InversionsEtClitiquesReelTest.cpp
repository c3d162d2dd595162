// The word tests and two attachment predicates of subjects placed after
// their verb and of clitic objects on the readings of real sentences (the
// lexicon the build compiled): the words that let a subject follow its verb,
// the subordinating and relative words, and the relations a personal pronoun
// of category 108 and a pronoun of category 148 may take before a verb. A
// missing compiled lexicon fails these tests.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/SignesApparies.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class InversionsEtClitiquesReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // Some retained reading at the token (of the category, when one is
    // given) passes the test.
    bool UneLecture(int jeton, bool (*test)(const Mot*), uint16_t categorie = 0)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && (categorie == 0 || m->DonneCategorie() == categorie) && test(m)) return true;
        return false;
    }
    // A retained reading of the category at the token exists.
    bool ALecture(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return true;
        return false;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(InversionsEtClitiquesReel, WordsThatLetASubjectFollowItsVerb)
{
    Analyse("Lorsque Paul arrive, il pleut."_mr);
    ASSERT_TRUE(ALecture(0, 154));
    EXPECT_TRUE(UneLecture(0, &MotPrecedentPermetInversion, 154));
    EXPECT_FALSE(UneLecture(6, &MotPrecedentPermetInversion));  // « . »
    Analyse("Que dit Paul ?"_mr);
    EXPECT_TRUE(UneLecture(3, &MotPrecedentPermetInversion));
    Analyse("Que dit Paul !"_mr);
    EXPECT_TRUE(UneLecture(3, &MotPrecedentPermetInversion));
    Analyse("Quand Paul arrive, il pleut."_mr);
    ASSERT_TRUE(ALecture(0, 174));
    EXPECT_FALSE(UneLecture(0, &MotPrecedentPermetInversion));
    // The pairing check before parsing tells which quotation mark opens.
    Analyse("Il dit « oui » et part."_mr);
    for (int jeton : {2, 4})
        for (Mot* m : Lectures(jeton))
            if (m->DonneCategorie() == 176) VerifieGuillemet(*analex, jeton, m);
    EXPECT_FALSE(UneLecture(2, &MotPrecedentPermetInversion));  // the opening quotation mark
    EXPECT_TRUE(UneLecture(4, &MotPrecedentPermetInversion));   // the closing one
}

TEST_F(InversionsEtClitiquesReel, SubordinatingAndRelativeWords)
{
    // « qui » (128) and « dont » (the compiled lexicon reads it at 136).
    Analyse("Le livre qui plaît et celui dont je parle."_mr);
    EXPECT_TRUE(UneLecture(2, &MotEstRelatifOuSubordonnant, 128));
    ASSERT_TRUE(ALecture(6, 136));
    EXPECT_TRUE(UneLecture(6, &MotEstRelatifOuSubordonnant, 136));
    Analyse("Quand il pleut, je sais que tu dors."_mr);
    EXPECT_TRUE(UneLecture(0, &MotEstRelatifOuSubordonnant, 174));
    ASSERT_TRUE(ALecture(6, 170));
    EXPECT_TRUE(UneLecture(6, &MotEstRelatifOuSubordonnant, 170));
    Analyse("Lorsque tu dors, il pleut."_mr);
    EXPECT_FALSE(UneLecture(0, &MotEstRelatifOuSubordonnant));
}

// « Tu me vois. »: « me » (108, before the verb) may take relation 1 of
// « vois », never relation 0; « Tu la vois. »: « la » (148, no auxiliary)
// takes relation 1.
TEST_F(InversionsEtClitiquesReel, CliticObjectsBeforeTheVerb)
{
    Analyse("Tu me vois."_mr);
    SArbre* me = Feuille(1, 108);
    SArbre* vois = Feuille(2, 151);
    ASSERT_NE(me, nullptr);
    ASSERT_NE(vois, nullptr);
    EXPECT_TRUE(Rattache108(vois, me, 1));
    EXPECT_FALSE(Rattache108(vois, me, 0));
    Analyse("Tu la vois."_mr);
    SArbre* la = Feuille(1, 148);
    vois = Feuille(2, 151);
    ASSERT_NE(la, nullptr);
    ASSERT_NE(vois, nullptr);
    EXPECT_TRUE(RattacheAGauche148(vois, la, 1));
    EXPECT_FALSE(RattacheAGauche148(vois, la, 0));
}

}  // namespace
