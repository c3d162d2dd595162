// The second chain of the word-tied selection rules, on tables of tiny
// sentences written reading by reading: only the rule of the first trigger
// found at the position runs, and when the position has no trigger the
// chain of «quand» and «quant» runs instead.

#include "engine/predicates/SecondeChaineLexies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/predicates/PhrasesEssai.h"
#include "tests/engine/predicates/lectures/ChainesEssai.h"

namespace {

class SecondeChaineLexies : public ChainesEssai {
protected:
    void Verifie(const std::vector<CasRegle>& cas, int32_t position)
    {
        VerifieEtape(&SelectionneSecondeChaineLexies, cas, position);
    }
};

const LectureEcrite kNom0{.debut = 0, .categorie = 45, .forme = "chose"};
const LectureEcrite kNom1{.debut = 1, .categorie = 45, .forme = "chose"};
const LectureEcrite kNom2{.debut = 2, .categorie = 45, .forme = "chose"};
// A reading of trait 1106: the «quand»/«quant» chain weighs it by 35.
const LectureEcrite kTrait1106{.debut = 1, .categorie = 45, .forme = "x", .traits = {{.monCode = 1106}}};
// Known lexeme 320 and another verb at token 1.
const LectureEcrite kVerbe320{.debut = 1, .categorie = 151, .forme = "v", .lexie = 320, .modes = 1};
const LectureEcrite kVerbe1{.debut = 1, .categorie = 151, .forme = "v", .modes = 1};

// No trigger at the position: the «quand»/«quant» chain runs; a trigger,
// even one whose rule changes nothing, keeps it from running; a trigger of
// kind 1 to 5 is not found.
TEST_F(SecondeChaineLexies, WithoutATriggerTheQuandQuantChainRuns)
{
    Verifie(
        {
            {"no trigger", {kNom0, kTrait1106, kNom2}, {0, 0, 0}, {128, 44, 128}},
            {"known lexeme 320", {kNom0, kTrait1106, kVerbe320, kNom2}, {0, 0, 0, 0}, {128, 128, 128, 128}},
            {"known lexeme 707 without a pronoun before it: nothing, and no quand/quant rule",
             {kNom0, kTrait1106, {.debut = 1, .forme = "y", .lexie = 707}, kNom2},
             {0, 0, 0, 0},
             {128, 128, 128, 128}},
            {"known lexeme 320 of kind 2 is skipped",
             {kNom0, kTrait1106, {.debut = 1, .categorie = 151, .forme = "v", .lexie = 320, .sorte = 2}, kNom2},
             {0, 0, 0, 0},
             {128, 44, 128, 128}},
        },
        1);
    // A position outside the sentence or without readings does nothing.
    const auto p = Phrase({kNom0, kTrait1106, kVerbe1, kVerbe320}, 4);
    for (int32_t position : {-1, 2, 3, 4, 99}) SelectionneSecondeChaineLexies(analex, position);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128, 128}));
}

// Known lexeme 320 alone: the other verb readings that end no later go with
// code 2; a longer verb, the nouns and the trigger itself stay.
TEST_F(SecondeChaineLexies, Lexeme320DropsTheOtherVerbs)
{
    Verifie(
        {
            {"other verbs",
             {kNom0, kVerbe320, kVerbe1, kTrait1106, {.debut = 1, .fin = 3, .categorie = 151, .forme = "vv"}, kNom2},
             {0, 0, 2, 0, 0, 0},
             {128, 128, 128, 128, 128, 128}},
            {"the only verb", {kNom0, kVerbe320, kNom2}, {0, 0, 0}},
        },
        1);
}

// «et» or «&» of category 157 before «co»: both lose their readings with
// code 2; other readings of their tokens stay.
TEST_F(SecondeChaineLexies, EtBeforeCoLosesItsReadings)
{
    const LectureEcrite et{.debut = 0, .categorie = 157, .forme = "et"};
    const LectureEcrite etNom{.debut = 0, .categorie = 45, .forme = "et"};
    const LectureEcrite co{.debut = 1, .categorie = 45, .forme = "co"};
    const LectureEcrite coop{.debut = 1, .fin = 3, .categorie = 45, .forme = "co-op"};
    Verifie(
        {
            {"et co", {et, etNom, co, coop, kNom2}, {2, 0, 2, 0, 0}},
            {"& Co",
             {{.debut = 0, .categorie = 157, .forme = "&"},
              etNom,
              {.debut = 1, .categorie = 45, .forme = "Co"},
              coop,
              kNom2},
             {2, 0, 2, 0, 0}},
            {"et before another word", {et, etNom, kNom1, coop, kNom2}, {0, 0, 0, 0, 0}},
            {"«ou» is not a trigger",
             {{.debut = 0, .categorie = 157, .forme = "ou"}, etNom, co, coop, kNom2},
             {0, 0, 0, 0, 0}},
            {"«co» of kind 2 is skipped",
             {et, etNom, {.debut = 1, .categorie = 45, .forme = "co", .sorte = 2}, coop, kNom2},
             {0, 0, 0, 0, 0}},
        },
        0);
}

