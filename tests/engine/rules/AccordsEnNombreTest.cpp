// The number checks between two nodes, through the rules' services where
// the final walk reaches them: which node takes which number, the letter
// salutation before a first name, «si nécessaire», the incompatible fixed
// numbers; the number of a numeral and the plural a construction requires.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/ReglesParFonction.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

// The final walk's number check on each dependant handed by the walk.
void AccordeLeDependant(const typCadreNoeud*, SArbre* gouverneur, SArbre* dependant, uint8_t)
{
    bool change = false;
    DonneServicesReglesPhrase().AccordeNombreDesNoeuds(dependant, gouverneur, true, change);
}

class AccordsEnNombre : public PremierParcoursEssai {
protected:
    void Accorde(SArbre* a, SArbre* b, bool& change)
    {
        DonneServicesReglesPhrase().AccordeNombreDesNoeuds(a, b, true, change);
    }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
};

// Equal numbers change nothing; an open number takes the other's (either
// side); a variable A takes B's fixed number and reports the change.
TEST_F(AccordsEnNombre, AnOpenOrVariableNumberTakesTheOther)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreA, nombreB;
        bool variableA;
        uint16_t apresA, apresB;
        bool change;
    } cas[] = {
        {"equal", 2, 2, true, 2, 2, false},
        {"A open", 3, 1, true, 1, 1, false},
        {"A plural, B open", 2, 3, false, 2, 2, false},
        {"an adjective against a plural noun", 1, 2, true, 2, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* a = A({.categorie = 51, .genre = 1, .nombre = c.nombreA}, 0, 0, c.variableA);
        SArbre* b = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = c.nombreB}, 0, 0, true);
        bool change = !c.change;
        Accorde(a, b, change);
        EXPECT_EQ(Accord(a)->nombre, c.apresA);
        EXPECT_EQ(Accord(b)->nombre, c.apresB);
        EXPECT_EQ(change, c.change);
        EXPECT_TRUE(Numeros(a).empty());
        EXPECT_TRUE(Numeros(b).empty());
    }
}

// A coordinated dependant handed conjunct by conjunct («UNIX ou autres»,
// singular then plural): the open governor is not settled from the first
// conjunct, so the second is not made to disagree with it.
TEST_F(AccordsEnNombre, AnOpenGovernorIsNotSettledFromOneConjunct)
{
    InstalleDrapeauxFonction();
    SArbre* unix = A({.categorie = 68, .debut = 1, .genre = 1, .nombre = 1});
    SArbre* autres = A({.categorie = 51, .debut = 3, .genre = 3, .nombre = 2}, 0, 0, true);
    Coordonnant* k = noeuds_essai::Coordination(tas, unix, F(157, 2), autres);
    SArbre* gouverneur = A({.categorie = 45, .genre = 3, .nombre = 3}, 0, 0, true);
    SArbre* r = Reel(gouverneur, k, 137);
    AppliqueRegleDeFonctionParDependant(r, 137, &AccordeLeDependant, 0, 0);
    EXPECT_EQ(Accord(gouverneur)->nombre, 3);
    EXPECT_EQ(Accord(autres)->nombre, 2);
    EXPECT_TRUE(Numeros(autres).empty());
}

// «Chers Paul»: the plural salutation starting the letter before a single
// first name that ends the sentence is settled singular with the name, and
// explained; before a name that does not end the sentence the name takes the
// plural.
TEST_F(AccordsEnNombre, TheSalutationOfALetterBeforeOneFirstName)
{
    const SememeLexie prenom{0, 1783, 0, 255, 0, 0};
    for (const bool fin : {true, false}) {
        SCOPED_TRACE(fin);
        SArbre* cher = A({.categorie = 51, .lexie = 515, .genre = 1, .nombre = 2});
        SArbre* paul = A({.categorie = 68, .sens = {prenom}, .debut = 1, .genre = 1, .nombre = 3});
        DonneCandidatCourant()->nbJetons = fin ? 2 : 4;
        bool change = false;
        Accorde(cher, paul, change);
        DonneCandidatCourant()->nbJetons = 0;
        EXPECT_FALSE(change);
        EXPECT_EQ(Accord(paul)->nombreAccord, fin ? 1 : 2);
        if (!fin) {
            EXPECT_TRUE(Numeros(cher).empty());
            continue;
        }
        EXPECT_EQ(Accord(cher)->nombreAccord, 1);
        ASSERT_EQ(Numeros(cher), std::vector<int>{37});
        const typDetection* d = Premiere(cher);
        EXPECT_EQ(d->monType, 55);
        EXPECT_EQ(d->maCategorie, 684);
        EXPECT_EQ(Texte(cher),
                  "En appel de lettre, quand il accompagne un seul prénom, \x07\x01 est généralement au "
                  "singulier. Le pluriel est cependant correct si la lettre s’adresse à plusieurs "
                  "\x07\x01."_mr);
    }
}

