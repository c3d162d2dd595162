// The subject-verb and pronoun agreement checks on fixture nodes, with an
// analyser current on the thread so that the weights and marks they give
// are read back. Known lexeme n is the fixture's lexeme 20000 + n.

#include "engine/rules/predicates/AccordSujetVerbe.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class AccordSujetVerbe : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        Frais();
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 8;
        return c;
    }
    CandidatArbre* Candidat() { return DonneCandidatCourant(); }
    // A verb at the token: moods, tenses, persons, number, known lexeme.
    SArbre* Verbe(int debut, uint16_t personnes, uint16_t nombre, uint16_t temps = 1, uint16_t modes = 1, int lexie = 0)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = debut,
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps});
    }
    // A subject of the word category at the token with its persons and
    // number.
    SArbre* Sujet(int debut, uint16_t personnes, uint16_t nombre, uint16_t categorie = 45, int lexie = 0)
    {
        return N({.categorie = categorie, .lexie = lexie, .debut = debut, .nombre = nombre, .personnes = personnes});
    }
    // Two third-person singular nouns joined by a coordinating word of the
    // category (157 gives kind 4, 164 kind 8), from the token on.
    SArbre* Coordination(int debut, uint16_t coordonnant)
    {
        return noeuds_essai::CoordinationConstruite(tas, Sujet(debut, 4, 1), F(coordonnant, debut + 1),
                                                    Sujet(debut + 2, 4, 1));
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(AccordSujetVerbe, ACoordinatedSubjectBeforeItsVerbAlwaysAgrees)
{
    for (uint16_t coordonnant : {157, 164})
        for (SArbre* verbe : {Verbe(3, 1, 1), Verbe(3, 4, 2), Verbe(3, 2, 1, 4)}) {
            EXPECT_TRUE(VerifieAccordSujetVerbe(verbe, Coordination(0, coordonnant))) << coordonnant;
            EXPECT_EQ(Candidat()->facteurPoids, 128);
        }
}

TEST_F(AccordSujetVerbe, AnInvertedCoordinatedSubject)
{
    // A third-person plural verb: accepted unweighed, as is a coordination
    // of kind 8 sharing the verb's person.
    EXPECT_TRUE(VerifieAccordSujetVerbe(Verbe(0, 4, 2), Coordination(1, 157)));
    EXPECT_TRUE(VerifieAccordSujetVerbe(Verbe(0, 4, 1), Coordination(1, 164)));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // A third-person singular verb before a coordination of kind 4 (which
    // counts as plural): the third person on both sides lets it agree, at
    // 85 %.
    EXPECT_TRUE(VerifieAccordSujetVerbe(Verbe(0, 4, 1), Coordination(1, 157)));
    EXPECT_EQ(Candidat()->facteurPoids, 108);
    // Another person: the verb and the subject must both be singular.
    Frais();
    EXPECT_FALSE(VerifieAccordSujetVerbe(Verbe(0, 1, 1), Coordination(1, 157)));
    EXPECT_FALSE(VerifieAccordSujetVerbe(Verbe(0, 1, 2), Coordination(1, 164)));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(AccordSujetVerbe, ASubjectOfCategory286IsThirdPerson)
{
    // A plural subject without persons before a third-person plural verb:
    // refused as a noun, agreeing once its node is of category 286.
    SArbre* sujet = Sujet(0, 0, 2);
    EXPECT_FALSE(VerifieAccordSujetVerbe(Verbe(1, 4, 2), sujet));
    sujet->MetsCategorie(286);
    EXPECT_TRUE(VerifieAccordSujetVerbe(Verbe(1, 4, 2), sujet));
}

TEST_F(AccordSujetVerbe, TheFirstPersonFutureThatLooksLikeAThirdPerson)
{
    // «mangerai» read with a third-person subject: the shared masks refuse
    // it, the confusion of the future accepts it.
    SArbre* futur = Verbe(1, 1, 1, 4);
    SArbre* il = Sujet(0, 4, 1);
    EXPECT_FALSE(VerifieAccordPersonnesNombres(futur, il, 4, 1, false, false));
    EXPECT_TRUE(VerifieAccordSujetVerbe(futur, il));
    // A second-person singular subject shares a person: the confusion
    // stops the shared masks (step 1b), and the decision accepts it.
    SArbre* ambigu = Verbe(1, 1 | 2, 1, 4);
    SArbre* tu = Sujet(0, 2, 1);
    EXPECT_FALSE(VerifieAccordPersonnesNombres(ambigu, tu, 2, 1, false, false));
    EXPECT_TRUE(VerifieAccordSujetVerbe(ambigu, tu));
    // Without the future the shared masks agree.
    EXPECT_TRUE(VerifieAccordPersonnesNombres(Verbe(1, 1 | 2, 1), tu, 2, 1, false, false));
    // A subject of category 127 is weighed by 75 % first.
    Frais();
    EXPECT_TRUE(VerifieAccordSujetVerbe(futur, Sujet(0, 4, 1, 127)));
    EXPECT_EQ(Candidat()->facteurPoids, 96);
}

TEST_F(AccordSujetVerbe, SharedPersonsAndNumbers)
{
    struct Cas {
        uint16_t vp, vn, sp, sn;
        bool l883, multiple, attendu;
    };
    const Cas cas[] = {
        {4, 1, 4, 1, false, false, true}, {4, 2, 4, 1, false, false, false}, {1, 1, 4, 1, false, false, false},
        {4, 1, 4, 1, true, false, false}, {4, 3, 4, 1, true, false, true},   {4, 2, 4, 3, false, true, true},
        {1, 2, 4, 1, true, false, true},  {1, 1, 4, 1, true, false, false},  // lexeme 883 singular, first person
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VerifieAccordPersonnesNombres(Verbe(1, c.vp, c.vn), Sujet(0, c.sp, c.sn), static_cast<uint8_t>(c.sp),
                                                static_cast<uint8_t>(c.sn), c.l883, c.multiple),
                  c.attendu)
            << c.vp << " " << c.vn << " " << c.sp << " " << c.sn << " " << c.l883 << c.multiple;
    // Lexeme 110 in the present indicative, third person plural, refuses a
    // subject of lexeme 252 or 212.
    EXPECT_FALSE(
        VerifieAccordPersonnesNombres(Verbe(1, 4, 2, 1, 1, 110), Sujet(0, 4, 2, 108, 252), 4, 2, false, false));
    EXPECT_TRUE(VerifieAccordPersonnesNombres(Verbe(1, 4, 2, 1, 1, 110), Sujet(0, 4, 2), 4, 2, false, false));
}

TEST_F(AccordSujetVerbe, Lexeme110InThePresentWeighsBeforeItsLastTest)
{
    // A second-person plural present of lexeme 110 with a third-person
    // subject of another category than 113: 50 %, then the leading child
    // of lexeme 365 decides.
    SArbre* sujet = Sujet(0, 4, 2);
    EXPECT_FALSE(VerifieAccordSujetVerbe(Verbe(1, 2, 2, 1, 1, 110), sujet));
    EXPECT_EQ(Candidat()->facteurPoids, 64);
    Frais();
    SArbre* avec365 =
        Reel(Verbe(2, 2, 2, 1, 1, 110), N({.categorie = 108, .lexie = 365, .debut = 1, .nombre = 2}), 150);
    EXPECT_TRUE(VerifieAccordSujetVerbe(avec365, sujet));
    EXPECT_EQ(Candidat()->facteurPoids, 64);
    // A subject that is not third person is refused before any weight.
    Frais();
    EXPECT_FALSE(VerifieAccordSujetVerbe(avec365, Sujet(0, 1, 2)));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(AccordSujetVerbe, TheThirdPersonFutureWeighing)
{
    SArbre* futur = Verbe(0, 4, 1, 4);
    // Without the bool: the case applies, no weight.
    EXPECT_TRUE(PondereVerbeFuturTroisiemePersonne(futur, futur, 4, 1, 45, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // With it: 90 % for a noun subject, 70 % otherwise; false.
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(futur, futur, 4, 1, 45, true));
    EXPECT_EQ(Candidat()->facteurPoids, 115);
    Frais();
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(futur, futur, 4, 1, 108, true));
    EXPECT_EQ(Candidat()->facteurPoids, 89);
    // A left child 165 of lexeme 249 adds 75 %.
    Frais();
    SArbre* avec249 = Reel(Verbe(1, 4, 1, 4), N({.categorie = 35, .lexie = 249, .debut = 0}), 165);
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(avec249, avec249, 4, 1, 45, true));
    EXPECT_EQ(Candidat()->facteurPoids, 86);
    // The case does not apply: another tense, a plural subject (unless a
    // proper noun that may be singular), lexemes 110 and 185.
    Frais();
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(Verbe(0, 4, 1, 1), futur, 4, 1, 45, false));
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(futur, futur, 4, 2, 45, false));
    EXPECT_TRUE(PondereVerbeFuturTroisiemePersonne(futur, futur, 4, 3, 68, false));
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(Verbe(0, 4, 1, 4, 1, 110), futur, 4, 1, 45, false));
    EXPECT_FALSE(PondereVerbeFuturTroisiemePersonne(Verbe(0, 4, 1, 4, 1, 185), futur, 4, 1, 45, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(AccordSujetVerbe, SingularSubjectsAndTheRegionSetting)
{
    EXPECT_TRUE(SujetSingulierPossible(Sujet(0, 4, 3)));
    EXPECT_FALSE(SujetSingulierPossible(Sujet(0, 4, 2)));
    for (int lexie : {365, 366, 1167, 1168, 883})
        EXPECT_FALSE(SujetSingulierPossible(Sujet(0, 4, 1, 108, lexie))) << lexie;
    // Lexeme 1168 (and 365, 1167, 366) only in region 2; 249, 882, 250 and
    // 883 never.
    InstallePredicats();
    analyseur.Initialise();  // no lexicon is needed, only the lexical analyser
    Analex* analex = analyseur.DonneAnalex();
    ASSERT_NE(analex, nullptr);
    _Reglages reglages;
    analex->MetsReglages(&reglages);
    for (uint8_t region : {0, 1, 2, 3}) {
        reglages.auteur.region = region;
        for (int lexie : {1168, 365, 1167, 366})
            EXPECT_EQ(SujetSingulierPossibleSelonRegion(Sujet(0, 4, 1, 108, lexie)), region == 2) << lexie;
        for (int lexie : {249, 882, 250, 883})
            EXPECT_FALSE(SujetSingulierPossibleSelonRegion(Sujet(0, 4, 1, 108, lexie))) << lexie;
        EXPECT_TRUE(SujetSingulierPossibleSelonRegion(Sujet(0, 4, 1)));
        EXPECT_FALSE(SujetSingulierPossibleSelonRegion(Sujet(0, 4, 2)));
    }
    analex->MetsReglages(nullptr);
}

TEST_F(AccordSujetVerbe, AToleratedSingularSubject)
{
    SArbre* sujet = Sujet(0, 4, 1);
    EXPECT_TRUE(AccordSujetSingulierTolere(Verbe(1, 1, 1, 2, 1), sujet));   // imperfect indicative
    EXPECT_TRUE(AccordSujetSingulierTolere(Verbe(1, 1, 1, 1, 4), sujet));   // present conditional
    EXPECT_FALSE(AccordSujetSingulierTolere(Verbe(1, 1, 1, 1, 1), sujet));  // present indicative
    EXPECT_FALSE(AccordSujetSingulierTolere(Verbe(1, 1, 2, 2, 1), sujet));  // a plural verb
    EXPECT_FALSE(AccordSujetSingulierTolere(Verbe(1, 1, 1, 2, 1), Sujet(0, 4, 2)));
}

TEST_F(AccordSujetVerbe, SubjectsOfAVerbWithAnApostrophe)
{
    SArbre* verbe = Verbe(1, 4, 2);
    // Category 113: lexeme 250 or 366, else the third person alone, and a
    // singular one with a plural verb only.
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Sujet(0, 1, 1, 113, 250), verbe));
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 1, 113), verbe));
    EXPECT_FALSE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 1, 113), Verbe(1, 4, 1)));
    EXPECT_FALSE(SujetCompatibleAvecApostrophe(Sujet(0, 1, 2, 113), verbe));
    // Pronouns of 108-150: not singular alone (unless of variable number),
    // those of 133 or 129 weighed by 50 %.
    EXPECT_FALSE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 1, 108), verbe));
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 2, 108), verbe));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 3, 133), verbe));
    EXPECT_EQ(Candidat()->facteurPoids, 64);
    // Other subjects.
    Frais();
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 1), verbe));
    EXPECT_FALSE(SujetCompatibleAvecApostrophe(Sujet(0, 4, 1, 68), verbe));
    EXPECT_FALSE(SujetCompatibleAvecApostrophe(N({.categorie = 151, .modes = 16}), verbe));
    for (uint16_t c : {469, 456, 494})
        EXPECT_FALSE(SujetCompatibleAvecApostrophe(N({.categorieArbre = c}), verbe)) << c;
    EXPECT_TRUE(SujetCompatibleAvecApostrophe(Coordination(0, 157), verbe));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // The pronoun form: any other subject at 25 %.
    EXPECT_TRUE(SujetPronom113CompatibleAvecApostrophe(Sujet(0, 4, 1), verbe));
    EXPECT_EQ(Candidat()->facteurPoids, 32);
    EXPECT_FALSE(SujetPronom113CompatibleAvecApostrophe(Sujet(0, 1, 2, 113), verbe));
}

