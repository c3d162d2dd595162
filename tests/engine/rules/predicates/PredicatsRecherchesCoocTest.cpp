// The word and node tests of the cooccurrence searches on fixture words and
// nodes: the list forms of the child category tests, the function-aware
// child tests, and the test of lexeme 206 that weighs on each run.

#include "engine/rules/predicates/PredicatsRecherchesCooc.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

// The first member is 0 in each trait made here, so the cases differ by code alone.
TraitLexie Tr(uint16_t code)
{
    return TraitLexie{0, code};
}

// As a member, courant is in place before a test body starts and stays until the fixture is
// destroyed. The tests therefore reach the current analyser and its candidate without declaring a
// guard themselves.
class PredicatsRecherchesCooc : public CandidatTetesEssai {
protected:
    // The word tests take a word and not a node, so this builds a node from the description and
    // hands out its head word.
    Mot* Lu(const tetes_essai::Tete& t) { return N(t)->DonneNoyau(); }
    // The default position 2 leaves positions 0 and 1 free for left children. A test that wants
    // another distance passes its own position.
    SArbre* Verbe(int debut = 2) { return N({.categorie = 151, .debut = debut, .modes = 1}); }
    Analyseur::Courant courant{&analyseur};
};

}  // namespace

// The verbal list form: a verb without left children, or whose first left
// child is its auxiliary, passes whatever the codes; a node that is not
// verbal fails whatever its children.
TEST_F(PredicatsRecherchesCooc, TheLeftCategoriesOfAVerb)
{
    EXPECT_TRUE(CategoriesFilsGauchesParmi(Verbe(), 108));
    // The entries run from the first left one: the auxiliary first.
    SArbre* avecAuxiliaire = Avec(Verbe(), F(45, 0), 270, 1);
    // The last argument of Avec is the side, 1 for left and 2 for right. This child is attached
    // second but stands next to the verb, at 1 against 0.
    Avec(avecAuxiliaire, F(206, 1), 47, 1);
    // Neither 45 nor 206 is in the list. The child under 47 makes the test pass, since the child
    // 45 under 270 alone fails in the next case.
    EXPECT_TRUE(CategoriesFilsGauchesParmi(avecAuxiliaire, 108));
    EXPECT_FALSE(CategoriesFilsGauchesParmi(Avec(Verbe(), F(45, 1), 270, 1), 108));
    // Several codes may be listed, and one match is enough for the child: 108 is found in 108,
    // 148.
    EXPECT_TRUE(CategoriesFilsGauchesParmi(Avec(Verbe(), F(108, 1), 74, 1), 108, 148));
    // Having no left child helps only a verb; the noun fails where the bare verb passed.
    EXPECT_FALSE(CategoriesFilsGauchesParmi(F(45, 2), 108));
    // The child is of a listed category, so it is the nonverbal parent that makes this false.
    EXPECT_FALSE(CategoriesFilsGauchesParmi(Avec(F(45, 2), F(108, 1), 74, 1), 108));
    EXPECT_FALSE(CategoriesFilsGauchesParmi(nullptr, 108));
    // The other forms read every child of their side, on any node.
    EXPECT_TRUE(CategoriesFilsGauchesTousParmi(Avec(F(45, 2), F(108, 1), 74, 1), 108));
    // The codes are matched against the category of the child and not its function: 108 under 74
    // passed for code 108, and 110 is not listed.
    EXPECT_FALSE(CategoriesFilsGauchesTousParmi(Avec(F(45, 2), F(110, 1), 110, 1), 108));
    EXPECT_TRUE(CategoriesFilsDroitsParmi(Avec(F(45, 0), F(51, 1), 137, 2), 51, 407));
    EXPECT_FALSE(CategoriesFilsDroitsParmi(Avec(F(45, 0), F(45, 1), 85, 2), 51, 407));
}

