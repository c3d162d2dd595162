// The introducer rule: participles and adjectives used as prepositions
// stay invariable, «via», «tant qu’à» and «dans l’avenir» are corrected, a
// noun under «pas de» takes its number.

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class Introducteurs : public PremierParcoursEssai {
protected:
    void Lance(SArbre* g, SArbre* d, uint16_t fonction)
    {
        const typCadreNoeud haut{nullptr, g, 57, 0};
        const typCadreNoeud lien{&haut, d, fonction, 0};
        VerifieIntroducteur(&lien, g, d, 0);
    }
};

// Function 19 under a node that is not a preposition: nothing, not even
// the «chacun» advice on a governor «chaque» (510); under 223 the advice,
// unless «chaque» heads a noun of its own.
TEST_F(Introducteurs, Function19NeedsAPreposition)
{
    SArbre* g = A({.categorie = 53, .lexie = 510, .debut = 2});
    SArbre* d = A({.categorie = 35, .debut = 1});
    Lance(g, d, 19);
    EXPECT_TRUE(Numeros(g).empty());
    EXPECT_TRUE(Numeros(d).empty());
    SArbre* g2 = A({.categorie = 53, .lexie = 510, .debut = 2});
    Lance(g2, A({.categorie = 35, .debut = 1}), 223);
    EXPECT_EQ(Numeros(g2), V{78});
    // «de chaque paquet» read with the noun under «chaque»: no advice.
    SArbre* g3 = Reel(A({.categorie = 53, .lexie = 510, .debut = 2}), A({.categorie = 45, .debut = 3}), 85);
    Lance(g3, A({.categorie = 43, .debut = 1}), 223);
    EXPECT_TRUE(Numeros(g3).empty());
}

// A preposition of neither trait 1265 nor 1266 ends the rule at once: no
// time-expression message, no comma, whatever the comma setting.
TEST_F(Introducteurs, APlainPrepositionEndsAtOnce)
{
    reglages.ponctuation.alerterVirgulesManquantes = 2;
    SArbre* g = A({.categorie = 45, .debut = 2, .categorieArbre = 516});
    SArbre* d = A({.categorie = 43, .debut = 1});
    Lance(g, d, 223);
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_TRUE(detections_essai::Detections(g->DonneNoyau(), 2).empty());
}

// A participle used as a preposition (trait 1265, or any word under
// function 19): made masculine singular and told (71) only when that
// changed it; before a time expression (516) the 486 note follows.
TEST_F(Introducteurs, AParticipleUsedAsAPreposition)
{
    struct Cas {
        const char* quoi;
        uint16_t genre, nombre;
        bool variable;
        bool trait;
        uint16_t fonction;
        V numeros;
    } cas[] = {
        {"feminine plural", 2, 2, true, true, 223, {71}},
        {"under function 19", 2, 2, true, false, 19, {71}},
        {"already masculine singular", 1, 1, true, true, 223, {}},
        {"fixed", 2, 2, false, true, 223, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 45, .debut = 2});
        std::vector<TraitLexie> traits;
        if (c.trait) traits.push_back(T(1265));
        SArbre* d =
            A({.categorie = 43, .traits = traits, .debut = 1, .genre = c.genre, .nombre = c.nombre}, 0, 0, c.variable);
        Lance(g, d, c.fonction);
        ASSERT_EQ(Numeros(d), c.numeros);
        if (!c.numeros.empty()) {
            EXPECT_EQ(Texte(d), "\x07\x02 est invariable quand il a comme ici une simple valeur de préposition."_mr);
        }
    }
    SArbre* temps = A({.categorie = 45, .debut = 2, .categorieArbre = 516});
    SArbre* d = A({.categorie = 43, .traits = {T(1265)}, .debut = 1, .genre = 1, .nombre = 1});
    Lance(temps, d, 223);
    EXPECT_EQ(Numeros(d), V{486});
}

// The comma before the group of a participle used as a preposition is
// asked (342, list 2 of its first word) only at setting 2, never after
// «passé» (928).
TEST_F(Introducteurs, TheCommaBeforeTheGroup)
{
    struct Cas {
        uint8_t reglage;
        int lexie;
        bool virgule;
    } cas[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 928, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.reglage));
        reglages.ponctuation.alerterVirgulesManquantes = c.reglage;
        SArbre* g = A({.categorie = 45, .debut = 2});
        SArbre* d = A({.categorie = 43, .lexie = c.lexie, .traits = {T(1265)}, .debut = 1, .genre = 1, .nombre = 1});
        Lance(g, d, 223);
        const auto avant = detections_essai::Detections(g->DonnePremierNoeud()->DonneNoyau(), 2);
        ASSERT_EQ(avant.size(), c.virgule ? 1u : 0u);
        if (c.virgule) {
            EXPECT_EQ(avant[0].first, 342);
        }
    }
}

