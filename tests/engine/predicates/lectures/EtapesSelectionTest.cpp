// The small steps of the reading selection before parsing, each on a table
// of tiny sentences written reading by reading.

#include "engine/predicates/EtapesSelection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class EtapesSelection : public PhrasesEssai {};

// Known lexeme 916 after a masculine determiner of its number: full weight
// before a number from 1 to 6 or, singular, at the end of the sentence, 45
// otherwise; without such a determiner its readings are set aside unless
// they are all the token has.
TEST_F(EtapesSelection, Lexeme916AfterAMasculineDeterminer)
{
    const LectureEcrite le{.debut = 0, .categorie = 53, .forme = "le", .genre = 1, .nombre = 1};
    const LectureEcrite les{.debut = 0, .categorie = 53, .forme = "les", .genre = 3, .nombre = 2};
    const LectureEcrite la{.debut = 0, .categorie = 53, .forme = "la", .genre = 2, .nombre = 1};
    const LectureEcrite sing{.debut = 1, .categorie = 45, .forme = "x", .lexie = 916, .nombre = 1};
    const LectureEcrite plur{.debut = 1, .categorie = 45, .forme = "x", .lexie = 916, .nombre = 2};
    const LectureEcrite autre{.debut = 1, .categorie = 151, .forme = "x"};
    const LectureEcrite trois{.debut = 2, .categorie = 71, .forme = "3", .valeur = 3};
    const LectureEcrite sept{.debut = 2, .categorie = 71, .forme = "7", .valeur = 7};
    const LectureEcrite point{.debut = 2, .categorie = 185, .forme = "."};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "chose"};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<int> codes;
        std::vector<int> poids;
    } cas[] = {
        {"singular, a number 1-6 after", {le, sing, autre, trois}, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"singular, at the end", {le, sing, autre, point}, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"singular, a noun after", {le, sing, autre, nom}, {0, 0, 0, 0}, {128, 45, 128, 128}},
        {"singular, nothing after", {le, sing, autre}, {0, 0, 0}, {128, 45, 128}},
        {"plural, a number 1-6 after", {les, plur, autre, trois}, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"plural, a number 7 after", {les, plur, autre, sept}, {0, 0, 0, 0}, {128, 45, 128, 128}},
        {"plural, at the end", {les, plur, autre, point}, {0, 0, 0, 0}, {128, 45, 128, 128}},
        {"feminine determiner", {la, sing, autre, trois}, {0, 2, 0, 0}, {128, 128, 128, 128}},
        {"number of the other determiner", {les, sing, autre}, {0, 2, 0}, {128, 128, 128}},
        {"no determiner", {nom, sing, autre}, {0, 2, 0}, {128, 128, 128}},
        {"no determiner, no other reading", {la, sing}, {0, 0}, {128, 128}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase, 3);
        VerifieLexie916ApresDeterminant(analex, 1);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
        EXPECT_EQ(Poids(p), k.poids) << k.quoi;
    }
    // A reading of kind 1 to 5 is not looked at; nor a position outside
    // the sentence or without readings.
    auto p = Phrase({la, {.debut = 1, .categorie = 45, .forme = "x", .lexie = 916, .nombre = 1, .sorte = 2}, autre});
    VerifieLexie916ApresDeterminant(analex, 1);
    VerifieLexie916ApresDeterminant(analex, 2);
    VerifieLexie916ApresDeterminant(analex, 3);
    VerifieLexie916ApresDeterminant(analex, -1);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0}));
}

