// The conditions of the cooccurrence attachment rules of the clitics, the
// subjects, the objects, the adverbs and the introduced complements on
// fixture pairs: a verb (category 151) at the sentence start unless told,
// its dependant, the weight and marks the condition leaves in the
// candidate.

#include <gtest/gtest.h>

#include "engine/rules/conditions/ConditionsCoocSujetsEtClitiques.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsCoocSujetsEtClitiques : public CandidatEssai {
protected:
    SArbre* Verbe(uint16_t modes, uint64_t marques = 0, int debut = 0, int lexie = 0)
    {
        return N({.categorie = 151, .lexie = lexie, .debut = debut, .modes = modes, .marques = marques});
    }
};

// The weight of a dependant 74 or 75 is taken before the finite-verb test,
// whatever that test answers (a verb without mood fails it).
TEST_F(ConditionsCoocSujetsEtClitiques, ADependant74Or75WeighsBeforeTheFiniteVerbTest)
{
    struct Cas {
        uint16_t modes, categorie;
        bool attendu;
        uint8_t poids;
    } cas[] = {{0, 74, false, 51}, {0, 75, false, 108}, {1, 74, true, 51}, {1, 75, true, 108}, {1, 45, true, 128}};
    for (const Cas& c : cas) {
        Frais();
        EXPECT_EQ(ConditionCoocDependant74Ou75(Verbe(c.modes), F(c.categorie, 1)), c.attendu)
            << c.modes << " " << c.categorie;
        EXPECT_EQ(Poids(), c.poids) << c.modes << " " << c.categorie;
    }
}

TEST_F(ConditionsCoocSujetsEtClitiques, TheLoneParticipleAndTheClauseOf469)
{
    // A lone past participle is accepted at once, the candidate category
    // untouched.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionCoocParticipeOuVerbe634(F(205, 1), F(45, 0)));
    EXPECT_EQ(c->categorie, 0);
    EXPECT_EQ(c->marquesAAjouter, 0u);
    // A clause of category 469 needs a dependant of mark 0x800; accepted, it
    // leaves the verb category 151.
    SArbre* proposition = N({.categorie = 151, .modes = 1, .categorieArbre = 469});
    c = Frais();
    EXPECT_FALSE(ConditionCoocParticipeOuVerbe634(proposition, F(45, 1)));
    c = Frais();
    EXPECT_TRUE(ConditionCoocParticipeOuVerbe634(proposition, N({.debut = 1, .marques = 0x800})));
    EXPECT_EQ(c->categorie, 151);
}

// The clitic before the verb: a verb whose left children are all of
// category 146 or 2; an infinitive may have one of 131 too, a finite verb
// may not.
TEST_F(ConditionsCoocSujetsEtClitiques, TheLeftChildrenOfTheVerbBeforeAClitic150)
{
    struct Cas {
        uint16_t modes, fils;
        bool attendu;
    } cas[] = {{1, 146, true}, {1, 2, true}, {1, 131, false}, {16, 131, true}, {16, 45, false}, {1, 0, true}};
    for (const Cas& c : cas) {
        SArbre* verbe = Verbe(c.modes, 0, 2);
        if (c.fils != 0) Avec(verbe, F(c.fils, 1), 263, 1);
        Frais();
        EXPECT_EQ(ConditionCoocGauche150(verbe, F(150, 0)), c.attendu) << c.modes << " " << c.fils;
    }
}

TEST_F(ConditionsCoocSujetsEtClitiques, TheImperativeBeforeAClitic149)
{
    // An imperative with no right child, or only one of category 148.
    Frais();
    EXPECT_TRUE(ConditionCoocImperatif149(Verbe(8), F(149, 1)));
    Frais();
    EXPECT_TRUE(ConditionCoocImperatif149(Avec(Verbe(8), F(148, 2), 263, 2), F(149, 1)));
    // Any other right child refuses, and so does a verb of trait 2671.
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif149(Avec(Verbe(8), F(45, 2), 74, 2), F(149, 1)));
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif149(N({.categorie = 151, .traits = {{0, 2671, 0}}, .modes = 8}), F(149, 1)));
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif149(Verbe(1, 0, 1), F(149, 2)));
}