TEST_F(AccordSujetVerbe, AnImperativeAndItsPronoun)
{
    SArbre* imperatif = Verbe(0, 2, 2, 1, 8);
    SArbre* vous = Sujet(1, 2, 2, 108);
    // Mark 32 only with the bool.
    EXPECT_TRUE(AccordImperatifAvecPronom(imperatif, vous, false));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
    EXPECT_TRUE(AccordImperatifAvecPronom(imperatif, vous, true));
    EXPECT_EQ(Candidat()->marquesAAjouter, 32u);
    Frais();
    // Not an imperative, a third-person pronoun, another person, another
    // number.
    EXPECT_FALSE(AccordImperatifAvecPronom(Verbe(0, 2, 2), vous, true));
    EXPECT_FALSE(AccordImperatifAvecPronom(imperatif, Sujet(1, 4, 2, 108), true));
    EXPECT_FALSE(AccordImperatifAvecPronom(imperatif, Sujet(1, 1, 2, 108), true));
    EXPECT_FALSE(AccordImperatifAvecPronom(imperatif, Sujet(1, 2, 1, 108), true));
    // Lexeme 883 or 1168 with a plural verb; 1167 singular after a plural
    // verb sharing a number bit.
    EXPECT_TRUE(AccordImperatifAvecPronom(imperatif, Sujet(1, 2, 1, 108, 1168), false));
    EXPECT_FALSE(AccordImperatifAvecPronom(Verbe(0, 2, 1, 1, 8), Sujet(1, 2, 1, 108, 1168), false));
    EXPECT_TRUE(AccordImperatifAvecPronom(imperatif, Sujet(2, 2, 3, 108, 1167), false));
    // A lone 1167 right after the verb's head word.
    EXPECT_FALSE(AccordImperatifAvecPronom(imperatif, Sujet(1, 2, 2, 108, 1167), false));
    EXPECT_TRUE(AccordImperatifAvecPronom(imperatif, Sujet(2, 2, 2, 108, 1167), false));
    // A verb whose marks refuse 32 (it carries 0x40).
    EXPECT_FALSE(AccordImperatifAvecPronom(
        N({.categorie = 151, .nombre = 2, .personnes = 2, .modes = 8, .marques = 0x40}), vous, false));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
}