// Two readings of one entry and category (past participles 205, then 208),
// or two verb readings of one entry and inflection: the lighter is set
// aside, the one found first on equal weights.
TEST_F(EtapesSelection, DoubleReadingsOfOneEntry)
{
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<int> codes;
    } cas[] = {
        {"205, the second lighter",
         {{.categorie = 205, .forme = "fini"}, {.categorie = 205, .forme = "fini", .poids = 100, .entree = 0}},
         {0, 2}},
        {"205, the first lighter",
         {{.categorie = 205, .forme = "fini", .poids = 90}, {.categorie = 205, .forme = "fini", .entree = 0}},
         {2, 0}},
        {"208, equal weights",
         {{.categorie = 208, .forme = "fini"}, {.categorie = 208, .forme = "fini", .entree = 0}},
         {2, 0}},
        {"205, two entries", {{.categorie = 205, .forme = "fini"}, {.categorie = 205, .forme = "fini"}}, {0, 0}},
        {"verbs, same inflection",
         {{.categorie = 151, .forme = "finit", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
          {.categorie = 151, .forme = "finit", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1, .entree = 0}},
         {2, 0}},
        {"verbs, another tense",
         {{.categorie = 151, .forme = "finit", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
          {.categorie = 151, .forme = "finit", .nombre = 1, .personnes = 4, .modes = 1, .temps = 8, .entree = 0}},
         {0, 0}},
        {"205 and 208 of one entry",
         {{.categorie = 205, .forme = "fini"}, {.categorie = 208, .forme = "fini", .entree = 0}},
         {0, 0}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        EcarteLecturesEnDouble(analex, 0);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
    }
    // Before the sentence's analysis state has passed 4, nothing.
    const auto p = Phrase({{.categorie = 205, .forme = "fini"}, {.categorie = 205, .forme = "fini", .entree = 0}});
    analex.MetsEtat(4);
    EcarteLecturesEnDouble(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0}));
    analex.MetsEtat(5);
    EcarteLecturesEnDouble(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{2, 0}));
}

// The readings of the verb after the word, behind at most three clitic
// pronouns (the subject «il» among them, at 113): the pronouns' other readings and the verb's other readings are
// set aside (code 3 when strong); nothing without a verb.
TEST_F(EtapesSelection, TheVerbAfterAWordAndItsClitics)
{
    const LectureEcrite x{.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .personnes = 4};
    auto pronom = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 148, .forme = "le"}; };
    auto article = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 53, .forme = "le"}; };
    auto verbe = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 151, .forme = "voit"}; };
    auto nom = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 45, .forme = "voit"}; };
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        bool fort;
        std::vector<int> codes;
    } cas[] = {
        {"the verb next", {x, verbe(1), nom(1)}, false, {0, 0, 2}},
        {"the verb next, strong", {x, verbe(1), nom(1)}, true, {0, 0, 3}},
        {"an auxiliary next", {x, {.debut = 1, .categorie = 206, .forme = "a"}, nom(1)}, false, {0, 0, 2}},
        {"known lexeme 1082",
         {x, {.debut = 1, .categorie = 151, .forme = "voit", .lexie = 1082}, nom(1)},
         false,
         {0, 0, 0}},
        {"a verb of kind 3",
         {x, {.debut = 1, .categorie = 151, .forme = "voit", .sorte = 3}, nom(1)},
         false,
         {0, 0, 0}},
        {"one clitic", {x, pronom(1), article(1), verbe(2), nom(2)}, false, {0, 0, 2, 0, 2}},
        {"two clitics",
         {x, pronom(1), article(1), pronom(2), article(2), verbe(3), nom(3)},
         true,
         {0, 0, 3, 0, 3, 0, 3}},
        {"three clitics",
         {x, pronom(1), article(1), pronom(2), article(2), pronom(3), article(3), verbe(4), nom(4)},
         false,
         {0, 0, 2, 0, 2, 0, 2, 0, 2}},
        {"four clitics",
         {x, pronom(1), article(1), pronom(2), article(2), pronom(3), article(3), pronom(4), article(4), verbe(5),
          nom(5)},
         false,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"clitics without a verb", {x, pronom(1), article(1), pronom(2), nom(3)}, true, {0, 0, 0, 0, 0}},
        // «S’il est»: the subject «il» read at 113 stands in the chain as it
        // did at 108 and keeps its reading; another pronoun at 113 does not.
        {"the subject il at 113 after a clitic",
         {{.debut = 0, .categorie = 108, .forme = "s'", .lexie = 321},
          {.debut = 1, .categorie = 113, .forme = "il", .lexie = 200, .personnes = 4},
          article(1),
          verbe(2),
          nom(2)},
         false,
         {0, 0, 2, 0, 2}},
        {"another pronoun at 113 after a clitic",
         {{.debut = 0, .categorie = 108, .forme = "s'", .lexie = 321},
          {.debut = 1, .categorie = 113, .forme = "on", .personnes = 4},
          article(1),
          verbe(2),
          nom(2)},
         false,
         {0, 0, 0, 0, 0}},
        {"no pronoun, no verb", {x, nom(1)}, true, {0, 0}},
        {"after lexeme 337, pronoun 233",
         {{.debut = 0, .categorie = 108, .forme = "on", .lexie = 337},
          {.debut = 1, .categorie = 148, .forme = "en", .lexie = 233},
          article(1),
          verbe(2),
          nom(2)},
         false,
         {0, 0, 0, 0, 0}},
        {"after an elided lexeme 337, pronoun 233",
         {{.debut = 0, .categorie = 108, .forme = "on", .lexie = 337, .marques = 4},
          {.debut = 1, .categorie = 148, .forme = "en", .lexie = 233},
          article(1),
          verbe(2),
          nom(2)},
         false,
         {0, 0, 2, 0, 2}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        SelectionneVerbeSuivant(analex, p[0], k.fort);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
    }
    // After known lexeme 321 not elided the verb's other readings are
    // weighed by 85 instead.
    const auto p = Phrase({{.debut = 0, .categorie = 108, .forme = "ce", .lexie = 321}, verbe(1), nom(1)});
    SelectionneVerbeSuivant(analex, p[0], true);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 108}));
    SelectionneVerbeSuivant(analex, nullptr, true);
}

