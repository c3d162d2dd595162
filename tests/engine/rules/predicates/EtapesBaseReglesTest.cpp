// The node and pair tests and the weighing step of the rule base that the
// later conditions call, written by hand (EtapesBaseRegles.h), on fixture
// nodes: the stated tests, and the unstated parts answering false.

#include <gtest/gtest.h>

#include <functional>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

class EtapesBaseRegles : public CandidatTetesEssai {
protected:
    // The candidate's weight after the step, from a fresh candidate.
    uint8_t Poids(const std::function<void()>& etape)
    {
        CandidatArbre* c = Frais();
        etape();
        return c->facteurPoids;
    }
};

// Head lexeme 110 and the pair's bits 0x08 and 0x40: 128 -> 51 -> 20 -> 13.
TEST_F(EtapesBaseRegles, Lexeme110AndThePairsRelations)
{
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        int lexie;
        uint16_t sortes;
        uint8_t attendu;
    };
    const Cas cas[] = {
        {110, 0x08 | 0x40, 13}, {110, 0, 51}, {0, 0x08, 51}, {0, 0x40, 89}, {0, 0x10 | 0x01, 128},
    };
    for (const Cas& k : cas) {
        analyseur.VideSortesSatisfaites();
        analyseur.AjouteSortesSatisfaites(k.sortes, false);
        SArbre* tete = N({.categorie = 151, .lexie = k.lexie});
        EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonLexie110EtRelations(tete, F(45, 1))); }), k.attendu)
            << k.lexie << " " << k.sortes;
    }
}

// Off the analysis workers (no current analyser) nothing is written.
TEST_F(EtapesBaseRegles, Lexeme110WithoutAnAnalyser)
{
    ASSERT_EQ(DonneAnalyseurCourant(), nullptr);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonLexie110EtRelations(N({.lexie = 110}), F(45, 1))); }), 128);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonLexie110EtRelations(nullptr, nullptr)); }), 128);
}

// The verb of lexeme 616 on the head's right edge before an unmarked node
// of category 405: the marked one (which EstLexie616FinalAvantClasse636
// asks for) fails here.
TEST_F(EtapesBaseRegles, Verb616BeforeAnUnmarkedNode)
{
    auto tete = [&] { return Reel(F(45, 0), N({.categorie = 151, .lexie = 616, .debut = 1}), 137); };
    EXPECT_TRUE(EstVerbeSansDroitAvant636(tete(), N({.debut = 2, .categorieArbre = 405})));
    EXPECT_FALSE(EstVerbeSansDroitAvant636(tete(), N({.debut = 2, .categorieArbre = 405, .marques = 0x100000})));
    EXPECT_FALSE(EstVerbeSansDroitAvant636(tete(), N({.debut = 2, .categorieArbre = 45})));
    // Without a dependant right of the head, or another lexeme there.
    EXPECT_FALSE(
        EstVerbeSansDroitAvant636(N({.categorie = 151, .lexie = 616}), N({.debut = 1, .categorieArbre = 405})));
    SArbre* autreLexie = Reel(F(45, 0), N({.categorie = 151, .lexie = 617, .debut = 1}), 137);
    EXPECT_FALSE(EstVerbeSansDroitAvant636(autreLexie, N({.debut = 2, .categorieArbre = 405})));
    EXPECT_FALSE(EstVerbeSansDroitAvant636(nullptr, nullptr));
}

// The node tests: categories, children, lexemes; the unstated parts false.
TEST_F(EtapesBaseRegles, NodeTests)
{
    EXPECT_TRUE(EstInfinitif464Ou469Admis(F(151)));
    EXPECT_FALSE(EstInfinitif464Ou469Admis(N({.categorieArbre = 469})));
    EXPECT_FALSE(EstInfinitif464Ou469Admis(N({.categorieArbre = 464})));
    EXPECT_FALSE(EstInfinitif464Ou469Admis(nullptr));

    EXPECT_TRUE(EstConjonctionDeCoordination157Ou164(F(157), 0));
    EXPECT_TRUE(EstConjonctionDeCoordination157Ou164(F(164), 0));
    EXPECT_FALSE(EstConjonctionDeCoordination157Ou164(F(170), 0));

    EXPECT_TRUE(EstGroupeNominalNu(F(90)));
    EXPECT_TRUE(EstGroupeNominalNu(N({.lexie = 825})));
    EXPECT_FALSE(EstGroupeNominalNu(Avec(N({.lexie = 832, .debut = 1}), F(53, 0), 110)));
    EXPECT_FALSE(EstGroupeNominalNu(F(45)));

    EXPECT_TRUE(NomDetermineEnNombre(Avec(F(45, 1), F(35, 0), 197)));
    EXPECT_TRUE(NomDetermineEnNombre(Avec(F(45, 1), N({.categorie = 53, .lexie = 510}), 110)));
    EXPECT_FALSE(NomDetermineEnNombre(Avec(F(45, 1), F(53, 0), 110)));
    EXPECT_FALSE(NomDetermineEnNombre(F(45)));
}

