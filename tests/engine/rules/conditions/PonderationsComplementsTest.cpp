// The complement weightings on fixture nodes: the weight each leaves on the
// candidate of the current analyser, and the correlatives it admits.

#include "engine/rules/conditions/PonderationsComplements.h"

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

TEST_F(PonderationsComplements, AVerbBeforeItsComplementByItsTraitsAndThePairsCooccurrences)
{
    SArbre* verbe191 = N({.categorie = 151, .traits = {T(191)}});
    // Not of the traits 191, 167, 172 or 197: x 50 %.
    EXPECT_EQ(PoidsApres([&] { PondereComplementVerbal58Bis(F(151, 0), F(45, 1), false); }), PoidsPondere(128, 50));
    EXPECT_EQ(PoidsApres([&] { PondereComplementVerbal58Bis(verbe191, F(45, 1), false); }), 128);
    // Cooccurrences of kind 6 built for the pair: x 50 % without the flag.
    analyseur.AjouteSortesSatisfaites(0x40, false);
    EXPECT_EQ(PoidsApres([&] { PondereComplementVerbal58Bis(verbe191, F(45, 1), false); }), PoidsPondere(128, 50));
    analyseur.VideSortesSatisfaites();
}

TEST_F(PonderationsComplements, AnAppositionByTheHeadsDeterminer)
{
    auto groupe = [&](uint16_t categorie, SArbre* determinant) {
        SArbre* n = N({.debut = 1});
        if (determinant != nullptr) n = Reel(n, determinant, 110);
        n->MetsCategorie(categorie);
        return n;
    };
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a group 514 without determiner: no determiner step", groupe(514, nullptr), F(45, 3), true, 128},
        {"a group 514 determined by a word 61", groupe(514, F(61, 0)), F(45, 3), false, 128},
        {"a group 511 of a determiner node 63", groupe(511, N({.categorie = 53, .categorieArbre = 63})), F(45, 3), true,
         PoidsPondere(128, 85)},
        {"a node 228", N({.categorieArbre = 228}), F(45, 3), true, 128},
        {"a node 407: no determiner step", groupe(407, F(61, 0)), F(45, 3), true, 128},
        {"no node", nullptr, F(45, 3), false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = PondereApposition129(c.a, c.b, false); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
    }
    // A plural determiner of trait 1064 on a group 511 after its apposition:
    // x 40 %.
    SArbre* pluriel = Reel(N({.debut = 2}), N({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 2}), 110);
    pluriel->MetsCategorie(511);
    EXPECT_EQ(PoidsApres([&] { EXPECT_TRUE(PondereApposition129(pluriel, F(45, 0), false)); }), PoidsPondere(128, 40));
    // A complement 39 refuses; a complement 206 weighs by the determiner.
    EXPECT_FALSE(PondereApposition129(Reel(F(45, 0), F(45, 1), 39), F(45, 3), false));
    bool resultat = false;
    SArbre* avec206 = Reel(groupe(514, nullptr), F(51, 2), 206);
    avec206->MetsCategorie(514);
    EXPECT_EQ(PoidsApres([&] { resultat = PondereApposition129(avec206, F(45, 3), false); }), PoidsPondere(128, 50));
    EXPECT_TRUE(resultat);
}

TEST_F(PonderationsComplements, TheComplementOfAQuantifiableHead)
{
    bool resultat = false;
    // A plain noun is not quantifiable: x 50 %; an adjective x 80 % more.
    EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementNomQuantifiable64(F(45, 0), F(45, 1)); }),
              PoidsPondere(128, 50));
    EXPECT_TRUE(resultat);
    EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementNomQuantifiable64(F(51, 0), F(45, 1)); }),
              PoidsPondere(PoidsPondere(128, 50), 80));
    // Cooccurrences of kind 6 built for the pair: x 25 %; lexicalised ones
    // refuse.
    analyseur.AjouteSortesSatisfaites(0x40, false);
    EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementNomQuantifiable64(F(45, 0), F(45, 1)); }),
              PoidsPondere(128, 25));
    analyseur.AjouteSortesSatisfaites(0x10, true);
    EXPECT_FALSE(PondereComplementNomQuantifiable64(F(45, 0), F(45, 1)));
    analyseur.VideSortesSatisfaites();
    EXPECT_FALSE(PondereComplementNomQuantifiable64(nullptr, F(45, 1)));
}

