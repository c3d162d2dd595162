// The conditions of the relative and subordinate clauses, postal codes and
// pronoun complements on fixture pairs: the weightings that multiply, the
// category that replaces the rule's, and the one configuration that asks
// for the subjunctive.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsRelativesSubordonnees : public CandidatEssai {
protected:
    // «qui est celui-là»-like: a clause of lexeme 185 (a verb) whose
    // attribute (45) is of category 126 and whose subject, on its left, is
    // lexeme 200.
    SArbre* PropositionSujet200(int debut = 1)
    {
        SArbre* verbe = N({.categorie = 151, .lexie = 185, .debut = debut + 1, .categorieArbre = 489});
        Avec(verbe, F(126, debut + 2), 45, 2);
        Avec(verbe, N({.categorie = 108, .lexie = 200, .debut = debut}), 270, 1);
        return verbe;
    }
};

TEST_F(ConditionsRelativesSubordonnees, TheInterrogativePronounRelativeWeighsThreeTimes)
{
    // Lexeme 185 with trait 2658 and none of 2681, 2670, 2663: x 85 % three
    // times, and mark 0x800 removed from the new node.
    CandidatArbre* c = Frais();
    SArbre* pronom = N({.categorie = 144});
    EXPECT_TRUE(Cond80PronomInterrogatif144Relative(
        pronom, N({.categorie = 151, .lexie = 185, .traits = {T(2658)}, .debut = 1, .categorieArbre = 489})));
    EXPECT_EQ(c->facteurPoids, 76);
    EXPECT_EQ(c->marquesARetirer, 0x800u);
    // Another lexeme stops after the second; no trait 2658 after the first;
    // trait 2681 spares the first.
    struct Cas {
        Tete dependant;
        int poids;
    };
    const Cas cas[] = {
        {{.categorie = 151, .lexie = 186, .traits = {T(2658)}, .debut = 1}, 91},
        {{.categorie = 151, .lexie = 185, .debut = 1}, 108},
        {{.categorie = 151, .lexie = 185, .traits = {T(2658), T(2681)}, .debut = 1}, 91},
    };
    for (const Cas& k : cas) {
        c = Frais();
        EXPECT_TRUE(Cond80PronomInterrogatif144Relative(pronom, N(k.dependant)));
        EXPECT_EQ(c->facteurPoids, k.poids);
    }
    // Lexeme 185 with a child of function 59 is refused at the last step;
    // a marked clause is refused first, weighing nothing.
    c = Frais();
    SArbre* avecComplement = N({.categorie = 151, .lexie = 185, .traits = {T(2658)}, .debut = 1});
    Avec(avecComplement, F(45, 2), 59, 2);
    EXPECT_FALSE(Cond80PronomInterrogatif144Relative(pronom, avecComplement));
    c = Frais();
    EXPECT_FALSE(Cond80PronomInterrogatif144Relative(
        pronom, N({.categorie = 151, .lexie = 185, .debut = 1, .marques = 0x100000})));
    EXPECT_EQ(c->facteurPoids, 128);
    // Lexeme 189 in a clause of category 493.
    EXPECT_FALSE(
        Cond80PronomInterrogatif144Relative(pronom, N({.categorie = 151, .lexie = 189, .categorieArbre = 493})));
}

TEST_F(ConditionsRelativesSubordonnees, TheSubjectRelativeChoosesTheCategoryOfHeads473And364)
{
    // A head of category 473 on a noun: category 509 for the rule's 34.
    for (uint16_t categorie : {473, 364}) {
        CandidatArbre* c = Frais();
        c->categorie = 34;
        EXPECT_TRUE(Cond80RelativeSujet200(N({.categorie = 45, .categorieArbre = categorie}), PropositionSujet200()))
            << categorie;
        EXPECT_EQ(c->categorie, 509) << categorie;
    }
    // On an adjective: category 508, and the head must not pass the test of
    // trait 980 or of no complement 82.
    CandidatArbre* c = Frais();
    c->categorie = 34;
    SArbre* adjectif = N({.categorie = 51, .traits = {T(990)}, .categorieArbre = 364});
    EXPECT_FALSE(Cond80RelativeSujet200(adjectif, PropositionSujet200()));
    EXPECT_EQ(c->categorie, 508);
    c = Frais();
    c->categorie = 34;
    SArbre* complete = N({.categorie = 51, .traits = {T(990)}, .categorieArbre = 473});
    Avec(complete, F(45, 1), 82, 2);
    EXPECT_TRUE(Cond80RelativeSujet200(complete, PropositionSujet200(2)));
    EXPECT_EQ(c->categorie, 508);
    // A subject other than lexeme 200 is refused, the category written.
    c = Frais();
    SArbre* verbe = N({.categorie = 151, .lexie = 185, .debut = 2});
    Avec(verbe, F(126, 3), 45, 2);
    Avec(verbe, N({.categorie = 108, .lexie = 201, .debut = 1}), 270, 1);
    EXPECT_FALSE(Cond80RelativeSujet200(N({.categorie = 45, .categorieArbre = 473}), verbe));
    EXPECT_EQ(c->categorie, 509);
    // Other heads keep the rule's category.
    c = Frais();
    c->categorie = 34;
    Cond80RelativeSujet200(N({.categorie = 45}), PropositionSujet200());
    EXPECT_EQ(c->categorie, 34);
}

