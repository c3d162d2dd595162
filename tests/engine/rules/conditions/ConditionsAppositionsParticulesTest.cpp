// The conditions of the noun group after a personal pronoun, the street
// names and their switch, the emotive punctuation and the sentence ends, on
// fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AnalyseurFavorable.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsAppositionsParticules : public CandidatEssai {};

TEST_F(ConditionsAppositionsParticules, APunctuationSignAfterASign)
{
    // A colon (185) after a head of trait 1231 is refused; after any other
    // head, and any sign other than a colon, it is accepted.
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond221Ponctuation(F(180, 0), F(185, 1)));
    EXPECT_FALSE(Cond221Ponctuation(N({.categorie = 180, .traits = {T(1231)}}), F(185, 1)));
    EXPECT_TRUE(Cond221Ponctuation(N({.categorie = 180, .traits = {T(1231)}}), F(180, 1)));
}

// The first test of the present participle's other condition, asked alone:
// a dependant that is no present participle is refused, by the condition
// too, the candidate left as it was; a present participle, a head word of
// lexeme 154 (whose chain walks the right children) and a coordination go
// on to the condition.
TEST_F(ConditionsAppositionsParticules, ThePresentParticiplesOtherConditionRefusesAtOnceWhatIsNoPresentParticiple)
{
    Phrase(4);
    SArbre* nom = N({.categorie = 45, .debut = 0});
    SArbre* coordination = Coordination(151, 1);
    struct Cas {
        const char* quoi;
        SArbre* tete;
        SArbre* dependant;
        bool refuse;
    };
    const std::vector<Cas> cas = {
        {"a noun", nom, N({.categorie = 45, .debut = 1}), true},
        {"an infinitive", nom, N({.categorie = 151, .debut = 1, .modes = 16}), true},
        {"a finite verb", nom, N({.categorie = 151, .debut = 1, .modes = 1}), true},
        {"no head word on the head", nullptr, N({.categorie = 151, .debut = 1, .modes = 32}), true},
        {"a present participle", nom, N({.categorie = 151, .debut = 1, .modes = 32}), false},
        {"lexeme 154", nom, N({.categorie = 45, .lexie = 154, .debut = 1}), false},
        {"a coordination", nom, coordination, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        VerifiePremierTest(&Cond206ParticipePresentAutreRefuseDEmblee, &Cond206ParticipePresentAutre, k.tete,
                           k.dependant, k.refuse);
    }
}

TEST_F(ConditionsAppositionsParticules, TheEndOfAnIntroducedSentence)
{
    // The head needs a left child of function 231. The analyser's state is
    // not favourable here (no test installed): the head must start the
    // sentence and the sign end it, weighed 85 %.
    InstalleAdmissionsEnAttente(nullptr);
    Phrase(3);
    SArbre* introduite = Reel(N({.categorie = 151, .debut = 1, .categorieArbre = 290}), F(170, 0), 231);
    Frais();
    EXPECT_TRUE(Cond220FinDePhrase(introduite, F(180, 2)));
    EXPECT_EQ(Poids(), 108);
    // The head does not start the sentence.
    SArbre* apres = Reel(N({.categorie = 151, .debut = 2, .categorieArbre = 290}), F(170, 1), 231);
    Frais();
    EXPECT_FALSE(Cond220FinDePhrase(apres, F(180, 2)));
    // The sign does not end it.
    Phrase(4);
    Frais();
    EXPECT_FALSE(Cond220FinDePhrase(introduite, F(180, 2)));
    // No child of function 231.
    Phrase(3);
    Frais();
    EXPECT_FALSE(Cond220FinDePhrase(N({.categorie = 151, .categorieArbre = 290}), F(180, 2)));
    // With the rule base's test, the analyser at its ordinary steps is
    // favourable: the pair stands wherever the head starts, unweighed.
    AdmissionsEnAttente admissions;
    admissions.etatAnalyseurFavorable = &AnalyseurEnEtatFavorable;
    InstalleAdmissionsEnAttente(&admissions);
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond220FinDePhrase(apres, F(180, 2)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond220FinDePhrase(N({.categorie = 151, .categorieArbre = 290}), F(180, 2)));
    InstalleAdmissionsEnAttente(nullptr);
}

TEST_F(ConditionsAppositionsParticules, TheEmotionSignAfterAnInterjection)
{
    Phrase(3);
    // Inside the sentence: accepted after an interjection.
    Frais();
    EXPECT_TRUE(Cond218Emotion(F(1, 0), F(180, 1)));
    EXPECT_EQ(Poids(), 128);
    // At the sentence's end: refused.
    Frais();
    EXPECT_FALSE(Cond218Emotion(F(1, 1), F(180, 2)));
    // A sign of trait 1231.
    Frais();
    EXPECT_FALSE(Cond218Emotion(F(1, 0), N({.categorie = 180, .traits = {T(1231)}, .debut = 1})));
    // After an adverb: trait 1368 or lexeme 874, and no children.
    Frais();
    EXPECT_FALSE(Cond218Emotion(F(35, 0), F(180, 1)));
    EXPECT_TRUE(Cond218Emotion(N({.categorie = 35, .traits = {T(1368)}}), F(180, 1)));
    EXPECT_TRUE(Cond218Emotion(N({.categorie = 35, .lexie = 874}), F(180, 1)));
}

TEST_F(ConditionsAppositionsParticules, ANounGroupAfterAPersonalPronoun)
{
    Phrase(4);
    // The noun group of sense 1645 after the pronoun, its determiner of
    // trait 1066 with the number and gender given.
    auto groupe = [&](uint16_t nombre, uint16_t genre) {
        SArbre* det = N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .genre = genre, .nombre = nombre});
        return Avec(N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 2, .categorieArbre = 511}), det, 110);
    };
    struct Cas {
        int lexie;
        uint16_t nombreTete, genreTete, nombreDet, genreDet;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        // Plural determiner, singular pronoun of lexeme 217 and gender 2:
        // the genders decide.
        {217, 1, 2, 2, 2, true},
        {217, 1, 2, 2, 1, false},
        // A singular pronoun of another gender, or of another lexeme.
        {217, 1, 1, 2, 1, false},
        {300, 1, 2, 2, 1, false},
        // Both plural: any lexeme other than 217 whatever the genders.
        {300, 2, 1, 2, 2, true},
        // Singular determiner: lexeme 882 refused, 217 masculine plural
        // refused.
        {882, 1, 1, 1, 1, false},
        {217, 2, 1, 1, 1, false},
        {300, 1, 1, 1, 2, true},
    };
    for (const Cas& k : cas) {
        Frais();
        SArbre* pronom = N({.categorie = 109, .lexie = k.lexie, .genre = k.genreTete, .nombre = k.nombreTete});
        EXPECT_EQ(Cond195GroupeApresPronom(pronom, groupe(k.nombreDet, k.genreDet)), k.attendu)
            << k.lexie << " " << k.nombreTete << k.genreTete << " " << k.nombreDet << k.genreDet;
    }
    // No determiner, or one without trait 1066.
    Frais();
    SArbre* pronom = N({.categorie = 109, .lexie = 300, .genre = 1, .nombre = 1});
    EXPECT_FALSE(Cond195GroupeApresPronom(pronom, N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 1})));
    EXPECT_FALSE(Cond195GroupeApresPronom(
        pronom, Avec(N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 2, .categorieArbre = 511}),
                     N({.categorie = 53, .debut = 1, .genre = 1, .nombre = 1}), 110)));
}

