// The word that opens the sentence right before a proper noun it calls.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AppelEnDebut.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

class AppelEnDebut : public CandidatTetesEssai {};

TEST_F(AppelEnDebut, AWordOpeningTheSentenceBeforeANameIsAdmitted)
{
    Analyseur::Courant courant(&analyseur);
    // «Merci Paul.»: weighed with the flag, not without it.
    SArbre* merci = N({.categorie = 45, .debut = 0, .forme = "merci"});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(
        AutreOuvreLaPhraseAvantNomPropre(merci, N({.categorie = 68, .debut = 1, .forme = "Paul"}), true, false));
    EXPECT_EQ(c->facteurPoids, 108);  // 128 x 85 %
    c = Frais();
    EXPECT_TRUE(
        AutreOuvreLaPhraseAvantNomPropre(merci, N({.categorie = 68, .debut = 1, .forme = "Paul"}), false, false));
    EXPECT_EQ(c->facteurPoids, 128);
    // «Bonjour mon cher Paul.»: the name's group begins at its determiner.
    SArbre* paul = Reel(N({.categorie = 68, .debut = 2, .forme = "Paul"}),
                        N({.categorie = 53, .debut = 1, .forme = "mon"}), fonction::determinant);
    EXPECT_TRUE(
        AutreOuvreLaPhraseAvantNomPropre(N({.categorie = 35, .debut = 0, .forme = "bonjour"}), paul, false, false));
}

TEST_F(AppelEnDebut, ANameFirstAWordBetweenOrAnotherNounIsRefused)
{
    // «Paul viens»: the name comes first.
    EXPECT_FALSE(AutreOuvreLaPhraseAvantNomPropre(N({.categorie = 151, .debut = 1, .forme = "viens"}),
                                                  N({.categorie = 68, .debut = 0, .forme = "Paul"}), true, false));
    // «Merci à Paul»: a word between.
    EXPECT_FALSE(AutreOuvreLaPhraseAvantNomPropre(N({.categorie = 45, .debut = 0, .forme = "merci"}),
                                                  N({.categorie = 68, .debut = 2, .forme = "Paul"}), true, false));
    // «Merci docteur»: no proper noun; no node.
    EXPECT_FALSE(AutreOuvreLaPhraseAvantNomPropre(N({.categorie = 45, .debut = 0, .forme = "merci"}),
                                                  N({.categorie = 45, .debut = 1, .forme = "docteur"}), true, false));
    EXPECT_FALSE(AutreOuvreLaPhraseAvantNomPropre(nullptr, N({.categorie = 68, .debut = 1}), true, false));
}

}  // namespace