TEST_F(ConditionsRelativesSubordonnees, ThePostalCodeOfAProperNoun)
{
    Phrase(2);
    // A proper noun of semantic trait 1811 at the start, without children,
    // its code ending the sentence.
    auto ville = [this] { return N({.categorie = 68, .sens = {S(0, 1811)}}); };
    EXPECT_TRUE(Cond75CodePostal(ville(), N({.categorie = 93, .debut = 1})));
    // With a determiner it is refused (the group still opens the sentence
    // and the code ends it).
    Phrase(3);
    SArbre* determinee = Reel(N({.categorie = 68, .sens = {S(0, 1811)}, .debut = 1}), N({.categorie = 53}), 110);
    ASSERT_TRUE(determinee->EstEnDebutDePhrase());
    EXPECT_FALSE(Cond75CodePostal(determinee, N({.categorie = 93, .debut = 2})));
    // A code that does not end the sentence; a proper noun without 1811.
    Phrase(3);
    EXPECT_FALSE(Cond75CodePostal(ville(), N({.categorie = 93, .debut = 1})));
    Phrase(2);
    EXPECT_FALSE(Cond75CodePostal(N({.categorie = 68}), N({.categorie = 93, .debut = 1})));
    // Other heads: a neutral code, or one of first mark 0x8000000.
    SArbre* rue = N({.categorie = 45, .categorieArbre = 212});
    EXPECT_TRUE(Cond75CodePostal(rue, N({.categorie = 93, .debut = 1})));
    EXPECT_TRUE(Cond75CodePostal(rue, N({.categorie = 93, .debut = 1, .marques = 0x8100000})));
    EXPECT_FALSE(Cond75CodePostal(rue, N({.categorie = 93, .debut = 1, .marques = 0x100000})));
}

TEST_F(ConditionsRelativesSubordonnees, TheAdverbClauseAsksForTheSubjunctiveInOneConfigurationOnly)
{
    // Lexeme 468 at the start, modified by lexeme 326 right before its word,
    // the clause right after the word.
    auto tete = [this](int modifieur, int debut) {
        SArbre* adverbe = N({.categorie = 35, .lexie = 468, .debut = debut + 1});
        SArbre* m = N({.categorie = 35, .lexie = modifieur, .debut = debut});
        Avec(adverbe, m, 18, 1);
        adverbe->MetsEtendue(static_cast<uint32_t>(debut), static_cast<uint32_t>(debut + 2));
        return adverbe;
    };
    auto clause = [this](uint16_t mode, int debut) {
        return N({.categorie = 151, .debut = debut, .modes = mode, .categorieArbre = 469});
    };
    EXPECT_FALSE(Cond80AdverbeProposition(tete(326, 0), clause(1, 2)));
    EXPECT_TRUE(Cond80AdverbeProposition(tete(326, 0), clause(2, 2)));
    // Modified by lexeme 108, or the clause not touching the word: any mood.
    EXPECT_TRUE(Cond80AdverbeProposition(tete(108, 0), clause(1, 2)));
    EXPECT_TRUE(Cond80AdverbeProposition(tete(326, 0), clause(1, 3)));
    // Not at the start (no comma before it): any mood.
    EXPECT_TRUE(Cond80AdverbeProposition(tete(326, 1), clause(1, 3)));
    // Without a modifier of lexeme 108 or 326 the rule is refused (head of
    // category 35); a node of category 475 needs none.
    EXPECT_FALSE(Cond80AdverbeProposition(tete(277, 0), clause(1, 2)));
    EXPECT_TRUE(Cond80AdverbeProposition(N({.categorie = 35, .lexie = 468, .categorieArbre = 475}), clause(1, 1)));
    // A marked clause, a head with a right child of function 6.
    EXPECT_FALSE(Cond80AdverbeProposition(tete(108, 0), N({.categorie = 151, .debut = 2, .marques = 0x100000})));
    SArbre* avec6 = tete(108, 0);
    Avec(avec6, F(45, 2), 6, 2);
    EXPECT_FALSE(Cond80AdverbeProposition(avec6, clause(1, 3)));
}

