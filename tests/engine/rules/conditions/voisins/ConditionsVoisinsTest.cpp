// The modifier, correlative and comparison conditions where they read the
// readings just before or after a node, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsVoisins : public NoeudsVoisinsEssai {};

TEST_F(ConditionsVoisins, TheAdjectiveOfANounAfterAPluralDeterminer)
{
    // «des grands arbres» and «un grand arbre».
    for (uint16_t nombre : {2, 1}) {
        auto p = Feuilles({
            {.debut = 0, .categorie = 53, .forme = "des", .traits = {T(1066)}, .nombre = nombre},
            {.debut = 1, .categorie = 52, .forme = "grands"},
            {.debut = 2, .categorie = 45, .forme = "arbres"},
        });
        EXPECT_EQ(Cond233AdjectifNom(p[2], p[1]), nombre == 2) << nombre;
    }
}

TEST_F(ConditionsVoisins, TheAdverbOfOneBetweenTwoPrepositions)
{
    // «de environ un à ...»: the number of value one takes the adverb only
    // between a preposition before the adverb and one after the number.
    for (bool apres : {true, false}) {
        auto p = Feuilles({
            {.debut = 0, .categorie = 5, .forme = "de"},
            {.debut = 1, .categorie = 35, .forme = "environ", .traits = {T(1016)}},
            {.debut = 2, .categorie = 69, .forme = "un", .valeur = 1},
            {.debut = 3, .categorie = apres ? uint16_t{4} : uint16_t{45}, .forme = "pour"},
        });
        Frais();
        EXPECT_EQ(Cond232AdverbeNombre(p[2], p[1]), apres) << apres;
    }
}

TEST_F(ConditionsVoisins, ANounCallingItsCorrelativeAfterADeterminerIsRefused)
{
    for (uint16_t avant : {53, 35}) {
        auto p = Feuilles({
            {.debut = 0, .categorie = avant, .forme = "le"},
            {.debut = 1, .categorie = 45, .forme = "temps"},
            {.debut = 2, .categorie = 45, .forme = "que"},
        });
        p[1]->MetsMarques(0x20000);
        p[2]->MetsCategorie(469);
        CandidatArbre* c = Frais();
        EXPECT_EQ(Cond238NomCorrelative(p[1], p[2]), avant != 53) << avant;
        EXPECT_EQ(c->marquesEtatAAjouter, avant != 53 ? 0x20000u : 0u) << avant;
    }
}

TEST_F(ConditionsVoisins, TheComparisonOfANounByItsModifier138AndTheWordBeforeIt)
{
    struct Cas {
        uint16_t avant;
        uint16_t lexie;
        bool attendu;
    };
    const Cas cas[] = {
        {5, 226, true},    // «de autant de»: lexeme 226 after a preposition 5
        {45, 226, false},  // not after one
        {45, 446, true},   // «plus de»: lexeme 446 with nothing of the kind before it
        {53, 446, false},  // after a determiner
    };
    for (const Cas& k : cas) {
        auto p = Feuilles({
            {.debut = 0, .categorie = k.avant, .forme = "de"},
            {.debut = 1, .categorie = 35, .forme = "plus", .lexie = k.lexie},
            {.debut = 2, .categorie = 45, .forme = "temps"},
            {.debut = 3, .categorie = 170, .forme = "que"},
        });
        SArbre* nom = Lie(p[2], p[1], 138);
        EXPECT_EQ(Cond242Comparatif(nom, p[3]), k.attendu) << k.avant << " " << k.lexie;
    }
}

}  // namespace
