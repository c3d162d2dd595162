// The tests the epithet, detached-epithet, complement and modifier
// conditions share, on fixture nodes: the traits that admit an adjective,
// the two exclusions of an adjective, the exclusions of a detached epithet
// and the determiner test of the complement 82.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/EtapesEpithetesDetachees.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class EpithetesPartagees : public CandidatEssai {
protected:
    SArbre* Adjectif(std::vector<TraitLexie> traits, int debut = 1)
    {
        return N({.categorie = 51, .traits = std::move(traits), .debut = debut});
    }
    // A finite verb at the sentence's start (no subject to place): the
    // finite-verb test admits it.
    SArbre* Verbe(uint16_t modes = 1, uint64_t marques = 0)
    {
        return N({.categorie = 151, .personnes = 4, .modes = modes, .marques = marques});
    }
};

TEST_F(EpithetesPartagees, TheTraitsOfAnAdjectiveDecideItsAttachment)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t fils;  // function of a right child, 0 for none
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"990 without a complement", {T(990)}, 0, false},
        {"990 with a complement 82, even of trait 980", {T(990), T(980)}, 82, true},
        {"981 with a complement 84", {T(981)}, 84, true},
        {"982 with a complement 85", {T(982)}, 85, false},
        {"983", {T(983)}, 0, false},
        {"986", {T(986)}, 0, false},
        {"no trait", {}, 0, true},
        {"980 alone", {T(980)}, 0, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* a = Adjectif(k.traits);
        if (k.fils != 0) Avec(a, F(45, 2), k.fils, 2);
        EXPECT_EQ(AdjectifAdmisSelonTraits(a), k.attendu);
    }
    // The near twin that tests trait 980 first excludes what this admits.
    SArbre* a = Adjectif({T(990), T(980)});
    Avec(a, F(45, 2), 82, 2);
    EXPECT_TRUE(AdjectifAdmisSelonTraits(a));
    EXPECT_TRUE(EstTrait980OuSansComplement82(a));
}

TEST_F(EpithetesPartagees, OnlyAnAdjectiveIsExcludedAndOnlyItsOwnNodeIsRead)
{
    struct Cas {
        const char* quoi;
        Tete noeud;
        bool exclu, excluOuMarque;
    };
    const std::vector<Cas> cas = {
        {"a plain adjective", {.categorie = 51}, false, false},
        {"an adjective of trait 1003", {.categorie = 51, .traits = {T(1003)}}, true, true},
        {"an adjective of trait 980", {.categorie = 51, .traits = {T(980)}}, true, true},
        {"a participle of trait 1003", {.categorie = 208, .traits = {T(1003)}}, false, false},
        {"a noun of traits 980 and 1002", {.categorie = 45, .traits = {T(980), T(1002)}}, false, false},
        {"lexeme 1112", {.categorie = 51, .lexie = 1112}, false, true},
        {"a marked adjective", {.categorie = 51, .marques = 0x100000}, false, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* n = N(k.noeud);
        EXPECT_EQ(AdjectifEstExclu(nullptr, n), k.exclu);
        EXPECT_EQ(AdjectifEstExcluOuMarque(nullptr, n), k.excluOuMarque);
        EXPECT_EQ(AdjectifEstExclu(F(45), n), k.exclu);
    }
}

// The exclusion lets an epithet through only at step 1 and at step 20.
TEST_F(EpithetesPartagees, ADetachedEpithetIsLetThroughOnlyAtTheFirstAndLastSteps)
{
    // Step 1: a node 270 on a past participle; step 4: an epithet that may
    // not stand detached (lexeme 708); step 20: a plain adjective after a
    // finite verb.
    Frais();
    EXPECT_FALSE(EpitheteDetacheeEstExclue(Verbe(), N({.categorie = 208, .debut = 1, .categorieArbre = 270}), true));
    Frais();
    EXPECT_TRUE(EpitheteDetacheeEstExclue(Verbe(), N({.categorie = 51, .lexie = 708, .debut = 1}), true));
    Frais();
    EXPECT_FALSE(EpitheteDetacheeEstExclue(Verbe(), Adjectif({}), true));

    struct Cas {
        const char* quoi;
        Tete tete;
        Tete autre;
        bool exclu;
    };
    const std::vector<Cas> cas = {
        // Step 20: a head without trait 2153 lets it through; with it, the
        // other must not be lexeme 515.
        {"a plain verb", {.categorie = 151, .personnes = 4, .modes = 1}, {.categorie = 51, .debut = 1}, false},
        {"trait 2153",
         {.categorie = 151, .traits = {T(2153)}, .personnes = 4, .modes = 1},
         {.categorie = 51, .debut = 1},
         false},
        {"trait 2153 and lexeme 515",
         {.categorie = 151, .traits = {T(2153)}, .personnes = 4, .modes = 1},
         {.categorie = 51, .lexie = 515, .debut = 1},
         true},
        // The steps before: lexemes 613 and 973, node category 74, an
        // adjective its traits refuse, a mark-free epithet of lexeme 189, a
        // verb that is not finite, an epithet neither detached nor
        // mark-free.
        {"lexeme 613",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 51, .lexie = 613, .debut = 1},
         true},
        {"lexeme 973",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 51, .lexie = 973, .debut = 1},
         true},
        {"category 74",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 45, .debut = 1, .categorieArbre = 74},
         true},
        {"trait 980",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 51, .traits = {T(980)}, .debut = 1},
         true},
        {"lexeme 189",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 51, .lexie = 189, .debut = 1},
         true},
        {"head lexeme 1166",
         {.categorie = 151, .lexie = 1166, .personnes = 4, .modes = 1},
         {.categorie = 51, .debut = 1},
         true},
        {"a verb of no mood", {.categorie = 151, .personnes = 4}, {.categorie = 51, .debut = 1}, true},
        {"a marked epithet not detached",
         {.categorie = 151, .personnes = 4, .modes = 1},
         {.categorie = 51, .debut = 1, .marques = 0x10000000},
         true},
        {"« suis » before lexeme 446 at once",
         {.categorie = 151, .lexie = 646, .personnes = 2, .modes = 2, .temps = 1},
         {.categorie = 51, .lexie = 446, .debut = 1},
         false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Frais();
        SArbre* tete = N(k.tete);
        SArbre* autre = N(k.autre);
        EXPECT_EQ(EpitheteDetacheeExclueSelonTete(tete, autre), k.exclu);
    }
    // Step 19: lexeme 646 right before lexeme 446, of tense 1, mood bit 2,
    // person 2 and number 1.
    Frais();
    SArbre* tete = N({.categorie = 151, .lexie = 646, .nombre = 1, .personnes = 2, .modes = 2, .temps = 1});
    EXPECT_TRUE(EpitheteDetacheeExclueSelonTete(tete, N({.categorie = 51, .lexie = 446, .debut = 1})));
}