// «été»: after a determiner its participles go and the determiner's
// pronoun readings too; after a form of «avoir» (directly, or through an
// adverb that then stays alone strongly) only its participles stay and
// «avoir» keeps its verb readings.
TEST_F(SecondeChaineLexies, EteByTheWordBeforeIt)
{
    const LectureEcrite avoir{.debut = 0, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1};
    const LectureEcrite aNom{.debut = 0, .categorie = 45, .forme = "a"};
    const LectureEcrite ete205{.debut = 1, .categorie = 205, .forme = "\x8Et\x8E", .lexie = 185};
    const LectureEcrite eteNom{.debut = 1, .categorie = 45, .forme = "\x8Et\x8E"};
    const LectureEcrite eteVerbe{.debut = 1, .categorie = 151, .forme = "\x8Et\x8E", .lexie = 185};
    Verifie(
        {
            {"after «avoir»", {avoir, aNom, ete205, eteNom, eteVerbe}, {0, 2, 0, 2, 2}},
            {"after nothing", {kNom0, ete205, eteNom, eteVerbe}, {0, 0, 0, 0}},
            {"after a determiner",
             {{.debut = 0, .categorie = 53, .forme = "l'"}, ete205, eteNom, eteVerbe},
             {0, 2, 0, 0}},
        },
        1);
    const LectureEcrite bien{.debut = 1, .categorie = 35, .forme = "bien"};
    const LectureEcrite bienNom{.debut = 1, .categorie = 45, .forme = "bien"};
    Verifie(
        {
            {"through an adverb",
             {avoir,
              aNom,
              bien,
              bienNom,
              {.debut = 2, .categorie = 205, .forme = "\x8Et\x8E", .lexie = 185},
              {.debut = 2, .categorie = 45, .forme = "\x8Et\x8E"}},
             {0, 2, 0, 3, 0, 2}},
            {"an adverb without «avoir»",
             {kNom0,
              bien,
              bienNom,
              {.debut = 2, .categorie = 205, .forme = "\x8Et\x8E"},
              {.debut = 2, .forme = "\x8Et\x8E"}},
             {0, 0, 0, 0, 0}},
        },
        2);
}

// The rules that act on one word: each acts where its context is, and not
// where it is not.
TEST_F(SecondeChaineLexies, RulesOfOneWord)
{
    // Known lexeme 175 before a preposition of category 6 that known lexeme
    // 128 follows.
    const LectureEcrite l175{.debut = 0, .forme = "x", .lexie = 175};
    const LectureEcrite prep6{.debut = 1, .categorie = 6, .forme = "de"};
    Verifie(
        {
            {"175 before «de» and 128", {l175, kNom0, prep6, {.debut = 2, .lexie = 128}}, {2, 0, 0, 0}},
            {"175 before «de» alone", {l175, kNom0, prep6, kNom2}, {0, 0, 0, 0}},
            // Known lexeme 642 conjugated, something after it: 90 %.
            {"642 before a noun",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 642, .modes = 1}, kNom1},
             {0, 0},
             {115, 128}},
            {"642 before an adverb",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 642, .modes = 1},
              {.debut = 1, .categorie = 35, .forme = "bien"}},
             {0, 0},
             {128, 128}},
            {"642 ending the sentence",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 642, .modes = 1}},
             {0},
             {128}},
            // Known lexeme 667 at the sentence start: 25 %.
            {"667 at the start", {{.debut = 0, .lexie = 667}, kNom1}, {0, 0}, {32, 128}},
            // Known lexeme 668 before a colon: 35 %.
            {"668 before a colon",
             {{.debut = 0, .lexie = 668}, {.debut = 1, .categorie = 185, .forme = ":"}},
             {0, 0},
             {44, 128}},
            {"668 before a noun", {{.debut = 0, .lexie = 668}, kNom1}, {0, 0}, {128, 128}},
            // The present participle of known lexeme 219: 80 %.
            {"219 present participle",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 219, .modes = 32}, kNom0},
             {0, 0},
             {102, 128}},
            // Known lexeme 817 without a feminine singular word before it: 10 %.
            {"817 alone", {{.debut = 0, .lexie = 817}}, {0}, {12}},
            // Known lexeme 228: the position's reading of known lexeme 230
            // weighs the readings of 228 at its token.
            {"228 and 230", {{.debut = 0, .lexie = 228}, {.debut = 0, .lexie = 230}}, {0, 0}, {102, 128}},
            {"228 alone", {{.debut = 0, .lexie = 228}, kNom0}, {0, 0}, {128, 128}},
            // Known lexeme 1081 before a pronoun 148 and known lexeme 447:
            // alone.
            {"1081 before «le» and 447",
             {{.debut = 0, .lexie = 1081},
              kNom0,
              {.debut = 1, .categorie = 148, .forme = "le"},
              {.debut = 2, .lexie = 447}},
             {0, 2, 0, 0}},
            {"1081 before «le» alone",
             {{.debut = 0, .lexie = 1081}, kNom0, {.debut = 1, .categorie = 148, .forme = "le"}, kNom2},
             {0, 0, 0, 0}},
        },
        0);
    Verifie(
        {
            // Known lexeme 707 after a pronoun of category 146: 50 %.
            {"707 after «il»",
             {{.debut = 0, .categorie = 146, .forme = "il"}, {.debut = 1, .lexie = 707}},
             {0, 0},
             {128, 64}},
            // Known lexeme 667 before a typographic sign: 75 %.
            {"667 before a full stop",
             {kNom0, {.debut = 1, .lexie = 667}, {.debut = 2, .categorie = 180, .forme = "."}},
             {0, 0, 0},
             {128, 96, 128}},
            // Known lexeme 817 after a feminine singular determiner.
            {"817 after «la»",
             {{.debut = 0, .categorie = 53, .forme = "la", .traits = {{.monCode = 1066}}, .genre = 2, .nombre = 1},
              {.debut = 1, .lexie = 817}},
             {0, 0},
             {128, 128}},
            // Known lexeme 232 after a number goes; 231 stays.
            {"232 after a number",
             {{.debut = 0, .categorie = 69, .forme = "deux"}, {.debut = 1, .lexie = 232}, {.debut = 1, .lexie = 231}},
             {0, 2, 0}},
            {"232 after a noun", {kNom0, {.debut = 1, .lexie = 232}, {.debut = 1, .lexie = 231}}, {0, 0, 0}},
            // Known lexeme 726 alone after a number; its verbs of kind 5 go.
            {"726 after a number",
             {{.debut = 0, .categorie = 71, .forme = "3"},
              {.debut = 1, .lexie = 726},
              {.debut = 1, .categorie = 151, .forme = "v", .sorte = 5},
              kNom1},
             {0, 0, 2, 2}},
            {"726 after a noun",
             {kNom0, {.debut = 1, .lexie = 726}, {.debut = 1, .categorie = 151, .forme = "v", .sorte = 5}, kNom1},
             {0, 0, 2, 0}},
            // Known lexeme 805 conjugated after known lexeme 472: its
            // conjugated readings go strongly.
            {"805 after 472",
             {{.debut = 0, .lexie = 472},
              {.debut = 1,
               .categorie = 151,
               .forme = "v",
               .lexie = 805,
               .nombre = 1,
               .personnes = 4,
               .modes = 1,
               .temps = 1},
              kNom1},
             {0, 3, 0}},
        },
        1);
}