TEST_F(PonderationsComplements, ANounComplementWithoutArticleByTheHeadsDeterminer)
{
    // The head «le ... de» determined by a singular determiner of trait 1066.
    auto tete = [&](uint16_t nombreDeterminant, uint16_t genreDeterminant = 1) {
        return Reel(N({.debut = 1, .genre = 1, .nombre = 1}),
                    N({.categorie = 53, .traits = {T(1066)}, .genre = genreDeterminant, .nombre = nombreDeterminant}),
                    110);
    };
    auto complement = [&](uint16_t genre, uint16_t nombre) {
        return N({.debut = 3, .genre = genre, .nombre = nombre});
    };
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool pondere;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a plural complement after a singular determiner", tete(1), complement(1, 2), true, 96},
        {"... without the flag", tete(1), complement(1, 2), false, 128},
        {"a singular complement after a plural determiner", tete(2), complement(1, 1), true, PoidsPondere(128, 85)},
        {"the determiner's gender does not meet the complement's", tete(1, 2), complement(1, 1), true,
         PoidsPondere(128, 70)},
        {"agreeing", tete(1), complement(1, 1), true, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetComplementDeNomSansArticle(c.a, c.b, c.pondere); }), c.poids);
        EXPECT_TRUE(resultat);
    }
    // A relative 248 on the head refuses; without a determiner a noun is
    // refused, a pronoun 119 admitted.
    EXPECT_FALSE(AdmetComplementDeNomSansArticle(Reel(tete(1), F(469, 2), 248), complement(1, 2), true));
    EXPECT_FALSE(AdmetComplementDeNomSansArticle(F(45, 0), complement(1, 2), true));
    EXPECT_TRUE(AdmetComplementDeNomSansArticle(F(119, 0), complement(1, 2), true));
    EXPECT_FALSE(AdmetComplementDeNomSansArticle(nullptr, complement(1, 2), true));
}

TEST_F(PonderationsComplements, ANounComplementScaledByItsIntroducersTrait421)
{
    // The noun at token 1 (not opening the sentence), its complement over
    // [2, 4) introduced at token 2, in a sentence of ten tokens (the
    // complement does not end it).
    candidat->nbJetons = 10;
    auto groupe = [&](std::vector<TraitLexie> traitsIntroducteur) {
        SArbre* g = Reel(N({.debut = 3}), N({.categorie = 4, .traits = traitsIntroducteur, .debut = 2}), 227);
        g->MetsCategorie(437);
        return g;
    };
    SArbre* nom = F(45, 1);
    // A trait's value 2704 + i names the weight i of the cooccurrence
    // tables (96 and 64 among the default weights).
    constexpr int32_t kPoids96 = 2708, kPoids64 = 2707;
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"trait 421 of weight 96: x 75 %", {T(421, kPoids96)}, 96},
        {"trait 421 of weight 64: x 50 %", {T(421, kPoids64)}, 64},
        {"trait 421 of weight 128: the groups it admits, none here", {T(421)}, 128},
        {"no trait 421: x 35 %", {}, PoidsPondere(128, 35)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementNom91(nom, groupe(c.traits), false); }), c.poids);
        EXPECT_TRUE(resultat);
    }
    // Without an introducer: only a dependant of category 137 or 139.
    EXPECT_TRUE(PondereComplementNom91(nom, N({.categorie = 51, .debut = 2, .categorieArbre = 137}), false));
    EXPECT_FALSE(PondereComplementNom91(nom, F(45, 2), false));
    EXPECT_FALSE(PondereComplementNom91(nullptr, groupe({T(421)}), false));
    // A complement ending the sentence before no point keeps its weight.
    candidat->nbJetons = 4;
    EXPECT_EQ(PoidsApres([&] { PondereComplementNom91(nom, groupe({T(421, kPoids96)}), false); }), 128);
    candidat->nbJetons = 0;
}

