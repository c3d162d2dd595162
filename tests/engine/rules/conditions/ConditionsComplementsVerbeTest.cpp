// The conditions of the complements of verbs (functions 57 to 67) on
// fixture pairs: a verb (category 151) and its complement, the sentence's
// token count telling where it ends, the pair's cooccurrence kinds set by
// hand, and the tests not written yet installed by the test where it needs
// their answer.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsComplementsVerbe : public CandidatEssai {
protected:
    void TearDown() override { InstalleAdmissionsEnAttente(nullptr); }

    // The tests not written yet answer true.
    void AdmetTout() { InstalleAdmissionsEnAttente(&admissions); }

    AdmissionsEnAttente admissions;
};

TEST_F(ConditionsComplementsVerbe, AFrontedComplementAtTheEndRefusesAPluralVerbOnlyWithTheMarkAndNoChild147)
{
    // The verb opens the two-token sentence, its complement (226) ends it.
    Phrase(2);
    struct Cas {
        bool marque;
        bool fils147;
        uint16_t nombre;
        bool attendu;
    } cas[] = {
        {true, true, 1, true},  {true, true, 2, true},   {false, false, 1, false}, {false, false, 2, false},
        {true, false, 1, true}, {true, false, 2, false}, {false, true, 1, true},   {false, true, 2, true},
    };
    for (const Cas& c : cas) {
        SArbre* verbe = N({.categorie = 151, .nombre = c.nombre});
        SArbre* complement =
            N({.categorie = 45, .debut = 1, .categorieArbre = 226, .marques = c.marque ? 0x200000u : 0u});
        if (c.fils147) Avec(complement, N({.categorie = 157, .debut = 1}), 147, 1);
        EXPECT_EQ(Cond57VerbeDebutGauche(verbe, complement), c.attendu)
            << c.marque << " " << c.fils147 << " " << c.nombre;
    }
    // The verb must open the sentence and the complement close it.
    Phrase(3);
    EXPECT_FALSE(Cond57VerbeDebutGauche(N({.categorie = 151, .debut = 1, .nombre = 1}),
                                        N({.categorie = 45, .debut = 2, .categorieArbre = 226, .marques = 0x200000})));
    EXPECT_FALSE(Cond57VerbeDebutGauche(N({.categorie = 151, .nombre = 1}),
                                        N({.categorie = 45, .debut = 1, .categorieArbre = 226, .marques = 0x200000})));
}

TEST_F(ConditionsComplementsVerbe, TheFrontedComplementAtTheStart)
{
    // Cond57VerbeDebutDroit: the complement opens the sentence before the
    // verb.
    SArbre* verbe = N({.categorie = 151, .debut = 1});
    EXPECT_TRUE(Cond57VerbeDebutDroit(verbe, N({.categorie = 45, .categorieArbre = 226, .marques = 0x100000})));
    EXPECT_FALSE(Cond57VerbeDebutDroit(verbe, N({.categorie = 45, .categorieArbre = 226})));
    EXPECT_TRUE(Cond57VerbeDebutDroit(verbe, Avec(N({.categorie = 45, .categorieArbre = 226}), F(157, 1), 147, 2)));
    EXPECT_FALSE(Cond57VerbeDebutDroit(
        verbe, Avec(N({.categorie = 45, .categorieArbre = 226, .marques = 0x100000}), F(157, 0), 147, 1)));
    EXPECT_FALSE(Cond57VerbeDebutDroit(N({.categorie = 151, .debut = 1, .categorieArbre = 648}),
                                       N({.categorie = 45, .categorieArbre = 226, .marques = 0x100000})));
}

TEST_F(ConditionsComplementsVerbe, AClauseCarryingTheSecondMarksAnswersByThemBeforeAnyOtherTest)
{
    // A dependant of category 506 after a finite verb would be refused; the
    // second-word marks answer first, bit 0x40000000 for a head of mark
    // 0x100 and bit 0x80000000 otherwise.
    struct Cas {
        uint64_t secondes;
        uint64_t marquesTete;
        bool attendu;
    } cas[] = {
        {0x40000000, 0x100, true},  {0x40000000, 0, false},    {0x80000000, 0, true},
        {0x80000000, 0x100, false}, {0xC0000000, 0x100, true}, {0xC0000000, 0, true},
    };
    for (const Cas& c : cas) {
        SArbre* verbe = N({.categorie = 151, .modes = 1, .marques = c.marquesTete});
        SArbre* proposition = N({.categorie = 151, .debut = 1, .categorieArbre = 506});
        proposition->MetsMarquesEtat(c.secondes);
        EXPECT_EQ(Cond57VerbeProposition(verbe, proposition), c.attendu)
            << std::hex << c.secondes << " " << c.marquesTete;
    }
    // Without them, a clause 506 after a verb that is not an infinitive is
    // refused.
    EXPECT_FALSE(Cond57VerbeProposition(N({.categorie = 151, .modes = 1}),
                                        N({.categorie = 151, .debut = 1, .categorieArbre = 506})));
}