// Trait 1266: placed on the left, the word may agree or not; a wrong
// agreement is made invariable (70); the noun 1111 stays singular (71).
TEST_F(Introducteurs, AnAdjectiveThatMayAgree)
{
    SArbre* g = A({.categorie = 45, .debut = 2, .genre = 1, .nombre = 2});
    SArbre* d = A({.categorie = 43, .traits = {T(1266)}, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Lance(g, d, 223);
    ASSERT_EQ(Numeros(d), V{70});
    SArbre* g2 = A({.categorie = 45, .debut = 2, .genre = 2, .nombre = 2});
    SArbre* d2 = A({.categorie = 43, .traits = {T(1266)}, .debut = 1, .genre = 2, .nombre = 2}, 0, 0, true);
    Lance(g2, d2, 223);
    EXPECT_TRUE(Numeros(d2).empty());
    SArbre* nom = A({.categorie = 43, .lexie = 1111, .traits = {T(1266)}, .debut = 1, .genre = 1, .nombre = 2});
    Lance(A({.categorie = 45, .debut = 2}), nom, 223);
    ASSERT_EQ(Numeros(nom), V{71});
    EXPECT_EQ(Premiere(nom)->maCategorie, 145);
}

// «via» (1155): 165 before a word that names no place, nothing before a
// proper noun of a place (68, semantic 1811) or a word of trait 1369.
TEST_F(Introducteurs, Via)
{
    const SememeLexie lieu{0, 1811, 0, 255, 0, 0};
    SArbre* train = A({.categorie = 45, .debut = 2});
    SArbre* via = A({.categorie = 35, .lexie = 1155, .debut = 1});
    Lance(train, via, 223);
    ASSERT_EQ(Numeros(via), V{165});
    EXPECT_EQ(Premiere(via)->maCategorie, 550);
    EXPECT_EQ(Premiere(via)->maGravite, 1);
    SArbre* via2 = A({.categorie = 35, .lexie = 1155, .debut = 1});
    Lance(A({.categorie = 68, .sens = {lieu}, .debut = 2}), via2, 223);
    EXPECT_TRUE(Numeros(via2).empty());
    SArbre* via3 = A({.categorie = 35, .lexie = 1155, .debut = 1});
    Lance(A({.categorie = 45, .traits = {T(1369)}, .debut = 2}), via3, 223);
    EXPECT_TRUE(Numeros(via3).empty());
}

// «tant qu’à» (1106) is left before an infinitive, else replaced by
// «quant à» and told (101).
TEST_F(Introducteurs, TantQuA)
{
    SArbre* infinitif = A({.categorie = 151, .debut = 2, .modes = 16});
    SArbre* d = A({.categorie = 35, .lexie = 1106, .debut = 1});
    Lance(infinitif, d, 223);
    EXPECT_TRUE(Numeros(d).empty());
    SArbre* nom = A({.categorie = 45, .debut = 2});
    SArbre* d2 = A({.categorie = 35, .lexie = 1106, .debut = 1});
    Lance(nom, d2, 223);
    EXPECT_EQ(Numeros(d2), V{101});
}

// «dans l’avenir» (145 before 109 with only a singular determiner 1066,
// the group a complement 57 or 52): 492; another function above, nothing.
TEST_F(Introducteurs, ALAvenir)
{
    for (uint16_t haut : {57, 52, 74}) {
        SCOPED_TRACE(haut);
        SArbre* avenir = A({.categorie = 45, .lexie = 109, .debut = 2});
        Avec(avenir, A({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = 1}), 110);
        SArbre* dans = A({.categorie = 35, .lexie = 145, .debut = 0});
        Avec(avenir, dans, 223);
        const typCadreNoeud racine{nullptr, A({.categorie = 151, .debut = 4}), 0, 0};
        const typCadreNoeud groupe{&racine, avenir, haut, 0};
        const typCadreNoeud lien{&groupe, dans, 223, 0};
        VerifieIntroducteur(&lien, avenir, dans, 0);
        EXPECT_EQ(Numeros(dans), haut == 74 ? V{} : V{492});
    }
}

// «pas de» (trait 1250) before a noun whose left children are all
// introducers: the noun's number under a negation, imposed.
TEST_F(Introducteurs, TheNounUnderPasDe)
{
    SArbre* nom = A({.categorie = 45, .traits = {T(1351)}, .debut = 2, .nombre = 1}, 0, 0, true);
    SArbre* de = A({.categorie = 35, .traits = {T(1250)}, .debut = 1});
    Avec(nom, de, 223);
    Lance(nom, de, 223);
    EXPECT_EQ(Numeros(nom), V{27});
    EXPECT_EQ(Accord(nom)->nombreAccord, 2);
}

}  // namespace
