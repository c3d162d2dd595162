// The verb form admitted beside a conjunction or a subordinating word: an
// imperative without a subject, a finite verb with one, as the caller asks.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ImperatifAdmis.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class ImperatifAdmis : public TetesEssai {};

TEST_F(ImperatifAdmis, AnImperativeWithoutASubjectIsAdmittedWhereAsked)
{
    // «Et ouvrez le fichier.»
    SArbre* ouvrez = N({.categorie = 151, .personnes = 2, .modes = 8});
    SArbre* et = F(157);
    EXPECT_TRUE(AdmetFormeVerbaleAupres(ouvrez, et, true, false));
    EXPECT_TRUE(AdmetFormeVerbaleAupres(ouvrez, et, true, true));
    // Not where only a finite verb is asked («si ouvrez»).
    EXPECT_FALSE(AdmetFormeVerbaleAupres(ouvrez, F(171), false, true));
}

TEST_F(ImperatifAdmis, AFiniteVerbWithItsSubjectIsAdmittedWhereBothFormsAreAsked)
{
    // «Et tu veux…»: the subject before the verb, both forms asked.
    SArbre* veux = Avec(N({.categorie = 151, .debut = 2, .personnes = 2, .modes = 1}),
                        N({.categorie = 113, .debut = 1, .personnes = 2}), fonction::sujet);
    EXPECT_TRUE(AdmetFormeVerbaleAupres(veux, F(157), true, true));
    // Not where only an imperative is asked, not without its subject, and
    // not where a finite verb alone is asked («si tu veux»: that pairing
    // waits for its own test).
    EXPECT_FALSE(AdmetFormeVerbaleAupres(veux, F(157), true, false));
    EXPECT_FALSE(AdmetFormeVerbaleAupres(N({.categorie = 151, .personnes = 2, .modes = 1}), F(157), true, true));
    EXPECT_FALSE(AdmetFormeVerbaleAupres(veux, F(171), false, true));
}

TEST_F(ImperatifAdmis, AnInfinitiveANounOrNoNodeIsRefused)
{
    // «si partir».
    EXPECT_FALSE(AdmetFormeVerbaleAupres(N({.categorie = 151, .modes = 16}), F(171), true, true));
    EXPECT_FALSE(AdmetFormeVerbaleAupres(F(45), F(171), true, true));
    EXPECT_FALSE(AdmetFormeVerbaleAupres(nullptr, F(171), true, true));
}

}  // namespace
