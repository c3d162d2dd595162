// The rule base's tests of a number's complement and of the word before a
// title, installed in the record of the rule base's inner tests.

#include "engine/rules/admissions/TestsDeLaBase.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class TestsDeLaBase : public TetesEssai {
protected:
    void TearDown() override
    {
        InstalleTestsBaseRegles(nullptr);
        TetesEssai::TearDown();
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(TestsDeLaBase, TheComplementOfANumberFollowsIt)
{
    // «Trois de mes amis sont venus.»: «de mes amis» after «trois».
    SArbre* trois = N({.categorie = 71, .debut = 0, .forme = "trois"});
    SArbre* amis = N({.categorie = 45, .debut = 3, .forme = "amis"});
    EXPECT_FALSE(ComplementAvantSonNombre(trois, amis));
    // A complement read before its number: «De mes amis, trois sont venus.»
    SArbre* troisApres = N({.categorie = 71, .debut = 4, .forme = "trois"});
    SArbre* amisAvant = N({.categorie = 45, .debut = 2, .forme = "amis"});
    EXPECT_TRUE(ComplementAvantSonNombre(troisApres, amisAvant));
    EXPECT_FALSE(ComplementAvantSonNombre(nullptr, amis));
}

TEST_F(TestsDeLaBase, ANumberCountingItsOwnNounTakesNoComplement)
{
    // «2 kilos de farine»: a number with its noun «kilos» gives the
    // complement to it.
    SArbre* deux = N({.categorie = 71, .debut = 0, .forme = "2"});
    SArbre* kilos = N({.categorie = 45, .debut = 1, .forme = "kilos"});
    Avec(deux, kilos, 197, 2);
    EXPECT_EQ(NomCompteParLeNombre(deux), kilos);
    // «Trois de mes amis»: «trois» alone, or with a determiner only.
    EXPECT_EQ(NomCompteParLeNombre(N({.categorie = 71, .forme = "trois"})), nullptr);
    SArbre* lesTrois = N({.categorie = 71, .debut = 1, .forme = "trois"});
    Avec(lesTrois, N({.categorie = 53, .debut = 0, .forme = "les"}), 110, 1);
    EXPECT_EQ(NomCompteParLeNombre(lesTrois), nullptr);
    EXPECT_EQ(NomCompteParLeNombre(nullptr), nullptr);
}

TEST_F(TestsDeLaBase, WhatANumberCountsIsANounOrAPronoun)
{
    struct Cas {
        const char* phrase;
        uint16_t categorie;
        bool admis;
    };
    const Cas cas[] = {
        {"Deux de ces livres sont à moi.", 45, true},         {"Trois d'entre eux sont venus.", 148, true},
        {"Deux de Paris, trois de Lyon.", 68, true},          {"Il en faut deux de plus. (an adverb)", 35, false},
        {"Deux à lire ce soir. (an infinitive)", 151, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(ComplementNominalDuNombre(N({.categorie = k.categorie})), k.admis) << k.phrase;
    EXPECT_FALSE(ComplementNominalDuNombre(nullptr));
}

TEST_F(TestsDeLaBase, ADeterminantBeforeATitleMakesItACommonNoun)
{
    // «Il a vu le docteur Martin.»: «le» before «docteur».
    EXPECT_TRUE(DeterminantAvantTitre(N({.categorie = 53, .forme = "le"})->DonneNoyau()));
    // «Il a écrit à Monsieur Dupont.»: «à» before «Monsieur».
    EXPECT_FALSE(DeterminantAvantTitre(N({.categorie = 6, .forme = "à"})->DonneNoyau()));
    EXPECT_FALSE(DeterminantAvantTitre(nullptr));
}

TEST_F(TestsDeLaBase, TheRuleBaseInstallsTheNumberAndTitleTests)
{
    const TestsBaseRegles* tests = DonneTestsDeLaBase();
    ASSERT_NE(tests, nullptr);
    EXPECT_EQ(tests->exclusionComplementNumeral, &ComplementAvantSonNombre);
    EXPECT_EQ(tests->chercheFilsNombre, &NomCompteParLeNombre);
    EXPECT_EQ(tests->complementNumeral, &ComplementNominalDuNombre);
    EXPECT_EQ(tests->motAvantTitre, &DeterminantAvantTitre);
    EXPECT_EQ(tests->ecritDiagnosticMot, nullptr);
    InstalleTestsBaseRegles(tests);
    // Through the rule base's condition: «Trois de mes amis» admitted,
    // «trois de plus» not, «2 kilos de farine» not for «2».
    DonneCandidatCourant()->Reinitialise();
    SArbre* trois = N({.categorie = 71, .debut = 0, .forme = "trois"});
    EXPECT_TRUE(ComplementNumeralAdmis(trois, N({.categorie = 45, .debut = 3, .forme = "amis"})));
    EXPECT_FALSE(ComplementNumeralAdmis(trois, N({.categorie = 35, .debut = 2, .forme = "plus"})));
    SArbre* deux = N({.categorie = 71, .debut = 0, .forme = "2"});
    Avec(deux, N({.categorie = 45, .debut = 1, .forme = "kilos"}), 197, 2);
    EXPECT_FALSE(ComplementNumeralAdmis(deux, N({.categorie = 45, .debut = 3, .forme = "farine"})));
}

}  // namespace
