// The number of a noun after a numeral determiner or with a quantity, on
// fixture trees: month names in dates, variable and fixed nouns, the
// determiner settled, the wording and category of each message.

#include "engine/rules/NombreAvecNumeral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

const SememeLexie kMois{0, 1711, 0, 255, 0, 0};

class NombreAvecNumeral : public PremierParcoursEssai {
protected:
    // A numeral in figures of the value given.
    SArbre* Numeral(int64_t valeur, int debut = 0)
    {
        return A({.categorie = 71, .debut = debut, .forme = valeur == 1 ? "1" : "3", .valeur = valeur}, 0, 0, true);
    }
    // A noun of the number given, variable or not.
    SArbre* Nom(uint16_t nombre, bool variable, std::vector<TraitLexie> traits = {}, int lexie = 0)
    {
        return A({.categorie = 45, .lexie = lexie, .traits = std::move(traits), .debut = 1, .nombre = nombre}, 0, 0,
                 variable);
    }
    SArbre* Mois(uint16_t nombre)
    {
        return A({.categorie = 45, .sens = {kMois}, .debut = 1, .nombre = nombre, .forme = "mars"}, 0, 0, true);
    }
    // The determiner's frame under the noun, the noun's own link of the
    // function given (0: the noun is the root).
    struct Cadres {
        typCadreNoeud haut{nullptr, nullptr, 0, 0};
        typCadreNoeud nom{nullptr, nullptr, 0, 0};
        typCadreNoeud determinant{nullptr, nullptr, 0, 0};
    };
    static const typCadreNoeud* Cadre(Cadres& c, SArbre* nom, SArbre* determinant, uint16_t fonctionNom = 0)
    {
        c.haut = {nullptr, nullptr, 0, 0};
        c.nom = {fonctionNom != 0 ? &c.haut : nullptr, nom, fonctionNom, 0};
        c.determinant = {&c.nom, determinant, 110, 0};
        return &c.determinant;
    }
    static uint8_t NombreRegle(SArbre* n) { return Accord(n)->nombreAccord; }
};

// A month name after a numeral: in a date (at the root, or under a day of
// the week, 100) a plural one gets the date's wording, the month then the
// determiner settled singular; elsewhere nothing. The heading date names
// its year, told with the pass flag only.
TEST_F(NombreAvecNumeral, AMonthAfterANumeral)
{
    struct Cas {
        uint16_t nombre;    // the month's
        uint16_t fonction;  // of its own link (0: the root)
        uint8_t octet;      // the pass flag
        V numeros;          // raised on the month
        uint8_t regleMois, regleNumeral;
    };
    const Cas cas[] = {
        {2, 0, 0, {27}, 1, 1},
        {2, 100, 0, {27}, 1, 1},
        // Singular already: the determiner left to the numeral.
        {1, 0, 0, {}, 0, 2},
        // Under a link other than 100, without an apposition: not a date.
        {2, 74, 0, {}, 0, 2},
        // The heading's year.
        {1, 0, 1, {381}, 0, 2},
        {2, 0, 1, {381, 27}, 1, 1},
    };
    for (const Cas& c : cas) {
        Cadres cadres;
        SArbre* d = Numeral(3);
        SArbre* mois = Avec(Mois(c.nombre), d, 110);
        VerifieNombreAvecNumeral(mois, d, Cadre(cadres, mois, d, c.fonction), c.octet);
        const std::string quoi =
            std::to_string(c.nombre) + "/" + std::to_string(c.fonction) + "/" + std::to_string(c.octet);
        EXPECT_EQ(Numeros(mois), c.numeros) << quoi;
        EXPECT_EQ(NombreRegle(mois), c.regleMois) << quoi;
        EXPECT_EQ(NombreRegle(d), c.regleNumeral) << quoi;
        const auto detections = detections_essai::Detections(mois->DonneNoyau(), 1);
        for (const auto& [numero, texte] : detections) {
            EXPECT_EQ(texte, numero == 27
                                 ? std::string("Dans une date, le mois est toujours singulier."_mr)
                                 : std::string("En entête, la date devrait toujours faire mention de l’année."_mr))
                << quoi;
        }
        if (!detections.empty()) {
            EXPECT_EQ(Premiere(mois)->maCategorie, 677) << quoi;
        }
    }
}