TEST_F(EpithetesPartagees, TheComplement82NeedsItsDeterminer)
{
    // A head of trait 433 with its modifier 18 of lexeme 277, the other of
    // sense 1703 with a determiner of trait 1064, singular.
    auto Paire = [&](std::vector<TraitLexie> traitsTete, int lexieModifieur, Tete determinant, bool sens) {
        SArbre* tete = N({.categorie = 45, .traits = std::move(traitsTete), .debut = 1});
        Avec(tete, N({.categorie = 35, .lexie = lexieModifieur}), 18, 1);
        SArbre* autre = N({.categorie = 45,
                           .sens = sens ? std::vector<SememeLexie>{S(0, 1703)} : std::vector<SememeLexie>{},
                           .debut = 3});
        if (determinant.categorie != 0) Avec(autre, N(determinant), 110, 1);
        return std::make_pair(tete, autre);
    };
    const Tete singulier1064 = {.categorie = 53, .traits = {T(1064)}, .debut = 2, .nombre = 1};
    const Tete pluriel1064 = {.categorie = 53, .traits = {T(1064)}, .debut = 2, .nombre = 2};
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        int lexie;
        Tete determinant;
        bool sens, attendu;
    };
    const std::vector<Cas> cas = {
        {"a singular determiner of trait 1064", {T(433)}, 277, singulier1064, true, true},
        {"the modifier of lexeme 234", {T(433)}, 234, singulier1064, true, true},
        {"a plural determiner", {T(433)}, 277, pluriel1064, true, false},
        {"a determiner of lexeme 307",
         {T(433)},
         277,
         {.categorie = 53, .lexie = 307, .debut = 2, .nombre = 2},
         true,
         true},
        {"no determiner", {T(433)}, 277, {.categorie = 0}, true, false},
        {"no trait 433", {}, 277, singulier1064, true, false},
        {"another modifier", {T(433)}, 278, singulier1064, true, false},
        {"no sense 1703", {T(433)}, 277, singulier1064, false, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        Frais();
        const auto [tete, autre] = Paire(k.traits, k.lexie, k.determinant, k.sens);
        EXPECT_EQ(TeteATrait433AvecFils18Lexie277Ou234(tete, autre), k.attendu);
    }
}

}  // namespace
