// The complements of an identifier, the word before a numeral determiner and
// the word before a paused node, on the readings of real sentences (the
// lexicon the build compiled).

#include <gtest/gtest.h>

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsDuNom.h"
#include "engine/rules/conditions/ConditionsQuantifiantsPauses.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

// An analyser current on the thread, so that the conditions write their
// candidate's marks.
class IdentificateursNumerauxReel : public essai_reel::FeuillesReelEssai {
protected:
    Analyseur analyseur;

private:
    Analyseur::Courant courant{&analyseur};
};

// The leaf of the reading at the token, as a node of category `categorie`
// (the group its word heads).
SArbre* Comme(SArbre* feuille, uint16_t categorie)
{
    if (feuille != nullptr) feuille->MetsCategorie(categorie);
    return feuille;
}

// «Copiez A1 de la feuille 2.»: «de la feuille» (a group of class 636) is a
// complement of the identifier standing alone; in «Remplissez la cellule A1
// de la feuille 2.» the identifier names «cellule», which takes the
// complement.
TEST_F(IdentificateursNumerauxReel, AnIdentifierAloneTakesAComplementOfDe)
{
    InitialiseClassesCategories();
    Analyse("Copiez A1 de la feuille 2.");
    SArbre* a1 = Feuille(1, 84);
    SArbre* feuille = Comme(Feuille(4, 45), 407);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(feuille, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(ConditionComplementIdentificateur(a1, feuille));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);

    Analyse("Remplissez la cellule A1 de la feuille 2.");
    a1 = Feuille(3, 84);
    feuille = Comme(Feuille(6, 45), 407);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(feuille, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(ConditionComplementIdentificateur(a1, feuille));
}

// «Sélectionnez A1 à C5.»: «à C5» (category 391) ends a range of
// identifiers; «à la place» in «Saisissez A1 à la place de B2.» is no
// complement of the identifier.
TEST_F(IdentificateursNumerauxReel, AnIdentifierTakesTheEndOfItsRange)
{
    InitialiseClassesCategories();
    Analyse("Sélectionnez A1 à C5."_mr);
    SArbre* a1 = Feuille(1, 84);
    SArbre* c5 = Comme(Feuille(4, 84), 391);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(c5, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(ConditionComplementIdentificateur(a1, c5));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);

    Analyse("Saisissez A1 à la place de B2."_mr);
    a1 = Feuille(1, 84);
    SArbre* place = Comme(Feuille(5, 45), 391);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(place, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(ConditionComplementIdentificateur(a1, place));
}

// «Il a trois enfants.»: «trois» determines «enfants»; in «Ces trois
// fichiers sont vides.» the demonstrative before it is the noun's
// determiner, and the numeral is none.
TEST_F(IdentificateursNumerauxReel, TheWordBeforeANumeralDeterminerAdmitsIt)
{
    InitialiseClassesCategories();
    Analyse("Il a trois enfants.");
    SArbre* trois = Feuille(2, 69);
    SArbre* enfants = Feuille(3, 45);
    ASSERT_NE(trois, nullptr);
    ASSERT_NE(enfants, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(AccepteDeterminantNumeral(enfants, trois));

    Analyse("Ces trois fichiers sont vides.");
    trois = Feuille(1, 69);
    SArbre* fichiers = Feuille(2, 45);
    ASSERT_NE(trois, nullptr);
    ASSERT_NE(fichiers, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(AccepteDeterminantNumeral(fichiers, trois));
}

// «Il pense qu’ensuite, tout ira bien.»: after the elided «qu’» the paused
// «ensuite» opens its clause as at the sentence's start (mark 0x2000000);
// after a verb («Il part ensuite, puis revient.») it does not.
TEST_F(IdentificateursNumerauxReel, AnElidedConjunctionOpensTheClauseOfThePause)
{
    InitialiseClassesCategories();
    Analyse("Il pense qu’ensuite, tout ira bien."_mr);
    SArbre* ensuite = Feuille(4, 35);
    SArbre* virgule = Feuille(5, 184);
    ASSERT_NE(ensuite, nullptr);
    ASSERT_NE(virgule, nullptr);
    DonneCandidatCourant()->Reinitialise();
    AcceptePauseApres(ensuite, virgule);
    EXPECT_NE(DonneCandidatCourant()->marquesAAjouter & 0x2000000, 0u);

    Analyse("Il part ensuite, puis revient.");
    ensuite = Feuille(2, 35);
    virgule = Feuille(3, 184);
    ASSERT_NE(ensuite, nullptr);
    ASSERT_NE(virgule, nullptr);
    DonneCandidatCourant()->Reinitialise();
    AcceptePauseApres(ensuite, virgule);
    EXPECT_EQ(DonneCandidatCourant()->marquesAAjouter & 0x2000000, 0u);
}

}  // namespace