// The pair tests: the other node's lexemes and children.
TEST_F(EtapesBaseRegles, PairTests)
{
    SArbre* avec184 = Avec(F(45, 0), F(184, 1), 184, 2);
    EXPECT_TRUE(AvecFils184EtLexie1135Ou732(avec184, N({.lexie = 1135, .debut = 2})));
    EXPECT_TRUE(AvecFils184EtLexie1135Ou732(avec184, N({.lexie = 732, .debut = 2})));
    EXPECT_FALSE(AvecFils184EtLexie1135Ou732(avec184, N({.lexie = 733, .debut = 2})));
    EXPECT_FALSE(AvecFils184EtLexie1135Ou732(F(45), N({.lexie = 1135, .debut = 2})));

    SArbre* autre25 = Avec(F(45, 1), N({.lexie = 387, .debut = 2}), 25, 2);
    EXPECT_TRUE(AFils25Lexie387Ou382OuFils169(F(45), autre25));
    EXPECT_TRUE(AFils25Lexie387Ou382OuFils169(F(45), Avec(F(45, 1), F(45, 2), 169, 2)));
    EXPECT_FALSE(AFils25Lexie387Ou382OuFils169(F(45), Avec(F(45, 1), N({.lexie = 388, .debut = 2}), 25, 2)));
    EXPECT_FALSE(AFils25Lexie387Ou382OuFils169(Avec(F(45, 0), F(45, 1), 38, 2), autre25));

    // Lexeme 185 in the infinitive on both sides, the dependant with its
    // children 24 (lexeme 269) and 187.
    SArbre* tete = N({.categorie = 151, .lexie = 185, .debut = 3, .modes = 16});
    auto dependant = [&](int lexie24) {
        SArbre* d = N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 16});
        Avec(d, N({.lexie = lexie24, .debut = 1}), 24);
        return Avec(d, F(20, 0), 187);
    };
    EXPECT_TRUE(EstLexie185Mode16Avec24Lexie269(tete, dependant(269)));
    EXPECT_FALSE(EstLexie185Mode16Avec24Lexie269(tete, dependant(268)));
    EXPECT_FALSE(EstLexie185Mode16Avec24Lexie269(N({.categorie = 151, .lexie = 185, .modes = 1}), dependant(269)));

    // The head's last word a colon.
    EXPECT_TRUE(EstDerniereHeureOuFils239(Reel(F(45, 0), F(185, 1), 52), F(71, 2)));
    EXPECT_FALSE(EstDerniereHeureOuFils239(F(45, 0), F(71, 1)));
}

// The hour before its preposition, the noun of sense 1645 with its modifier
// of lexeme 515, and the rows of flag F without trait 1166, of traits 2509
// to 2511 and of the word of lexeme 696 or 1142.
TEST_F(EtapesBaseRegles, TheSecondPartsHandWrittenTestsAndRows)
{
    SArbre* heure = N({.categorieArbre = 90});
    EXPECT_TRUE(EstHeureIntroduite375(heure, N({.categorie = 4, .traits = {T(375)}, .debut = 1})));
    EXPECT_TRUE(EstHeureIntroduite375(heure, N({.categorie = 4, .traits = {T(1258)}, .debut = 1})));
    EXPECT_TRUE(EstHeureIntroduite375(heure, N({.categorie = 4, .lexie = 642, .debut = 1})));
    EXPECT_FALSE(EstHeureIntroduite375(heure, N({.categorie = 4, .lexie = 643, .debut = 1})));
    EXPECT_FALSE(EstHeureIntroduite375(F(45), N({.categorie = 4, .traits = {T(375)}, .debut = 1})));
    EXPECT_FALSE(EstHeureIntroduite375(heure, nullptr));

    auto nom = [&](int lexie515, uint16_t categorieArbre, bool sens1645) {
        SArbre* n = N({.sens = sens1645 ? std::vector<SememeLexie>{S(0, 1645)} : std::vector<SememeLexie>{},
                       .debut = 1,
                       .categorieArbre = categorieArbre});
        return Avec(n, N({.categorie = 51, .lexie = lexie515}), 138);
    };
    EXPECT_TRUE(NomSemantique1645Determine(nom(515, 45, true), nullptr));
    EXPECT_FALSE(NomSemantique1645Determine(nom(516, 45, true), nullptr));
    EXPECT_FALSE(NomSemantique1645Determine(nom(515, 45, false), nullptr));
    // The determiner tests of a node 511 are not given.
    EXPECT_FALSE(NomSemantique1645Determine(nom(515, 511, true), nullptr));

    SArbre* f = N({});
    static_cast<MotMasques*>(f->DonneNoyau())->MetsEtatBit4(true);
    EXPECT_TRUE(EstMarqueFSansTrait1166(f));
    EXPECT_FALSE(EstMarqueFSansTrait1166(N({})));
    SArbre* f1166 = N({.traits = {T(1166)}});
    static_cast<MotMasques*>(f1166->DonneNoyau())->MetsEtatBit4(true);
    EXPECT_FALSE(EstMarqueFSansTrait1166(f1166));

    for (uint16_t trait : {2509, 2510, 2511}) EXPECT_TRUE(NoyauTrait2509a2511(N({.traits = {T(trait)}}))) << trait;
    EXPECT_FALSE(NoyauTrait2509a2511(N({.traits = {T(2499)}})));

    EXPECT_TRUE(MotEstLexie696Ou1142(N({.lexie = 696})->DonneNoyau()));
    EXPECT_TRUE(MotEstLexie696Ou1142(N({.lexie = 1142})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie696Ou1142(N({.lexie = 697})->DonneNoyau()));
}

}  // namespace
