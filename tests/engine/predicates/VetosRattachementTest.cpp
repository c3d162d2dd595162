// The vetoes by function on fixture nodes: the mark and code steps of the
// dependant's veto in their order, the head-on-the-left and head-on-the-right
// steps, and the functions the after-preposition veto never refuses. The
// steps that search the sentence's readings are tested on a lexical
// analyser's lists (lectures/VetosLecturesTest.cpp).

#include "engine/predicates/VetosRattachement.h"

#include <gtest/gtest.h>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class VetosRattachement : public TetesEssai {
protected:
    SArbre* Dependant(uint64_t marques, uint64_t marquesEtat = 0, uint16_t categorieArbre = 0)
    {
        SArbre* n = N({.debut = 1, .categorieArbre = categorieArbre, .marques = marques});
        n->MetsMarquesEtat(marquesEtat);
        return n;
    }
    SArbre* tete = N({.categorie = 151});
};

constexpr uint16_t kFonctions[] = {2, 9, 12, 13, 36, 45, 47, 51, 74, 85, 110, 130, 137, 143, 166, 211, 212, 222, 270};

TEST_F(VetosRattachement, SecondMark2RefusesAllButNineAndFortySeven)
{
    SArbre* d = Dependant(0, 0x2);
    for (uint16_t f : kFonctions) {
        SCOPED_TRACE(f);
        for (bool gauche : {true, false})
            EXPECT_EQ(RattachementInterditPourDependant(d, tete, f, gauche), f != 9 && f != 47);
    }
}

TEST_F(VetosRattachement, FirstMark80000000000IsAcceptedOnlyUnder222)
{
    SArbre* d = Dependant(0x80000000000ULL);
    for (uint16_t f : kFonctions) {
        SCOPED_TRACE(f);
        EXPECT_EQ(RattachementInterditPourDependant(d, tete, f, true), f != 222);
    }
}

