// The rules' services of pronouns, questions and the combination
// exemptions on fixture nodes: the reflexive or relative pronoun that a
// node's head word is, the question mark of an interrogative word, and the
// node tests of the exemptions.

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

class ServicesReglesPronoms : public PremierParcoursEssai {
protected:
    ServicesReglesPhrase& S() { return DonneServicesReglesPhrase(); }
};

// A word of indicator byte 16 is a relative pronoun: it takes its
// referent's number silently (category 126); a reflexive pronoun (108)
// without a pronominal verb above is left alone.
TEST_F(ServicesReglesPronoms, RepresentingPronounsByTheirHeadWord)
{
    SArbre* tables = A({.categorie = 45, .genre = 2, .nombre = 2}, 2, 2);
    SArbre* que = A({.categorie = 126, .genre = 3, .nombre = 3, .personnes = 4}, 0, 0, true);
    Accord(que)->MetsValeurCalculee(16, true);
    que->MetsReferent(tables);
    const typLien haut{nullptr, tables, 0, 0};
    const typLien lien{&haut, que, 57, 0};
    S().VerifiePronomsRepresentants(&lien, false, false);
    EXPECT_EQ(que->DonneNombre(), 2);
    EXPECT_TRUE(Numeros(que).empty());

    SArbre* se = A({.categorie = 108, .genre = 3, .nombre = 3, .personnes = 4}, 3, 3, true);
    const typLien lienSe{&haut, se, 74, 0};
    S().VerifiePronomsRepresentants(&lienSe, true, true);
    EXPECT_EQ(se->DonnePersonnes(), 4);
    EXPECT_TRUE(Numeros(se).empty());
    S().VerifiePronomsRepresentants(nullptr, true, true);
}

TEST_F(ServicesReglesPronoms, QuestionMark)
{
    SArbre* ou = N({.categorie = 35, .lexie = 256});
    EXPECT_TRUE(S().SansMarqueQuestion(ou));
    Avec(ou, N({.categorie = 180, .forme = "Q."}), 247, 1);
    EXPECT_FALSE(S().SansMarqueQuestion(ou));
    SArbre* ou2 = N({.categorie = 35, .lexie = 256});
    Avec(ou2, N({.categorie = 180, .forme = "q"}), 247, 1);
    EXPECT_TRUE(S().SansMarqueQuestion(ou2));
    Avec(ou2, F(151), 141, 2);
    EXPECT_FALSE(S().SansMarqueQuestion(ou2));
    EXPECT_FALSE(S().SansMarqueQuestion(nullptr));
}

TEST_F(ServicesReglesPronoms, NodeTestsOfTheExemptions)
{
    // Lexeme 685 with a plural determiner of trait 1066, or plural with
    // lexeme 755 before it.
    SArbre* n685 = N({.categorie = 45, .lexie = 685, .nombre = 2});
    EXPECT_FALSE(S().EstLexie685AvecPluriel(n685));
    Avec(n685, N({.categorie = 53, .traits = {T(1066)}, .nombre = 2}), 110, 1);
    EXPECT_TRUE(S().EstLexie685AvecPluriel(n685));
    SArbre* n755 = N({.categorie = 45, .lexie = 685, .nombre = 2});
    Avec(n755, N({.categorie = 51, .lexie = 755}), 138, 1);
    EXPECT_TRUE(S().EstLexie685AvecPluriel(n755));
    SArbre* singulier = N({.categorie = 45, .lexie = 685, .nombre = 1});
    Avec(singulier, N({.categorie = 51, .lexie = 755}), 138, 1);
    EXPECT_FALSE(S().EstLexie685AvecPluriel(singulier));

    SArbre* nom = N({.categorie = 45, .traits = {T(1108)}});
    EXPECT_FALSE(S().EstNomTrait1108AvecComplement36(nom));
    Avec(nom, F(45, 1), 36, 2);
    EXPECT_TRUE(S().EstNomTrait1108AvecComplement36(nom));

    SArbre* adjectif = F(51);
    EXPECT_FALSE(S().EstAdjectifAvecComplement82Ou84(adjectif));
    Avec(adjectif, F(45, 1), 84, 2);
    EXPECT_TRUE(S().EstAdjectifAvecComplement82Ou84(adjectif));

    SArbre* fils = N({.categorie = 45, .lexie = 1091});
    SArbre* parent = F(151);
    EXPECT_FALSE(S().EstLieAFonction189(fils, parent));
    Avec(parent, F(35, 1), 189, 2);
    EXPECT_FALSE(S().EstLieAFonction189(fils, parent));
    EXPECT_TRUE(S().EstLieAFonction189(F(45), parent));
    EXPECT_FALSE(S().EstLieAFonction189(F(45), nullptr));
    EXPECT_FALSE(S().EstLieAFonction189(nullptr, parent));
}

// A determiner of variable number takes its noun's number, the flag set;
// one that agrees, or of fixed number, is left alone.
TEST_F(ServicesReglesPronoms, DeterminerNumber)
{
    SArbre* nom = A({.categorie = 45, .genre = 3, .nombre = 2});
    SArbre* variable = A({.categorie = 53, .genre = 3, .nombre = 1}, 0, 0, true);
    bool laisse = false;
    bool nomRegle = false;
    uint8_t octet = 7;
    S().AccordeNombreDeterminantNom(nom, variable, laisse, octet, nomRegle);
    EXPECT_TRUE(laisse);
    EXPECT_EQ(variable->DonneNombre(), 2);
    EXPECT_EQ(octet, 7);
    EXPECT_FALSE(nomRegle);
    SArbre* fixe = A({.categorie = 53, .genre = 3, .nombre = 1});
    laisse = false;
    S().AccordeNombreDeterminantNom(nom, fixe, laisse, octet, nomRegle);
    EXPECT_FALSE(laisse);
    S().AccordeNombreDeterminantNom(nullptr, fixe, laisse, octet, nomRegle);
    EXPECT_FALSE(laisse);
}

}  // namespace
