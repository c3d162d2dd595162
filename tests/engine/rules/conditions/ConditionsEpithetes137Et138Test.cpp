// The conditions of the epithets 137 and 138 of a noun phrase on fixture
// pairs: the noun (head) at token 1, the epithet after it; what each
// refuses, accepts and weighs; the setting region from the sentence's copy.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatReglagesEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsEpithetes137Et138 : public CandidatReglagesEssai {
protected:
    SArbre* Nom(std::vector<SememeLexie> sens = {}, std::vector<TraitLexie> traits = {})
    {
        return N({.categorie = 45, .traits = std::move(traits), .sens = std::move(sens), .debut = 1});
    }
    SArbre* Adjectif(std::vector<TraitLexie> traits = {}, int lexie = 0, uint64_t marques = 0)
    {
        return N({.categorie = 51, .lexie = lexie, .traits = std::move(traits), .debut = 2, .marques = marques});
    }
};

TEST_F(ConditionsEpithetes137Et138, AnEpithet137IsWeighedByTheNounsSenses)
{
    // Twice 90 % after a noun without sense 1677 (or, the real-sentence
    // tests show, after a determiner); once after a noun of sense 1677 that
    // no determiner precedes.
    const uint8_t deuxFois90 = PoidsPondere(PoidsPondere(128, 90), 90);
    ASSERT_EQ(deuxFois90, 103);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpithete137(Nom(), Adjectif()));
    EXPECT_EQ(c->facteurPoids, deuxFois90);
    c = Frais();
    EXPECT_TRUE(VerifieEpithete137(Nom({S(0, 1677)}), Adjectif()));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 90));
}

TEST_F(ConditionsEpithetes137Et138, AnEpithet137OfTrait996FollowsTheRegion)
{
    // The three-bit code of a reading is 0 in this lexicon: whatever the
    // region, an epithet of trait 996 is accepted when it is mark-free and
    // refused when it carries a mark of 0x18F00000 (detached or not).
    for (uint8_t region : {0, 2}) {
        SCOPED_TRACE(static_cast<int>(region));
        reglages.auteur.region = region;
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieEpithete137(Nom(), Adjectif({T(996)})));
        EXPECT_EQ(c->facteurPoids, 128);
        Frais();
        EXPECT_FALSE(VerifieEpithete137(Nom(), Adjectif({T(996)}, 0, 0x2100000)));
    }
    reglages.auteur.region = 0;
    // Refused before: a noun of trait 1218 before an epithet without 996,
    // an adjective its traits exclude, an epithet neither mark-free nor
    // detached.
    Frais();
    EXPECT_FALSE(VerifieEpithete137(Nom({}, {T(1218)}), Adjectif()));
    Frais();
    EXPECT_TRUE(VerifieEpithete137(Nom({}, {T(1218)}), Adjectif({T(996)})));
    Frais();
    EXPECT_FALSE(VerifieEpithete137(Nom(), Adjectif({T(980)})));
    Frais();
    EXPECT_FALSE(VerifieEpithete137(Nom(), Adjectif({}, 0, 0x10000000)));
}

TEST_F(ConditionsEpithetes137Et138, TheCasesOfAnEpithet137WithoutTrait996)
{
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sens;
        std::vector<TraitLexie> traits;
        int lexie;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"lexeme 532: 75 %", {}, {}, 532, true, 96},
        {"lexeme 189 after a noun of semantic trait 1783: refused", {S(0, 1783)}, {}, 189, false, 128},
        {"lexeme 189 after another noun: 85 %", {}, {}, 189, true, 108},
        {"trait 1417: no weight", {}, {T(1417)}, 0, true, 128},
        {"lexeme 613 with no complement 91: twice 90 %", {}, {}, 613, true, 103},
        {"lexeme 1064 after a noun of sense 1645: no weight", {S(0, 1645)}, {}, 1064, true, 128},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        CandidatArbre* c = Frais();
        EXPECT_EQ(VerifieEpithete137(Nom(k.sens), Adjectif(k.traits, k.lexie)), k.attendu);
        EXPECT_EQ(c->facteurPoids, k.poids);
    }
    // Lexeme 613 with a complement 91 passes only detached, after a noun of
    // sense 1645 whose right children are of functions 194 and 193.
    SArbre* autre = Adjectif({}, 613, 0x2100000);
    Avec(autre, N({.categorie = 45, .debut = 3}), 91, 2);
    Frais();
    EXPECT_TRUE(VerifieEpithete137(Nom({S(0, 1645)}), autre));
    Frais();
    EXPECT_FALSE(VerifieEpithete137(Nom(), autre));
    // An epithet 137 of trait 996 already there: 15 %.
    SArbre* nom = Nom();
    Avec(nom, N({.categorie = 51, .traits = {T(996)}, .debut = 2}), 137, 2);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpithete137(nom, Adjectif({T(1417)})));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 15));
}

