// The number of a complement its governor commands, of a noun under a
// negation, and the gender of an apposed noun.

#include "engine/rules/NombreDesComplements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code, int32_t valeur = 0)
{
    return TraitLexie{0, code, valeur, 255};
}

// Trait 1069 of byte value 0x80 (its own), or of another value (read
// through trait 1190 from the weights of the cooccurrence tables).
std::vector<TraitLexie> Trait1069(bool de128)
{
    if (de128) return {T(1069)};
    return {T(1069), T(1190, 2704)};
}

class NombreDesComplements : public PremierParcoursEssai {
protected:
};

// A complement of trait 1374 is never checked; an open number under a
// governor of trait 1374 is only questioned (36), nothing settled.
TEST_F(NombreDesComplements, TheComplementOfAGovernorThatCommandsThePlural)
{
    SArbre* g = A({.categorie = 45, .debut = 0});
    SArbre* c = A({.categorie = 45, .traits = {T(1374)}, .debut = 2, .nombre = 1}, 0, 0, true);
    nombre_complements::VerifieComplementCommandePluriel(g, c);
    EXPECT_TRUE(Numeros(c).empty());
    EXPECT_EQ(Accord(c)->nombreAccord, 0);

    SArbre* g2 = A({.categorie = 45, .traits = {T(1374)}, .debut = 0});
    SArbre* ouvert = A({.categorie = 45, .debut = 2, .nombre = 3}, 0, 0, true);
    nombre_complements::VerifieComplementCommandePluriel(g2, ouvert);
    EXPECT_EQ(Numeros(ouvert), V{36});
    EXPECT_EQ(Accord(ouvert)->nombreAccord, 0);
    EXPECT_EQ(Texte(ouvert),
              "\x07\x11 requiert un complément pluriel dans certains de ses sens. Assurez-vous que le singulier est "
              "correct ici."_mr);
}

// By the relation code: 2291 makes a plural complement of trait 1069
// (byte value 0x80) singular (27), leaves one failing the trait-1069 tests
// alone; 2274 questions a singular of any other value (36, the text of
// category 386 or the other), settles a value 0x80 singular, and without
// trait 1069 asks the plural (32 of the category given) or, for a fixed
// number, says it contradicts the governor (31).
TEST_F(NombreDesComplements, TheNumberByTheRelationCode)
{
    struct Cas {
        const char* quoi;
        uint16_t code;
        int32_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t nombre;
        bool variable;
        V numeros;
        int nombreApres;
        int categorieDetection;
    } cas[] = {
        {"2291, trait 1069 of 0x80", 2291, 397, Trait1069(true), 2, true, {27}, 1, 396},
        {"2291, no trait 1069", 2291, 397, {}, 2, true, {}, 0, 0},
        {"2291, trait 1069 of another value", 2291, 397, Trait1069(false), 2, true, {}, 0, 0},
        {"2274, trait 1069 of another value", 2274, 386, Trait1069(false), 1, true, {36}, 0, 396},
        {"2274, trait 1069 of 0x80, open", 2274, 397, Trait1069(true), 3, true, {}, 1, 0},
        {"2274, plural", 2274, 397, {}, 2, true, {}, 0, 0},
        {"2274, variable singular", 2274, 386, {}, 1, true, {32}, 2, 386},
        {"2274, variable singular, 397", 2274, 397, {}, 1, true, {32}, 2, 397},
        {"2274, fixed singular", 2274, 397, {}, 1, false, {31}, 0, 396},
        {"another code takes the plural branch", 2300, 397, {}, 1, true, {32}, 2, 397},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 45, .debut = 0});
        SArbre* n = A({.categorie = 45, .traits = c.traits, .debut = 2, .nombre = c.nombre}, 0, 0, c.variable);
        nombre_complements::VerifieComplementSelonCode(g, n, c.code, c.categorie);
        ASSERT_EQ(Numeros(n), c.numeros);
        EXPECT_EQ(Accord(n)->nombreAccord, c.nombreApres);
        if (!c.numeros.empty()) {
            EXPECT_EQ(Premiere(n)->maCategorie, c.categorieDetection);
        }
    }
    SArbre* g = A({.categorie = 45, .debut = 0});
    SArbre* n = A({.categorie = 45, .traits = Trait1069(false), .debut = 2, .nombre = 1}, 0, 0, true);
    nombre_complements::VerifieComplementSelonCode(g, n, 2274, 386);
    EXPECT_EQ(Texte(n), "\x07\x06 devrait probablement être pluriel ici, s’il représente bien plusieurs entités."_mr);
    nombre_complements::VerifieComplementSelonCode(g, nullptr, 2274, 386);
}