TEST_F(PonderationsComplements, AVerbBeforeItsComplement64ByThePairsCooccurrences)
{
    bool resultat = false;
    EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementVerbal64(F(151, 0), F(45, 1)); }), PoidsPondere(128, 50));
    EXPECT_TRUE(resultat);
    analyseur.AjouteSortesSatisfaites(0x10, false);
    EXPECT_EQ(PoidsApres([&] { resultat = PondereComplementVerbal64(F(151, 0), F(45, 1)); }), PoidsPondere(128, 25));
    EXPECT_TRUE(resultat);
    analyseur.VideSortesSatisfaites();
    // A group 405 of lexeme 237 introduced only is refused.
    SArbre* introduit = Reel(N({.lexie = 237, .debut = 2}), F(4, 1), 227);
    introduit->MetsCategorie(405);
    EXPECT_FALSE(PondereComplementVerbal64(F(151, 0), introduit));
    EXPECT_FALSE(PondereComplementVerbal64(nullptr, F(45, 1)));
}

TEST_F(PonderationsComplements, TheParticipleAfterANounWithItsComplement85)
{
    // A noun with an unmarked complement 85 before a participle that is no
    // verb of lexeme 185: x 70 %.
    SArbre* nom = Reel(F(45, 0), F(45, 1), 85);
    bool resultat = false;
    EXPECT_EQ(PoidsApres([&] {
                  resultat = PondereComplementAdjectif206(nom, N({.categorie = 151, .debut = 2, .modes = 32}));
              }),
              PoidsPondere(128, 70));
    EXPECT_TRUE(resultat);
    EXPECT_EQ(
        PoidsApres([&] { PondereComplementAdjectif206(F(45, 0), N({.categorie = 151, .debut = 1, .modes = 32})); }),
        128);
}

TEST_F(PonderationsComplements, TheCategoryChosenByAPresentParticiple)
{
    auto participe = [&](int debut = 1) { return N({.categorie = 151, .debut = debut, .modes = 32}); };
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        bool detache, attendu;
        uint16_t choisie;
    };
    const Cas cas[] = {
        {"a node 360 without the flag", 360, false, true, 483},
        {"a node 360 with the flag", 360, true, true, 513},
        {"a node 511 keeps its category", 511, false, true, 511},
        {"a node 407", 407, false, true, 513},
        {"an indefinite pronoun node 129 without trait 1434 or 1436", 129, false, false, 0},
        {"a node 119", 119, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(ChoisitCategorieSelonComplement206(N({.categorieArbre = c.categorie}), participe(), c.detache),
                  c.attendu);
        if (c.attendu) {
            EXPECT_EQ(candidat->categorie, c.choisie);
        }
    }
    // A pronoun 129 of trait 1434: x 60 %, its own category.
    bool resultat = false;
    EXPECT_EQ(PoidsApres([&] {
                  resultat = ChoisitCategorieSelonComplement206(
                      N({.categorie = 129, .traits = {T(1434)}, .categorieArbre = 129}), participe(), false);
              }),
              PoidsPondere(128, 60));
    EXPECT_TRUE(resultat);
    EXPECT_EQ(candidat->categorie, 129);
    // Not a present participle: false.
    EXPECT_FALSE(ChoisitCategorieSelonComplement206(N({.categorieArbre = 360}),
                                                    N({.categorie = 151, .debut = 1, .modes = 1}), false));
}

}  // namespace