// Under record 388 (candidate category 462) the answer is the free
// infinitive test of the head once the first three steps pass.
TEST_F(ConditionsCoocSujetsEtClitiques, TheRecord388AsksAFreeInfinitive)
{
    struct Cas {
        uint16_t modes;
        uint64_t marques;
        bool attendu;
    } cas[] = {{16, 0, true}, {1, 0, false}, {16, 0x100000, false}, {16, 0x10000, false}};
    for (const Cas& c : cas) {
        // The node built keeps the marks it is given here.
        SArbre* tete = Reel(Verbe(c.modes), F(45, 1), 74);
        tete->MetsMarques(c.marques);
        Frais()->categorie = 462;
        EXPECT_EQ(ConditionCoocDependant125(tete, F(125, 2)), c.attendu) << c.modes << " " << c.marques;
    }
    // Without it a right child refuses.
    Frais();
    EXPECT_FALSE(ConditionCoocDependant125(Reel(Verbe(16), F(45, 1), 74), F(125, 2)));
    Frais();
    EXPECT_TRUE(ConditionCoocDependant125(Verbe(16), F(125, 1)));
}

// A dependant carrying one of the marks 0x18F00000 is weighed, never
// refused on them: 55 percent under lexeme 185, 90 otherwise.
TEST_F(ConditionsCoocSujetsEtClitiques, TheMarksOfTheDependantOnlyWeigh)
{
    struct Cas {
        int lexie;
        uint64_t marques;
        uint8_t poids;
    } cas[] = {{185, 0x100000, 70}, {0, 0x100000, 115}, {185, 0x8000000, 70}, {0, 0, 128}};
    for (const Cas& c : cas) {
        SArbre* dependant = N({.categorie = 45, .debut = 1, .marques = c.marques});
        Frais();
        EXPECT_TRUE(ConditionCoocDependant436(Verbe(1, 0, 0, c.lexie), dependant)) << c.lexie << " " << c.marques;
        EXPECT_EQ(Poids(), c.poids) << c.lexie << " " << c.marques;
        Frais();
        ConditionCoocComplementIntroduit(Verbe(1, 0, 0, c.lexie), dependant);
        EXPECT_EQ(Poids(), c.poids) << c.lexie << " " << c.marques;
    }
}

// The subject 112 weighs 85 percent once it is free of the marks, whatever
// the later tests answer.
TEST_F(ConditionsCoocSujetsEtClitiques, TheSubject112WeighsBeforeItsLaterTests)
{
    Frais();
    EXPECT_FALSE(ConditionCoocSujet112(Verbe(0), F(112, 1)));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_FALSE(ConditionCoocSujet112(Verbe(1), N({.categorie = 112, .debut = 1, .marques = 0x100000})));
    EXPECT_EQ(Poids(), 128);
}

// The weight of the fronted time complement test is undone; the object's
// own 85 percent applies only when that test held.
TEST_F(ConditionsCoocSujetsEtClitiques, TheObjectKeepsTheWeightOfTheTimeComplementTestOut)
{
    Frais();
    EXPECT_TRUE(ConditionCoocObjet633(Verbe(1, 0, 1), F(45, 0)));
    EXPECT_EQ(Poids(), 128);
    // A weight already taken stays as it was.
    CandidatArbre* c = Frais();
    c->facteurPoids = 64;
    EXPECT_TRUE(ConditionCoocObjet633(Verbe(1, 0, 1), F(45, 0)));
    EXPECT_EQ(Poids(), 64);
    // Lexeme 1020 and an infinitive of mood 32 refuse.
    Frais();
    EXPECT_FALSE(ConditionCoocObjet633(Verbe(1, 0, 1), N({.categorie = 45, .lexie = 1020})));
    Frais();
    EXPECT_FALSE(ConditionCoocObjet633(Verbe(32, 0, 1), F(45, 0)));
    // A verb reading that carries a detection (a correction of the word)
    // takes no group before it.
    SArbre* correction = Verbe(1, 0, 1);
    correction->DonneNoyau()->MetsDrapeauAnalyse1(true);
    Frais();
    EXPECT_FALSE(ConditionCoocObjet633(correction, F(45, 0)));
}