TEST_F(AccordSujetVerbe, AVerbWithItsSubjectOrComplement)
{
    // A finite verb: the third person on both sides, weighed by 50 % with
    // the bool, or given the second-word mark 0x1000000 before a pronoun
    // of category 112.
    EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(Verbe(0, 4, 1), Sujet(1, 4, 1), true));
    EXPECT_EQ(Candidat()->facteurPoids, 64);
    Frais();
    EXPECT_FALSE(AccordVerbeAvecSujetOuComplement(Verbe(0, 4, 1), Sujet(1, 1, 1), false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(Verbe(0, 4, 1), Sujet(1, 4, 1, 112), true));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0x1000000u);
    // An infinitive: 85 %; a past participle word agrees.
    Frais();
    EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(Verbe(0, 0, 0, 0, 16), Sujet(1, 4, 1), true));
    EXPECT_EQ(Candidat()->facteurPoids, 108);
    EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(N({.categorie = 205, .modes = 64}), Sujet(1, 1, 1), true));
    // An imperative: its pronoun.
    EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(Verbe(0, 2, 2, 1, 8), Sujet(1, 2, 2, 108), false));
    EXPECT_FALSE(AccordVerbeAvecSujetOuComplement(Verbe(0, 2, 2, 1, 8), Sujet(1, 4, 2, 108), false));
}