// A verb reading and its subject pronoun: a third-person subject without
// another reading marks the readings that pass the test with bits 0 and 2;
// no subject, or one whose person does not fit, marks them with bit 3 and
// sets aside those so marked that repeat another reading's category and
// mood.
TEST_F(EtapesSelection, VerbMarksByTheSubject)
{
    constexpr uint64_t k5 = 5;
    constexpr uint64_t k8 = 8;
    const LectureEcrite il{.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .personnes = 4};
    const LectureEcrite je{.debut = 0, .categorie = 108, .forme = "je", .lexie = 201, .personnes = 1};
    const LectureEcrite ce{.debut = 0, .categorie = 108, .forme = "ce", .lexie = 321, .personnes = 1};
    auto verbe = [](int32_t t, uint16_t personnes, uint16_t nombre) {
        return LectureEcrite{
            .debut = t, .categorie = 151, .forme = "v", .nombre = nombre, .personnes = personnes, .modes = 1};
    };
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "v"};
    const LectureEcrite apres{.debut = 2, .categorie = 45, .forme = "n"};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        int v;  // the verb reading handed to the step
        std::vector<bool> bits5;
        std::vector<bool> bits8;
    } cas[] = {
        {"third person subject",
         {il, verbe(1, 4, 1), nom, apres},
         1,
         {false, true, false, false},
         {false, false, false, false}},
        {"first person, verb of the third",
         {je, verbe(1, 4, 1), nom, apres},
         1,
         {false, false, false, false},
         {false, false, false, false}},
        {"first person, second person plural verb",
         {je, verbe(1, 2, 2), nom, apres},
         1,
         {false, false, false, false},
         {false, true, false, false}},
        {"through a clitic",
         {il, {.debut = 1, .categorie = 148, .forme = "le"}, verbe(2, 4, 1), {.debut = 3, .forme = "n"}},
         2,
         {false, false, true, false},
         {false, false, false, false}},
        {"through a prefix",
         {il, {.debut = 1, .categorie = 2, .forme = "re"}, verbe(2, 4, 1), {.debut = 3, .forme = "n"}},
         2,
         {false, false, true, false},
         {false, false, false, false}},
        {"no subject",
         {{.debut = 0, .categorie = 45, .forme = "n"}, verbe(1, 4, 1), nom, apres},
         1,
         {false, false, false, false},
         {false, true, false, false}},
        {"no subject, after lexeme 118",
         {{.debut = 0, .categorie = 45, .forme = "n", .lexie = 118}, verbe(1, 4, 1), nom, apres},
         1,
         {false, false, false, false},
         {false, false, false, false}},
        {"no subject, between quotes",
         {{.debut = 0, .categorie = 176, .forme = "«"},
          verbe(1, 4, 1),
          nom,
          {.debut = 2, .categorie = 176, .forme = "»"}},
         1,
         {false, false, false, false},
         {false, false, false, false}},
        {"no subject, alone", {verbe(0, 4, 1)}, 0, {false}, {false}},
        {"lexeme 321 that does not fit",
         {ce, verbe(1, 2, 2), nom, apres},
         1,
         {false, false, false, false},
         {false, true, false, false}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        MarqueVerbeSelonSujet(analex, p[static_cast<std::size_t>(k.v)], &Rappel<&MotEstVerbe>);
        EXPECT_EQ(Drapeaux(p, k5), k.bits5) << k.quoi;
        EXPECT_EQ(Drapeaux(p, k8), k.bits8) << k.quoi;
    }
}

