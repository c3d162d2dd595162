// The node tests of the subject and verb agreement rule on fixture words:
// the complement introduced by «entre», the clause that calls for the
// conditional, the tense that tells the person, and the pronouns that make a
// subject plural.

#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/mots/MembresMots.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class TestsAccordSujet : public TetesEssai {};

TEST_F(TestsAccordSujet, ComplementIntroducedByLexeme642)
{
    // «d'entre nous»: node category 407, head word of category 109, plural,
    // introduced (function 223) by lexeme 642.
    const auto complement = [&](int introducteur, uint16_t nombre) {
        SArbre* c = N({.categorie = 109, .debut = 3, .nombre = nombre, .personnes = 1, .categorieArbre = 407});
        return Avec(c, N({.categorie = 4, .lexie = introducteur, .debut = 2}), 223);
    };
    EXPECT_TRUE(EstComplementIntroduitParLexie642(complement(642, 2)));
    EXPECT_FALSE(EstComplementIntroduitParLexie642(complement(2, 2)));
    EXPECT_FALSE(EstComplementIntroduitParLexie642(complement(642, 1)));
    EXPECT_FALSE(EstComplementIntroduitParLexie642(nullptr));
    // Taken from the subject's right child of function 85, else 108, else
    // 106; the first of them found decides.
    SArbre* sujet = N({.categorie = 127, .debut = 0, .nombre = 3, .personnes = 4});
    Avec(sujet, complement(642, 2), 108, 2);
    SArbre* trouve = nullptr;
    EXPECT_TRUE(ChercheComplementIntroduitParLexie642(sujet, &trouve));
    EXPECT_NE(trouve, nullptr);
    SArbre* autre = N({.categorie = 127, .debut = 0, .nombre = 3, .personnes = 4});
    Avec(autre, complement(642, 2), 106, 2);
    Avec(autre, complement(2, 2), 85, 2);
    EXPECT_FALSE(ChercheComplementIntroduitParLexie642(autre, nullptr));
    EXPECT_FALSE(ChercheComplementIntroduitParLexie642(F(45), nullptr));
}

TEST_F(TestsAccordSujet, ClauseThatCallsForTheConditionalAndTenseThatTellsThePerson)
{
    const struct {
        uint16_t modes, temps;
        bool conditionnel, distinctif;
    } cas[] = {
        {4, 1, true, false},  // conditional
        {1, 2, true, false},  // indicative imperfect
        {2, 1, true, false},  // subjunctive present
        {2, 2, false, true},  // subjunctive imperfect
        {1, 1, false, true},  // indicative present
        {1, 4, false, true},  // future
        {1, 8, false, true},  // simple past
    };
    for (const auto& c : cas) {
        SArbre* v = N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = c.modes, .temps = c.temps});
        EXPECT_EQ(EstModeConditionnelAttendu(v), c.conditionnel) << c.modes << " " << c.temps;
        EXPECT_EQ(EstTempsVerbalDistinctif(v), c.distinctif) << c.modes << " " << c.temps;
    }
    EXPECT_FALSE(EstModeConditionnelAttendu(nullptr));
    EXPECT_FALSE(EstTempsVerbalDistinctif(N({.categorie = 45, .modes = 1, .temps = 1})));
}

TEST_F(TestsAccordSujet, PronounsThatMakeTheSubjectPlural)
{
    for (int l : {249, 250, 882, 366, 1167})
        EXPECT_TRUE(MotEstLexie249_250_882_365_366_1167(N({.categorie = 113, .lexie = l})->DonneNoyau())) << l;
    EXPECT_FALSE(MotEstLexie249_250_882_365_366_1167(N({.categorie = 113, .lexie = 200})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie249_250_882_365_366_1167(nullptr));
}

TEST_F(TestsAccordSujet, SimplePastOfLexeme541AfterItsComplement)
{
    const auto verbe = [&](uint16_t personnes) {
        SArbre* v = N(
            {.categorie = 151, .lexie = 541, .debut = 1, .nombre = 1, .personnes = personnes, .modes = 1, .temps = 8});
        return Avec(v, N({.categorie = 150, .debut = 0}), 76);
    };
    EXPECT_TRUE(EstLexie541PasseSimpleApresComplement(verbe(1)));
    EXPECT_FALSE(EstLexie541PasseSimpleApresComplement(verbe(4)));
    SArbre* seul = N({.categorie = 151, .lexie = 541, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .temps = 8});
    EXPECT_FALSE(EstLexie541PasseSimpleApresComplement(seul));
}

}  // namespace
