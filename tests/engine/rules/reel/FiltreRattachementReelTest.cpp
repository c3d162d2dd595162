// The general filter of a cooccurrence attachment on the leaves of real
// sentences (the compiled lexicon's readings), and the relative-pronoun
// word test on real pronouns. Fails without the compiled lexicon.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class FiltreRattachementReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // The filter under relation 0 (subject) and the weight it leaves.
    std::pair<bool, int> Sujet(SArbre* verbe, SArbre* sujet)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        const bool r = FiltreRattachementCooccurrence(0, verbe, sujet);
        return {r, c->facteurPoids};
    }
    // The first retained reading at the token that passes the test.
    Mot* Retenue(int jeton, bool (*test)(const Mot*))
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return m;
        return nullptr;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

}  // namespace

// «Paul dort.»: the proper noun before its verb is its subject, unweighed.
TEST_F(FiltreRattachementReel, AProperNounSubject)
{
    Analyse("Paul dort.");
    SArbre* paul = Feuille(0, 68);
    SArbre* dort = Feuille(1, 151);
    ASSERT_NE(paul, nullptr);
    ASSERT_NE(dort, nullptr);
    EXPECT_EQ(Sujet(dort, paul), std::make_pair(true, 128));
}

// «Tu dors.»: the subject pronoun of category 113 is taken.
TEST_F(FiltreRattachementReel, ASubjectPronoun113)
{
    Analyse("Tu dors.");
    SArbre* tu = Feuille(0, 113);
    SArbre* dors = Feuille(1, 151);
    ASSERT_NE(tu, nullptr);
    ASSERT_NE(dors, nullptr);
    EXPECT_TRUE(Sujet(dors, tu).first);
}

// «Il dort.»: the compiled lexicon reads «il» as a subject pronoun 113
// (no reading 108), taken like «tu».
TEST_F(FiltreRattachementReel, ThePronounIl)
{
    Analyse("Il dort.");
    SArbre* il = Feuille(0, 113);
    SArbre* dort = Feuille(1, 151);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(dort, nullptr);
    EXPECT_EQ(Feuille(0, 108), nullptr);
    EXPECT_TRUE(Sujet(dort, il).first);
}

// «Sachons attendre.»: an imperative alone takes no subject.
TEST_F(FiltreRattachementReel, AnImperativeTakesNoSubject)
{
    Analyse("Sachons attendre.");
    SArbre* sachons = Feuille(0, 151);
    SArbre* attendre = Feuille(1, 151);
    ASSERT_NE(sachons, nullptr);
    ASSERT_NE(attendre, nullptr);
    EXPECT_EQ(sachons->DonneModes(), 8);
    EXPECT_FALSE(Sujet(sachons, attendre).first);
}

// «dont» (136) and the relative reading of «que» (126) pass the
// relative-pronoun test; the conjunction «que» (170) does not, nor «qui»,
// which the compiled lexicon reads as 128 (a relative of the lexical stage
// that the attachment predicates leave out).
TEST_F(FiltreRattachementReel, TheRelativePronounTest)
{
    Analyse("Le livre dont je parle.");
    Mot* dont = Retenue(2, &MotEstPronomRelatif);
    ASSERT_NE(dont, nullptr);
    EXPECT_EQ(dont->DonneCategorie(), 136);
    Analyse("La souris que tu manges dort.");
    Mot* relatif = Retenue(2, [](const Mot* m) { return m->DonneCategorie() == 126; });
    Mot* conjonction = Retenue(2, [](const Mot* m) { return m->DonneCategorie() == 170; });
    ASSERT_NE(relatif, nullptr);
    ASSERT_NE(conjonction, nullptr);
    EXPECT_TRUE(MotEstPronomRelatif(relatif));
    EXPECT_FALSE(MotEstPronomRelatif(conjonction));
    Analyse("La souris qui dort.");
    EXPECT_NE(Retenue(2, [](const Mot* m) { return m->DonneCategorie() == 128; }), nullptr);
    EXPECT_EQ(Retenue(2, &MotEstPronomRelatif), nullptr);
}
