// The anteposed gate and the conditions on the leaves of real sentences: a
// complement at the start of the sentence before its verb or after it,
// whose subject is hung by hand («il» under function 270), the nodes
// without marks; «tant» before an infinitive. Fails without the compiled
// lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class ComplementsAdverbiauxReel : public essai_reel::FeuillesReelEssai {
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
    // The head with the dependant under the function, its span widened as
    // the analyser builds it; the node keeps the head's category.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = Frais();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
    // The leaf of the first retained reading at the token, whatever its
    // category.
    SArbre* Retenue(int jeton)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu()) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

}  // namespace

// «Demain» is an adverb: no placement weight, and the subject comes before
// the verb.
TEST_F(ComplementsAdverbiauxReel, AnAdverbBeforeAVerbWithItsSubject)
{
    Analyse("Demain, il part.");
    SArbre* demain = Feuille(0, 35);
    SArbre* il = Feuille(2, 113);
    SArbre* part = Feuille(3, 151);
    ASSERT_NE(demain, nullptr);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(part, nullptr);
    SArbre* tete = Attache(part, il, 270);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplementDeVerbe(tete, demain, true));
    EXPECT_EQ(c->facteurPoids, 128);
    Frais();
    EXPECT_TRUE(VerifieDependantDeVerbe(tete, demain, true));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);
}

// «À la gare» as a prepositional group (437) before «il part»: 90 % for a
// mark-free complement, accepted since the subject precedes the verb.
TEST_F(ComplementsAdverbiauxReel, APlaceComplementBeforeAVerbWithItsSubject)
{
    Analyse("À la gare, il part."_mr);
    SArbre* a = Retenue(0);
    SArbre* la = Retenue(1);
    SArbre* gare = Feuille(2, 45);
    SArbre* il = Feuille(4, 113);
    SArbre* part = Feuille(5, 151);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(la, nullptr);
    ASSERT_NE(gare, nullptr);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(part, nullptr);
    SArbre* groupe = Attache(Attache(gare, la, 110), a, 227);
    groupe->MetsCategorie(437);
    SArbre* tete = Attache(part, il, 270);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplementDeVerbe(tete, groupe, true));
    EXPECT_EQ(c->facteurPoids, 115);
    // Without applying: the same answer, no weight.
    c = Frais();
    EXPECT_TRUE(VerifieComplementDeVerbe(tete, groupe, false));
    EXPECT_EQ(c->facteurPoids, 128);
}

// With the rule base installed, the grammar's clause attachment answers
// through the anteposed gate; without it, it never holds.
TEST_F(ComplementsAdverbiauxReel, TheClauseAttachmentFollowsTheRuleBase)
{
    Analyse("Demain, il part.");
    SArbre* demain = Feuille(0, 35);
    SArbre* tete = Attache(Feuille(3, 151), Feuille(2, 113), 270);
    ASSERT_NE(demain, nullptr);
    InstalleConditionRattachementProposition(nullptr);
    Frais();
    EXPECT_FALSE(AccepteRattachementSubordonnee(tete, demain, false));
    {
        base_regles_essai::BaseReglesInstallee base;
        Frais();
        EXPECT_TRUE(AccepteRattachementSubordonnee(tete, demain, false));
    }
    InstalleConditionRattachementProposition(nullptr);
}

// «tant» (lexeme 1105) as an adverbial phrase (37) before the infinitive
// «parler»: taken after the preposition «de», with the indicator 0x40000;
// refused after a verb.
TEST_F(ComplementsAdverbiauxReel, TantBeforeAnInfinitiveNeedsAPrepositionBeforeIt)
{
    Analyse("Il a peur de tant parler.");
    SArbre* tant = Feuille(4, 35);
    SArbre* parler = Feuille(5, 151);
    ASSERT_NE(tant, nullptr);
    ASSERT_NE(parler, nullptr);
    ASSERT_EQ(parler->DonneModes(), 16);
    tant->MetsCategorie(37);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AccepteComplement60Antepose(parler, tant));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x60000, 0x40000u);
    Analyse("Il veut tant parler.");
    tant = Feuille(2, 35);
    parler = Feuille(3, 151);
    ASSERT_NE(tant, nullptr);
    ASSERT_NE(parler, nullptr);
    tant->MetsCategorie(37);
    Frais();
    EXPECT_FALSE(AccepteComplement60Antepose(parler, tant));
}

// «Demain» at the start before «il part»: the complement by its nature and
// before a finite verb, at full weight.
TEST_F(ComplementsAdverbiauxReel, AnAdverbAtTheStartBeforeAFiniteVerb)
{
    Analyse("Demain, il part.");
    SArbre* demain = Feuille(0, 35);
    SArbre* tete = Attache(Feuille(3, 151), Feuille(2, 113), 270);
    ASSERT_NE(demain, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AccepteComplementAnteposeVerbeFini(tete, demain));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(AccepteComplementAnteposeSelonNature(tete, demain));
    EXPECT_EQ(c->facteurPoids, 128);
}

// «demain» after «il part»: the manner complement through all its steps
// and the complement weighed by the subject, both at full weight (no
// relation recorded, an adverb of none of the lexemes they weigh).
TEST_F(ComplementsAdverbiauxReel, AnAdverbAfterAVerbWithItsSubject)
{
    Analyse("Il part demain.");
    SArbre* tete = Attache(Feuille(1, 151), Feuille(0, 113), 270);
    SArbre* demain = Feuille(2, 35);
    ASSERT_NE(demain, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AccepteComplement59Postpose(tete, demain));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(AccepteComplementPostposeSelonSujet(tete, demain));
    EXPECT_EQ(c->facteurPoids, 128);
}