TEST_F(ConditionsComplementsVerbe, TheInterrogativeWeighsByThePairsCooccurrences)
{
    struct Cas {
        const char* quoi;
        uint16_t coocs;
        uint16_t categorie;
        int lexie;
        uint8_t poids;
    } cas[] = {
        {"kind 0x40, category 41", 0x40, 41, 0, 96},     {"kind 0x01, category 41", 0x01, 41, 0, 121},
        {"kind 0x4000, category 41", 0x4000, 41, 0, 96}, {"kind 0x01, category 419", 0x01, 419, 0, 96},
        {"kind 0x01, lexeme 525", 0x01, 41, 525, 115},   {"no kind", 0, 41, 0, 128},
    };
    for (const Cas& c : cas) {
        CooccurrencesPaire(c.coocs);
        Frais();
        SArbre* verbe = N({.categorie = 151, .modes = 1, .categorieArbre = 469});
        SArbre* dependant = N({.categorie = 41, .lexie = c.lexie, .debut = 1, .categorieArbre = c.categorie});
        EXPECT_TRUE(Cond66VerbeInterrogatif(verbe, dependant)) << c.quoi;
        EXPECT_EQ(Poids(), c.poids) << c.quoi;
    }
    CooccurrencesPaire(0);
    // Lexeme 977 asks for an infinitive; a node 348 for a word of category
    // 41.
    EXPECT_FALSE(Cond66VerbeInterrogatif(N({.categorie = 151, .modes = 1, .categorieArbre = 469}),
                                         N({.categorie = 41, .lexie = 977, .debut = 1})));
    EXPECT_TRUE(Cond66VerbeInterrogatif(N({.categorie = 151, .modes = 16, .categorieArbre = 469}),
                                        N({.categorie = 41, .lexie = 977, .debut = 1})));
    EXPECT_FALSE(Cond66VerbeInterrogatif(N({.categorie = 151, .modes = 1, .categorieArbre = 469}),
                                         N({.categorie = 35, .debut = 1, .categorieArbre = 348})));
}

TEST_F(ConditionsComplementsVerbe, TheRelativeComplementsRefuseWithCooccurrencesAndAskTheAdmission)
{
    // A verb with its subject: the relative admission holds; a verb of mark
    // 0x80000 is refused by it.
    auto verbe = [&](uint64_t marques = 0) {
        return Avec(N({.categorie = 151, .debut = 1, .modes = 1, .categorieArbre = 645, .marques = marques}), F(113, 0),
                    270, 1);
    };
    SArbre* relative = N({.categorie = 151, .debut = 2, .categorieArbre = 442});
    EXPECT_FALSE(Cond57RelatifSansCooccurrence(verbe(0x80000), relative));
    AdmetTout();
    EXPECT_TRUE(Cond57RelatifSansCooccurrence(verbe(), relative));
    EXPECT_TRUE(Cond64RelatifSansCooccurrence(verbe(), N({.categorie = 151, .debut = 2, .categorieArbre = 362})));
    CooccurrencesPaire(0x02);
    EXPECT_FALSE(Cond57RelatifSansCooccurrence(verbe(), relative));
    EXPECT_FALSE(Cond64RelatifSansCooccurrence(verbe(), N({.categorie = 151, .debut = 2, .categorieArbre = 362})));
    CooccurrencesPaire(0);
    EXPECT_FALSE(Cond277AutreNeutre(F(520, 0), N({.categorie = 109, .debut = 1, .marques = 0x10000000})));
}

TEST_F(ConditionsComplementsVerbe, ThePronounOfFunction67)
{
    AdmetTout();
    // Lexeme 191 needs lexeme 200 before the pronoun or after the verb.
    EXPECT_FALSE(Cond67PronomAntepose(N({.categorie = 151, .lexie = 191, .debut = 1}), N({.categorie = 150})));
    Frais();
    EXPECT_TRUE(Cond67PronomAntepose(N({.categorie = 151, .debut = 1}), N({.categorie = 150})));
    EXPECT_EQ(Poids(), 128);
    // After its verb the pronoun needs an imperative that may be one here.
    CooccurrencesPaire(0x01);
    Frais();
    EXPECT_TRUE(Cond67PronomPostpose(N({.categorie = 151, .modes = 8}), N({.categorie = 150, .debut = 1})));
    EXPECT_EQ(Poids(), 115);
    Frais();
    EXPECT_FALSE(Cond67PronomPostpose(N({.categorie = 151, .modes = 1}), N({.categorie = 150, .debut = 1})));
    CooccurrencesPaire(0);
}