TEST_F(ConditionsRelativesSubordonnees, TheRelativeOfAPronounOrAPrepositionalGroup)
{
    // An indefinite pronoun of trait 1441 or 1442 without children.
    EXPECT_TRUE(Cond80PronomIndefiniRelative(N({.categorie = 129, .traits = {T(1441)}}), F(151, 1)));
    EXPECT_FALSE(Cond80PronomIndefiniRelative(N({.categorie = 129}), F(151, 1)));
    EXPECT_FALSE(Cond80PronomIndefiniRelative(N({.categorie = 129, .traits = {T(1442)}}),
                                              N({.categorie = 151, .lexie = 189, .debut = 1, .categorieArbre = 493})));
    // The interrogative pronoun: mark 0x800 removed whatever the answer.
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond80PronomInterrogatifRelative(F(127), N({.categorie = 151, .debut = 1, .marques = 0x800000})));
    EXPECT_EQ(c->marquesARetirer, 0x800u);
    // A noun group determined by lexeme 307, without a right complement
    // 248, 87 or 206.
    SArbre* groupe = N({.categorie = 45, .debut = 1, .categorieArbre = 637});
    Avec(groupe, N({.categorie = 53, .lexie = 307}), 110, 1);
    EXPECT_TRUE(Cond80GroupePrepositionnelProposition(groupe, F(151, 2)));
    EXPECT_FALSE(Cond80GroupePrepositionnelProposition(N({.categorie = 45, .categorieArbre = 637}), F(151, 1)));
}

TEST_F(ConditionsRelativesSubordonnees, TheGeneratedRulesOfTheRelativeClauses)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    auto regle = [&](uint16_t numero, const char** condition) -> const RegleBinaire* {
        for (std::size_t i = 0; i < nb; ++i)
            if (noms[i].numero == numero) {
                *condition = noms[i].condition;
                return &regles[i];
            }
        return nullptr;
    };
    struct Cas {
        uint16_t numero, tete, dependant, resultat;
        uint8_t facteur;
        const char* condition;
    };
    const Cas cas[] = {
        {1070, 65, 489, 472, 96, "Cond80RelativeSujet200"},
        {1084, 473, 493, 34, 96, "Cond80RelativeSujet200"},
        {1089, 364, 489, 34, 96, "Cond80RelativeSujet200"},
        {1104, 637, 469, 239, 0, "Cond80GroupePrepositionnelProposition"},
        {1105, 636, 469, 239, 0, "Cond80GroupePrepositionnelProposition"},
        {1106, 634, 469, 239, 0, "Cond80GroupePrepositionnelProposition"},
    };
    for (const Cas& k : cas) {
        const char* condition = nullptr;
        const RegleBinaire* r = regle(k.numero, &condition);
        ASSERT_NE(r, nullptr) << k.numero;
        EXPECT_EQ(r->DonneCategorieTete(), k.tete) << k.numero;
        EXPECT_EQ(r->DonneCategorieDependant(), k.dependant) << k.numero;
        EXPECT_NE(r->teteAGauche, 0) << k.numero;
        EXPECT_EQ(r->fonction, 80) << k.numero;
        EXPECT_EQ(r->DonneCategorieResultat(), k.resultat) << k.numero;
        EXPECT_EQ(r->facteurPoids, k.facteur) << k.numero;
        ASSERT_NE(condition, nullptr) << k.numero;
        EXPECT_STREQ(condition, k.condition) << k.numero;
    }
    // Rule #1089 calls the written condition: the head 364 on a noun takes
    // category 509.
    const char* condition = nullptr;
    const RegleBinaire* r1089 = regle(1089, &condition);
    ASSERT_NE(r1089, nullptr);
    CandidatArbre* c = Frais();
    c->categorie = 34;
    EXPECT_TRUE(r1089->condition(N({.categorie = 45, .categorieArbre = 364}), r1089, PropositionSujet200()));
    EXPECT_EQ(c->categorie, 509);
}

}  // namespace
