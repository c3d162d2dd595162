// The adjective tests and the epithet and noun-complement conditions on the
// readings of real sentences, read by the lexical stage on the lexicon the
// build compiled: « noir » is an adjective of the colour trait 1547 and of
// none of the traits 980-990. A missing lexicon fails the tests.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class EpithetesComplementsReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override { ASSERT_TRUE(analex) << "no compiled lexicon"; }
    // The candidate state cleared, for a sentence of the tokens read.
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = NbJetons();
        return c;
    }
    // The dependant under the head, the span widened as the analyser does.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t categorie)
    {
        CandidatArbre* c = Frais();
        c->categorie = categorie;
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(EpithetesComplementsReel, AdjectivesOfTheLexiconAreAdmittedAndNotExcluded)
{
    Analyse("Le chat noir dort.");
    SArbre* noir = Feuille(2, 51);
    SArbre* chat = Feuille(1, 45);
    ASSERT_NE(noir, nullptr);
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(noir->DonneNoyau()->ATrait(980));
    EXPECT_FALSE(noir->DonneNoyau()->ATrait(990));
    EXPECT_TRUE(AdjectifAdmisSelonTraits(noir));
    EXPECT_FALSE(AdjectifEstExclu(nullptr, noir));
    EXPECT_FALSE(AdjectifEstExclu(nullptr, chat));
    Analyse("Elle est fatiguée."_mr);
    // Every retained reading of « fatiguée » (adjective or participle).
    int lectures = 0;
    for (Mot* m : Lectures(2)) {
        if (!m->EstRetenu()) continue;
        ++lectures;
        EXPECT_TRUE(AdjectifAdmisSelonTraits(new (&tas) SArbre(m, &tas))) << m->DonneCategorie();
    }
    EXPECT_GT(lectures, 0);
}

TEST_F(EpithetesComplementsReel, AnEpithet137AfterADeterminedNoun)
{
    // « chat » lacks sense 1677 and a determiner precedes it: twice 90 %.
    Analyse("Le chat noir dort.");
    SArbre* chat = Feuille(1, 45);
    SArbre* noir = Feuille(2, 51);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(noir, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpithete137(chat, noir));
    EXPECT_EQ(c->facteurPoids, 103);
}

TEST_F(EpithetesComplementsReel, ADetachedEpithetOfANounMarksTheNounGroup)
{
    Analyse("Le chat, noir, dort.");
    SArbre* chat = Feuille(1, 45);
    SArbre* noir = Feuille(3, 51);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(noir, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeNom(chat, noir));
    EXPECT_EQ(c->marquesEtatAAjouter & 512, 512u);
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(EpithetesComplementsReel, TheComplementOfANounIntroducedByDe)
{
    // « de Paul » under « maison »: no trait, lexeme or semantic test
    // holds, no complement 87: accepted at 128.
    Analyse("La maison de Paul est vide.");
    SArbre* maison = Feuille(1, 45);
    SArbre* de = nullptr;
    for (Mot* m : Lectures(2))
        if (m->EstRetenu() && de == nullptr) de = new (&tas) SArbre(m, &tas);
    SArbre* paul = Feuille(3, 68);
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(de, nullptr);
    ASSERT_NE(paul, nullptr);
    SArbre* groupe = Attache(paul, de, 227, 407);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplementDuNom(maison, groupe));
    EXPECT_EQ(c->facteurPoids, 128);
}

// Record 1524 takes an adjective right after a noun that has not taken its
// determiner yet when the adjective disagrees with the noun, the
// determiner agreeing with the noun; and an epithet that agrees with a
// noun after a determiner that disagrees with it when the group ends the
// sentence («la voitures rouges»: the noun's correction goes to the
// epithet). Followed by a verb, that epithet is left alone: taken, it would
// carry the noun's correction, wrong when the determiner is the error
// («Un paramètres spéciaux sont utilisés»), to the epithet and on.
TEST_F(EpithetesComplementsReel, Record1524TakesAnEpithetThatDisagreesOrWillDisagree)
{
    struct Cas {
        const char* phrase;
        bool attendu;
    };
    const Cas cas[] = {
        {"la voiture rouges", true},
        {"la voitures rouges", true},
        {"la voitures rouges.", true},
        {"un liens physiques", true},
        {"un liens physiques sont utiles.", false},
        {"la voitures rouges sont belles.", false},
        {"la voiture rouge", false},
        {"les voitures rouges", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* nom = Feuille(1, 45);
        SArbre* adjectif = Feuille(2, 51);
        ASSERT_NE(nom, nullptr);
        ASSERT_NE(adjectif, nullptr);
        Frais();
        EXPECT_EQ(AccepteEpitheteEnDesaccord(nom, adjectif), c.attendu);
    }
}

// The plain case of a disagreeing epithet right after its noun, read on the
// lexicon's readings: a noun that also reads as an adjective («chien») or
// a word after the epithet that reads as a noun only by confusion («par»
// for «part») leave it plain; a shade after a compound colour («vert pomme»), a name written
// with a capital («la case Noir»), a group after «de» whose noun before
// agrees with the epithet («le texte de la ligne entier») or a plural
// after coordinated groups («la ligne et la colonne entiers») do not.
TEST_F(EpithetesComplementsReel, Record1524TakesThePlainCaseOfADisagreeingEpithetOnly)
{
    struct Cas {
        const char* phrase;
        int nom;
        int epithete;
        bool attendu;
    };
    const Cas cas[] = {
        {"le chien noire", 1, 2, true},
        {"le système distants par SSH"_mr, 1, 2, true},
        {"des robes vert pomme", 1, 2, false},
        {"la ligne entier", 1, 2, true},
        {"le texte de la ligne entier", 4, 5, false},
        {"la case noir", 1, 2, true},
        {"la case Noir", 1, 2, false},
        {"la colonne entiers", 1, 2, true},
        {"la ligne et la colonne entiers", 4, 5, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* nom = Feuille(c.nom, 45);
        SArbre* epithete = Feuille(c.epithete, 51);
        ASSERT_NE(nom, nullptr);
        ASSERT_NE(epithete, nullptr);
        Frais();
        EXPECT_EQ(AccepteEpitheteEnDesaccord(nom, epithete), c.attendu);
    }
}

// Record 1531 takes the plain case of a participle right after its noun
// that disagrees with it, as record 1524 does an adjective; after «fois»,
// a participle that also reads as a noun («avancée») or one followed by
// its own complement («accompagné de son frère») may qualify another word
// and is not taken, nor is one that agrees, nor the first of singular
// epithets that share a plural noun («soutenu, courant»).
TEST_F(EpithetesComplementsReel, Record1531TakesTheParticipleThatDisagreesWithItsNounInThePlainCaseOnly)
{
    struct Cas {
        const char* phrase;
        int nom;
        int participe;
        bool attendu;
    };
    const Cas cas[] = {
        {"le paquet installée"_mr, 1, 2, true},
        {"les fichiers modifié"_mr, 1, 2, true},
        {"le paquet installé"_mr, 1, 2, false},
        {"une fois installé"_mr, 1, 2, false},
        {"la salle accompagné de son frère"_mr, 1, 2, false},
        {"les options avancée"_mr, 1, 2, false},
        {"les registres soutenu, courant"_mr, 1, 2, false},
        {"les registres soutenu, courants"_mr, 1, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* nom = Feuille(c.nom, 45);
        SArbre* participe = Feuille(c.participe, 208);
        ASSERT_NE(nom, nullptr);
        ASSERT_NE(participe, nullptr);
        Frais();
        EXPECT_EQ(AccepteEpitheteEnDesaccord(nom, participe), c.attendu);
    }
}

// An epithet right after another noun that it agrees with better than with
// the farther noun is left to the nearer one: «actif» after «tableau» is
// the table's, not the cell's, and so is «actifs» (the table's gender);
// right after the cell, «actifs» is the cell's, to be corrected.
TEST_F(EpithetesComplementsReel, Record1524LeavesTheEpithetToTheNearerNounItAgreesWithBetter)
{
    struct Cas {
        const char* phrase;
        int adjectif;
        bool attendu;
    };
    const Cas cas[] = {
        {"une case de ce tableau actif", 5, false},
        {"une case de ce tableau actifs", 5, false},
        {"une case actifs", 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        Analyse(c.phrase);
        SArbre* nom = Feuille(1, 45);
        SArbre* adjectif = Feuille(c.adjectif, 51);
        ASSERT_NE(nom, nullptr);
        ASSERT_NE(adjectif, nullptr);
        Frais();
        EXPECT_EQ(AccepteEpitheteEnDesaccord(nom, adjectif), c.attendu);
    }
}

// Before its noun, an adjective without a placement trait is taken at 70 %
// unless it also reads as an adverb, a noun or a preposition: «sauf» of «Tous
// sauf Paul» is the preposition. «joli», which French places before the noun,
// carries the placement trait of our data (997) and is taken at full weight
// before a noun with no other reading; «petit», which also reads as a noun,
// is taken too, where without the trait it would be refused.
TEST_F(EpithetesComplementsReel, AnAdjectiveThatAlsoReadsAsAPrepositionIsNotTakenBeforeANoun)
{
    Analyse("Tous sauf Paul sont venus.");
    SArbre* sauf = Feuille(1, 51);
    SArbre* paul = Feuille(2, 68);
    ASSERT_NE(sauf, nullptr);
    ASSERT_NE(paul, nullptr);
    Frais();
    EXPECT_FALSE(Cond138EpitheteAvantNom(paul, sauf));
    Analyse("Un magnifique chat dort.");
    SArbre* magnifique = Feuille(1, 51);
    SArbre* chat = Feuille(2, 45);
    ASSERT_NE(magnifique, nullptr);
    ASSERT_NE(chat, nullptr);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond138EpitheteAvantNom(chat, magnifique));
    EXPECT_EQ(c->facteurPoids, 89);  // 70 % of 128
    Analyse("Un joli chat dort.");
    SArbre* joli = Feuille(1, 51);
    chat = Feuille(2, 45);
    ASSERT_NE(joli, nullptr);
    ASSERT_NE(chat, nullptr);
    c = Frais();
    EXPECT_TRUE(Cond138EpitheteAvantNom(chat, joli));
    EXPECT_EQ(c->facteurPoids, 128);
    Analyse("Une petite maison brille.");
    SArbre* petite = Feuille(1, 51);
    SArbre* maison = Feuille(2, 45);
    ASSERT_NE(petite, nullptr);
    ASSERT_NE(maison, nullptr);
    Frais();
    EXPECT_TRUE(Cond138EpitheteAvantNom(maison, petite));
}

}  // namespace
