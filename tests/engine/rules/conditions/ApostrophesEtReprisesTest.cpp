// The apostrophe, indirect apposition and subject take-up conditions on
// fixture nodes, with the settings of a copy the test fills.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatReglagesEssai.h"

namespace {

class ApostrophesEtReprises : public CandidatReglagesEssai {
protected:
    void TearDown() override
    {
        reglages.auteur.region = 0;
        CandidatReglagesEssai::TearDown();
    }
};

TEST_F(ApostrophesEtReprises, ANode391BetweenTheStartAndAVerbAtTheEndIsWeighedBeforeItsSense)
{
    Phrase(2);
    SArbre* verbe = N({.categorie = 151, .debut = 1, .modes = 1});
    // Not set apart: 50 %, then the sense 1645 decides.
    Frais();
    EXPECT_TRUE(VerifieApostrophe(verbe, N({.categorie = 45, .sens = {S(0, 1645)}, .categorieArbre = 391})));
    EXPECT_EQ(Poids(), 64);
    Frais();
    EXPECT_FALSE(VerifieApostrophe(verbe, N({.categorie = 45, .categorieArbre = 391})));
    EXPECT_EQ(Poids(), 64);
    // Away from the sentence's edges: refused.
    Phrase(3);
    Frais();
    EXPECT_FALSE(VerifieApostrophe(verbe, N({.categorie = 45, .sens = {S(0, 1645)}, .categorieArbre = 391})));
}

TEST_F(ApostrophesEtReprises, TheDependantSideByItsCategory)
{
    SArbre* tete = N({.categorie = 151, .modes = 1});
    EXPECT_TRUE(VerifieApostrophe(tete, F(512, 1)));
    EXPECT_TRUE(VerifieApostrophe(tete, F(307, 1)));
    EXPECT_FALSE(VerifieApostrophe(tete, N({.categorie = 71, .debut = 1, .categorieArbre = 512})));
    EXPECT_TRUE(VerifieApostrophe(tete, N({.categorie = 51, .lexie = 515, .debut = 1})));
    EXPECT_TRUE(VerifieApostrophe(tete, N({.categorie = 109, .lexie = 1123, .debut = 1})));
    SArbre* pronom =
        Avec(N({.categorie = 109, .lexie = 1167, .debut = 1}), N({.categorie = 45, .lexie = 446, .debut = 2}), 177, 2);
    EXPECT_TRUE(VerifieApostrophe(tete, pronom));
    EXPECT_FALSE(VerifieApostrophe(nullptr, F(512, 1)));
}

TEST_F(ApostrophesEtReprises, TwoNounsOfTheSameLexemeGenderAndNumberAreNeverJoined)
{
    SArbre* a = N({.categorie = 45, .lexie = 600, .genre = 1, .nombre = 1, .categorieArbre = 511});
    SArbre* b = N({.categorie = 45, .lexie = 600, .debut = 2, .genre = 1, .nombre = 1, .categorieArbre = 514});
    EXPECT_FALSE(ConditionApostropheNominale(a, b));
}

TEST_F(ApostrophesEtReprises, Lexeme79TakesUpTheSubjectInRegion3At85Percent)
{
    SArbre* verbe = N({.categorie = 151, .debut = 1, .personnes = 2, .modes = 1});
    SArbre* sujet = N({.categorie = 113, .lexie = 79, .debut = 0});
    SArbre* tu = N({.categorie = 113, .lexie = 79, .debut = 2});
    reglages.auteur.region = 3;
    Frais();
    EXPECT_TRUE(VerifieRepriseDuSujet(sujet, tu, verbe));
    EXPECT_EQ(Poids(), 108);
    // A subject of category 122: accepted at once too.
    Frais();
    EXPECT_TRUE(VerifieRepriseDuSujet(N({.categorie = 45, .categorieArbre = 122}), tu, verbe));
    EXPECT_EQ(Poids(), 108);
    // A subject carrying mark 0x800: refused.
    EXPECT_FALSE(VerifieRepriseDuSujet(N({.categorie = 45, .categorieArbre = 511, .marques = 0x800}), tu, verbe));
    // Elsewhere than in region 3, or an elided pronoun: refused.
    for (uint8_t region : {0, 1, 2}) {
        reglages.auteur.region = region;
        EXPECT_FALSE(VerifieRepriseDuSujet(sujet, tu, verbe)) << int{region};
    }
    reglages.auteur.region = 3;
    EXPECT_FALSE(VerifieRepriseDuSujet(sujet, N({.categorie = 113, .lexie = 78, .debut = 2}), verbe));
    EXPECT_FALSE(VerifieRepriseDuSujet(nullptr, tu, verbe));
}

TEST_F(ApostrophesEtReprises, Lexeme200TakesUpAVerbalOrThirdPersonSubject)
{
    SArbre* verbe = N({.categorie = 151, .debut = 1, .modes = 1});
    SArbre* il = N({.categorie = 113, .lexie = 200, .debut = 2});
    Frais();
    EXPECT_TRUE(VerifieRepriseDuSujet(N({.categorie = 45, .personnes = 4, .categorieArbre = 511}), il, verbe));
    EXPECT_EQ(Poids(), 128);
    // A personal pronoun of category 113 is none of those subjects.
    EXPECT_FALSE(VerifieRepriseDuSujet(N({.categorie = 113, .personnes = 4}), il, verbe));
}

TEST_F(ApostrophesEtReprises, FalloirWithoutSubjectTakesTuInRegion3Only)
{
    SArbre* faut = N({.categorie = 151, .lexie = 191, .modes = 1});
    SArbre* tu = N({.categorie = 113, .lexie = 79, .debut = 1});
    reglages.auteur.region = 3;
    EXPECT_TRUE(ConditionRepriseDuSujet(faut, tu));
    EXPECT_FALSE(ConditionRepriseDuSujet(faut, N({.categorie = 113, .lexie = 200, .debut = 1})));
    EXPECT_FALSE(ConditionRepriseDuSujet(N({.categorie = 151, .lexie = 192, .modes = 1}), tu));
    reglages.auteur.region = 2;
    EXPECT_FALSE(ConditionRepriseDuSujet(faut, tu));
}

// A noun dependant of the apostrophe, asked for a caller whose rule refuses
// with the apostrophe (the condition's own callers) and as before: the same
// answer, and for a pair accepted the same weight. The nouns that the test
// of category 303 refuses at its step 6 whatever its steps before are
// refused without those steps, and only they: a modifier 138, a complement
// 248, the senses 1645 and 1466, a measure word or fraction, a
// coordination below, or an interjection of trait 2150 as the head keep
// every step.
TEST_F(ApostrophesEtReprises, ANounTheTest303RefusesAtItsStep6IsRefusedWithoutItsStepsForARefusingCaller)
{
    Phrase(4);
    SArbre* verbe = N({.categorie = 151, .debut = 0, .modes = 1});
    SArbre* interjection = N({.categorie = 1, .traits = {T(2150)}, .debut = 0});
    const auto nom = [&] { return N({.categorie = 45, .debut = 1}); };
    struct Cas {
        const char* quoi;
        SArbre* tete;
        SArbre* autre;
        bool sansEtapes;
    };
    const Cas cas[] = {
        {"a plain noun", verbe, nom(), true},
        {"a plain noun after an interjection of trait 2150", interjection, nom(), false},
        {"sense 1645", verbe, N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 1}), false},
        {"sense 1466", verbe, N({.categorie = 45, .sens = {S(0, 1466)}, .debut = 1}), false},
        {"a modifier 138", verbe, Avec(nom(), F(51, 1), 138, 1), false},
        {"a complement 248", verbe, Avec(nom(), F(424, 2), 248, 2), false},
        {"a measure word", verbe, N({.categorie = 45, .traits = {T(1421)}, .debut = 1}), false},
        {"trait 1166", verbe, N({.categorie = 45, .traits = {T(1166)}, .debut = 1}), false},
        {"a coordination below", verbe, Avec(nom(), Coordination(51, 2), 137, 2), false},
        {"a noun of node category 391", verbe, N({.categorie = 45, .debut = 1, .categorieArbre = 391}), false},
    };
    for (const Cas& c : cas) {
        MetsNomRefuseAvantEtapes303(false);
        Frais();
        const bool avant = VerifieApostrophe(c.tete, c.autre);
        const uint8_t poidsAvant = Poids();
        MetsNomRefuseAvantEtapes303(true);
        const uint64_t refus = DonneNbNomsRefusesAvantEtapes303();
        Frais();
        const bool apres = VerifieApostropheSelon(c.tete, c.autre, true);
        EXPECT_EQ(apres, avant) << c.quoi;
        if (avant) {
            EXPECT_EQ(Poids(), poidsAvant) << c.quoi;
        }
        EXPECT_EQ(DonneNbNomsRefusesAvantEtapes303() - refus, c.sansEtapes ? 1u : 0u) << c.quoi;
        // A caller that goes on after a refusal reads the weight the steps
        // leave: it is asked every step.
        Frais();
        EXPECT_EQ(VerifieApostrophe(c.tete, c.autre), avant) << c.quoi;
        EXPECT_EQ(Poids(), poidsAvant) << c.quoi;
        EXPECT_EQ(DonneNbNomsRefusesAvantEtapes303() - refus, c.sansEtapes ? 1u : 0u) << c.quoi;
    }
    // The plain noun: step 5 weighs it at 85 % before step 6 refuses it, the
    // weight a caller going on reads; the interjection's noun is accepted
    // with it.
    Frais();
    EXPECT_FALSE(VerifieApostrophe(verbe, nom()));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_TRUE(VerifieApostropheSelon(interjection, nom(), true));
    EXPECT_EQ(Poids(), 108);
}