TEST_F(AccordSujetVerbe, AnInvertedSubject)
{
    // A verb at the start with a neutral third-person pronoun of category
    // 112 after it.
    SArbre* verbe = Verbe(0, 4, 1);
    SArbre* il = Sujet(1, 4, 1, 112);
    EXPECT_TRUE(VerifieSujetInverse(verbe, il, true));
    // A marked subject passes at once.
    EXPECT_TRUE(VerifieSujetInverse(
        verbe, N({.categorie = 45, .debut = 1, .nombre = 1, .personnes = 4, .marques = 0x100000}), true));
    // A first-person pronoun refuses the third-person verb.
    EXPECT_FALSE(VerifieSujetInverse(verbe, Sujet(1, 1, 1, 112), false));
    // A node of category 407 not on a pronoun of category 112.
    EXPECT_FALSE(VerifieSujetInverse(verbe, N({.categorie = 45, .debut = 1, .categorieArbre = 407}), true));
    // A pronoun of category 109 without children after a verb with right
    // children: 90 %.
    Frais();
    SArbre* avecDroit = Reel(Verbe(0, 4, 1), F(35, 1), 57);
    SArbre* ce = N({.categorie = 109, .debut = 2, .nombre = 1, .personnes = 4, .categorieArbre = 109});
    EXPECT_TRUE(VerifieSujetInverse(avecDroit, ce, false));
    EXPECT_EQ(Candidat()->facteurPoids, 115);
    EXPECT_FALSE(VerifieSujetInverse(nullptr, il, true));
}

