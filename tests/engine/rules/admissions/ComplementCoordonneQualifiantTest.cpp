// The circumstantial complement coordinated with a qualifying word, and
// its weight.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ComplementCoordonneQualifiant.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

constexpr uint16_t kIntroducteur = 223;

class ComplementCoordonneQualifiant : public CandidatTetesEssai {
protected:
    // A noun at `debut` + 1 introduced by the preposition of that category
    // at `debut`.
    SArbre* Introduit(uint16_t categorie, const char* preposition, int debut, const char* nom)
    {
        return Avec(N({.categorie = 45, .debut = debut + 1, .forme = nom}),
                    N({.categorie = categorie, .debut = debut, .forme = preposition}), kIntroducteur);
    }
};

TEST_F(ComplementCoordonneQualifiant, AGroupIntroducedByAPrepositionIsAdmittedAndWeighed)
{
    Analyseur::Courant courant(&analyseur);
    // «un code simple et sans erreur»: «simple» at 2, «sans erreur» at 4.
    SArbre* simple = N({.categorie = 51, .debut = 2, .forme = "simple"});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AdmetComplementCoordonneAuQualifiant(simple, Introduit(4, "sans", 4, "erreur"), 51, true));
    EXPECT_EQ(c->facteurPoids, 108);  // 128 x 85 %
    // «une page modifiée et à jour».
    c = Frais();
    EXPECT_TRUE(AdmetComplementCoordonneAuQualifiant(N({.categorie = 208, .debut = 2, .forme = "modifiee"}),
                                                     Introduit(5, "a", 4, "jour"), 208, true));
    // «sans erreur et simple»: the complement first weighs less.
    c = Frais();
    EXPECT_TRUE(AdmetComplementCoordonneAuQualifiant(N({.categorie = 51, .debut = 4, .forme = "simple"}),
                                                     Introduit(4, "sans", 0, "erreur"), 51, true));
    EXPECT_EQ(c->facteurPoids, 96);  // 128 x 75 %
}

TEST_F(ComplementCoordonneQualifiant, ADeGroupABareWordOrAVerbIsRefused)
{
    Analyseur::Courant courant(&analyseur);
    SArbre* rouge = N({.categorie = 51, .debut = 0, .forme = "rouge"});
    CandidatArbre* c = Frais();
    // «rouge et de bonne qualité»: left to the complements of nouns.
    EXPECT_FALSE(AdmetComplementCoordonneAuQualifiant(rouge, Introduit(6, "de", 2, "qualite"), 51, true));
    // «rouge et vite», «rouge et part».
    EXPECT_FALSE(
        AdmetComplementCoordonneAuQualifiant(rouge, N({.categorie = 35, .debut = 2, .forme = "vite"}), 51, true));
    EXPECT_FALSE(AdmetComplementCoordonneAuQualifiant(
        rouge, Avec(N({.categorie = 151, .debut = 3, .forme = "part"}), N({.categorie = 4, .debut = 2}), kIntroducteur),
        51, true));
    EXPECT_FALSE(AdmetComplementCoordonneAuQualifiant(rouge, nullptr, 51, true));
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