// The inverted question on a noun subject: «Paul viendra-t-il ?» pairs the
// subject, its verb and the pronoun after it, at its full weight;
// «Paul viendra-t-elle ?» is paired too, and lowered to 40 % for the
// pronoun's other gender. «Celui-ci viendra-t-elle ?», a pronoun subject,
// is no such pairing: nothing is lowered (its answer is the pronoun's
// later steps').
TEST_F(ApostrophesEtReprises, ANounSubjectTakenUpAfterItsVerbIsLoweredWhenThePronounDisagrees)
{
    SArbre* verbe = N({.categorie = 151, .debut = 1, .personnes = 4, .modes = 1});
    SArbre* paul = N({.categorie = 68, .genre = 1, .nombre = 1, .personnes = 4, .categorieArbre = 511});
    SArbre* il = N({.categorie = 113, .lexie = 200, .debut = 2, .genre = 1, .nombre = 1});
    SArbre* elle = N({.categorie = 113, .lexie = 200, .debut = 2, .genre = 2, .nombre = 1});
    Frais();
    EXPECT_TRUE(VerifieRepriseDuSujet(paul, il, verbe));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(VerifieRepriseDuSujet(paul, elle, verbe));
    EXPECT_EQ(Poids(), 51);
    SArbre* celui = N({.categorie = 120, .genre = 1, .nombre = 1, .personnes = 4, .categorieArbre = 122});
    Frais();
    VerifieRepriseDuSujet(celui, elle, verbe);
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
