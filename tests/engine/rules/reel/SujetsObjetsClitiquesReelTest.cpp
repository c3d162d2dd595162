// The clitic «se» before its verb, the third person plural of «avoir», the
// subject pronoun of category 113 after and before its verb, and the
// reflexive pronoun of a pronominal verb with its subject, on the readings
// of real sentences (the lexicon the build compiled). A missing compiled
// lexicon fails these tests.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class SujetsObjetsClitiquesReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // The first leaf of the category at a token from `depuis` on.
    SArbre* Premiere(uint16_t categorie, int depuis = 0)
    {
        for (int j = depuis; j < 12; ++j)
            if (SArbre* f = Feuille(j, categorie)) return f;
        return nullptr;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(SujetsObjetsClitiquesReel, TheCliticSeTakesMark4)
{
    Analyse("Il se lave."_mr);
    SArbre* lave = Feuille(2, 151);
    SArbre* se = Feuille(1, 108);
    ASSERT_NE(lave, nullptr);
    ASSERT_NE(se, nullptr);
    EXPECT_EQ(se->DonneNoyau()->DonneNiveau(), 0);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    EXPECT_TRUE(ConditionCoocPronom108(lave, se));
    EXPECT_EQ(c->marquesAAjouter & 0x4, 0x4u);
    // « me » is another clitic: accepted without the mark.
    Analyse("Il me lave."_mr);
    lave = Feuille(2, 151);
    SArbre* me = Feuille(1, 108);
    ASSERT_NE(lave, nullptr);
    ASSERT_NE(me, nullptr);
    c->Reinitialise();
    EXPECT_TRUE(ConditionCoocPronom108(lave, me));
    EXPECT_EQ(c->marquesAAjouter & 0x4, 0u);
}

TEST_F(SujetsObjetsClitiquesReel, OnlyOntIsThePluralPresentOfAvoir)
{
    struct Cas {
        const char* phrase;
        bool attendu;
    };
    const Cas cas[] = {{"Ils ont raison.", true}, {"Nous avons raison.", false}, {"Il a raison.", false}};
    for (const Cas& k : cas) {
        Analyse(k.phrase);  // ASCII sentences
        bool vu = false;
        bool reponse = false;
        for (Mot* m : Lectures(1))
            if (m->EstRetenu() && m->DonneCategorie() == 151 && m->EstLexie(110)) {
                vu = true;
                reponse = reponse || Lexie110IndicatifPresentPluriel(new (&tas) SArbre(m, &tas));
            }
        EXPECT_TRUE(vu) << k.phrase;
        EXPECT_EQ(reponse, k.attendu) << k.phrase;
    }
}

TEST_F(SujetsObjetsClitiquesReel, TheSubjectPronounAfterAndBeforeItsVerb)
{
    Analyse("Où allons-nous ?"_mr);
    SArbre* allons = Premiere(151);
    ASSERT_NE(allons, nullptr);
    SArbre* nous = Premiere(113, 2);
    ASSERT_NE(nous, nullptr);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    EXPECT_TRUE(Rattache113(allons, nous, 0));
    EXPECT_EQ(c->facteurPoids, 115);

    Analyse("Tu dors."_mr);
    SArbre* dors = Feuille(1, 151);
    SArbre* tu = Feuille(0, 113);
    ASSERT_NE(dors, nullptr);
    ASSERT_NE(tu, nullptr);
    c->Reinitialise();
    EXPECT_TRUE(Rattache113(dors, tu, 0));
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace

namespace {

// The reflexive pronoun of a pronominal verb (the cooccurrence relation 5,
// condition code 2454) agrees with the verb's subject, or, before the
// subject is attached, with the verb itself: «se» and «me» are taken, «te»
// is refused before a subject «je».
class PronomReflechiReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    // The leaf of the verb's reading in the indicative at the token («souvient»
    // also reads as an imperative).
    SArbre* Indicatif(int jeton)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 151 && (m->DonneModes() & 1) != 0)
                return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
};

TEST_F(PronomReflechiReel, TheReflexivePronounAgreesWithTheSubject)
{
    InstallePredicats();
    ServicesReglesArbre* r = DonneServicesReglesArbre();
    ASSERT_NE(r, nullptr);
    struct Cas {
        const char* phrase;
        bool avecSujet;
        bool attendu;
    };
    const Cas cas[] = {
        {"Il se souvient.", false, true}, {"Il se souvient.", true, true},     {"Je me souviens.", true, true},
        {"Je te souviens.", true, false}, {"Ils se souviennent.", true, true},
    };
    for (const Cas& k : cas) {
        Analyse(k.phrase);  // ASCII sentences
        SArbre* sujet = Feuille(0, 113);
        SArbre* pronom = Feuille(1, 108);
        SArbre* verbe = Indicatif(2);
        ASSERT_NE(sujet, nullptr) << k.phrase;
        ASSERT_NE(pronom, nullptr) << k.phrase;
        ASSERT_NE(verbe, nullptr) << k.phrase;
        SArbre* tete = k.avecSujet ? Attache(verbe, sujet, 270) : verbe;
        EXPECT_EQ(r->Teste(TestArbre::SujetOuImperatifAccepteAutre, tete, pronom, 0), k.attendu)
            << k.phrase << (k.avecSujet ? " with its subject" : "");
    }
}

}  // namespace