TEST_F(VetosRattachement, TheMarkStepsDecideInOrder)
{
    uint16_t classe614 = 0;
    for (int c = 0; c < kNbCategoriesClassees && classe614 == 0; ++c)
        if (EstCategorieDeClasse(c, 614)) classe614 = static_cast<uint16_t>(c);
    ASSERT_NE(classe614, 0);
    struct Cas {
        const char* quoi;
        SArbre* d;
        uint16_t f;
        bool attendu;
    };
    const Cas cas[] = {
        {"no marks", Dependant(0), 74, false},
        {"0x4000000 under 51", Dependant(0, 0x4000000), 51, true},
        {"0x8000000 under 212", Dependant(0, 0x8000000), 212, true},
        {"0x4000000 under 74", Dependant(0, 0x4000000), 74, false},
        {"second-mark 0x100", Dependant(0, 0x100), 74, true},
        {"second-mark 0x100 under 143, class 614", Dependant(0, 0x100, classe614), 143, false},
        {"second-mark 0x100 under 143, node category 272", Dependant(0, 0x100, 272), 143, false},
        {"second-mark 0x100 under 143, another category", Dependant(0, 0x100, 45), 143, true},
        {"first-mark 0x4000000000", Dependant(0x4000000000ULL), 74, true},
        {"second-mark 0x200", Dependant(0, 0x200), 74, true},
        {"second-mark 0x200 under 211", Dependant(0, 0x200), 211, false},
        // The earlier step decides before the later one.
        {"0x80000000000 and 0x4000000000 under 222", Dependant(0x80000000000ULL | 0x4000000000ULL), 222, false},
        {"a noun of 1197", N({.traits = {T(1197)}, .debut = 1}), 74, true},
        {"a noun of 1197 under 13", N({.traits = {T(1197)}, .debut = 1}), 13, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(RattachementInterditPourDependant(c.d, tete, c.f, true), c.attendu);
    }
    EXPECT_FALSE(RattachementInterditPourDependant(nullptr, tete, 74, true));
    EXPECT_FALSE(RattachementInterditPourDependant(Dependant(0, 0x2), nullptr, 74, true));
}

TEST_F(VetosRattachement, TheSidesOfTheHead)
{
    // Trait 1417: refused with the head on the right; on the left, a noun
    // group of 45 except under 36 or a function of the list, an adjective
    // of 51 except under 137, and nothing else.
    SArbre* groupe = N({.traits = {T(1417)}, .debut = 1, .categorieArbre = 45});
    EXPECT_TRUE(RattachementInterditPourDependant(groupe, tete, 36, false));
    EXPECT_FALSE(RattachementInterditPourDependant(groupe, tete, 36, true));
    EXPECT_FALSE(RattachementInterditPourDependant(groupe, tete, 51, true));
    EXPECT_TRUE(RattachementInterditPourDependant(groupe, tete, 74, true));
    SArbre* adjectif = N({.categorie = 51, .traits = {T(1417)}, .debut = 1});
    EXPECT_TRUE(RattachementInterditPourDependant(adjectif, tete, 74, true));
    EXPECT_FALSE(RattachementInterditPourDependant(adjectif, tete, 137, true));
    // Another category of 1417: refused on the right only.
    SArbre* autre = N({.categorie = 69, .traits = {T(1417)}, .debut = 1, .categorieArbre = 69});
    EXPECT_TRUE(RattachementInterditPourDependant(autre, tete, 74, false));
    EXPECT_FALSE(RattachementInterditPourDependant(autre, tete, 74, true));
    // First-mark 0x20000000 with the head on the right, unless under 166.
    SArbre* marque = Dependant(0x20000000);
    EXPECT_TRUE(RattachementInterditPourDependant(marque, tete, 74, false));
    EXPECT_FALSE(RattachementInterditPourDependant(marque, tete, 166, false));
    EXPECT_FALSE(RattachementInterditPourDependant(marque, tete, 74, true));
    // An adjective of 974 with an adverb of 23 on its right.
    SArbre* avecAdverbe = Avec(N({.categorie = 51, .traits = {T(974)}, .debut = 1}), F(30, 2), 23, 2);
    EXPECT_TRUE(RattachementInterditPourDependant(avecAdverbe, tete, 74, true));
    // Lexeme 367 of mark 2, unless under 9.
    SArbre* lexie367 = N({.lexie = 367, .debut = 1, .marquesMot = 4});
    EXPECT_TRUE(RattachementInterditPourDependant(lexie367, tete, 74, true));
    EXPECT_FALSE(RattachementInterditPourDependant(lexie367, tete, 9, true));
    // A preposition node of reading kind 1 to 4: the mark 0x400000000 decides.
    EXPECT_TRUE(RattachementInterditPourDependant(
        N({.categorie = 5, .debut = 1, .marques = 0x400000000ULL, .sorte = 2}), tete, 74, true));
    EXPECT_FALSE(RattachementInterditPourDependant(N({.categorie = 5, .debut = 1, .sorte = 2}), tete, 74, true));
    EXPECT_FALSE(
        RattachementInterditPourDependant(N({.categorie = 5, .debut = 1, .marques = 0x400000000ULL}), tete, 74, true));
}

TEST_F(VetosRattachement, TheInverseFormExchangesItsNodes)
{
    // No reading before the node without a lexical analyser: only step 6
    // could refuse, and a node of category 45 does not reach it.
    SArbre* x = F(45, 1);
    for (uint16_t f : {2, 3, 23, 182, 74, 110}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(RattachementInterditApresPreposition(x, tete, f, true));
        EXPECT_EQ(RattachementInterditApresPrepositionInverse(tete, x, f, true),
                  RattachementInterditApresPreposition(x, tete, f, true));
    }
    EXPECT_FALSE(RattachementInterditApresPreposition(nullptr, tete, 74, true));
    EXPECT_FALSE(RattachementInterditApresPrepositionInverse(tete, nullptr, 74, true));
}

// The step of a determined singular lexeme 469 or 467 under lexeme 189 or
// 1027 reads the dependant's lexeme number once before the full tests: over
// lexemes, numbers, determiners and heads, the veto refuses exactly when
// those two tests say so.
TEST_F(VetosRattachement, TheDeterminedLexeme469Or467UnderLexeme189Or1027)
{
    int refus = 0;
    for (int lexie : {0, 469, 467, 468, 466, 189}) {
        for (uint16_t nombre : {1, 2, 3}) {
            for (int determinant : {0, 1, 2}) {
                for (int lexieTete : {0, 189, 1027, 469}) {
                    SCOPED_TRACE(testing::Message()
                                 << lexie << " " << nombre << " " << determinant << " " << lexieTete);
                    SArbre* d = N({.lexie = lexie, .debut = 2, .nombre = nombre});
                    if (determinant != 0)
                        Avec(d,
                             N({.categorie = 53,
                                .traits = determinant == 1 ? std::vector<TraitLexie>{TraitLexie{0, 1066, 0, 255}}
                                                           : std::vector<TraitLexie>{},
                                .debut = 1}),
                             110, 1);
                    SArbre* h = N({.categorie = 151, .lexie = lexieTete});
                    const bool attendu =
                        NoyauEstLexie469Ou467SingulierAvecDeterminant1066(d) && NoyauEstLexie189Ou1027(h);
                    for (bool gauche : {true, false}) {
                        EXPECT_EQ(RattachementInterditPourDependant(d, h, 74, gauche), attendu) << gauche;
                        EXPECT_FALSE(RattachementInterditPourDependant(d, h, 9, gauche)) << gauche;
                    }
                    refus += attendu ? 1 : 0;
                }
            }
        }
    }
    // Lexemes 469 and 467, singular (1 and 3), a determiner of 1066, heads 189
    // and 1027.
    EXPECT_EQ(refus, 2 * 2 * 1 * 2);
}

// The first step of the head's veto and the noun step of the dependant's
// read trait 1197 straight off a word of category 45: over categories,
// traits, functions and sides, both answer as EstNomTrait1197 says.
TEST_F(VetosRattachement, TheNounOfTrait1197ReadOffItsWord)
{
    int refus = 0;
    for (uint16_t categorie : {45, 51, 68, 151, 53}) {
        for (uint16_t trait : {0, 1197, 1196}) {
            const std::vector<TraitLexie> traits =
                trait != 0 ? std::vector<TraitLexie>{TraitLexie{0, trait, 0, 255}} : std::vector<TraitLexie>{};
            SArbre* x = N({.categorie = categorie, .traits = traits, .debut = 1});
            SArbre* autre = N({.categorie = 151, .debut = 2});
            for (uint16_t f : {13, 36, 51, 74, 274}) {
                for (bool gauche : {true, false}) {
                    SCOPED_TRACE(testing::Message() << categorie << " " << trait << " " << f << " " << gauche);
                    EXPECT_EQ(RattachementInterditPourDependant(x, autre, f, gauche), f != 13 && EstNomTrait1197(x));
                    EXPECT_EQ(RattachementInterdit(x, autre, f, gauche),
                              EstNomTrait1197(x) && !EstFonctionDeLaListe51_274(f));
                    refus += EstNomTrait1197(x) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(refus, 10);
}

}  // namespace