// Known lexeme 676 goes unless it is a third-person singular present
// indicative after a subject that known lexeme 524 precedes.
TEST_F(SecondeChaineLexies, Lexeme676NeedsItsSubject)
{
    const LectureEcrite l524{.debut = 0, .lexie = 524};
    const LectureEcrite il{.debut = 1, .categorie = 108, .forme = "il"};
    const LectureEcrite v676{
        .debut = 2, .categorie = 151, .forme = "v", .lexie = 676, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
    Verifie(
        {
            {"after 524 and «il»", {l524, il, v676, kNom2}, {0, 0, 0, 0}},
            {"after «il» alone", {kNom0, il, v676, kNom2}, {0, 0, 2, 0}},
            {"not the present",
             {l524,
              il,
              {.debut = 2,
               .categorie = 151,
               .forme = "v",
               .lexie = 676,
               .nombre = 1,
               .personnes = 4,
               .modes = 1,
               .temps = 2},
              kNom2},
             {0, 0, 2, 0}},
        },
        2);
}

// Known lexeme 659 or 658: another reading written «estelle» goes; 659
// without a proper noun before it drops to a quarter.
TEST_F(SecondeChaineLexies, Lexeme659DropsEstelle)
{
    Verifie(
        {
            {"with «estelle»",
             {{.debut = 0, .categorie = 151, .forme = "est", .lexie = 659}, {.debut = 0, .forme = "estelle"}, kNom1},
             {0, 2, 0},
             {32, 128, 128}},
        },
        0);
}

// Known lexeme 1142: before a relative pronoun its nouns go strongly and it
// weighs three quarters; elsewhere its other readings do.
TEST_F(SecondeChaineLexies, Lexeme1142ByTheWordAfterIt)
{
    const LectureEcrite tant{.debut = 0, .categorie = 35, .forme = "tant", .lexie = 1142};
    const LectureEcrite tantNom{.debut = 0, .categorie = 45, .forme = "tant"};
    Verifie(
        {
            {"before a relative",
             {tant, tantNom, {.debut = 1, .categorie = 126, .forme = "que"}},
             {0, 3, 0},
             {96, 128, 128}},
            {"before a noun", {tant, tantNom, kNom1}, {0, 0, 0}, {128, 96, 128}},
        },
        0);
}

// «la»: at the sentence start before a noun only its determiner stays;
// elsewhere, without a noun phrase after it, its pronoun goes; before a
// lone verb nothing changes.
TEST_F(SecondeChaineLexies, LaByItsNeighbours)
{
    const LectureEcrite laDet0{.debut = 0, .categorie = 53, .forme = "la"};
    const LectureEcrite laPro0{.debut = 0, .categorie = 108, .forme = "la"};
    Verifie({{"at the start", {laDet0, laPro0, kNom1}, {0, 2, 0}}}, 0);
    const LectureEcrite laDet1{.debut = 1, .categorie = 53, .forme = "la"};
    const LectureEcrite laPro1{.debut = 1, .categorie = 108, .forme = "la"};
    Verifie(
        {
            {"after a preposition, before a noun",
             {{.debut = 0, .categorie = 6, .forme = "de"}, laDet1, laPro1, kNom2},
             {0, 0, 2, 0}},
            {"before a lone verb",
             {{.debut = 0, .categorie = 108, .forme = "il"},
              laDet1,
              laPro1,
              {.debut = 2, .categorie = 151, .forme = "voit", .modes = 1}},
             {0, 0, 0, 0}},
        },
        1);
}

// More rules of one word, each where its context is and where it is not.
TEST_F(SecondeChaineLexies, RulesByTheWordsBefore)
{
    const LectureEcrite a5{.debut = 0, .categorie = 5, .forme = "a"};
    const LectureEcrite lElide{.debut = 1, .categorie = 53, .forme = "l'", .traits = {{.monCode = 1066}}, .marques = 4};
    const LectureEcrite leMarque0{.debut = 1,
                                  .categorie = 53,
                                  .forme = "le",
                                  .traits = {{.monCode = 1066}},
                                  .genre = 1,
                                  .nombre = 1,
                                  .marques = 1};
    const LectureEcrite inf189{.debut = 2, .categorie = 151, .forme = "v", .lexie = 189, .modes = 16};
    const LectureEcrite nom2b{.debut = 2, .categorie = 45, .forme = "v"};
    Verifie(
        {
            // Known lexeme 664 stays only after an elided determiner that a
            // preposition of category 5 precedes.
            {"664 after «à l'»", {a5, lElide, {.debut = 2, .lexie = 664}, nom2b}, {0, 0, 0, 0}},
            {"664 after «l'» alone", {kNom0, lElide, {.debut = 2, .lexie = 664}, nom2b}, {0, 0, 2, 0}},
            // The infinitive of known lexeme 189: 40 % after «à le», else its
            // nouns go.
            {"189 after «à le»", {a5, leMarque0, inf189, nom2b}, {0, 0, 0, 0}, {128, 128, 51, 128}},
            {"189 after a noun", {kNom0, kNom1, inf189, nom2b}, {0, 0, 0, 2}, {128, 128, 128, 128}},
            // Lexeme 850, masculine, after «le», lexeme 757, «de», «les»:
            // alone (tested at token 4 below).
        },
        2);
    Verifie(
        {
            // The singular simple past of known lexeme 189 after «à» and
            // before lexeme 321: 50 %.
            {"189 simple past before «se»",
             {a5,
              {.debut = 1, .categorie = 151, .forme = "v", .lexie = 189, .nombre = 1, .modes = 1, .temps = 8},
              {.debut = 2, .categorie = 108, .forme = "se", .lexie = 321}},
             {0, 0, 0},
             {128, 64, 128}},
            {"189 simple past before a noun",
             {a5,
              {.debut = 1, .categorie = 151, .forme = "v", .lexie = 189, .nombre = 1, .modes = 1, .temps = 8},
              kNom2},
             {0, 0, 0},
             {128, 128, 128}},
            // Known lexeme 206 of mark 4: only the readings of kind 5 stay.
            {"206 of mark 4", {kNom0, {.debut = 1, .lexie = 206, .marques = 16}, {.debut = 1, .sorte = 5}}, {0, 2, 0}},
            // Known lexeme 799 in lower case: its other readings go after a
            // masculine determiner, it weighs 85 % after a feminine one, its
            // other readings 35 % after neither.
            {"799 after a masculine determiner",
             {{.debut = 0, .categorie = 53, .forme = "le", .genre = 1},
              {.debut = 1, .forme = "pas", .lexie = 799},
              {.debut = 1, .forme = "pas"}},
             {0, 0, 2}},
            {"799 after a feminine determiner",
             {{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
              {.debut = 1, .forme = "pas", .lexie = 799},
              {.debut = 1, .forme = "pas"}},
             {0, 0, 0},
             {128, 108, 128}},
            {"799 after a noun",
             {kNom0, {.debut = 1, .forme = "pas", .lexie = 799}, {.debut = 1, .forme = "pas"}},
             {0, 0, 0},
             {128, 128, 44}},
            // Known lexeme 814: its other readings 85 % after a lone
            // masculine determiner, itself 85 % otherwise.
            {"814 after «le»",
             {{.debut = 0, .categorie = 53, .forme = "le", .genre = 1}, {.debut = 1, .lexie = 814}, {.debut = 1}},
             {0, 0, 0},
             {128, 128, 108}},
            {"814 after a noun", {kNom0, {.debut = 1, .lexie = 814}, {.debut = 1}}, {0, 0, 0}, {128, 108, 128}},
            // Known lexeme 826 without an agreeing determiner: its noun 35 %.
            {"826 after a noun", {kNom0, {.debut = 1, .lexie = 826}}, {0, 0}, {128, 44}},
            // Known lexeme 828 after an adverb of trait 1016 goes strongly.
            {"828 after an adverb of trait 1016",
             {{.debut = 0, .categorie = 35, .forme = "si", .traits = {{.monCode = 1016}}},
              {.debut = 1, .lexie = 828},
              {.debut = 1}},
             {0, 3, 0}},
            // A singular pronoun 149 without an imperative before it or a
            // pronoun or verb after it goes.
            {"149 singular alone",
             {kNom0, {.debut = 1, .categorie = 149, .forme = "le", .nombre = 1}, kNom1, kNom2},
             {0, 2, 0, 0}},
            {"149 singular before a verb",
             {kNom0,
              {.debut = 1, .categorie = 149, .forme = "le", .nombre = 1},
              kNom1,
              {.debut = 2, .categorie = 151, .forme = "v", .modes = 1}},
             {0, 0, 0, 0}},
        },
        1);
    // Known lexeme 850, masculine, at the end of «le», known lexeme 757, a
    // preposition and a plural determiner: alone.
    const LectureEcrite le{
        .debut = 0, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1};
    const LectureEcrite les{.debut = 3, .categorie = 53, .forme = "les", .traits = {{.monCode = 1066}}, .nombre = 2};
    Verifie(
        {
            {"850 after the chain",
             {le,
              {.debut = 1, .lexie = 757},
              {.debut = 2, .categorie = 6, .forme = "de"},
              les,
              {.debut = 4, .lexie = 850, .genre = 1},
              {.debut = 4}},
             {0, 0, 0, 0, 0, 2}},
            {"850 without «le»",
             {kNom0,
              {.debut = 1, .lexie = 757},
              {.debut = 2, .categorie = 6, .forme = "de"},
              les,
              {.debut = 4, .lexie = 850, .genre = 1},
              {.debut = 4}},
             {0, 0, 0, 0, 0, 0}},
        },
        4);
}

// Rules that look after the word.
TEST_F(SecondeChaineLexies, RulesByTheWordsAfter)
{
    Verifie(
        {
            // Known lexeme 190 before known lexeme 268 (or 923): 268 alone
            // there, the verb readings alone at 190.
            {"190 before 268",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 190, .modes = 1},
              {.debut = 0, .forme = "v"},
              {.debut = 1, .lexie = 268},
              {.debut = 1, .lexie = 923}},
             {0, 2, 0, 2}},
            // Known lexeme 210, masculine, before a lone masculine noun: 50 %.
            {"210 before a masculine noun",
             {{.debut = 0, .lexie = 210, .genre = 1}, {.debut = 1, .genre = 1}},
             {0, 0},
             {64, 128}},
            {"210 at the end", {{.debut = 0, .lexie = 210, .genre = 1}}, {0}, {128}},
            // Known lexemes 773 and 774 at the sentence start go; the plural
            // pronoun 149 goes too without a pronoun or verb after it.
            {"773 at the start before a noun",
             {{.debut = 0, .lexie = 773}, {.debut = 0, .categorie = 149, .forme = "x", .nombre = 2}, kNom0, kNom1},
             {2, 2, 0, 0}},
            {"773 at the start before a verb",
             {{.debut = 0, .lexie = 773},
              {.debut = 0, .categorie = 149, .forme = "x", .nombre = 2},
              kNom0,
              {.debut = 1, .categorie = 151, .forme = "v", .modes = 1}},
             {2, 0, 0, 0}},
            // Known lexeme 828: 90 % alone, 50 % before «et» and a singular
            // lexeme 348.
            {"828 alone", {{.debut = 0, .lexie = 828}, kNom1}, {0, 0}, {115, 128}},
            {"828 before «et un»",
             {{.debut = 0, .lexie = 828},
              {.debut = 1, .categorie = 157, .forme = "et"},
              {.debut = 2, .lexie = 348, .nombre = 1}},
             {0, 0, 0},
             {64, 128, 128}},
            // The present participle of known lexeme 970 before lexeme 335:
            // its noun readings 75 % without a determiner before it.
            {"970 before 335",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 970, .modes = 32},
              {.debut = 0, .forme = "v"},
              {.debut = 1, .lexie = 335}},
             {0, 0, 0},
             {128, 96, 128}},
            {"970 before a noun",
             {{.debut = 0, .categorie = 151, .forme = "v", .lexie = 970, .modes = 32},
              {.debut = 0, .forme = "v"},
              kNom1},
             {0, 0, 0},
             {128, 128, 128}},
            // Known lexeme 1142 before a preposition and a word of trait 548:
            // 75 %; before a preposition and another word its other readings
            // are.
            {"1142 before «de» and trait 548",
             {{.debut = 0, .categorie = 35, .forme = "tant", .lexie = 1142},
              {.debut = 0, .forme = "tant"},
              {.debut = 1, .categorie = 6, .forme = "de"},
              {.debut = 2, .traits = {{.monCode = 548}}}},
             {0, 0, 0, 0},
             {96, 128, 128, 128}},
            {"1142 before «de» and a noun",
             {{.debut = 0, .categorie = 35, .forme = "tant", .lexie = 1142},
              {.debut = 0, .forme = "tant"},
              {.debut = 1, .categorie = 6, .forme = "de"},
              kNom2},
             {0, 0, 0, 0},
             {128, 96, 128, 128}},
            // Known lexeme 702, an adverb, before a preposition: 50 %, its
            // noun 85 % without a determiner.
            {"702 before «de»",
             {{.debut = 0, .categorie = 35, .forme = "y", .lexie = 702},
              {.debut = 0, .forme = "y"},
              {.debut = 1, .categorie = 6, .forme = "de"}},
             {0, 0, 0},
             {64, 108, 128}},
        },
        0);
    // Known lexeme 839 after a determiner: the plural word of trait 1064
    // after it 50 %, or gone strongly before known lexeme 519.
    const LectureEcrite det{.debut = 0, .categorie = 53, .forme = "les", .traits = {{.monCode = 1066}}};
    const LectureEcrite t1064{.debut = 2, .forme = "z", .traits = {{.monCode = 1064}}, .nombre = 2};
    Verifie(
        {
            {"839 and trait 1064",
             {det, {.debut = 1, .lexie = 839}, t1064, {.debut = 2}},
             {0, 0, 0, 0},
             {128, 128, 64, 128}},
            {"839, trait 1064 and 519",
             {det, {.debut = 1, .lexie = 839}, t1064, {.debut = 2}, {.debut = 3, .lexie = 519}},
             {0, 0, 3, 0, 0},
             {128, 128, 128, 128, 128}},
        },
        1);
}

