// The complement weightings on fixture nodes: the weight each leaves on the
// candidate of the current analyser, and the correlatives it admits.

#include "engine/rules/predicates/PonderationsComplements.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class PonderationsComplements : public TetesEssai {
protected:
    PonderationsComplements() : candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    template <class Test>
    uint8_t PoidsApres(Test test)
    {
        candidat->Reinitialise();
        test();
        return candidat->facteurPoids;
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat;
};

TEST_F(PonderationsComplements, TheNounBeforeItsComplementGroup437)
{
    // A complement group 437 at token 2, its introducer (227) at token 1.
    auto groupe = [&](std::vector<TraitLexie> traitsIntroducteur, uint64_t marques = 0) {
        SArbre* g = Reel(N({.debut = 2, .categorieArbre = 437}),
                         N({.categorie = 4, .traits = traitsIntroducteur, .debut = 1}), 227);
        g->MetsCategorie(437);
        g->MetsMarques(marques);
        return g;
    };
    SArbre* nom = N({.sens = {S(0, 1711)}});
    const uint8_t p85 = PoidsPondere(128, 85);
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a measure noun before an unmarked group", nom, groupe({}), p85},
        {"... the group marked", nom, groupe({}, 0x100000), 128},
        {"an introducer of trait 1363", F(45, 0), groupe({T(1363)}), PoidsPondere(128, 90)},
        {"both", nom, groupe({T(1363)}), PoidsPondere(PoidsPondere(128, 90), 85)},
        {"not a noun", N({.categorie = 51, .sens = {S(0, 1711)}}), groupe({}), 128},
        {"no group", nom, nullptr, 128},
    };
    for (const Cas& c : cas) EXPECT_EQ(PoidsApres([&] { PondereComplementNom437(c.a, c.b); }), c.poids) << c.quoi;
    // A number word 71 right before the noun (left child 197): 70 % more.
    SArbre* compte = Reel(N({.sens = {S(0, 1711)}, .debut = 1}), F(71, 0), 197);
    EXPECT_EQ(PoidsApres([&] { PondereComplementNom437(compte, groupe({})); }), PoidsPondere(p85, 70));
}

TEST_F(PonderationsComplements, CorrelativesByTheDependantThenTheHead)
{
    // A dependant of category 558: true whatever the head.
    for (SArbre* a : {F(45, 0), F(35, 0), N({.categorie = 51, .lexie = 1})})
        EXPECT_TRUE(AdmetCorrelative238(a, N({.debut = 1, .categorieArbre = 558})));
    EXPECT_TRUE(AdmetCorrelative238(F(45, 0), Reel(N({.debut = 1, .categorieArbre = 511}), F(51, 2), 137)));
    EXPECT_FALSE(AdmetCorrelative238(F(45, 0), N({.debut = 1, .categorieArbre = 511})));
    // A past participle head: x 75 % without trait 1290.
    bool resultat = false;
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetCorrelative238(F(208, 0), F(35, 1)); }), PoidsPondere(128, 75));
    EXPECT_TRUE(resultat);
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetCorrelative238(N({.categorie = 208, .traits = {T(1290)}}), F(35, 1)); }),
              128);
    EXPECT_TRUE(resultat);
    // Adjectives of lexemes 973 and 863: with children of function 215 only
    // (none counts), before a non-adverb, or of node category 324; an
    // adjective with another child before an adverb is refused.
    for (int lexie : {973, 863}) {
        auto adjectif = [&](uint16_t categorieArbre = 0) {
            return Reel(N({.categorie = 51, .lexie = lexie, .debut = 1, .categorieArbre = categorieArbre}), F(35, 0),
                        30);
        };
        EXPECT_TRUE(AdmetCorrelative238(N({.categorie = 51, .lexie = lexie}), F(35, 1))) << lexie;
        EXPECT_TRUE(AdmetCorrelative238(adjectif(), F(45, 2))) << lexie;
        EXPECT_FALSE(AdmetCorrelative238(adjectif(), F(35, 2))) << lexie;
        EXPECT_TRUE(
            AdmetCorrelative238(Reel(N({.categorie = 51, .lexie = lexie, .debut = 1}), F(35, 0), 215), F(35, 2)))
            << lexie;
        SArbre* c324 = adjectif();
        c324->MetsCategorie(324);
        EXPECT_TRUE(AdmetCorrelative238(c324, F(35, 2))) << lexie;
    }
    EXPECT_FALSE(AdmetCorrelative238(N({.categorie = 51, .lexie = 1}), F(45, 1)));
    EXPECT_FALSE(AdmetCorrelative238(F(45, 0), F(45, 1)));
    EXPECT_FALSE(AdmetCorrelative238(nullptr, N({.debut = 1, .categorieArbre = 558})));
}

}  // namespace