// The marks go to every reading of the verb's token that passes the test;
// after the fallback marks, a marked verb reading with bit 2 too whose
// category and mood another reading repeats is set aside; known lexeme
// 110 after a third-person subject loses its verb and participle readings
// 151 and 205, strongly.
TEST_F(EtapesSelection, VerbMarksOnTheReadingsThatPassTheTest)
{
    const LectureEcrite je{.debut = 0, .categorie = 108, .forme = "je", .personnes = 1};
    const auto p = Phrase({
        je,
        {.debut = 1, .categorie = 151, .forme = "v", .nombre = 2, .personnes = 2, .modes = 1, .drapeaux = 4},
        {.debut = 1, .categorie = 151, .forme = "v", .nombre = 2, .personnes = 2, .modes = 1},
        {.debut = 1, .categorie = 45, .forme = "v"},
        {.debut = 2, .forme = "n"},
    });
    MarqueVerbeSelonSujet(analex, p[1], &Rappel<&MotEstVerbe>);
    EXPECT_EQ(Drapeaux(p, 8), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 2, 0, 0, 0}));

    const auto q = Phrase({
        {.debut = 0, .categorie = 108, .forme = "il", .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "a", .lexie = 110, .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 1, .categorie = 206, .forme = "a", .lexie = 110, .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 1, .categorie = 45, .forme = "a"},
    });
    MarqueVerbeSelonSujet(analex, q[2], &Rappel<&EstVerbeOuAuxiliaire>);
    EXPECT_EQ(Codes(q), (std::vector<int>{0, 3, 0, 0}));
    EXPECT_EQ(Drapeaux(q, 5), (std::vector<bool>{false, false, true, false}));

    // A subject with another distinct reading: nothing.
    const auto r = Phrase({
        {.debut = 0, .categorie = 108, .forme = "il", .personnes = 4},
        {.debut = 0, .categorie = 45, .forme = "il"},
        {.debut = 1, .categorie = 151, .forme = "v", .nombre = 1, .personnes = 4, .modes = 1},
    });
    MarqueVerbeSelonSujet(analex, r[2], &Rappel<&MotEstVerbe>);
    EXPECT_EQ(Drapeaux(r, 5), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Drapeaux(r, 8), (std::vector<bool>{false, false, false}));
    MarqueVerbeSelonSujet(analex, nullptr, &Rappel<&MotEstVerbe>);
    MarqueVerbeSelonSujet(analex, r[2], nullptr);
}

// An imperative finds its pronoun after it (directly or behind another
// one), unless that pronoun is a plain subject pronoun or of the third
// person: «allons-nous» agrees, «va il» gets the fallback marks.
TEST_F(EtapesSelection, AnImperativeFindsItsPronounAfterIt)
{
    auto imperatif = [] {
        return LectureEcrite{.debut = 0, .categorie = 151, .forme = "v", .nombre = 2, .personnes = 1, .modes = 8};
    };
    const LectureEcrite nous{.debut = 1, .categorie = 108, .forme = "nous", .lexie = 249, .nombre = 2, .personnes = 1};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        bool marque;
    } cas[] = {
        {"lexeme 249 after", {imperatif(), nous}, false},
        {"lexeme 249 behind a clitic",
         {imperatif(),
          {.debut = 1, .categorie = 148, .forme = "le"},
          {.debut = 2, .categorie = 108, .forme = "nous", .lexie = 249, .nombre = 2, .personnes = 1}},
         false},
        {"a plain pronoun after",
         {imperatif(), {.debut = 1, .categorie = 108, .forme = "je", .nombre = 1, .personnes = 1}},
         true},
        {"an elided third person after",
         {imperatif(), {.debut = 1, .categorie = 108, .forme = "l", .nombre = 1, .personnes = 4, .marques = 4}},
         true},
        {"not an imperative",
         {{.debut = 0, .categorie = 151, .forme = "v", .nombre = 2, .personnes = 1, .modes = 1}, nous},
         true},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        MarqueVerbeSelonSujet(analex, p[0], &Rappel<&MotEstVerbe>);
        EXPECT_EQ(p[0]->AProprieteLexicale(8), k.marque) << k.quoi;
        EXPECT_FALSE(p[0]->AProprieteLexicale(4)) << k.quoi;
    }
}