// Known lexemes 659 and 658: after a capitalised noun 658 goes and, with
// nothing after it, the present of known lexeme 185 weighs 85 %; after an
// elided preposition only 658 stays, 659 having dropped to a quarter.
TEST_F(SecondeChaineLexies, Lexemes659And658ByTheWordBefore)
{
    const LectureEcrite e659{.debut = 1, .categorie = 151, .forme = "est", .lexie = 659};
    const LectureEcrite e658{.debut = 1, .categorie = 45, .forme = "est", .lexie = 658};
    const LectureEcrite e185{.debut = 1,
                             .categorie = 151,
                             .forme = "est",
                             .lexie = 185,
                             .nombre = 1,
                             .personnes = 4,
                             .modes = 1,
                             .temps = 1};
    Verifie(
        {
            {"after «Paul»", {{.debut = 0, .forme = "Paul"}, e659, e658, e185}, {0, 0, 2, 0}, {128, 128, 128, 108}},
            {"after «d'»",
             {{.debut = 0, .categorie = 6, .forme = "d'", .marques = 4}, e658, e659},
             {0, 0, 2},
             {128, 128, 32}},
        },
        1);
}

// An elided determiner that is also a pronoun, before a pronoun 150: the
// pronoun readings alone, strongly at the second word; a singular pronoun
// 149 before an infinitive with another reading: no participle there, the
// infinitive alone.
TEST_F(SecondeChaineLexies, PronounsBeforeAPronounOrAnInfinitive)
{
    Verifie(
        {
            {"«l'» before «y»",
             {kNom0,
              {.debut = 1, .categorie = 53, .forme = "l'", .traits = {{.monCode = 1066}}, .marques = 4},
              {.debut = 1, .categorie = 108, .forme = "l'", .marques = 4},
              {.debut = 2, .categorie = 150, .forme = "y"},
              {.debut = 2, .forme = "y"}},
             {0, 2, 0, 0, 3}},
            {"149 before an infinitive",
             {kNom0,
              {.debut = 1, .categorie = 149, .forme = "le", .nombre = 1},
              {.debut = 1, .categorie = 205, .forme = "le"},
              {.debut = 2, .categorie = 151, .forme = "v", .modes = 16},
              {.debut = 2, .forme = "v"}},
             {0, 0, 2, 0, 2}},
        },
        1);
}