// The function-aware child tests: the listed functions refuse, some
// categories are exempt whatever their function.
TEST_F(PredicatsRecherchesCooc, TheFunctionAwareChildTests)
{
    // The tests share one signature, so the table holds pointers to them and the label nom
    // identifies a failing row.
    struct Cas {
        const char* nom;
        bool (*test)(SArbre*, uint16_t);
        uint16_t categorie;
        uint16_t fonction;
        bool attendu;
    } cas[] = {
        {"listed function", &FonctionHors59_134_159_160_268, 45, 59, false},
        {"other function", &FonctionHors59_134_159_160_268, 45, 74, true},
        {"146 exempt", &FonctionHorsListeSauf146, 146, 59, false},
        {"146 exempt, other function", &FonctionHorsListeSauf146, 146, 74, false},
        {"45 under a listed function", &FonctionHorsListeSauf146, 45, 268, false},
        {"45 under another", &FonctionHorsListeSauf146, 45, 74, true},
        {"148 exempt", &FonctionHorsListeSauf146_148_150, 148, 74, false},
        {"150 exempt", &FonctionHorsListeSauf146Ou150, 150, 74, false},
        {"149 exempt", &FonctionHorsListeSauf108_146_149_150, 149, 74, false},
        {"147 not exempt", &FonctionHorsListeSauf108_146_149_150, 147, 74, true},
        {"150 under 262", &Pronom150EnFonction77Ou262, 150, 262, true},
        {"150 under 74", &Pronom150EnFonction77Ou262, 150, 74, false},
    };
    // The node is built without a parent. The function tested is the second argument, so a row can
    // pair any category with any function. An exempt category answers false: 146 under 74 fails
    // where 45 under 74 passes.
    for (const Cas& c : cas) EXPECT_EQ(c.test(F(c.categorie), c.fonction), c.attendu) << c.nom;
    EXPECT_TRUE(Fonction74Lexie256(N({.categorie = 35, .lexie = 256}), 74));
    EXPECT_FALSE(Fonction74Lexie256(N({.categorie = 35, .lexie = 256}), 77));
    SArbre* verbe = Verbe(2);
    // The test takes the verb as a ValeurArbre, so the node's address is cast to that type. The
    // value refers to the same node as verbe.
    const auto v = reinterpret_cast<ValeurArbre>(verbe);
    EXPECT_TRUE(FilsGaucheAvantVerbeHorsListe(F(45, 0), v, 270));
    // Only the function changed from 270 to 47, so 47 is one of the refused ones.
    EXPECT_FALSE(FilsGaucheAvantVerbeHorsListe(F(45, 0), v, 47));
    EXPECT_FALSE(FilsGaucheAvantVerbeHorsListe(F(108, 0), v, 74));
    // Position 3 lies after the verb at 2. The same category and function passed from position 0.
    EXPECT_FALSE(FilsGaucheAvantVerbeHorsListe(F(45, 3), v, 270));
}

// Lexeme 206 at level 1 to 4 passes; outside those levels it fails and
// lowers the weight to 80 % each time; a word of category 148 without flag
// F fails at 50 %.
TEST_F(PredicatsRecherchesCooc, TheTestOfLexeme206Weighs)
{
    // A fresh candidate has weight 128, the starting value for each percentage below.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(NoeudLexie206Niveau(N({.categorie = 206, .lexie = 206, .sorte = 2})));
    // A passing test leaves the weight untouched.
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(NoeudLexie206Niveau(N({.categorie = 206, .lexie = 206})));
    // 128 at 80 % is 102.4, kept as the integer 102.
    EXPECT_EQ(c->facteurPoids, 102);
    EXPECT_FALSE(NoeudLexie206Niveau(N({.categorie = 206, .lexie = 206})));
    // The reduction applies again to the already lowered weight, so repeating the test on a
    // failing node is not neutral. The expectation asks only for a value below 102 and does not
    // fix the rounding.
    EXPECT_LT(c->facteurPoids, 102);
    // The weight must start over, because the losses accumulate and the 64 expected next is half
    // of 128.
    c = Frais();
    EXPECT_FALSE(NoeudLexie206Niveau(N({.categorie = 148})));
    EXPECT_EQ(c->facteurPoids, 64);
    c = Frais();
    EXPECT_FALSE(NoeudLexie206Niveau(N({.categorie = 45})));
    // Category 45 fails without any cost, so a false answer does not by itself mean that the
    // weight was lowered.
    EXPECT_EQ(c->facteurPoids, 128);
}

