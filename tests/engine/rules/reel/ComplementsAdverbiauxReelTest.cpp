// The anteposed gate on the leaves of real sentences: a complement at the
// start of the sentence before its verb, whose subject is hung by hand
// («il» under function 270), the nodes without marks. Fails without the
// compiled lexicon.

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