TEST_F(ConditionsCoocSujetsEtClitiques, TheAdverbOfLexeme741)
{
    auto tete = [&](bool sujet) {
        SArbre* t = N({.categorie = 151, .lexie = 741, .nombre = 1, .personnes = 4, .modes = 1});
        return sujet ? Avec(t, F(45, 1), 270, 2) : t;
    };
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ConditionCoocAdverbe35(tete(false), N({.categorie = 35, .lexie = 301, .debut = 1})));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x10000, 0x10000u);
    c = Frais();
    EXPECT_TRUE(ConditionCoocAdverbe35(tete(false), N({.categorie = 35, .lexie = 272, .debut = 1})));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x10000, 0u);
    // A subject child refuses, even for lexeme 301; so does another adverb.
    Frais();
    EXPECT_FALSE(ConditionCoocAdverbe35(tete(true), N({.categorie = 35, .lexie = 301, .debut = 2})));
    Frais();
    EXPECT_FALSE(ConditionCoocAdverbe35(tete(false), N({.categorie = 35, .lexie = 300, .debut = 1})));
    // A lone participle of lexeme 970 takes lexemes 798, 468 and 826 only.
    Frais();
    EXPECT_TRUE(ConditionCoocAdverbe35(N({.categorie = 205, .lexie = 970}), N({.categorie = 35, .lexie = 468})));
    EXPECT_FALSE(ConditionCoocAdverbe35(N({.categorie = 205, .lexie = 970}), N({.categorie = 35, .lexie = 301})));
}

// The pronoun after an imperative: one of the lexemes 233, 340, 249, 365
// whose person agrees with the verb's, and no right child but 148.
TEST_F(ConditionsCoocSujetsEtClitiques, TheObjectPronounAfterAnImperative)
{
    auto verbe = [&](uint16_t personnes, uint16_t nombre) {
        return N({.categorie = 151, .nombre = nombre, .personnes = personnes, .modes = 8});
    };
    auto pronom = [&](int lexie, uint16_t personnes) {
        return N({.categorie = 108, .lexie = lexie, .debut = 1, .personnes = personnes});
    };
    Frais();
    EXPECT_TRUE(ConditionCoocImperatif108(verbe(2, 1), pronom(233, 4)));
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif108(verbe(2, 1), pronom(202, 4)));
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif108(verbe(1, 2), pronom(365, 2)));
    Frais();
    EXPECT_FALSE(ConditionCoocImperatif108(Avec(verbe(2, 1), F(45, 2), 74, 2), pronom(233, 4)));
}

// Step 10.2 of the pronoun subject acts only in modes 1 and 2: a verb of
// mark 4 whose clitic 108 shares no person with the subject weighs 40
// percent there.
TEST_F(ConditionsCoocSujetsEtClitiques, ThePronounSubjectInTheReanalysisModes)
{
    auto verbe = [&]() {
        SArbre* v = N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .marques = 0x4});
        return Avec(v, N({.categorie = 108, .lexie = 225, .debut = 1, .personnes = 2}), 263, 1);
    };
    SArbre* sujet = N({.categorie = 113, .lexie = 202, .nombre = 1, .personnes = 1});
    for (uint8_t mode : {0, 1, 2, 3}) {
        Frais();
        ConditionCoocSujetPronominal113EnMode(verbe(), sujet, mode);
        EXPECT_EQ(Poids(), mode == 1 || mode == 2 ? 51 : 128) << int(mode);
    }
    // A verb of mark 4 without its clitic refuses.
    Frais();
    EXPECT_FALSE(ConditionCoocSujetPronominal113EnMode(
        N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .marques = 0x4}), sujet, 0));
    // A relation 0 already filled refuses; so does another head.
    Frais();
    EXPECT_FALSE(ConditionCoocSujetPronominal113EnMode(F(45, 1), sujet, 0));
}

TEST_F(ConditionsCoocSujetsEtClitiques, TheInterrogativeDependant348MustBeOfCategory41)
{
    Frais();
    EXPECT_FALSE(ConditionCoocInterrogatif(Verbe(1, 0, 1), N({.categorie = 45, .categorieArbre = 348})));
    EXPECT_FALSE(ConditionCoocInterrogatif(nullptr, F(41)));
}

}  // namespace