struct CasNumeral {
    int64_t valeur;     // the numeral's
    uint16_t nombre;    // the noun's
    bool variable;      // the noun's number
    V numeros;          // raised on the noun
    uint8_t regle;      // the noun's settled number (0 untouched)
    const char* texte;  // the first message's text, "" for none
};

TEST_F(NombreAvecNumeral, TheNounTakesTheNumeralsNumber)
{
    const CasNumeral cas[] = {
        // Already of the numeral's number: nothing.
        {3, 2, true, {}, 0, ""_mr},
        {1, 1, true, {}, 0, ""_mr},
        // Open: settled silently.
        {3, 3, true, {}, 2, ""_mr},
        {1, 3, true, {}, 1, ""_mr},
        // Variable: settled and told.
        {3, 1, true, {27}, 2, "\x07\x06 doit être au pluriel puisqu’il y en a \x07\x06."_mr},
        {1, 2, true, {27}, 1, "Quand il y a \x07\x06 \x07\x06, \x07\x06 doit être au singulier."_mr},
        // Fixed: incompatible, not settled.
        {3,
         1,
         false,
         {31},
         0,
         "\x07\x06, toujours pluriel dans cet emploi, et \x07\x06, toujours singulier, sont incompatibles."_mr},
        {1,
         2,
         false,
         {31},
         0,
         "\x07\x06, toujours singulier dans cet emploi, et \x07\x06, toujours pluriel, sont incompatibles."_mr},
    };
    for (const CasNumeral& c : cas) {
        Cadres cadres;
        SArbre* d = Numeral(c.valeur);
        SArbre* n = Avec(Nom(c.nombre, c.variable), d, 110);
        VerifieNombreAvecNumeral(n, d, Cadre(cadres, n, d), 1);
        const std::string quoi =
            std::to_string(c.valeur) + "/" + std::to_string(c.nombre) + "/" + (c.variable ? "v" : "f");
        EXPECT_EQ(Numeros(n), c.numeros) << quoi;
        EXPECT_EQ(NombreRegle(n), c.regle) << quoi;
        EXPECT_EQ(Texte(n), std::string(c.texte)) << quoi;
        if (!c.numeros.empty()) {
            EXPECT_EQ(Premiere(n)->maCategorie, 381) << quoi;
            EXPECT_EQ(Premiere(n)->monType, c.numeros == V{31} ? 4 : 55) << quoi;
        }
    }
}

// The category of the number messages: 491 for lexeme 1128, 137 for a noun
// of trait 2010; «jusqu’à» before the numeral when it has a child of 179.
TEST_F(NombreAvecNumeral, TheCategoryAndThePieceBeforeTheNumeral)
{
    Cadres cadres;
    SArbre* d = Numeral(3);
    SArbre* n = Avec(Nom(1, true, {}, 1128), d, 110);
    VerifieNombreAvecNumeral(n, d, Cadre(cadres, n, d), 1);
    EXPECT_EQ(Premiere(n)->maCategorie, 491);
    SArbre* d2 = Numeral(3);
    SArbre* n2 = Avec(Nom(1, true, {T(2010)}, 1128), d2, 110);
    VerifieNombreAvecNumeral(n2, d2, Cadre(cadres, n2, d2), 1);
    EXPECT_EQ(Premiere(n2)->maCategorie, 137);
    SArbre* d3 = Avec(Numeral(3, 0), F(35, 0), 179);
    SArbre* n3 = Avec(Nom(1, true), d3, 110);
    VerifieNombreAvecNumeral(n3, d3, Cadre(cadres, n3, d3), 1);
    EXPECT_EQ(Texte(n3), "\x07\x06 doit être au pluriel puisqu’il y en a jusqu’à \x07\x06."_mr);
    // A determiner that is no numeral: nothing.
    SArbre* article = A({.categorie = 53, .debut = 0, .nombre = 1});
    SArbre* n4 = Avec(Nom(2, true), article, 110);
    VerifieNombreAvecNumeral(n4, article, Cadre(cadres, n4, article), 1);
    EXPECT_TRUE(Numeros(n4).empty());
    EXPECT_EQ(NombreRegle(n4), 0);
    VerifieNombreAvecNumeral(nullptr, article, nullptr, 1);
}

