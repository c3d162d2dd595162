// The conditions of the complements of a noun or adjective (82, 85, 87), of
// the modifiers 15 and 253 on fixture pairs (the adverbial complement 61,
// which reads the words around it: voisins/): what each refuses, accepts and weighs, and the category it writes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsComplementsEtModifieurs : public CandidatEssai {
protected:
    void SetUp() override
    {
        CandidatEssai::SetUp();
        InstallePredicats();
    }
    // A trait's value 2704 + i names the weight i of the cooccurrence
    // tables: 0, 12, 32, 64, 96, 108, 128 among the default weights.
    static constexpr int32_t kDegre0 = 2704;
    static constexpr int32_t kDegre96 = 2708;
    static constexpr int32_t kDegre128 = 2710;
    SArbre* Groupe(int debut = 2) { return N({.categorie = 45, .debut = debut, .categorieArbre = 407}); }
};

TEST_F(ConditionsComplementsEtModifieurs, TheDegreeOfTrait2529WeighsAComplement87)
{
    struct Cas {
        const char* quoi;
        int32_t degre;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"degree 96", kDegre96, 96},
        {"degree 128", kDegre128, 128},
        {"degree 0", kDegre0, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieComplement87(N({.categorie = 51, .traits = {T(2529, k.degre)}, .debut = 1}), Groupe()));
        EXPECT_EQ(c->facteurPoids, k.poids);
    }
    // Without the trait, a head of sense 1862: 75 %; no test holds: the mark
    // 0x200000000000 is asked for and the weight kept.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplement87(N({.categorie = 51, .sens = {S(0, 1862)}, .debut = 1}), Groupe()));
    EXPECT_EQ(c->facteurPoids, 96);
    c = Frais();
    EXPECT_TRUE(VerifieComplement87(N({.categorie = 51, .debut = 1}), Groupe()));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_EQ(c->marquesAAjouter & 0x200000000000ull, 0x200000000000ull);
    // Refused: head lexeme 658, a marked complement, a head with a
    // complement 87 of category 406 already.
    Frais();
    EXPECT_FALSE(VerifieComplement87(N({.categorie = 51, .lexie = 658, .debut = 1}), Groupe()));
    Frais();
    EXPECT_FALSE(VerifieComplement87(N({.categorie = 51, .debut = 1}),
                                     N({.categorie = 45, .debut = 2, .categorieArbre = 407, .marques = 0x100000})));
    SArbre* tete = N({.categorie = 51, .debut = 1});
    Avec(tete, N({.categorie = 45, .debut = 3, .categorieArbre = 406}), 87, 2);
    Frais();
    EXPECT_FALSE(VerifieComplement87(tete, Groupe()));
}