class ConditionsNomsDeVoies : public ConditionsAppositionsParticules {
protected:
    void SetUp() override
    {
        ConditionsAppositionsParticules::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        ConditionsAppositionsParticules::TearDown();
    }
    _Reglages reglages;
};

TEST_F(ConditionsNomsDeVoies, TheGenericNounOfAStreetFollowsTheSentenceSwitch)
{
    Phrase(3);
    // «rue» of traits 1183 and 345 after a proper noun.
    auto rue = [&] { return N({.categorie = 45, .traits = {T(1183), T(345)}, .debut = 1}); };
    EXPECT_EQ(reglages.reglesNomsDeVoies, 1);
    Frais();
    EXPECT_TRUE(Cond198NomGeneriqueVoie(F(68, 0), rue()));
    // Trait 1125, or no trait of 337-339 and 345, refuses.
    EXPECT_FALSE(Cond198NomGeneriqueVoie(F(68, 0), N({.categorie = 45, .traits = {T(1183), T(345), T(1125)}})));
    EXPECT_FALSE(Cond198NomGeneriqueVoie(F(68, 0), N({.categorie = 45, .traits = {T(1183)}})));
    // The switch off: refused.
    reglages.reglesNomsDeVoies = 0;
    EXPECT_FALSE(Cond198NomGeneriqueVoie(F(68, 0), rue()));
}

}  // namespace
