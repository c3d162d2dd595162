// The shared predicates that call admission tests: the weightings they
// apply on the candidate of a current analyser, and their answers through
// the relative-complement test that the fixture installs.

#include "engine/rules/admissions/PredicatsSurAdmissions.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

bool gReponseRelatif = true;

bool ReponseRelatif(SArbre*, SArbre*)
{
    return gReponseRelatif;
}

const AdmissionsEnAttente kRelatif{.admetComplementRelatif = &ReponseRelatif};

class PredicatsSurAdmissions : public CandidatTetesEssai {
protected:
    void SetUp() override
    {
        CandidatTetesEssai::SetUp();
        InstalleAdmissionsEnAttente(&kRelatif);
        gReponseRelatif = true;
    }
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        CandidatTetesEssai::TearDown();
    }
};

TEST_F(PredicatsSurAdmissions, Lexeme696CanWeighTwiceAndStillRefuse)
{
    Analyseur::Courant courant(&analyseur);
    analyseur.MetsMarquePhrase(0x40, 0);
    // Lexeme 696 of category 511 determined by the cardinal 3, without
    // semantic trait 1664; the other node after it, with a node of category
    // 323 and trait 993 on its left edge.
    SArbre* n = Reel(N({.lexie = 696, .debut = 1, .categorieArbre = 511}),
                     N({.categorie = 71, .debut = 0, .forme = "trois", .valeur = 3}), 110);
    SArbre* autre = Reel(F(45, 3), N({.traits = {T(993)}, .debut = 2, .categorieArbre = 323}), 138);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(n, autre, true));
    EXPECT_EQ(c->facteurPoids, 57);  // 128 -> 96 -> 57
    // Without the bool nothing is weighed.
    c = Frais();
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(n, autre, false));
    EXPECT_EQ(c->facteurPoids, 128);
    // The other node's left edge without the trait: the flag only.
    c = Frais();
    EXPECT_FALSE(
        EstLexie696NumeralOuSemantique1664(n, Reel(F(45, 3), N({.debut = 2, .categorieArbre = 323}), 138), true));
    EXPECT_EQ(c->facteurPoids, 96);
    analyseur.MetsMarquePhrase(0, 0);
}

TEST_F(PredicatsSurAdmissions, SemanticTrait1664DecidesByCategory)
{
    SArbre* nom = N({.sens = {S(0, 1664)}, .debut = 0, .categorieArbre = 45});
    EXPECT_TRUE(EstLexie696NumeralOuSemantique1664(nom, F(45, 1), false));
    // Another category needs no children and lexeme 166 after it.
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(N({.sens = {S(0, 1664)}, .categorieArbre = 391}), F(45, 1), false));
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(N({.categorieArbre = 45}), F(45, 1), false));
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(nullptr, F(45, 1), true));
}

TEST_F(PredicatsSurAdmissions, CooccurrenceWeightThenTheRelativeComplement)
{
    Analyseur::Courant courant(&analyseur);
    analyseur.VideSortesSatisfaites();
    analyseur.AjouteSortesSatisfaites(0x10, false);
    // A verb whose object is of category 405: a descendant the relative
    // node admits.
    SArbre* verbe = Reel(F(151, 0), N({.debut = 1, .categorieArbre = 405}), 74);
    SArbre* relative = N({.debut = 3, .categorieArbre = 469});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereCooccurrencesEtComplementRelatif(verbe, relative, true));
    EXPECT_EQ(c->facteurPoids, 89);
    // The relative-complement test refuses: false, the weight still given.
    gReponseRelatif = false;
    c = Frais();
    EXPECT_FALSE(PondereCooccurrencesEtComplementRelatif(verbe, relative, true));
    EXPECT_EQ(c->facteurPoids, 89);
    // Without the bool no weight; a verb without such a descendant refuses.
    gReponseRelatif = true;
    c = Frais();
    EXPECT_TRUE(PondereCooccurrencesEtComplementRelatif(verbe, relative, false));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(PondereCooccurrencesEtComplementRelatif(F(151, 0), relative, true));
    analyseur.VideSortesSatisfaites();
}

}  // namespace