// The «de» group after a bare noun (45): «de» and a bare noun (405) or a
// noun group opened by «du» or «des» (511) is the complement of the nearest
// noun only: a noun that already has a complement 85 takes no second one
// («la liste des fichiers de configuration»: «de configuration» goes under
// «fichiers», not under «liste des fichiers»), and a noun group opened by
// any other determiner («les», «une») is no complement of the noun before.
TEST_F(ConditionsComplementsEtModifieurs, ADeGroupCompletesTheNearestNounOnly)
{
    const auto groupe = [&](const char* determinant) {
        SArbre* nom = N({.categorie = 45, .debut = 3, .categorieArbre = 511, .forme = "fichiers"});
        return Reel(nom, N({.categorie = 53, .debut = 2, .forme = determinant}), 110);
    };
    struct Cas {
        const char* quoi;
        const char* determinant;  // null: «de» and a bare noun (405)
        bool dejaComplete;
        bool admis;
    };
    const std::vector<Cas> cas = {
        {"«de paquets»", nullptr, false, true},
        {"«des fichiers»", "des", false, true},
        {"«du fichier»", "du", false, true},
        {"«les fichiers»", "les", false, false},
        {"«une fois»", "une", false, false},
        {"«de paquets» after a complement", nullptr, true, false},
        {"«des fichiers» after a complement", "des", true, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        SArbre* tete = N({.categorie = 45, .debut = 1, .forme = "liste"});
        if (k.dejaComplete) Avec(tete, N({.categorie = 45, .debut = 1, .categorieArbre = 405}), 85, 2);
        SArbre* autre = k.determinant != nullptr ? groupe(k.determinant) : Groupe();
        if (k.determinant == nullptr) autre->MetsCategorie(405);
        Frais();
        EXPECT_EQ(VerifieComplementDuNom(tete, autre), k.admis);
    }
}

TEST_F(ConditionsComplementsEtModifieurs, TheCategorisedComplementWritesItsCategoryFirst)
{
    // A head of trait 1202: weight 50 % and category 512, kept when the
    // shared test then refuses (head lexeme 658).
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieComplementDuNomCategorise(N({.categorie = 45, .traits = {T(1202)}, .debut = 1}), Groupe()));
    EXPECT_EQ(c->categorie, 512);
    EXPECT_EQ(c->facteurPoids, 64);
    c = Frais();
    EXPECT_FALSE(VerifieComplementDuNomCategorise(N({.categorie = 45, .lexie = 658, .traits = {T(1202)}, .debut = 1}),
                                                  Groupe()));
    EXPECT_EQ(c->categorie, 512);
    EXPECT_EQ(c->facteurPoids, 64);
    // A noun of the semantic traits 1717 and 1703 with a left child 184 and
    // a complement of sense 1511: category 511, no weight.
    SArbre* tete = N({.categorie = 45, .sens = {S(0, 1717), S(0, 1703)}, .debut = 1});
    Avec(tete, N({.categorie = 184}), 184, 1);
    c = Frais();
    EXPECT_TRUE(VerifieComplementDuNomCategorise(tete, N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 2})));
    EXPECT_EQ(c->categorie, 511);
    EXPECT_EQ(c->facteurPoids, 128);
    // Neither trait nor those senses: refused, nothing written.
    c = Frais();
    EXPECT_FALSE(VerifieComplementDuNomCategorise(N({.categorie = 45, .debut = 1}), Groupe()));
    EXPECT_EQ(c->categorie, 0);
}

TEST_F(ConditionsComplementsEtModifieurs, TheComplementOfANounRefusesAndWeighs)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        Tete autre;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"a plain noun and group",
         {.categorie = 45, .debut = 1},
         {.categorie = 45, .debut = 2, .categorieArbre = 407},
         true,
         128},
        {"head lexeme 658", {.categorie = 45, .lexie = 658, .debut = 1}, {.categorie = 45, .debut = 2}, false, 128},
        {"head lexeme 926, other of trait 2149",
         {.categorie = 45, .lexie = 926, .debut = 1},
         {.categorie = 45, .traits = {T(2149)}, .debut = 2},
         false,
         128},
        {"a marked complement: 85 %",
         {.categorie = 45, .debut = 1},
         {.categorie = 45, .debut = 2, .marques = 0x100000},
         true,
         108},
        // «de» and a bare noun (405): a capitalised one names a menu or a
        // program («les options de Outils»), a proper noun group (407) or a
        // lower-case noun is a complement.
        {"a bare noun", {.categorie = 45, .debut = 1}, {.categorie = 45, .debut = 2, .categorieArbre = 405}, true, 128},
        {"a capitalised bare noun",
         {.categorie = 45, .debut = 1},
         {.categorie = 45, .debut = 2, .categorieArbre = 405, .forme = "Outils"},
         false,
         128},
        {"a capitalised noun group",
         {.categorie = 45, .debut = 1},
         {.categorie = 45, .debut = 2, .categorieArbre = 407, .forme = "Paul"},
         true,
         128},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        CandidatArbre* c = Frais();
        EXPECT_EQ(VerifieComplementDuNom(N(k.tete), N(k.autre)), k.attendu);
        EXPECT_EQ(c->facteurPoids, k.poids);
    }
    // A left child 290 of the head, a right child 38: refused.
    for (uint16_t fonction : {290, 38}) {
        SArbre* tete = N({.categorie = 45, .debut = 1});
        Avec(tete, N({.categorie = 35, .debut = fonction == 290 ? 0 : 3}), fonction, fonction == 290 ? 1 : 2);
        Frais();
        EXPECT_FALSE(VerifieComplementDuNom(tete, Groupe())) << fonction;
    }
    // The trait-1421 form: the head of trait 1421, not 2212, a mark-free
    // complement.
    Frais();
    EXPECT_TRUE(VerifieComplementDuNomTrait1421(N({.categorie = 45, .traits = {T(1421)}, .debut = 1}), Groupe()));
    Frais();
    EXPECT_FALSE(
        VerifieComplementDuNomTrait1421(N({.categorie = 45, .traits = {T(1421), T(2212)}, .debut = 1}), Groupe()));
    Frais();
    EXPECT_FALSE(VerifieComplementDuNomTrait1421(N({.categorie = 45, .debut = 1}), Groupe()));
}

