// The sentence-end, colon and punctuation-sequel conditions and the tests of
// a complete statement on fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/EnoncesComplets.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsFinDePhrase : public CandidatEssai {
protected:
    // A full stop at the token (a sign of category 180).
    SArbre* Point(int debut, std::vector<TraitLexie> traits = {})
    {
        return N({.categorie = 180, .traits = std::move(traits), .debut = debut});
    }
    // A colon (node category 185) at the token.
    SArbre* DeuxPoints(int debut) { return N({.categorie = 185, .debut = debut}); }
};

TEST_F(ConditionsFinDePhrase, ANodeOf469IsWeighedBy90ThenBy75WithoutMoodBit2)
{
    Phrase(2);
    Frais();
    EXPECT_TRUE(PeutFinirLaPhrase(N({.categorie = 151, .modes = 2, .categorieArbre = 469})));
    EXPECT_EQ(Poids(), 115);
    Frais();
    EXPECT_TRUE(PeutFinirLaPhrase(N({.categorie = 151, .modes = 4, .categorieArbre = 469})));
    EXPECT_EQ(Poids(), 86);
}

TEST_F(ConditionsFinDePhrase, WhatMayEndTheSentenceByTheNodeAndItsWord)
{
    Phrase(2);
    struct Cas {
        tetes_essai::Tete tete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45}, true, 128},
        {{.categorie = 45, .lexie = 1020}, false, 128},
        {{.categorie = 35, .categorieArbre = 471}, true, 128},
        {{.categorie = 208, .categorieArbre = 290}, true, 128},
        {{.categorie = 37, .traits = {T(374)}}, true, 128},
        {{.categorie = 37, .traits = {T(374), T(1031)}}, false, 128},
        {{.categorie = 37}, false, 128},
        {{.categorie = 21, .traits = {T(1015)}, .categorieArbre = 290}, true, 128},
        {{.categorie = 21, .categorieArbre = 290}, false, 128},
        {{.categorie = 152}, true, 128},
        {{.categorie = 152, .traits = {T(338)}}, false, 128},
        {{.categorie = 45, .categorieArbre = 244}, true, 83},
        {{.categorie = 45, .categorieArbre = 513}, true, 83},
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(PeutFinirLaPhrase(N(k.tete)), k.attendu) << k.tete.categorie << " " << k.tete.categorieArbre;
        EXPECT_EQ(Poids(), k.poids) << k.tete.categorie << " " << k.tete.categorieArbre;
    }
    EXPECT_FALSE(PeutFinirLaPhrase(nullptr));
}

TEST_F(ConditionsFinDePhrase, AnAdjectiveEndsItByItsSecondWordMarkOrItsTraits)
{
    Phrase(2);
    EXPECT_TRUE(PeutFinirLaPhrase(N({.categorie = 51, .categorieArbre = 290})));
    // Trait 980 without its complement 82 is refused by the traits...
    SArbre* refuse = N({.categorie = 51, .traits = {T(980)}, .categorieArbre = 290});
    EXPECT_FALSE(PeutFinirLaPhrase(refuse));
    // ... unless the node carries the second-word mark 0x200.
    refuse->MetsMarquesEtat(0x200);
    EXPECT_TRUE(PeutFinirLaPhrase(refuse));
}

TEST_F(ConditionsFinDePhrase, TheMark100000000000RefusesTheEndBeforeTheCategories)
{
    // A head of category 506 alone at the start, before its full stop.
    Phrase(2);
    Frais();
    EXPECT_TRUE(VerifieFinDePhrase(N({.categorie = 45, .categorieArbre = 506}), Point(1)));
    Frais();
    EXPECT_FALSE(
        VerifieFinDePhrase(N({.categorie = 45, .categorieArbre = 506, .marques = 0x100000000000ull}), Point(1)));
    EXPECT_EQ(Poids(), 128);
    // Mark 0x200000000000 (the complement 87's) weighs 85 %.
    Frais();
    EXPECT_TRUE(
        VerifieFinDePhrase(N({.categorie = 45, .categorieArbre = 506, .marques = 0x200000000000ull}), Point(1)));
    EXPECT_EQ(Poids(), 108);
    // A category of no admitted class (node category 184).
    EXPECT_FALSE(VerifieFinDePhrase(N({.categorie = 45, .categorieArbre = 184}), Point(1)));
}