TEST_F(AccordSujetVerbe, Lexeme104AndTheInvertedPronounAfterANoun)
{
    // Lexeme 104 in the present indicative third person plural: the person
    // check of the present refuses a subject of lexeme 252.
    SArbre* verbe104 = Verbe(1, 4, 2, 1, 1, 104);
    EXPECT_FALSE(VerifieAccordPersonnesNombres(verbe104, Sujet(0, 4, 2, 108, 252), 4, 2, false, false));
    EXPECT_TRUE(VerifieAccordPersonnesNombres(verbe104, Sujet(0, 4, 2), 4, 2, false, false));
    EXPECT_FALSE(VerifieAccordSujetVerbe(Verbe(1, 1, 2, 1, 1, 104), Sujet(0, 4, 1, 108, 252)));
    // An inverted third-person pronoun of category 112 after a verb whose
    // right edge ends on a noun agreeing with it: 85 %.
    auto nom = [&](uint16_t genre) { return N({.categorie = 45, .debut = 1, .genre = genre, .nombre = 1}); };
    SArbre* il = N({.categorie = 112, .debut = 2, .genre = 1, .nombre = 1, .personnes = 4});
    EXPECT_TRUE(VerifieSujetInverse(Reel(Verbe(0, 4, 1), nom(1), 74), il, false));
    EXPECT_EQ(Candidat()->facteurPoids, 108);
    Frais();
    EXPECT_TRUE(VerifieSujetInverse(Reel(Verbe(0, 4, 1), nom(2), 74), il, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(AccordSujetVerbe, AnInvertedSubjectBesideTheVerbsOwnSubject)
{
    // A plural subject already on the verb and a singular one after it:
    // 50 % before any other test; two singular ones: no weight.
    SArbre* pluriel = Reel(Verbe(1, 4, 2), Sujet(0, 4, 2), 270);
    VerifieSujetInverse(pluriel, Sujet(2, 4, 1, 112), false);
    EXPECT_EQ(Candidat()->facteurPoids, 64);
    Frais();
    SArbre* singulier = Reel(Verbe(1, 4, 1), Sujet(0, 4, 1), 270);
    VerifieSujetInverse(singulier, Sujet(2, 4, 1, 112), false);
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // «il y a» (lexeme 110 after its pronoun 150 and its masculine subject
    // of lexeme 200): a feminine subject after it is refused, a masculine
    // one weighed by 60 %.
    auto ilYA = [&]() {
        SArbre* a = Reel(Verbe(2, 4, 1, 1, 1, 110), F(150, 1), 146);
        return Reel(a, N({.categorie = 108, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1, .personnes = 4}), 270);
    };
    Frais();
    EXPECT_FALSE(VerifieSujetInverse(ilYA(), N({.categorie = 45, .debut = 3, .genre = 2, .nombre = 1}), false));
    Frais();
    VerifieSujetInverse(ilYA(), N({.categorie = 45, .debut = 3, .genre = 1, .nombre = 1}), false);
    EXPECT_EQ(Candidat()->facteurPoids, 76);
}

TEST_F(AccordSujetVerbe, PronounsAfterTheVerb)
{
    // A third-person pronoun after a finite verb: marks 0x800 (second word)
    // and 64.
    EXPECT_TRUE(AccordPersonnesAvecPronom(Verbe(0, 4, 1), Sujet(1, 4, 1, 108), true));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0x800u);
    EXPECT_EQ(Candidat()->marquesAAjouter, 64u);
    Frais();
    EXPECT_FALSE(AccordPersonnesAvecPronom(Verbe(0, 0, 0, 0, 16), Sujet(1, 4, 1, 108), true));
    // The first person singular needs lexeme 202 after the verb: none here.
    EXPECT_FALSE(AccordPersonnesAvecPronom(Verbe(0, 1, 1), Sujet(1, 1, 1, 108), true));
    // The second person: the imperative's agreement.
    EXPECT_TRUE(AccordPersonnesAvecPronom(Verbe(0, 2, 2, 1, 8), Sujet(1, 2, 2, 108), true));
    EXPECT_EQ(Candidat()->marquesAAjouter, 32u);
}

TEST_F(AccordSujetVerbe, ASubjectPronounAgainstTheVerbsSubject)
{
    // Without a subject of the verb: the pronoun after the verb, weighed by
    // 75 % when it neither opens the sentence nor follows a boundary.
    EXPECT_TRUE(VerifieAccordAvecPronomSujet(Verbe(0, 4, 1), Sujet(1, 4, 1, 108), true));
    EXPECT_EQ(Candidat()->facteurPoids, 96);
    Frais();
    // A left child of function 259 refuses.
    SArbre* avec259 = Reel(Sujet(2, 4, 1, 108), F(35, 1), 259);
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(Verbe(0, 4, 1), avec259, true));
    // With a subject of category 113: the genders must meet, then persons
    // and numbers.
    auto avecSujet = [&](uint16_t personnes, uint16_t nombre, uint16_t genre) {
        return Reel(Verbe(1, 4, 1),
                    N({.categorie = 113, .debut = 0, .genre = genre, .nombre = nombre, .personnes = personnes}), 270);
    };
    auto pronom = [&](uint16_t personnes, uint16_t nombre, uint16_t genre, int lexie = 0) {
        return N({.categorie = 108,
                  .lexie = lexie,
                  .debut = 2,
                  .genre = genre,
                  .nombre = nombre,
                  .personnes = personnes,
                  .marques = 0x100000});
    };
    EXPECT_TRUE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(4, 1, 1), true));
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(4, 1, 2), true));  // genders
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(1, 1, 1), true));  // persons
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(4, 2, 1), true));  // numbers
    EXPECT_TRUE(VerifieAccordAvecPronomSujet(avecSujet(4, 3, 1), pronom(4, 2, 1), true));   // both numbers
    EXPECT_TRUE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(4, 2, 1, 217), true));
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(avecSujet(4, 1, 1), pronom(4, 1, 1, 883), true));
    EXPECT_EQ(Candidat()->facteurPoids, 128);  // marked pronouns are not weighed
}

