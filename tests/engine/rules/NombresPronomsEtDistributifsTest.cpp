// The number of the words around pronouns and distributives: the plural a
// pronoun implies, the complement of function 177, the complement where
// «parmi» is implied, and an adjective after a distributive word.

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class NombresPronomsEtDistributifs : public PremierParcoursEssai {};

// G and D already plural: only the gender (14) when the genders differ;
// a singular G made plural and explained (32); a D not plural made so (32).
TEST_F(NombresPronomsEtDistributifs, ThePluralAPronounImplies)
{
    SArbre* g = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2});
    SArbre* d = A({.categorie = 129, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    VerifiePlurielImpliqueParPronom(nullptr, g, d, 0);
    EXPECT_EQ(Numeros(d), V{14});
    EXPECT_TRUE(Numeros(g).empty());

    SArbre* g2 = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* d2 = A({.categorie = 129, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifiePlurielImpliqueParPronom(nullptr, g2, d2, 0);
    ASSERT_EQ(Numeros(g2), V{32});
    EXPECT_EQ(Texte(g2),
              "Le pronom \x07\x01 indique clairement qu’il y a plusieurs personnes ou plusieurs choses. \x07\x01 doit "
              "par conséquent s’écrire au pluriel."_mr);
    ASSERT_EQ(Numeros(d2), V{32});
    EXPECT_EQ(Texte(d2),
              "Dans cette construction, \x07\x02 est toujours pluriel, puisqu’il indique la présence de plusieurs "
              "choses ou de plusieurs personnes."_mr);
    EXPECT_EQ(Accord(d2)->nombreAccord, 2);

    // «nous» or «vous» (882, 1167): the plural imposed, not explained.
    SArbre* nous = A({.categorie = 113, .lexie = 882, .debut = 0, .genre = 3, .nombre = 3});
    SArbre* d3 = A({.categorie = 129, .debut = 1, .genre = 3, .nombre = 2});
    VerifiePlurielImpliqueParPronom(nullptr, nous, d3, 0);
    EXPECT_TRUE(Numeros(nous).empty());
    EXPECT_TRUE(Numeros(d3).empty());
}

// The complement 177: «tous» (446) after «nous» made plural (70); any
// other pair agrees in number and gender (70 when either changed).
TEST_F(NombresPronomsEtDistributifs, TheComplement177)
{
    SArbre* nous = A({.categorie = 113, .lexie = 882, .debut = 0, .genre = 3, .nombre = 2});
    SArbre* tous = A({.categorie = 129, .lexie = 446, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieAccordAvecComplement177(nullptr, nous, tous, 0);
    EXPECT_EQ(Numeros(tous), V{70});
    EXPECT_EQ(Accord(tous)->nombreAccord, 2);

    SArbre* g = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* d = A({.categorie = 129, .debut = 1, .genre = 1, .nombre = 1});
    VerifieAccordAvecComplement177(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
}

// «parmi» implied: a numeral G with a personal pronoun D (407, 109) raises
// 32 on a D not plural, nothing on one already plural (the message would
// ask for the number it has); a demonstrative G, an ordinal, or a D of
// another class, nothing.
TEST_F(NombresPronomsEtDistributifs, ThePluralWhereParmiIsImplied)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreD;
        bool variable;
        V numeros;
        int nombreApres;
    } cas[] = {
        {"singular, variable", 1, true, {32}, 2},
        {"singular, fixed", 1, false, {32}, 0},
        {"already plural", 2, false, {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 69, .debut = 0, .genre = 3, .nombre = 2, .valeur = 2});
        SArbre* d =
            A({.categorie = 109, .debut = 2, .genre = 1, .nombre = c.nombreD, .categorieArbre = 407}, 0, 0, c.variable);
        VerifiePlurielParmi(nullptr, g, d, 0);
        EXPECT_EQ(Numeros(d), c.numeros);
        EXPECT_EQ(Accord(d)->nombreAccord, c.nombreApres);
        if (!c.numeros.empty()) {
            EXPECT_EQ(Texte(d),
                      "\x07\x01 doit être au pluriel lorsqu’on l’emploie en complément du pronom \x07\x06, puisqu’on "
                      "sous-entend ici «parmi»."_mr);
        }
    }
    SArbre* celui = A({.categorie = 121, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* d = A({.categorie = 109, .debut = 2, .genre = 1, .nombre = 1, .categorieArbre = 407});
    VerifiePlurielParmi(nullptr, celui, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
    SArbre* numeral = A({.categorie = 69, .debut = 0, .genre = 3, .nombre = 2, .valeur = 2});
    SArbre* nom = A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1, .categorieArbre = 405});
    VerifiePlurielParmi(nullptr, numeral, nom, 0);
    EXPECT_TRUE(Numeros(nom).empty());
}

// An indefinite pronoun of open number (129) takes the plural before a
// singular complement naming several things (semantic trait 10191), else
// the singular.
TEST_F(NombresPronomsEtDistributifs, AnIndefinitePronounOfOpenNumber)
{
    const CodeSemantiqueQualifie code = DecodeCodeSemantique(10191);
    const SememeLexie plusieurs{static_cast<int16_t>(code.qualificatif), code.base, 0, 255, 0, 0};
    for (bool sens : {true, false}) {
        SCOPED_TRACE(sens);
        SArbre* g = A({.categorie = 129, .debut = 0, .genre = 1, .nombre = 3});
        std::vector<SememeLexie> s;
        if (sens) s.push_back(plusieurs);
        SArbre* d = A({.categorie = 45, .sens = s, .debut = 2, .genre = 1, .nombre = 1, .categorieArbre = 407});
        VerifiePlurielParmi(nullptr, g, d, 0);
        EXPECT_EQ(Accord(g)->nombreAccord, sens ? 2 : 1);
        EXPECT_TRUE(Numeros(d).empty());
    }
}

// The distributive word: the «chacun» advice on «chaque» (510) only in a
// forced pass or with level-1 rules; an adjective after it made singular
// (35), one placed before it left alone; a gender disagreement 14.
TEST_F(NombresPronomsEtDistributifs, TheDistributiveWord)
{
    struct Cas {
        const char* quoi;
        uint8_t passe;
        uint8_t habilete;
        bool conseil;
    } cas[] = {
        {"forced pass", 1, 1, true},
        {"level-1 rules open", 0, 0, true},
        {"neither", 0, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.nonFrancophone = 0;
        SArbre* g = A({.categorie = 45, .debut = 3});
        SArbre* chaque = A({.categorie = 53, .lexie = 510, .debut = 2});
        VerifieSingulierDistributif(nullptr, g, chaque, c.passe);
        EXPECT_EQ(!Numeros(chaque).empty(), c.conseil);
    }
    SArbre* apres = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* chacun = A({.categorie = 129, .debut = 1, .genre = 1, .nombre = 1});
    VerifieSingulierDistributif(nullptr, apres, chacun, 0);
    ASSERT_EQ(Numeros(apres), V{35});
    EXPECT_EQ(Accord(apres)->nombreAccord, 1);
    EXPECT_EQ(Texte(apres),
              "Dans cette construction avec \x07\x01, \x07\x01 s’accorde nécessairement au singulier."_mr);

    SArbre* avant = A({.categorie = 51, .debut = 0, .genre = 1, .nombre = 2}, 0, 0, true);
    SArbre* chacun2 = A({.categorie = 129, .debut = 1, .genre = 1, .nombre = 1});
    VerifieSingulierDistributif(nullptr, avant, chacun2, 0);
    EXPECT_TRUE(Numeros(avant).empty());

    SArbre* feminin = A({.categorie = 51, .debut = 3, .genre = 2, .nombre = 1});
    SArbre* chacun3 = A({.categorie = 129, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieSingulierDistributif(nullptr, feminin, chacun3, 0);
    EXPECT_EQ(Numeros(chacun3), V{14});
}

}  // namespace