TEST_F(ConditionsFinDePhrase, AColonAfterANounAtTheStartWithItsModifier138HasNo75)
{
    // «Grand chat :», the colon not ending the sentence.
    Phrase(5);
    SArbre* tete = Reel(N({.categorie = 45, .debut = 1}), N({.categorie = 51, .debut = 0}), 138);
    Frais();
    VerifieFinDePhrase(tete, DeuxPoints(2));
    EXPECT_EQ(Poids(), 128);
    // The same noun without its modifier, after another word: 75 %.
    Frais();
    VerifieFinDePhrase(N({.categorie = 45, .debut = 1}), DeuxPoints(2));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ConditionsFinDePhrase, TheEllipsisSequelNeedsItsSignOfTrait1234)
{
    Phrase(4);
    SArbre* tete = N({.categorie = 45, .debut = 0, .categorieArbre = 321});
    SArbre* suite = N({.categorie = 45, .debut = 2, .categorieArbre = 45});
    // No right child 219.
    EXPECT_FALSE(VerifieSuiteDePointsDeSuspension(tete, suite));
    // A final sign without trait 1234.
    EXPECT_FALSE(VerifieSuiteDePointsDeSuspension(Avec(tete, Point(1), 219, 2), suite));
    // An ellipsis: the sequel's own completeness answers.
    SArbre* avecPoints = Avec(N({.categorie = 45, .debut = 0, .categorieArbre = 321}), Point(1, {T(1234)}), 219, 2);
    EXPECT_EQ(VerifieSuiteDePointsDeSuspension(avecPoints, suite), enonces_regles::EstEnonceComplet(suite));
    // A sequel of node category 290 with a left child 73 is refused.
    SArbre* refusee = Avec(N({.categorie = 51, .debut = 3, .categorieArbre = 290}), F(45, 2), 73, 1);
    EXPECT_FALSE(VerifieSuiteDePointsDeSuspension(avecPoints, refusee));
}

TEST_F(ConditionsFinDePhrase, AStatementOfClass651IsCompleteWithItsFinalSign)
{
    Phrase(2);
    SArbre* seul = N({.categorie = 151, .modes = 8, .categorieArbre = 321});
    EXPECT_FALSE(enonces_regles::EstEnonceComplet(seul));
    SArbre* avecSigne = Avec(N({.categorie = 151, .modes = 8, .categorieArbre = 321}), Point(1), 219, 2);
    EXPECT_TRUE(enonces_regles::EstEnonceComplet(avecSigne));
    EXPECT_FALSE(enonces_regles::EstEnonceComplet(nullptr));
    // A phrase of class 649 not at the end of the sentence is not complete.
    Phrase(4);
    EXPECT_FALSE(enonces_regles::EstEnonceComplet(N({.categorie = 45, .debut = 0, .categorieArbre = 45})));
}

TEST_F(ConditionsFinDePhrase, APunctuationSequelNeedsAColonOrAFinalSignBeforeAColon)
{
    Phrase(4);
    SArbre* suite = N({.categorie = 45, .debut = 2, .categorieArbre = 45});
    EXPECT_FALSE(VerifieSuiteDePonctuation(N({.categorie = 45, .debut = 0}), suite));
    // A final sign whose own right child 221 is no colon.
    SArbre* signe = Avec(Point(1), N({.categorie = 180, .debut = 1}), 221, 2);
    EXPECT_FALSE(VerifieSuiteDePonctuation(Avec(N({.categorie = 45, .debut = 0}), signe, 219, 2), suite));
    // A head of trait 1204 whose children are all of function 125.
    SArbre* titre = Avec(N({.categorie = 45, .traits = {T(1204)}, .debut = 0}), DeuxPoints(1), 125, 2);
    EXPECT_FALSE(VerifieSuiteDePonctuation(titre, suite));
}

}  // namespace