TEST_F(ConditionsEpithetes137Et138, TheEpithetOfLexeme502WeighsAnEpithetWithoutDependants)
{
    SArbre* pronom = N({.categorie = 119, .lexie = 502, .debut = 1});
    SArbre* avecDependant = Reel(Adjectif(), N({.categorie = 45, .debut = 3}), 82);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpitheteDeLexie502(pronom, avecDependant));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(VerifieEpitheteDeLexie502(pronom, Adjectif()));
    EXPECT_EQ(c->facteurPoids, 89);
    c = Frais();
    EXPECT_TRUE(VerifieEpitheteDeLexie502(pronom, N({.categorie = 208, .debut = 2})));
    EXPECT_EQ(c->facteurPoids, 96);
    // Refused: another lexeme, a head with dependants, a marked epithet.
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeLexie502(N({.categorie = 119, .lexie = 503, .debut = 1}), Adjectif()));
    SArbre* pronomDetermine = Reel(N({.categorie = 119, .lexie = 502, .debut = 1}), N({.categorie = 53}), 57);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeLexie502(pronomDetermine, Adjectif()));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeLexie502(pronom, Adjectif({}, 0, 0x100000)));
}

TEST_F(ConditionsEpithetes137Et138, TheEpithetOfAComplement108NeedsItsOwnComplement)
{
    auto Tete = [&](uint16_t categorie108) {
        SArbre* t = Nom();
        Avec(t, N({.categorie = 45, .debut = 2, .categorieArbre = categorie108}), 108, 2);
        return t;
    };
    SArbre* adjectif82 = N({.categorie = 51, .debut = 3});
    Avec(adjectif82, N({.categorie = 45, .debut = 4}), 82, 2);
    Frais();
    EXPECT_TRUE(VerifieEpitheteDeComplement108(Tete(405), adjectif82));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeComplement108(Tete(405), N({.categorie = 51, .debut = 3})));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeComplement108(Tete(407), adjectif82));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeComplement108(Nom(), adjectif82));
    Frais();
    EXPECT_FALSE(VerifieEpitheteDeComplement108(Tete(405), N({.categorie = 45, .debut = 3})));
}

TEST_F(ConditionsEpithetes137Et138, AnEpithet138StandsBeforeAHeadOfSense1511)
{
    // The other is lexeme 475 («foi»-like) before a head of sense 1511
    // without epithets: 50 %.
    SArbre* tete = N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 2});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieEpithete138(tete, N({.categorie = 51, .lexie = 475, .debut = 1})));
    EXPECT_EQ(c->facteurPoids, 64);
    Frais();
    EXPECT_FALSE(VerifieEpithete138(tete, N({.categorie = 51, .debut = 1})));
    Frais();
    EXPECT_FALSE(VerifieEpithete138(N({.categorie = 45, .debut = 2}), N({.categorie = 51, .lexie = 475, .debut = 1})));
    // A child of another function refuses.
    SArbre* avecFils = N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 2});
    Avec(avecFils, N({.categorie = 35, .debut = 3}), 91, 2);
    Frais();
    EXPECT_FALSE(VerifieEpithete138(avecFils, N({.categorie = 51, .lexie = 475, .debut = 1})));
}

}  // namespace
