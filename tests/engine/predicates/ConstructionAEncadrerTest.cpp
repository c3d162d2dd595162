// The short clauses set off by commas that the comma check asks for at its
// limited setting: «je crois» and «disons» inside another clause.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class ConstructionAEncadrer : public TetesEssai {
protected:
    // A verb (lexeme, trait 2189 or not, mood, tense) with the children
    // given as (node, function), left of it.
    SArbre* Verbe(int lexie, bool opinion, uint16_t modes, uint16_t temps)
    {
        std::vector<TraitLexie> traits;
        if (opinion) traits.push_back({0, 2189, 0});
        return N({.categorie = 151, .lexie = lexie, .traits = traits, .debut = 3, .modes = modes, .temps = temps});
    }
    SArbre* Sujet(int lexie, const char* forme)
    {
        return N({.categorie = 113, .lexie = lexie, .debut = 2, .forme = forme});
    }
};

TEST_F(ConstructionAEncadrer, AnOpinionVerbWithJeOrAGuessingImperative)
{
    struct Cas {
        const char* phrase;
        SArbre* noeud;
        bool attendu;
    };
    const Cas cas[] = {
        {"Il viendra, je crois, demain.", Avec(Verbe(0, true, 1, 1), Sujet(202, "je"), 270), true},
        {"Il viendra, disons, vers midi.", Verbe(613, false, 8, 1), true},
        {"Il viendra, mettons, à midi.", Verbe(820, false, 8, 1), true},
        {"Il viendra, tu crois, demain. (not «je»)", Avec(Verbe(0, true, 1, 1), Sujet(79, "tu"), 270), false},
        {"Je croyais ta sœur. (not the present)", Avec(Verbe(0, true, 1, 2), Sujet(202, "je"), 270), false},
        {"Je crois ta sœur. (an object)",
         Avec(Avec(Verbe(0, true, 1, 1), N({.categorie = 45, .debut = 4}), 74, 2), Sujet(202, "je"), 270), false},
        {"Je mange. (no opinion verb)", Avec(Verbe(0, false, 1, 1), Sujet(202, "je"), 270), false},
        {"Dis-le. (an order with its object)", Avec(Verbe(613, false, 8, 1), N({.categorie = 148, .debut = 4}), 74, 2),
         false},
        {"Il viendra, dit-il. (not an imperative)", Verbe(613, false, 1, 1), false},
        {"a noun", N({.categorie = 45}), false},
    };
    for (const Cas& k : cas) EXPECT_EQ(EstConstructionAEncadrer(k.noeud, nullptr, true), k.attendu) << k.phrase;
    EXPECT_FALSE(EstConstructionAEncadrer(nullptr, nullptr, true));
}

}  // namespace