// A month name with a quantity: the date's wording under a day of the
// week or a subject, «au singulier» in the other date contexts, a doubt
// without any of them.
TEST_F(NombreAvecNumeral, AMonthWithAQuantity)
{
    struct Cas {
        uint16_t fonction;  // of the month's own link
        uint16_t nombreDeterminant;
        int numero;                    // raised on the month
        uint8_t type, gravite, regle;  // its type and gravity, the month's settled number
        const char* texte;
    };
    const char* const singulier = "Dans une date, le mois est toujours singulier."_mr;
    const Cas cas[] = {
        {100, 1, 27, 55, 2, 1, singulier},
        {268, 1, 27, 55, 2, 1, singulier},
        {270, 1, 27, 55, 2, 1, singulier},
        // A singular determiner elsewhere: the other wording.
        {74, 1, 27, 55, 2, 1, "Dans une date, le mois est toujours au singulier."_mr},
        // A plural determiner and nothing of a date: a doubt, nothing
        // settled.
        {74, 2, 377, 4, 1, 0, "Si \x07\x06 fait partie d’une date, il doit être au singulier."_mr},
    };
    for (const Cas& c : cas) {
        Cadres cadres;
        SArbre* q = Numeral(3);
        SArbre* d = A({.categorie = 53, .debut = 0, .nombre = c.nombreDeterminant});
        SArbre* mois = Avec(Mois(2), q, 197);
        VerifieNombreAvecQuantite(mois, d, q, Cadre(cadres, mois, d, c.fonction), 0);
        const std::string quoi = std::to_string(c.fonction) + "/" + std::to_string(c.nombreDeterminant);
        ASSERT_EQ(Numeros(mois), V{c.numero}) << quoi;
        EXPECT_EQ(Premiere(mois)->monType, c.type) << quoi;
        EXPECT_EQ(Premiere(mois)->maGravite, c.gravite) << quoi;
        EXPECT_EQ(Premiere(mois)->maCategorie, 677) << quoi;
        EXPECT_EQ(Texte(mois), std::string(c.texte)) << quoi;
        EXPECT_EQ(NombreRegle(mois), c.regle) << quoi;
    }
}

// With a plural determiner, a singular ordinal (234) of the month agrees
// with the determiner and the quantity.
TEST_F(NombreAvecNumeral, TheOrdinalOfAMonthAgreesWithTheDeterminer)
{
    Cadres cadres;
    SArbre* q = Numeral(3);
    SArbre* d = A({.categorie = 53, .debut = 0, .nombre = 2});
    SArbre* o = A({.categorie = 51, .debut = 2, .nombre = 1, .forme = "premier"}, 0, 0, true);
    SArbre* mois = Avec(Avec(Mois(1), o, 234), q, 197);
    VerifieNombreAvecQuantite(mois, d, q, Cadre(cadres, mois, d, 74), 0);
    EXPECT_TRUE(Numeros(mois).empty());
    EXPECT_EQ(Numeros(o), V{27});
    EXPECT_EQ(Premiere(o)->maCategorie, 488);
    EXPECT_EQ(Texte(o), "\x07\x01 s’accorde en nombre avec \x07\x06 \x07\x06 \x07\x06."_mr);
    EXPECT_EQ(NombreRegle(o), 2);
}