TEST_F(ConditionsComplementsVerbe, TheMoodsAndMarksOfTheVerb)
{
    // Cond57VerbeIndicatifOuConditionnel: an indicative future or a
    // conditional.
    struct Cas {
        uint16_t modes, temps;
        bool attendu;
    } cas[] = {{1, 4, true}, {1, 1, false}, {4, 0, true}, {2, 4, false}, {5, 1, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(Cond57VerbeIndicatifOuConditionnel(N({.categorie = 151, .modes = c.modes, .temps = c.temps}),
                                                     N({.categorie = 35, .debut = 1})),
                  c.attendu)
            << c.modes << " " << c.temps;
    // Cond59VerbeAdverbe30: a finite verb without mark 0x100 or 0x80.
    EXPECT_FALSE(Cond59VerbeAdverbe30(N({.categorie = 151, .modes = 1}), N({.categorie = 30, .debut = 1})));
    // Cond57VerbeComplement499: lexeme 1066 refused, an infinitive admitted,
    // a finite verb without left children refused.
    EXPECT_FALSE(Cond57VerbeComplement499(N({.categorie = 151, .modes = 16}), N({.categorie = 53, .lexie = 1066})));
    EXPECT_TRUE(Cond57VerbeComplement499(N({.categorie = 151, .modes = 16}), N({.categorie = 45, .debut = 1})));
    EXPECT_FALSE(Cond57VerbeComplement499(N({.categorie = 151, .modes = 1}), N({.categorie = 45, .debut = 1})));
    // Cond57VerbeFini420: a dependant with a left child 216 is refused.
    EXPECT_FALSE(Cond57VerbeFini420(N({.categorie = 151, .modes = 1}),
                                    Avec(N({.categorie = 45, .debut = 1}), F(35, 1), 216, 1)));
    // Cond62AdjectifAdverbial: refused with the pair's cooccurrences.
    CooccurrencesPaire(0x01);
    EXPECT_FALSE(Cond62AdjectifAdverbial(N({.categorie = 151, .modes = 1}), N({.categorie = 66, .debut = 1})));
    CooccurrencesPaire(0);
}

TEST_F(ConditionsComplementsVerbe, TheVerbalNode226AndTheNodes318And222)
{
    Phrase(2);
    SArbre* tete = N({.categorie = 151, .debut = 1, .categorieArbre = 226});
    // A category 236 at the start, the head at the end.
    EXPECT_TRUE(Cond57Categorie226(tete, N({.categorie = 45, .categorieArbre = 236})));
    EXPECT_FALSE(Cond57Categorie226(tete, N({.categorie = 45, .categorieArbre = 237})));
    // 208 needs mark 0x100000.
    EXPECT_FALSE(Cond57Categorie226(tete, N({.categorie = 208})));
    EXPECT_TRUE(Cond57Categorie226(tete, N({.categorie = 208, .marques = 0x100000})));
    // 327 needs a left child 147 of a word of category 157.
    EXPECT_FALSE(Cond57Categorie226(tete, N({.categorie = 45, .categorieArbre = 327})));
    EXPECT_TRUE(Cond57Categorie226(Avec(N({.categorie = 151, .debut = 1, .categorieArbre = 226}), F(157, 1), 147, 1),
                                   N({.categorie = 45, .categorieArbre = 327})));
    // A node 318 with a right child 208 of category 424 refuses.
    SArbre* n318 = N({.categorie = 151, .categorieArbre = 318});
    EXPECT_TRUE(Cond57Categorie318Introducteur284(
        n318, Avec(N({.categorie = 45, .debut = 1}), N({.categorie = 5, .lexie = 284, .debut = 1}), 223, 1)));
    EXPECT_FALSE(Cond57Categorie318Introducteur284(
        n318, Avec(N({.categorie = 45, .debut = 1}), N({.categorie = 5, .lexie = 285, .debut = 1}), 223, 1)));
    Avec(n318, N({.categorie = 45, .debut = 2, .categorieArbre = 424}), 208, 2);
    EXPECT_FALSE(Cond57Categorie318(n318, N({.categorie = 45, .debut = 1})));
    EXPECT_TRUE(Cond57Categorie318(N({.categorie = 151, .categorieArbre = 318}), N({.categorie = 45, .debut = 1})));
    EXPECT_TRUE(Cond57Categorie222Fils26(Avec(N({.categorie = 45, .categorieArbre = 222}),
                                              N({.categorie = 45, .debut = 1, .categorieArbre = 343}), 26, 2),
                                         F(45, 1)));
    EXPECT_FALSE(Cond57Categorie222Fils26(N({.categorie = 45, .categorieArbre = 222}), F(45, 1)));
}

}  // namespace