// The word tests, in the reading searches' form.
TEST_F(PredicatsRecherchesCooc, TheWordTests)
{
    EXPECT_TRUE(MotEstLexie1133(Lu({.lexie = 1133}), nullptr));
    EXPECT_TRUE(MotNomATrait1181(Lu({.categorie = 45, .traits = {Tr(1181)}}), nullptr));
    EXPECT_FALSE(MotNomATrait1181(Lu({.categorie = 51, .traits = {Tr(1181)}}), nullptr));
    EXPECT_TRUE(MotEstLexie303Ou312(Lu({.lexie = 312}), nullptr));
    // Number 3 includes the singular and passes, whereas 2 does not.
    EXPECT_TRUE(MotTrait1189Singulier(Lu({.traits = {Tr(1189)}, .nombre = 3}), nullptr));
    EXPECT_FALSE(MotTrait1189Singulier(Lu({.traits = {Tr(1189)}, .nombre = 2}), nullptr));
    // The number is singular, so the level given by sorte is what refuses the word.
    EXPECT_FALSE(MotTrait1189Singulier(Lu({.traits = {Tr(1189)}, .nombre = 1, .sorte = 1}), nullptr));
    EXPECT_TRUE(MotEstNomNomPropreOuAdjectif(Lu({.categorie = 68}), nullptr));
    EXPECT_FALSE(MotEstNomNomPropreOuAdjectif(Lu({.categorie = 35}), nullptr));
    EXPECT_TRUE(MotRelatif126SansVirgule(Lu({.categorie = 126}), nullptr));
    EXPECT_FALSE(MotRelatif126SansVirgule(Lu({.categorie = 128}), nullptr));
    EXPECT_TRUE(MotEstLexie1128Singulier(Lu({.lexie = 1128, .nombre = 1}), nullptr));
    // Unlike the test of trait 1189, this one wants exactly 1: number 3 fails.
    EXPECT_FALSE(MotEstLexie1128Singulier(Lu({.lexie = 1128, .nombre = 3}), nullptr));
    EXPECT_TRUE(MotParticipeSansNiveau(Lu({.categorie = 205}), nullptr));
    EXPECT_FALSE(MotParticipeSansNiveau(Lu({.categorie = 205, .sorte = 3}), nullptr));
    EXPECT_FALSE(MotAdmisSansTrait2665(Lu({.categorie = 205, .traits = {Tr(2665)}}), nullptr));
    Mot* feminin = Lu({.categorie = 45, .genre = 2});
    // Gender 3 shares bit 2 with the feminine word, whereas gender 1 in the next case shares
    // nothing with it.
    EXPECT_TRUE(NomTrait372MemeGenre(Lu({.categorie = 45, .traits = {Tr(372)}, .genre = 3}), feminin, nullptr));
    EXPECT_FALSE(NomTrait372MemeGenre(Lu({.categorie = 45, .traits = {Tr(372)}, .genre = 1}), feminin, nullptr));
    // A null word is an ordinary false for these tests.
    EXPECT_FALSE(MotEstLexie1133(nullptr, nullptr));
    EXPECT_FALSE(MotEstNomOuAdjectifNominal(nullptr, nullptr));
    EXPECT_FALSE(MotEstParticipeSansAutreLecture(nullptr, nullptr));
}

// The node tests.
TEST_F(PredicatsRecherchesCooc, TheNodeTests)
{
    EXPECT_TRUE(NoeudSansFilsVerbeConjugue(F(45)));
    EXPECT_TRUE(
        AFilsDroit248Categorie489(Avec(F(45, 0), N({.categorie = 126, .debut = 1, .categorieArbre = 489}), 248, 2)));
    // The word category is still 126; what is missing is 489, the category of the tree node, which
    // is held separately.
    EXPECT_FALSE(AFilsDroit248Categorie489(Avec(F(45, 0), F(126, 1), 248, 2)));
    EXPECT_TRUE(Pronom148JusteAvant(F(148, 0), F(151, 1)));
    // The verb at 2 leaves position 1 between the two, and the pronoun must stand immediately
    // before it.
    EXPECT_FALSE(Pronom148JusteAvant(F(148, 0), F(151, 2)));
    EXPECT_TRUE(NoyauEstLexie233_340_249_365(N({.lexie = 365})));
    // The three variants differ in the pronoun categories they refuse: 149 fails here but passes
    // the variant without 149 in its list.
    EXPECT_FALSE(MotDuNoeudHors148_149_176EtLexies(F(149)));
    EXPECT_TRUE(MotDuNoeudHors148_176EtLexies(F(149)));
    EXPECT_FALSE(MotDuNoeudHors148A150_176EtLexies(F(150)));
    // Category 45 is not refused, so lexeme 233 alone causes the failure.
    EXPECT_FALSE(MotDuNoeudHors148A150_176EtLexies(N({.categorie = 45, .lexie = 233})));
    EXPECT_TRUE(
        Noeud391Categorie133Avec224(Avec(N({.categorie = 133, .debut = 1, .categorieArbre = 391}), F(4, 0), 224, 1)));
    // The same tree with the child under 223 instead of 224 fails, so the function of the child is
    // part of the condition.
    EXPECT_FALSE(
        Noeud391Categorie133Avec224(Avec(N({.categorie = 133, .debut = 1, .categorieArbre = 391}), F(4, 0), 223, 1)));
    EXPECT_TRUE(NomAvecComplementsDroits85_137(Avec(F(45, 0), F(51, 1), 137, 2)));
    EXPECT_FALSE(NomAvecComplementsDroits85_137(Avec(F(45, 0), F(51, 1), 36, 2)));
    EXPECT_TRUE(NoeudNomPropreOuTest364(F(68)));
    EXPECT_TRUE(MotDuNoyauCategorie133_63_42(F(63)));
    EXPECT_TRUE(NoeudLexie337(N({.lexie = 337})));
    EXPECT_TRUE(NoeudLexie225(N({.lexie = 225})));
}