// «les» before a word read as a noun and as a verb: an object pronoun
// before a finite verb needs the verb's subject before it, so at the
// sentence start or after a preposition only an infinitive after it keeps
// the pronoun alone; elsewhere it stays the pronoun («Paul les charge»),
// unless the verb is read only in the second person singular and no «tu»
// comes before; after a verb and a hyphen the pronoun is the imperative's.
TEST_F(SecondeChaineLexies, LesBeforeANounThatIsAlsoAVerb)
{
    const auto les = [](int32_t t) {
        return std::vector<LectureEcrite>{
            {.debut = t, .categorie = 53, .forme = "les", .traits = {{.monCode = 1066}}, .nombre = 2},
            {.debut = t, .categorie = 148, .forme = "les", .nombre = 2}};
    };
    const auto avec = [](std::vector<LectureEcrite> a, const std::vector<LectureEcrite>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // «modules»: a plural noun and a verb of the second person singular;
    // «chargent»: a noun read as a verb of the third person plural;
    // «installer»: a noun and an infinitive.
    const auto modules = [](int32_t t) {
        return std::vector<LectureEcrite>{
            {.debut = t, .categorie = 45, .forme = "modules", .nombre = 2},
            {.debut = t, .categorie = 151, .forme = "modules", .nombre = 1, .personnes = 2, .modes = 1}};
    };
    const auto chargent = [](int32_t t) {
        return std::vector<LectureEcrite>{
            {.debut = t, .categorie = 45, .forme = "chargent", .nombre = 2},
            {.debut = t, .categorie = 151, .forme = "chargent", .nombre = 2, .personnes = 4, .modes = 1}};
    };
    const auto installer = [](int32_t t) {
        return std::vector<LectureEcrite>{{.debut = t, .categorie = 45, .forme = "installer", .nombre = 1},
                                          {.debut = t, .categorie = 151, .forme = "installer", .modes = 16}};
    };
    Verifie(
        {
            {"at the start, before a finite verb: the determiner", avec(les(0), chargent(1)), {0, 2, 0, 0}},
            {"at the start, before an infinitive: the pronoun", avec(les(0), installer(1)), {2, 0, 0, 0}},
        },
        0);
    const LectureEcrite pour{.debut = 0, .categorie = 4, .forme = "pour"};
    const LectureEcrite paul{.debut = 0, .categorie = 45, .forme = "Paul"};
    Verifie(
        {
            {"after a preposition, before a finite verb: the determiner",
             avec(avec({pour}, les(1)), chargent(2)),
             {0, 0, 2, 0, 0}},
            {"after a preposition, before an infinitive: the pronoun",
             avec(avec({pour}, les(1)), installer(2)),
             {0, 2, 0, 0, 0}},
            {"after a noun, before a finite verb: the pronoun",
             avec(avec({paul}, les(1)), chargent(2)),
             {0, 2, 0, 0, 0}},
            {"after a noun, before a verb of «tu» alone: the determiner",
             avec(avec({paul}, les(1)), modules(2)),
             {0, 0, 2, 0, 0}},
        },
        1);
    Verifie(
        {
            {"after a verb and a hyphen: the pronoun",
             {{.debut = 0, .categorie = 151, .forme = "regarde", .personnes = 6, .modes = 8},
              {.debut = 1, .categorie = 180, .forme = "-"},
              {.debut = 2, .categorie = 53, .forme = "les", .traits = {{.monCode = 1066}}, .nombre = 2},
              {.debut = 2, .categorie = 148, .forme = "les", .nombre = 2},
              {.debut = 3, .categorie = 35, .forme = "bien"},
              {.debut = 3, .categorie = 45, .forme = "bien"}},
             {0, 0, 2, 0, 0, 0}},
            {"after «tu», before a verb of «tu» alone: the pronoun",
             avec(avec({{.debut = 0, .categorie = 113, .forme = "tu", .nombre = 1, .personnes = 2}, kNom1}, les(2)),
                  modules(3)),
             {0, 0, 2, 0, 0, 0}},
        },
        2);
}

// Known lexeme 191 with another conjugated reading, at the sentence start
// before «il» of mark 4: with known lexeme 826 after «il» its readings and
// those of lexeme 350 stay, without it only its own; known lexeme 190 after
// known lexeme 166 that starts the sentence: both go strongly.
TEST_F(SecondeChaineLexies, Lexemes191And190)
{
    const LectureEcrite w191{
        .debut = 0, .categorie = 151, .forme = "v", .lexie = 191, .nombre = 1, .personnes = 4, .modes = 1};
    const LectureEcrite w350{
        .debut = 0, .categorie = 151, .forme = "v", .lexie = 350, .nombre = 1, .personnes = 4, .modes = 1};
    const LectureEcrite v{.debut = 0, .categorie = 151, .forme = "v", .nombre = 1, .personnes = 4, .modes = 1};
    const LectureEcrite il{
        .debut = 1, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1, .marques = 16};
    Verifie(
        {
            {"before «il» and 826", {w191, w350, v, il, {.debut = 2, .lexie = 826}}, {0, 0, 2, 0, 0}},
            {"before «il» alone", {w191, w350, v, il, kNom2}, {0, 2, 2, 0, 0}},
        },
        0);
    Verifie(
        {
            {"190 after 166 at the start",
             {{.debut = 0, .forme = "et", .lexie = 166},
              kNom0,
              {.debut = 1, .categorie = 151, .forme = "v", .lexie = 190, .modes = 1},
              kNom1,
              kNom2},
             {3, 0, 3, 0, 0}},
        },
        1);
}

// Further cases: lexeme 702 after a comma before lexeme 468 followed by a
// comma, lexeme 1142 before lexeme 263, a number and a word of trait 548,
// lexeme 210 before a masculine noun with another reading, a determiner
// that is also a pronoun between «à» and an infinitive with another
// reading, and the abbreviation of lexeme 1045 after a feminine determiner
// (then the readings after a pronoun: without a verb after it, its token
// drops to a tenth).
TEST_F(SecondeChaineLexies, FurtherCases)
{
    const LectureEcrite virgule0{.debut = 0, .categorie = 184, .forme = ","};
    Verifie(
        {
            {"702 between commas and 468",
             {virgule0,
              {.debut = 1, .categorie = 35, .forme = "y", .lexie = 702},
              {.debut = 1, .forme = "y"},
              {.debut = 2, .categorie = 51, .forme = "z", .lexie = 468},
              {.debut = 2, .forme = "z"},
              {.debut = 3, .categorie = 184, .forme = ","}},
             {0, 0, 2, 0, 0, 0},
             {128, 128, 128, 64, 128, 128}},
            {"210 before a masculine noun with another reading",
             {virgule0,
              {.debut = 1, .lexie = 210, .genre = 1},
              {.debut = 2, .genre = 1},
              {.debut = 2, .categorie = 51}},
             {0, 0, 0, 0},
             {128, 96, 128, 128}},
            {"«le» between «à» and an infinitive",
             {{.debut = 0, .categorie = 5, .forme = "a"},
              {.debut = 1, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}},
              {.debut = 1, .categorie = 108, .forme = "le"},
              {.debut = 2, .categorie = 151, .forme = "v", .modes = 16},
              {.debut = 2, .forme = "v"}},
             {0, 2, 0, 0, 0},
             {128, 128, 128, 128, 76}},
            {"an abbreviation of lexeme 1045 before a verb",
             {{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
              {.debut = 1, .forme = "M.", .traits = {{.monCode = 337}}},
              {.debut = 1, .forme = "M.", .lexie = 1045},
              {.debut = 2, .categorie = 151, .forme = "v", .modes = 1}},
             {0, 0, 0, 0},
             {128, 64, 128, 128}},
            {"an abbreviation of lexeme 1045 at the end",
             {{.debut = 0, .categorie = 53, .forme = "la", .genre = 2},
              {.debut = 1, .forme = "M.", .traits = {{.monCode = 337}}},
              {.debut = 1, .forme = "M.", .lexie = 1045}},
             {0, 0, 0},
             {128, 6, 12}},
        },
        1);
    Verifie(
        {
            {"1142 before 263, a number and trait 548",
             {{.debut = 0, .categorie = 35, .forme = "tant", .lexie = 1142},
              {.debut = 0, .forme = "tant"},
              {.debut = 1, .categorie = 6, .forme = "de", .lexie = 263},
              {.debut = 2, .categorie = 71, .forme = "3"},
              {.debut = 3, .traits = {{.monCode = 548}}}},
             {0, 0, 0, 0, 0},
             {96, 128, 128, 128, 128}},
            {"1142 before 263, a number and a noun",
             {{.debut = 0, .categorie = 35, .forme = "tant", .lexie = 1142},
              {.debut = 0, .forme = "tant"},
              {.debut = 1, .categorie = 6, .forme = "de", .lexie = 263},
              {.debut = 2, .categorie = 71, .forme = "3"},
              {.debut = 3}},
             {0, 0, 0, 0, 0},
             {128, 96, 128, 128, 128}},
        },
        0);
}

// The rules keyed on semantic traits: trait 1674 beside a reading of trait
// 1416 weighs 35 % without a masculine determiner before it; trait 1711
// beside a conjunction 167: the conjunction 85 % after a day number, the
// word itself gone after a noun; known lexeme 849 at the sentence start
// loses its reading of trait 346 and semantic trait 1717.
TEST_F(SecondeChaineLexies, RulesOfSemanticTraits)
{
    const LectureEcrite s1674{.debut = 1, .forme = "w", .sens = {{.monTrait = 1674}}};
    const LectureEcrite t1416{.debut = 1, .forme = "w", .traits = {{.monCode = 1416}}};
    const LectureEcrite s1711{.debut = 1, .forme = "w", .sens = {{.monTrait = 1711}}};
    const LectureEcrite c167{.debut = 1, .categorie = 167, .forme = "w"};
    Verifie(
        {
            {"1674 after a noun", {kNom0, s1674, t1416}, {0, 0, 0}, {128, 44, 128}},
            {"1674 after «le»",
             {{.debut = 0, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1}, s1674, t1416},
             {0, 0, 0},
             {128, 128, 128}},
            {"1711 after a day number",
             {{.debut = 0, .categorie = 71, .forme = "5", .valeur = 5}, s1711, c167},
             {0, 0, 0},
             {128, 128, 108}},
            {"1711 after a noun", {kNom0, s1711, c167}, {0, 2, 0}, {128, 128, 128}},
        },
        1);
    Verifie(
        {
            {"849 at the start",
             {{.debut = 0, .lexie = 849},
              {.debut = 0, .traits = {{.monCode = 346}}, .sens = {{.monTrait = 1717}}},
              kNom1},
             {0, 2, 0}},
        },
        0);
}

}  // namespace