TEST_F(ConditionsComplementsEtModifieurs, TheModifier253OfAnAdjectiveStandsBetweenCommas)
{
    // « …, très, grand, … »: the modifier first in the sentence, the
    // adjective last; in the middle of the sentence, refused.
    Phrase(2);
    Frais();
    EXPECT_TRUE(VerifieModifieur253(N({.categorie = 51, .debut = 1}), N({.categorie = 35})));
    Phrase(6);
    Frais();
    EXPECT_FALSE(VerifieModifieur253(N({.categorie = 51, .debut = 3}), N({.categorie = 35, .debut = 2})));
    // Another head accepts wherever it stands; a participle needs a left
    // child 23 and a modifier of trait 1035.
    Frais();
    EXPECT_TRUE(VerifieModifieur253(N({.categorie = 45, .debut = 3}), N({.categorie = 35, .debut = 2})));
    Frais();
    EXPECT_FALSE(VerifieModifieur253(N({.categorie = 208, .debut = 3}), N({.categorie = 35, .debut = 2})));
    SArbre* participe = N({.categorie = 208, .debut = 3});
    Avec(participe, N({.categorie = 35, .debut = 1}), 23, 1);
    Frais();
    EXPECT_TRUE(VerifieModifieur253(participe, N({.categorie = 35, .traits = {T(1035)}, .debut = 2})));
    // Refused: a head of trait 1003, a modifier of trait 991, a marked one.
    Frais();
    EXPECT_FALSE(VerifieModifieur253(N({.categorie = 45, .traits = {T(1003)}, .debut = 3}), N({.categorie = 35})));
    Frais();
    EXPECT_FALSE(VerifieModifieur253(N({.categorie = 45, .debut = 3}), N({.categorie = 35, .traits = {T(991)}})));
    Frais();
    EXPECT_FALSE(VerifieModifieur253(N({.categorie = 45, .debut = 3}), N({.categorie = 35, .marques = 0x100000})));
}

TEST_F(ConditionsComplementsEtModifieurs, TheDetachedModifier253TestsTheHeadAsAnAdjective)
{
    Phrase(2);
    Frais();
    EXPECT_TRUE(VerifieModifieur253Detache(N({.categorie = 51, .debut = 1}), N({.categorie = 35})));
    // The exclusion reads the head: an adjective its traits refuse.
    Frais();
    EXPECT_FALSE(
        VerifieModifieur253Detache(N({.categorie = 51, .traits = {T(983)}, .debut = 1}), N({.categorie = 35})));
    Frais();
    EXPECT_FALSE(
        VerifieModifieur253Detache(N({.categorie = 51, .debut = 1}), N({.categorie = 35, .traits = {T(1446)}})));
    Phrase(6);
    Frais();
    EXPECT_FALSE(VerifieModifieur253Detache(N({.categorie = 51, .debut = 3}), N({.categorie = 35, .debut = 2})));
}

TEST_F(ConditionsComplementsEtModifieurs, TheModifier15OfAColour)
{
    // A head of semantic trait 1547: a modifier of trait 998 at 128, one of
    // neither 998 nor 1547 at 40 %.
    SArbre* couleur = N({.categorie = 51, .sens = {S(0, 1547)}, .debut = 1});
    CandidatArbre* c = Frais();
    EXPECT_TRUE(VerifieModifieur15(couleur, N({.categorie = 51, .traits = {T(998)}, .debut = 2})));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(VerifieModifieur15(couleur, N({.categorie = 51, .debut = 2})));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 40));
    Frais();
    EXPECT_FALSE(VerifieModifieur15(N({.categorie = 51, .debut = 1}), N({.categorie = 51, .debut = 2})));
    Frais();
    EXPECT_FALSE(VerifieModifieur15(couleur, N({.categorie = 51, .traits = {T(996)}, .debut = 2})));
    Frais();
    EXPECT_FALSE(VerifieModifieur15(couleur, N({.categorie = 51, .lexie = 1112, .debut = 2})));
}

}  // namespace