// A subject of lexeme 249 or 365 whose person differs from the verb's may
// still be taken with the pronoun before the relative pronoun before it;
// lexeme 321 never.
TEST_F(EtapesSelection, ASubjectAfterARelativePronoun)
{
    auto phrase = [](uint16_t sujet, uint16_t q, bool coordination) {
        std::vector<LectureEcrite> v;
        if (coordination) v.push_back({.debut = 0, .categorie = 157, .forme = "et"});
        const int32_t d = coordination ? 1 : 0;
        v.push_back({.debut = d, .categorie = 113, .forme = "q", .lexie = q});
        v.push_back({.debut = d + 1, .categorie = 128, .forme = "qui"});
        v.push_back({.debut = d + 2, .categorie = 108, .forme = "s", .lexie = sujet, .personnes = 1});
        // Of both numbers, second person: no subject agrees at once.
        v.push_back({.debut = d + 3, .categorie = 151, .forme = "v", .nombre = 3, .personnes = 2, .modes = 1});
        v.push_back({.debut = d + 4, .forme = "n"});
        return v;
    };
    const struct {
        const char* quoi;
        uint16_t sujet;
        uint16_t q;
        bool coordination;
        bool marque;
    } cas[] = {
        {"365 after 1167", 365, 1167, false, false},
        {"365 after 1168", 365, 1168, false, false},
        {"365 after 1123 alone", 365, 1123, false, true},
        {"365 after 1123 after a coordination", 365, 1123, true, false},
        {"365 after 999", 365, 999, false, true},
        {"249 after 883", 249, 883, false, false},
        {"249 after 837 alone", 249, 837, false, true},
        {"249 after 838 after a coordination", 249, 838, true, false},
        {"225 after 202", 225, 202, false, false},
        {"337 after 1124", 337, 1124, false, false},
        {"337 after 202", 337, 202, false, true},
        {"321 after 1167", 321, 1167, false, true},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(phrase(k.sujet, k.q, k.coordination));
        Mot* verbe = p[p.size() - 2];
        MarqueVerbeSelonSujet(analex, verbe, &Rappel<&MotEstVerbe>);
        EXPECT_EQ(verbe->AProprieteLexicale(8), k.marque) << k.quoi;
    }
}

// After a pronoun with neither a verb nor a masculine «il» after it, the
// pronoun's token keeps a tenth of its weight and the position's first
// demonstrative (else known lexeme 117, else determiner) reading doubles
// its weight; an elided known lexeme 321 with another reading keeps only
// its demonstrative and lexeme-321 readings, or loses its lexeme-321
// readings before a masculine «il».
TEST_F(EtapesSelection, ReadingsAfterAPronoun)
{
    const LectureEcrite pronom{.debut = 0, .categorie = 148, .forme = "ca"};
    const LectureEcrite det{.debut = 0, .categorie = 53, .forme = "ca"};
    const LectureEcrite demo{.debut = 0, .categorie = 122, .forme = "ca"};
    const LectureEcrite l117{.debut = 0, .categorie = 45, .forme = "ca", .lexie = 117};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "n"};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "v"};
    const LectureEcrite il{.debut = 1, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .sorte = 0};
    const LectureEcrite ilSaute{.debut = 1, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .sorte = 2};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<int> poids;
    } cas[] = {
        {"a noun after", {pronom, det, nom}, {12, 24, 128}},
        {"a demonstrative before the determiner", {pronom, det, demo, nom}, {12, 12, 24, 128}},
        {"lexeme 117 before the determiner", {pronom, det, l117, nom}, {12, 12, 24, 128}},
        {"a verb after", {pronom, det, verbe}, {128, 128, 128}},
        {"il after", {pronom, det, il}, {128, 128, 128}},
        {"il of kind 2 after", {pronom, det, ilSaute}, {12, 24, 128}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        SelectionneLecturesApresPronom(p[0], analex, 0);
        EXPECT_EQ(Poids(p), k.poids) << k.quoi;
    }

    const LectureEcrite c321{.debut = 0, .categorie = 108, .forme = "c", .lexie = 321, .marques = 4};
    const LectureEcrite autre{.debut = 0, .categorie = 45, .forme = "c"};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<int> codes;
    } elisions[] = {
        {"elided 321, no il after", {c321, autre, demo, verbe}, {0, 2, 0, 0}},
        {"elided 321, il after", {c321, autre, demo, il}, {2, 0, 0, 0}},
        {"321 not elided", {{.debut = 0, .categorie = 108, .forme = "ce", .lexie = 321}, autre, verbe}, {0, 0, 0}},
        {"elided 321 alone", {c321, verbe}, {0, 0}},
    };
    for (const auto& k : elisions) {
        const auto p = Phrase(k.phrase);
        SelectionneLecturesApresPronom(nullptr, analex, 0);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
    }
}

}  // namespace
