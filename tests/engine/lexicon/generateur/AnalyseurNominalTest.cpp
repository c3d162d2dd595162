#include "engine/lexicon/generateur/AnalyseurNominal.h"

#include <gtest/gtest.h>

namespace {

LexemeSource Nom(const std::string& lemme, std::vector<std::tuple<std::string, int, int>> formes)
{
    LexemeSource lx;
    lx.lemme = lemme;
    lx.categorie = 45;
    for (auto& [f, g, n] : formes) {
        FormeSource fs;
        fs.forme = f;
        fs.genre = g;
        fs.nombre = n;
        lx.formes.push_back(fs);
    }
    return lx;
}

// Lexemes whose forms the engine's rules rebuild are kept as a stem with a
// model and a plural class; the others keep their forms whole.
TEST(AnalyseurNominalTest, TrouveRadicalModeleEtClasse)
{
    struct Cas {
        LexemeSource lexeme;
        bool parRadical;
        std::string radical;
        int modele, classe;
    };
    const Cas cas[] = {
        {Nom("chat", {{"chat", 1, 1}, {"chats", 1, 2}}), true, "chat", 21, 2},
        {Nom("cheval", {{"cheval", 1, 1}, {"chevaux", 1, 2}}), true, "cheva", 21, 0},
        {Nom("table", {{"table", 2, 1}, {"tables", 2, 2}}), true, "table", 22, 2},
        {Nom("acteur", {{"acteur", 1, 1}, {"acteurs", 1, 2}, {"actrice", 2, 1}, {"actrices", 2, 2}}), true, "act", 7,
         2},
        {Nom("grand", {{"grand", 1, 1}, {"grands", 1, 2}, {"grande", 2, 1}, {"grandes", 2, 2}}), true, "grand", 20, 2},
        // Invariable: the same form for both numbers.
        {Nom("prix", {{"prix", 1, 3}}), true, "prix", 21, 5},
        {Nom("souris", {{"souris", 2, 3}}), true, "souris", 22, 5},
        // Irregular: the forms stay whole.
        {Nom("oeil", {{"oeil", 1, 1}, {"yeux", 1, 2}}), false, "", 0, 0},
        // A form of one number only («on», «nous», «deux», «tous»): an
        // invariable class would read it as both numbers, so it stays whole
        // with its own number.
        {Nom("on", {{"on", 3, 1}}), false, "", 0, 0},
        {Nom("nous", {{"nous", 3, 2}}), false, "", 0, 0},
        {Nom("gens", {{"gens", 1, 2}}), false, "", 0, 0},
    };
    for (const Cas& k : cas) {
        NominalCompile n = AnalyseurNominal::Analyse(k.lexeme);
        EXPECT_EQ(n.parRadical, k.parRadical) << k.lexeme.lemme;
        if (!k.parRadical || !n.parRadical) continue;
        EXPECT_EQ(n.radical, k.radical) << k.lexeme.lemme;
        EXPECT_EQ(n.modele, k.modele) << k.lexeme.lemme;
        EXPECT_EQ(n.classePluriel, k.classe) << k.lexeme.lemme;
    }
}

TEST(AnalyseurNominalTest, FormesRebatiesParLesReglesDuMoteur)
{
    EXPECT_EQ(AnalyseurNominal::Formes("act", 7, 2),
              (std::vector<std::string>{"acteur", "actrice", "actrices", "acteurs"}));
    EXPECT_EQ(AnalyseurNominal::Formes("cheva", 20, 0),
              (std::vector<std::string>{"cheval", "chevale", "chevales", "chevaux"}));
}

}  // namespace
