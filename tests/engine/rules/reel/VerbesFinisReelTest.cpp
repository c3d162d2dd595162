// The finite-verb and subject agreement checks on the leaves of real
// sentences: the verb readings that the lexical stage gives on the compiled
// lexicon (no cooccurrence records: no verb carries cooccurrence flag 1).
// Skipped without it.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class VerbesFinisReel : public essai_reel::FeuillesReelEssai {
protected:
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

TEST_F(VerbesFinisReel, AVerbOpeningTheSentenceIsFiniteAndMarked)
{
    Analyse("Mange ta soupe.");
    SArbre* mange = Feuille(0, 151);
    SArbre* soupe = Feuille(2, 45);
    ASSERT_NE(mange, nullptr);
    ASSERT_NE(soupe, nullptr);
    EXPECT_FALSE(mange->ADrapeauCoocs(1));
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieVerbeFini(mange, soupe));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x4000u);
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(VerbesFinisReel, AVerbAfterItsPronounIsNotFiniteOnItsOwn)
{
    // «mange» follows «Il» with no boundary: neither the start, a mark, nor
    // the fallbacks of lexemes 741 and 185 accept it.
    Analyse("Il mange.");
    SArbre* il = Feuille(0, 113);
    SArbre* mange = Feuille(1, 151);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(mange, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(VerifieVerbeFini(mange, il));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    // The pronoun itself is no verb: true, untouched.
    EXPECT_TRUE(VerifieVerbeFini(il, mange));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
}

TEST_F(VerbesFinisReel, InfinitivesAndParticiplesOfARealSentence)
{
    // «Manger» reads as an infinitive, «mangeant» as a present participle:
    // both pass whatever their place.
    Analyse("Il aime manger en chantant.");
    SArbre* manger = Feuille(2, 151);
    SArbre* chantant = Feuille(4, 151);
    SArbre* en = Feuille(3, 4);
    ASSERT_NE(manger, nullptr);
    ASSERT_NE(chantant, nullptr);
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(manger->DonneModes(), 16);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieVerbeFini(manger, en));
    EXPECT_TRUE(VerifieVerbeFini(chantant, en));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(manger, en));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(EstParticipePresentPlausible(chantant, false));
}

TEST_F(VerbesFinisReel, SubjectPronounsAndTheirVerbs)
{
    // The subject pronoun at token 0 against the verb reading at token
    // `verbe`.
    const struct {
        const char* phrase;
        int verbe;
        bool attendu;
    } cas[] = {
        {"Il mange.", 1, true},
        {"Nous mangeons.", 1, true},
        {"Vous mangez.", 1, true},
        // A first person plural before a singular: the pronoun right before
        // the verb is admitted all the same, and the agreement rules then
        // put the verb in its person.
        {"Nous mange.", 1, true},
        // Not when a word stands between them that the verb's node does not
        // hold yet.
        {"Nous le mange.", 2, false},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase);
        SArbre* sujet = Feuille(0, 113);
        SArbre* verbe = Feuille(c.verbe, 151);
        ASSERT_NE(sujet, nullptr) << c.phrase;
        ASSERT_NE(verbe, nullptr) << c.phrase;
        CandidatArbre* candidat = Frais();
        EXPECT_EQ(VerifieAccordSujetVerbe(verbe, sujet), c.attendu) << c.phrase;
        EXPECT_EQ(candidat->facteurPoids, 128) << c.phrase;
    }
}

TEST_F(VerbesFinisReel, AFiniteVerbWithItsSubjectIsNoMisspeltPresentParticiple)
{
    // The lexical stage also reads a form of the third person plural of a
    // verb in -er as the present participle written like it, corrected
    // («semblent» for «semblant»). With a plural noun or «ils» before it,
    // that participle is the misreading of a verb that has its subject;
    // after a singular noun alone it stays the participle to weigh; a
    // participle written right was never corrected.
    const struct {
        const char* phrase;
        int jeton;
        bool attendu;
    } cas[] = {
        {"Les fichiers sur disque semblent corrects.", 4, true},
        {"Ils semblent corrects.", 1, true},
        {"Une personne parlent anglais est requise.", 2, false},
        {"Une personne parlant anglais est requise.", 2, false},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase);
        SArbre* participe = nullptr;
        for (Mot* m : Lectures(c.jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 151 && m->DonneModesCourants() == 32)
                participe = new (&tas) SArbre(m, &tas);
        ASSERT_NE(participe, nullptr) << c.phrase;
        EXPECT_EQ(ParticipeLuDUneFormeFinieAvecSujet(participe), c.attendu) << c.phrase;
    }
    // A finite reading is not the participle's business.
    Analyse("Les fichiers semblent corrects.");
    SArbre* fini = nullptr;
    for (Mot* m : Lectures(2))
        if (m->EstRetenu() && m->DonneCategorie() == 151 && (m->DonneModesCourants() & 1) != 0)
            fini = new (&tas) SArbre(m, &tas);
    ASSERT_NE(fini, nullptr);
    EXPECT_FALSE(ParticipeLuDUneFormeFinieAvecSujet(fini));
    EXPECT_FALSE(ParticipeLuDUneFormeFinieAvecSujet(nullptr));
}

}  // namespace
