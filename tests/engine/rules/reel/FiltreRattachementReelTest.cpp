// The general filter of a cooccurrence attachment on the leaves of real
// sentences (the compiled lexicon's readings), and the relative-pronoun
// word test on real pronouns. Fails without the compiled lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class FiltreRattachementReel : public essai_reel::FeuillesReelEssai {
protected:
    // The services through which the lexicon's cooccurrence sets read the
    // nodes and ask the attachment seam.
    static void SetUpTestSuite()
    {
        InstallePredicats();
        FeuillesReelEssai::SetUpTestSuite();
    }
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
    // The leaf of the retained verb reading at the token whose moods share a
    // bit with the mask.
    SArbre* Verbe(int jeton, uint16_t modes)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 151 && (m->DonneModes() & modes) != 0)
                return new (&tas) SArbre(m, &tas);
        return nullptr;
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
    SArbre* dort = Verbe(1, 1);
    ASSERT_NE(paul, nullptr);
    ASSERT_NE(dort, nullptr);
    EXPECT_EQ(Sujet(dort, paul), std::make_pair(true, 128));
}

// «Tu dors.»: the subject pronoun of category 113 is taken.
TEST_F(FiltreRattachementReel, ASubjectPronoun113)
{
    Analyse("Tu dors.");
    SArbre* tu = Feuille(0, 113);
    SArbre* dors = Verbe(1, 1);
    ASSERT_NE(tu, nullptr);
    ASSERT_NE(dors, nullptr);
    EXPECT_TRUE(Sujet(dors, tu).first);
}

// «Tu dors.» through the cooccurrence intersection: the verb's record
// offers its subject, and the relation is narrowed once the filter answers
// the attachment seam; without it the seam refuses.
TEST_F(FiltreRattachementReel, TheIntersectionAsksTheFilter)
{
    Analyse("Tu dors.");
    SArbre* tu = Feuille(0, 113);
    SArbre* dors = Verbe(1, 1);
    ASSERT_NE(tu, nullptr);
    ASSERT_NE(dors, nullptr);
    SCoocs* coocs = dors->DonneCoocs();
    ASSERT_NE(coocs, nullptr);
    InstalleFiltreRattachement(nullptr);
    EXPECT_EQ(coocs->Rattache(tu, dors, 0, 113, 0, &tas, false, false, nullptr), nullptr);
    InstalleFiltreRattachementCooccurrence();
    EXPECT_NE(coocs->Rattache(tu, dors, 0, 113, 0, &tas, false, false, nullptr), nullptr);
    InstalleFiltreRattachement(nullptr);
}

// «Il dort.»: the compiled lexicon reads «il» as a subject pronoun 113 (no
// reading 108); the lexical stage finds it as the verb's subject but does
// not mark the verb (first mark 0x4) as awaiting a personal pronoun 108
// among its children, which would refuse it the subject: «il» is taken.
TEST_F(FiltreRattachementReel, ThePronounIl)
{
    Analyse("Il dort.");
    SArbre* il = Feuille(0, 113);
    SArbre* dort = Verbe(1, 1);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(dort, nullptr);
    EXPECT_EQ(Feuille(0, 108), nullptr);
    EXPECT_FALSE(dort->AMarque(0x4));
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

// «dont» (136) and the relative readings of «que» and «qui» (126) pass
// the relative-pronoun test; the conjunction «que» (170) does not, nor the
// reading 128 of «qui» (a relative of the lexical stage that the attachment
// predicates leave out).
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
    // «qui» is read as 126 and as 128: only the first passes.
    Analyse("La souris qui dort.");
    Mot* qui = Retenue(2, &MotEstPronomRelatif);
    ASSERT_NE(qui, nullptr);
    EXPECT_EQ(qui->DonneCategorie(), 126);
    Mot* qui128 = Retenue(2, [](const Mot* m) { return m->DonneCategorie() == 128; });
    ASSERT_NE(qui128, nullptr);
    EXPECT_FALSE(MotEstPronomRelatif(qui128));
}

// A stressed pronoun of the third person set apart after the subject takes
// it up and shares its number: «Les listes, elles, sont là.» keeps «listes»
// as the subject of a verb whose child 235 is «elles»; «La liste, elles,
// sont là.» refuses the singular «liste» (as «de configuration» in «Les
// fichiers de configuration, eux, sont modifiés.»). Without the pronoun
// the singular noun is still offered.
TEST_F(FiltreRattachementReel, AStressedPronounSetApartSharesTheSubjectsNumber)
{
    struct Cas {
        const char* phrase;
        bool attendu;
    };
    for (const Cas& c : {Cas{"Les listes, elles, sont là."_mr, true}, Cas{"La liste, elles, sont là."_mr, false},
                         Cas{"Le directeur, lui, signe."_mr, true}, Cas{"Les directeurs, lui, signe."_mr, false}}) {
        Analyse(c.phrase);
        SArbre* nom = Feuille(1, 45);
        SArbre* pronom = Feuille(3, 109);
        SArbre* verbe = Verbe(5, 1);
        ASSERT_NE(nom, nullptr) << c.phrase;
        ASSERT_NE(pronom, nullptr) << c.phrase;
        ASSERT_NE(verbe, nullptr) << c.phrase;
        SArbre* tete = Attache(verbe, pronom, 235);
        EXPECT_EQ(Sujet(tete, nom).first, c.attendu) << c.phrase;
    }
    Analyse("La liste, elles, sont là."_mr);
    SArbre* liste = Feuille(1, 45);
    SArbre* sont = Verbe(5, 1);
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(sont, nullptr);
    EXPECT_TRUE(Sujet(sont, liste).first);
}