// «si nécessaire(s)» against a noun of the other number: nothing settled,
// the two senses explained at gravity 0, extra 0 when the adjective is
// plural, 10 when singular.
TEST_F(AccordsEnNombre, SiNecessaireIsExplained)
{
    for (const uint16_t nombre : {uint16_t{2}, uint16_t{1}}) {
        SCOPED_TRACE(nombre);
        SArbre* necessaire = A({.categorie = 51, .lexie = 863, .debut = 1, .genre = 1, .nombre = nombre}, 0, 0, true);
        Avec(necessaire, N({.categorie = 35, .lexie = 326}), 18, 1);
        SArbre* nom = A({.categorie = 45, .debut = 3, .genre = 1, .nombre = static_cast<uint16_t>(3 - nombre)});
        bool change = false;
        Accorde(necessaire, nom, change);
        EXPECT_FALSE(change);
        EXPECT_EQ(Accord(necessaire)->nombre, nombre);
        ASSERT_EQ(Numeros(necessaire), std::vector<int>{29});
        const typDetection* d = Premiere(necessaire);
        EXPECT_EQ(d->maGravite, 0);
        EXPECT_EQ(d->monType, 12);
        EXPECT_EQ(d->maCategorie, 127);
        EXPECT_EQ(d->monOctetRegle, nombre == 1 ? 10 : 0);
    }
}

// Two fixed numbers: incompatible (31, the number of A named, the category
// chosen as for a gender), except between the words «nous» (250, 882); the
// numerals 506 and 356 are settled silently (their number is governed).
TEST_F(AccordsEnNombre, TwoFixedNumbers)
{
    SArbre* a = A({.categorie = 45, .genre = 1, .nombre = 2});
    SArbre* b = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1});
    bool change = false;
    Accorde(a, b, change);
    ASSERT_EQ(Numeros(a), std::vector<int>{31});
    EXPECT_EQ(Texte(a), "\x07\x06, toujours pluriel, et \x07\x06 sont incompatibles en nombre.");
    EXPECT_EQ(Premiere(a)->monType, 4);
    EXPECT_EQ(Premiere(a)->maCategorie, 381);

    SArbre* nous = A({.categorie = 113, .lexie = 250, .nombre = 2});
    SArbre* nous2 = A({.categorie = 109, .lexie = 882, .debut = 1, .nombre = 1});
    Accorde(nous, nous2, change);
    EXPECT_TRUE(Numeros(nous).empty());

    SArbre* cent = A({.categorie = 69, .lexie = 506, .nombre = 2}, 0, 0, true);
    SArbre* nom = A({.categorie = 45, .debut = 1, .nombre = 1});
    Accorde(cent, nom, change);
    EXPECT_FALSE(change);
    EXPECT_TRUE(Numeros(cent).empty());
}

// A masculine-singular-capable A is made so without asking B; otherwise the
// number then the gender checks run.
TEST_F(AccordsEnNombre, GenderAndNumberTogether)
{
    SArbre* a = A({.categorie = 51, .genre = 3, .nombre = 3}, 0, 0, true);
    SArbre* b = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 2});
    bool nombreChange = false;
    bool genreChange = false;
    VerifieAccordGenreNombre(a, b, nombreChange, genreChange);
    EXPECT_EQ(Accord(a)->nombre, 1);
    EXPECT_EQ(Accord(a)->genre, 1);

    SArbre* c = A({.categorie = 51, .genre = 2, .nombre = 2}, 0, 0, true);
    SArbre* d = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
    VerifieAccordGenreNombre(c, d, nombreChange, genreChange);
    EXPECT_TRUE(nombreChange);
    EXPECT_TRUE(genreChange);
    EXPECT_EQ(Accord(c)->nombre, 1);
    EXPECT_EQ(Accord(c)->genre, 1);
}

// The number of a numeral: digits 0 and 1 singular, from 2 plural; a
// cardinal word plural but «un» (369, 1137); a noun of quantity (76)
// plural without settling; any other word 0.
TEST_F(AccordsEnNombre, TheNumberOfANumeral)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        uint8_t nombre;
        uint8_t accord;
    } cas[] = {
        {"0", {.categorie = 71, .valeur = 0}, 1, 1},   {"1", {.categorie = 71, .valeur = 1}, 1, 1},
        {"2", {.categorie = 71, .valeur = 2}, 2, 2},   {"trois", {.categorie = 69, .lexie = 1000}, 2, 2},
        {"un", {.categorie = 69, .lexie = 369}, 1, 1}, {"un (1137)", {.categorie = 69, .lexie = 1137}, 1, 1},
        {"a quantity", {.categorie = 76}, 2, 0},       {"a noun", {.categorie = 45}, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A(c.tete);
        EXPECT_EQ(AccordeNombreNumeral(n), c.nombre);
        EXPECT_EQ(Accord(n)->nombreAccord, c.accord);
    }
    EXPECT_EQ(AccordeNombreNumeral(nullptr), 0);
}

// The plural a construction requires: imposed on «nous» and «vous» and on a
// plural imperative; a singular «nous» of lexeme 883 settled and explained
// with the category given; nothing on other words.
TEST_F(AccordsEnNombre, ThePluralARuleRequires)
{
    SArbre* nous = A({.categorie = 113, .lexie = 250, .nombre = 1});
    ImposePlurielNecessaire(nous, 400);
    EXPECT_EQ(Accord(nous)->nombreAccord, 2);
    EXPECT_TRUE(Numeros(nous).empty());

    SArbre* nous883 = A({.categorie = 109, .lexie = 883, .nombre = 1}, 0, 0, true);
    ImposePlurielNecessaire(nous883, 400);
    EXPECT_EQ(Accord(nous883)->nombre, 2);
    ASSERT_EQ(Numeros(nous883), std::vector<int>{27});
    EXPECT_EQ(Premiere(nous883)->maCategorie, 400);
    EXPECT_EQ(Texte(nous883), "Dans ce contexte, \x07\x01 doit nécessairemement être au pluriel."_mr);

    SArbre* nom = A({.categorie = 45, .nombre = 1});
    ImposePlurielNecessaire(nom, 400);
    EXPECT_EQ(Accord(nom)->nombreAccord, 0);
}

}  // namespace
