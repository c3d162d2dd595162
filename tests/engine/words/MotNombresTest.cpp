// Numbers written again: grouped as the spaces between their tokens or the
// settings ask, or with the separator of a correction; the token queries
// around a word.

#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// An analyser whose sentence has spaces of one kind, breaks after some
// tokens and a previous sentence end of one kind.
class AnalexJetons : public AnalexEssaiMot {
public:
    bool ASautApresJeton(int32_t i) const override { return i == sautApres; }
    bool ASautMasqueApresJeton(int32_t i) const override { return i == sautMasque; }
    int DonneSorteEspaces(int32_t a, int32_t n) const override
    {
        demandeA = a;
        demandeN = n;
        return sorte;
    }
    int DonneSorteFinPrecedente() const override { return finPrecedente; }

    int sorte = 3;
    int finPrecedente = 1;
    int32_t sautApres = -1;
    int32_t sautMasque = -1;
    mutable int32_t demandeA = -1;
    mutable int32_t demandeN = -1;
};

class MotNombres : public ::testing::Test {
protected:
    MotNombres() { nombre.MetsAnalex(&analex); }
    Mot* Nombre(const char* forme, int32_t debut = 0, int32_t fin = 1)
    {
        return NouveauMot(tas, nombre, forme, 0, debut, fin);
    }

    Tas tas{65536, 65536};
    AnalexJetons analex;
    LexieEssaiMot nombre{&tas, 69};
};

TEST_F(MotNombres, UngroupedNumbersTakeTheSettingsSeparator)
{
    analex.reglages.espacements.espaceTriades = 1;
    analex.reglages.espacements.espaceNombreDe4Chiffres = 0;
    Mot* grand = Nombre("1234567");
    grand->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(grand->DonneForme(), "1 234 567");
    // Setting 0 for four digits: no separator.
    Mot* quatre = Nombre("1234");
    quatre->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(quatre->DonneForme(), "1234");
    analex.reglages.espacements.espaceNombreDe4Chiffres = 2;
    quatre->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(quatre->DonneForme(),
                 "1\xCA"
                 "234");
    analex.reglages.espacements.espaceTriades = 5;
    Mot* decimal = Nombre("12345,5kg");
    decimal->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(decimal->DonneForme(),
                 "12\x05"
                 "345,5kg");
    // Given digits and decimals replace those of the form.
    Mot* remplace = Nombre("12");
    remplace->FormateNombre("34567", "25");
    EXPECT_STREQ(remplace->DonneForme(),
                 "34\x05"
                 "567,25");
}

TEST_F(MotNombres, BlanksFollowTheSpacesBetweenTheTokens)
{
    analex.sorte = 0;
    Mot* mot = Nombre("1 234 567", 3, 6);
    mot->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(mot->DonneForme(),
                 "1\xCA"
                 "234\xCA"
                 "567");
    EXPECT_EQ(analex.demandeA, 3);
    EXPECT_EQ(analex.demandeN, 6);
    // A form that is not a number is left.
    Mot* mots = Nombre("douze");
    mots->FormateNombre(nullptr, nullptr);
    EXPECT_STREQ(mots->DonneForme(), "douze");
}

TEST_F(MotNombres, SeparatorsOfACorrection)
{
    analex.sorte = 1;
    Mot* mot = Nombre("1 234 567", 0, 3);
    int sorte = -1;
    EXPECT_TRUE(mot->CorrigeSeparateursNombre(2, &sorte));
    EXPECT_EQ(sorte, 1);
    EXPECT_STREQ(mot->DonneForme(),
                 "1\xCA"
                 "234\xCA"
                 "567");
    EXPECT_TRUE(mot->ADrapeauAnalyse1());
    // Already the kind asked; modes without a kind; short numbers.
    EXPECT_FALSE(Nombre("1 234", 0, 2)->CorrigeSeparateursNombre(1, &sorte));
    EXPECT_FALSE(Nombre("1 234", 0, 2)->CorrigeSeparateursNombre(7, &sorte));
    EXPECT_FALSE(Nombre("12", 0, 1)->CorrigeSeparateursNombre(2, &sorte));
    // Grouped inside one token (no spaces between tokens): left.
    analex.sorte = 3;
    EXPECT_FALSE(Nombre("1 234", 0, 1)->CorrigeSeparateursNombre(2, &sorte));
    // Grouped with another separator: left.
    EXPECT_FALSE(Nombre("1\xCA"
                        "234",
                        0, 1)
                     ->CorrigeSeparateursNombre(1, &sorte));
    // Mode 0 takes the separators out.
    analex.sorte = 1;
    Mot* colle = Nombre("12 345", 0, 2);
    EXPECT_TRUE(colle->CorrigeSeparateursNombre(0, &sorte));
    EXPECT_STREQ(colle->DonneForme(), "12345");
}

TEST_F(MotNombres, TokensAroundTheWord)
{
    analex.sautApres = 2;
    analex.sautMasque = 4;
    EXPECT_TRUE(Nombre("12", 1, 3)->ASautApresDernierJeton());
    EXPECT_FALSE(Nombre("12", 1, 2)->ASautApresDernierJeton());
    EXPECT_TRUE(Nombre("12", 4, 5)->ASautMasqueApresDernierJeton());
    LexieEssaiMot seul(&tas, 69);
    EXPECT_FALSE(NouveauMot(tas, seul, "12", 0, 1, 3)->ASautApresDernierJeton()) << "no analyser";

    LexieEssaiMot nom(&tas, 45);
    nom.MetsAnalex(&analex);
    EXPECT_TRUE(NouveauMot(tas, nom, "chat", 0, 2, 3)->CommenceParMinusculeEnTete());
    EXPECT_FALSE(NouveauMot(tas, nom, "Chat", 0, 2, 3)->CommenceParMinusculeEnTete());
    // At the start of the sentence: by the kind of the previous end.
    EXPECT_FALSE(NouveauMot(tas, nom, "chat", 0, 0, 1)->CommenceParMinusculeEnTete());
    analex.finPrecedente = 2;
    EXPECT_TRUE(NouveauMot(tas, nom, "chat", 0, 0, 1)->CommenceParMinusculeEnTete());
}

}  // namespace