// A noun under a negation: with `sur` a noun of trait 1351 is made plural
// (27), without it only questioned (36) and nothing settled; the reasoning
// note by gender, before or after «ou plusieurs»; «sans» (319) with a noun
// of trait 1203 made singular (27) only when the introducer is read.
TEST_F(NombreDesComplements, TheNounUnderANegation)
{
    for (bool sur : {true, false}) {
        SCOPED_TRACE(sur);
        SArbre* n = A({.categorie = 45, .traits = {T(1351)}, .debut = 2, .nombre = 1}, 0, 0, true);
        VerifieNombreEnContexteNegatif(nullptr, n, sur);
        EXPECT_EQ(Numeros(n), sur ? V{27} : V{36});
        EXPECT_EQ(Accord(n)->nombreAccord, sur ? 2 : 0);
    }
    struct Note {
        uint16_t genre;
        uint16_t nombre;
        const char* fin;
    } notes[] = {
        {1, 1, "\vGun seul\vg \x07\x01 ou \vGplusieurs\vg? "},
        {2, 1, "\vGune seule\vg \x07\x01 ou \vGplusieurs\vg? "},
        {3, 1, "\vGun(e) seul(e)\vg \x07\x01 ou \vGplusieurs\vg? "},
        {3, 2, "\vGun(e) seul(e)\vg ou \vGplusieurs\vg \x07\x01? "},
    };
    for (const Note& c : notes) {
        SCOPED_TRACE(c.fin);
        SArbre* n = A({.categorie = 45, .debut = 2, .genre = c.genre, .nombre = c.nombre}, 0, 0, true);
        VerifieNombreEnContexteNegatif(nullptr, n, false);
        ASSERT_EQ(Numeros(n), V{29});
        EXPECT_NE(Texte(n).find(c.fin), std::string::npos);
        EXPECT_EQ(Accord(n)->nombreAccord, 0);
    }
    for (bool sur : {true, false}) {
        SCOPED_TRACE(sur);
        SArbre* n = A({.categorie = 45, .traits = {T(1203)}, .debut = 2, .nombre = 2}, 0, 0, true);
        Avec(n, A({.categorie = 43, .lexie = 319, .debut = 1}), 223);
        VerifieNombreEnContexteNegatif(nullptr, n, sur);
        EXPECT_EQ(Numeros(n), sur ? V{27} : V{29});
        EXPECT_EQ(Accord(n)->nombreAccord, sur ? 1 : 0);
    }
    // Without an introducer the «sans» case fails and the note is given.
    SArbre* seul = A({.categorie = 45, .traits = {T(1203)}, .debut = 2, .nombre = 2}, 0, 0, true);
    VerifieNombreEnContexteNegatif(nullptr, seul, true);
    EXPECT_EQ(Numeros(seul), V{29});
    // A fixed number, or «sans» under a marked complement 85: nothing.
    SArbre* fixe = A({.categorie = 45, .debut = 2, .nombre = 1});
    VerifieNombreEnContexteNegatif(nullptr, fixe, true);
    EXPECT_TRUE(Numeros(fixe).empty());
    SArbre* n = A({.categorie = 45, .debut = 2, .nombre = 1}, 0, 0, true);
    SArbre* sans = A({.categorie = 43, .lexie = 319, .debut = 1});
    const typCadreNoeud haut{nullptr, n, 85, 1};
    const typCadreNoeud lien{&haut, sans, 223, 0};
    VerifieNombreEnContexteNegatif(&lien, n, true);
    EXPECT_TRUE(Numeros(n).empty());
}

// An apposed noun: another number settled and told (27); a feminine of
// open gender made masculine (17); a fixed feminine with trait 48 only
// noted (18), without it nothing.
TEST_F(NombreDesComplements, TheApposedNoun)
{
    SArbre* a = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 2});
    SArbre* b = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieGenreNomAppose(a, b);
    EXPECT_EQ(Numeros(b), V{27});

    SArbre* a2 = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* b2 = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    VerifieGenreNomAppose(a2, b2);
    EXPECT_EQ(Numeros(b2), V{17});
    EXPECT_EQ(Accord(b2)->genreAccord, 1);

    SArbre* b3 = A({.categorie = 45, .traits = {T(48)}, .debut = 1, .genre = 2, .nombre = 1});
    VerifieGenreNomAppose(a2, b3);
    EXPECT_EQ(Numeros(b3), V{18});
    EXPECT_EQ(Premiere(b3)->maGravite, 0);

    SArbre* b4 = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1});
    VerifieGenreNomAppose(a2, b4);
    EXPECT_TRUE(Numeros(b4).empty());
}

}  // namespace