TEST_F(AccordSujetVerbe, NumbersThatDoNotMeetAndOtherSmallTests)
{
    // Without another reading written alike, numbers that do not meet are
    // left to the agreement rules.
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(Sujet(0, 4, 2), Sujet(1, 4, 1)));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(Sujet(0, 4, 0), Sujet(1, 4, 1)));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(nullptr, Sujet(1, 4, 1)));
    EXPECT_TRUE(EstLexie366Ou1168(Sujet(0, 4, 1, 108, 366)));
    EXPECT_TRUE(EstLexie366Ou1168(Sujet(0, 4, 1, 108, 1168)));
    EXPECT_FALSE(EstLexie366Ou1168(Sujet(0, 4, 1, 108, 367)));
    EXPECT_FALSE(EstLexie366Ou1168(nullptr));
    // Lexeme 250 or 366, or the third person.
    EXPECT_TRUE(NoyauEstLexie250Ou366OuPersonne4(Sujet(0, 1, 1, 113, 366), Verbe(1, 1, 1)));
    EXPECT_TRUE(NoyauEstLexie250Ou366OuPersonne4(Sujet(0, 4, 2, 113), Verbe(1, 4, 1)));
    EXPECT_FALSE(NoyauEstLexie250Ou366OuPersonne4(Sujet(0, 4 | 1, 2, 113), Verbe(1, 4, 1)));
    // Mark 0x80 withdrawn before lexeme 874 or a word of category 21.
    PrepareRetraitMarque80SiLexie874(N({.marques = 0x80}), Sujet(1, 0, 0, 21));
    EXPECT_EQ(Candidat()->marquesARetirer, 0x80u);
    Frais();
    PrepareRetraitMarque80SiLexie874(N({.marques = 0x80}), Sujet(1, 0, 0, 45, 874));
    EXPECT_EQ(Candidat()->marquesARetirer, 0x80u);
    Frais();
    PrepareRetraitMarque80SiLexie874(N({.marques = 0x40}), Sujet(1, 0, 0, 21));
    PrepareRetraitMarque80SiLexie874(N({.marques = 0x80}), Sujet(1, 0, 0, 45));
    PrepareRetraitMarque80SiLexie874(N({.marques = 0x80}), nullptr);
    EXPECT_EQ(Candidat()->marquesARetirer, 0u);
}

}  // namespace