// Another noun with a quantity: settled to the quantity's number, the
// plural told; a quantity of one settles silently, one that gives no
// number (0) settles nothing.
TEST_F(NombreAvecNumeral, ANounWithAQuantity)
{
    Cadres cadres;
    SArbre* q = Numeral(3);
    SArbre* d = A({.categorie = 53, .debut = 0, .nombre = 2});
    SArbre* n = Avec(Nom(1, true), q, 197);
    VerifieNombreAvecQuantite(n, d, q, Cadre(cadres, n, d), 1);
    EXPECT_EQ(Numeros(n), V{27});
    EXPECT_EQ(Texte(n), "\x07\x06 doit être au pluriel puisqu’il y en a \x07\x06."_mr);
    EXPECT_EQ(NombreRegle(n), 2);
    // A possibility (179 on the quantity).
    SArbre* q2 = Avec(Numeral(3), F(35, 0), 179);
    SArbre* n2 = Avec(Nom(1, true), q2, 197);
    VerifieNombreAvecQuantite(n2, d, q2, Cadre(cadres, n2, d), 1);
    EXPECT_EQ(Texte(n2), "\x07\x06 doit être au pluriel puisqu’il y en a une possibilité de \x07\x06."_mr);
    // Plural already: settled, nothing told.
    SArbre* q3 = Numeral(3);
    SArbre* n3 = Avec(Nom(2, true), q3, 197);
    VerifieNombreAvecQuantite(n3, d, q3, Cadre(cadres, n3, d), 1);
    EXPECT_TRUE(Numeros(n3).empty());
    // One: singular, without the plural's message.
    SArbre* q4 = Numeral(1);
    SArbre* n4 = Avec(Nom(2, true), q4, 197);
    SArbre* d4 = A({.categorie = 53, .debut = 0, .nombre = 1});
    VerifieNombreAvecQuantite(n4, d4, q4, Cadre(cadres, n4, d4), 1);
    EXPECT_TRUE(Numeros(n4).empty());
    EXPECT_EQ(NombreRegle(n4), 1);
    // No number from the quantity: the noun and the determiner untouched.
    SArbre* q5 = A({.categorie = 45, .debut = 0, .forme = "tas"});
    SArbre* n5 = Avec(Nom(2, true), q5, 197);
    SArbre* d5 = A({.categorie = 53, .debut = 0, .nombre = 1}, 0, 0, true);
    VerifieNombreAvecQuantite(n5, d5, q5, Cadre(cadres, n5, d5), 1);
    EXPECT_TRUE(Numeros(n5).empty());
    EXPECT_TRUE(Numeros(d5).empty());
    EXPECT_EQ(NombreRegle(n5), 0);
    EXPECT_EQ(NombreRegle(d5), 0);
}

// A variable determiner takes the quantity's number: the disagreement, or,
// before a noun of trait 1166 with a determiner of 1066 or 1072, the remark
// on the oral usage; one of the quantity's number already is left alone.
TEST_F(NombreAvecNumeral, TheDeterminerTakesTheQuantitysNumber)
{
    Cadres cadres;
    SArbre* q = Numeral(3);
    SArbre* d = A({.categorie = 53, .debut = 0, .nombre = 1}, 0, 0, true);
    SArbre* n = Avec(Nom(2, true), q, 197);
    VerifieNombreAvecQuantite(n, d, q, Cadre(cadres, n, d), 1);
    EXPECT_EQ(Numeros(d), V{27});
    EXPECT_EQ(Premiere(d)->maCategorie, 381);
    EXPECT_EQ(NombreRegle(d), 2);
    SArbre* q2 = Numeral(3);
    SArbre* d2 = A({.categorie = 53, .traits = {T(1066)}, .debut = 0, .nombre = 1}, 0, 0, true);
    SArbre* n2 = Avec(Nom(2, true, {T(1166)}), q2, 197);
    VerifieNombreAvecQuantite(n2, d2, q2, Cadre(cadres, n2, d2), 1);
    EXPECT_EQ(Numeros(d2), V{27});
    EXPECT_EQ(Premiere(d2)->maGravite, 1);
    EXPECT_EQ(Texte(d2),
              "Avec \x07\x01 et \x07\x01, il arrive de trouver le déterminant \x07\x02 au singulier, mais cet "
              "usage relève plutôt de l’oral. À l’écrit, il est recommandé de l’employer au pluriel."_mr);
    // Plural already, or lexeme 307 before a quantity of one.
    SArbre* q3 = Numeral(3);
    SArbre* d3 = A({.categorie = 53, .debut = 0, .nombre = 2}, 0, 0, true);
    SArbre* n3 = Avec(Nom(2, true), q3, 197);
    VerifieNombreAvecQuantite(n3, d3, q3, Cadre(cadres, n3, d3), 1);
    EXPECT_TRUE(Numeros(d3).empty());
    SArbre* q4 = Numeral(1);
    SArbre* d4 = A({.categorie = 53, .lexie = 307, .debut = 0, .nombre = 2}, 0, 0, true);
    SArbre* n4 = Avec(Nom(1, true), q4, 197);
    VerifieNombreAvecQuantite(n4, d4, q4, Cadre(cadres, n4, d4), 1);
    EXPECT_TRUE(Numeros(d4).empty());
    EXPECT_EQ(NombreRegle(d4), 0);
}

}  // namespace
