// The conditions of addresses, incidental elements and degree determiners
// where they read the readings around a node, on hand-written sentences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsElementsVoisins : public NoeudsVoisinsEssai {};

TEST_F(ConditionsElementsVoisins, ATownEndsTheAddressUnlessItGoesOn)
{
    // «Paris ...»: what follows the town (a capitalised noun without a
    // determiner at token 1, which the noun group test weighs x 75 %).
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> suite;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"nothing", {}, true},
        {"a postal code", {{.debut = 2, .categorie = 93, .forme = "75001"}}, false},
        {"a comma and a proper noun of trait 1415",
         {{.debut = 2, .categorie = 184, .forme = ","},
          {.debut = 3, .categorie = 68, .forme = "France", .traits = {T(1415)}}},
         false},
        {"a comma and a proper noun of semantic trait 1524",
         {{.debut = 2, .categorie = 184, .forme = ","},
          {.debut = 3, .categorie = 68, .forme = "Cedex", .sens = {S(0, 1524)}}},
         false},
        {"commas and an opening parenthesis before a proper noun of trait 1415",
         {{.debut = 2, .categorie = 184, .forme = ","},
          {.debut = 3, .categorie = 184, .forme = ","},
          {.debut = 4, .categorie = 179, .forme = "("},
          {.debut = 5, .categorie = 68, .forme = "France", .traits = {T(1415)}}},
         false},
        {"a closing parenthesis before it",
         {{.debut = 2, .categorie = 179, .forme = ")"},
          {.debut = 3, .categorie = 68, .forme = "France", .traits = {T(1415)}}},
         true},
        {"a comma and a common noun",
         {{.debut = 2, .categorie = 184, .forme = ","}, {.debut = 3, .forme = "rue"}},
         true},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> lectures = {{.debut = 0, .categorie = 45, .forme = "Mairie"},
                                               {.debut = 1, .categorie = 45, .forme = "Paris"}};
        lectures.insert(lectures.end(), k.suite.begin(), k.suite.end());
        auto p = Feuilles(lectures);
        for (std::size_t i = 2; i < p.size(); ++i)
            if (p[i]->DonneNoyau()->EstCategorie(179, false) && p[i]->DonneNoyau()->DonneForme()[0] == '(')
                p[i]->DonneNoyau()->MetsOctetLexieB(1);
        p[0]->MetsCategorie(209);
        CandidatArbre* c = Frais(static_cast<int32_t>(p.size()));
        EXPECT_EQ(Cond5VilleEnFinDAdresse(p[0], p[1]), k.attendu) << k.quoi;
        // A town that ends the address, not between commas: x 85 %.
        if (k.attendu) {
            EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(128, 75), 85)) << k.quoi;
        }
    }
}

TEST_F(ConditionsElementsVoisins, ATownBetweenCommasIsNotWeighed)
{
    auto p = Feuilles({{.debut = 0, .categorie = 45, .forme = "Mairie"},
                       {.debut = 1, .categorie = 184, .forme = ","},
                       {.debut = 2, .categorie = 45, .forme = "Paris"},
                       {.debut = 3, .categorie = 184, .forme = ","},
                       {.debut = 4, .forme = "rue"}});
    p[0]->MetsCategorie(209);
    // Set apart by the commas, as the analysis marks it.
    p[2]->MetsMarques(0x100000 | 0x2000000);
    CandidatArbre* c = Frais(5);
    ASSERT_TRUE(p[2]->EstDetache());
    EXPECT_TRUE(Cond5VilleEnFinDAdresse(p[0], p[2]));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 75));
}

TEST_F(ConditionsElementsVoisins, AnAddressElement218BeforeARegionName)
{
    for (bool region : {true, false}) {
        auto p = Feuilles({{.debut = 0, .categorie = 45, .forme = "Lyon"},
                           {.debut = 1, .categorie = 45, .forme = "Est"},
                           {.debut = 2, .categorie = 68, .forme = "Rhône", .sens = {S(0, region ? 1811 : 1700)}}});
        p[0]->MetsCategorie(209);
        p[1]->MetsCategorie(218);
        Frais(3);
        EXPECT_EQ(Cond5Ville218_219_269(p[0], p[1]), !region) << region;
    }
}

TEST_F(ConditionsElementsVoisins, ANegationAfterACommaAtTheEndOfAVerb)
{
    // «Il viendra, pas ...» read as [verb] [,] [pas] with the verb closing
    // the sentence: what the negation's children make of the pair.
    enum Fils { kAucun, kFonction148, kModifieur813, kAutre };
    for (Fils fils : {kAucun, kFonction148, kModifieur813, kAutre}) {
        auto p = Feuilles({{.debut = 0, .forme = "Il"},
                           {.debut = 1, .categorie = 184, .forme = ","},
                           {.debut = 2, .categorie = 21, .forme = "pas", .lexie = 269},
                           {.debut = 3, .categorie = 35, .forme = "bien", .lexie = 813},
                           {.debut = 4, .categorie = 151, .forme = "viendra", .modes = 1}});
        SArbre* negation = p[2];
        if (fils == kFonction148) negation = Lie(p[2], p[3], 148);
        if (fils == kModifieur813) negation = Lie(p[2], p[3], 23);
        if (fils == kAutre) negation = Lie(p[2], p[3], 24);
        p[4]->MetsCategorie(436);
        CandidatArbre* c = Frais(5);
        const bool admis = Cond19ElementIncident(p[4], negation);
        EXPECT_EQ(admis, fils != kAutre) << fils;
        const uint64_t attendu = fils == kModifieur813 ? 0x40000000u : fils == kAutre ? 0u : 0x80000000u;
        EXPECT_EQ(c->marquesEtatAAjouter, attendu) << fils;
    }
}

TEST_F(ConditionsElementsVoisins, AnIncidentalElementBetweenCommasBeforeAnAdjective)
{
    auto p = Feuilles({{.debut = 0, .categorie = 184, .forme = ","},
                       {.debut = 1, .categorie = 156, .forme = "donc"},
                       {.debut = 2, .categorie = 51, .forme = "grand"},
                       {.debut = 3, .categorie = 184, .forme = ","},
                       {.debut = 4, .forme = "arbre"}});
    CandidatArbre* c = Frais(5);
    EXPECT_TRUE(Cond19IncidentDevantAdjectif(p[2], p[1]));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsElementsVoisins, TheRefusedDegreeDeterminerLeavesNoRemovedMarkToTheNextRule)
{
    // «un plus grand»: the adjective after lexeme 277 agrees with the
    // feminine determiner.
    for (uint16_t genreAdjectif : {2, 1}) {
        auto p = Feuilles({{.debut = 0, .categorie = 53, .forme = "une", .traits = {T(1066)}, .genre = 2, .nombre = 1},
                           {.debut = 1, .categorie = 36, .forme = "plus", .lexie = 277},
                           {.debut = 2, .categorie = 51, .forme = "grande", .genre = genreAdjectif, .nombre = 1}});
        CandidatArbre* c = Frais(3);
        const bool admis = Cond119DeterminantDegre(p[1], p[0]);
        EXPECT_EQ(admis, genreAdjectif != 2) << genreAdjectif;
        // Written before the refusal, it stays in the candidate of this rule
        // only.
        EXPECT_EQ(c->marquesARetirer, 0x20000u) << genreAdjectif;
        EXPECT_EQ(c->facteurPoids, admis ? 102 : 128) << genreAdjectif;
        // The analyser starts the next rule on the pair from a fresh
        // candidate state: the mark is not removed there.
        c->Reinitialise();
        EXPECT_EQ(c->marquesARetirer, 0u);
    }
}

}  // namespace

namespace {

// An adverb after a noun whose word has another reading at its start (of
// a category that opens a phrase, 14, 15, 55 or 57, or another one, or
// none), a preposition of kind 6 after it or a noun: the answer, the weight
// and the readings read (the analysis budget's work) are the ones the test
// gave when it asked the other readings' category through
// MotEstCategorie14_15_55_57, but one: after a noun head the end of the
// sentence is no longer searched (the unmarked adverb's refusal reads the
// head's category first).
TEST_F(ConditionsElementsVoisins, AnAdverbOpeningAPhraseKeepsItsAnswerWeightAndReadingsRead)
{
    const char* attendu =
        "0/128/1 0/128/2 0/128/1 0/128/2 0/128/1 0/128/2 0/128/1 0/128/2 0/128/1 0/128/1 0/128/1 0/128/1 0/128/1 "
        "0/128/1 ";
    std::string obtenu;
    for (uint16_t autre : {14, 15, 55, 57, 12, 45, 0}) {
        for (bool preposition : {true, false}) {
            std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 45, .forme = "train"},
                                            {.debut = 1, .categorie = 35, .forme = "en"}};
            if (autre != 0) l.push_back({.debut = 1, .categorie = autre, .forme = "en"});
            l.push_back({.debut = 2,
                         .categorie = static_cast<uint16_t>(preposition ? 6 : 45),
                         .forme = preposition ? "de" : "gare"});
            auto p = Feuilles(l);
            CandidatArbre* c = Frais(3);
            const uint64_t avant = Analex::DonneLecturesLues();
            const bool accepte = ConditionElementIncident(p[0], p[1]);
            const uint64_t lues = Analex::DonneLecturesLues() - avant;
            obtenu +=
                std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" + std::to_string(lues) + " ";
        }
    }
    EXPECT_EQ(obtenu, attendu);
}

}  // namespace

namespace {

// An unmarked adverb after a head of word category 45, 148, 151 or 21 (node
// category as the word's, or 273), the adverb plain, of trait 1025 or of
// sense 1677, then nothing, a comma or a noun: the answer, the weight, the
// secondary marks and the readings read are the ones the test gave when it
// asked the sentence's end before the head's categories and asked it again
// for the marks; the readings read are no more than then.
TEST_F(ConditionsElementsVoisins, AnIncidentalAdverbAsksTheSentencesEndOnceAfterTheCategories)
{
    // A row for each head (word category, node category 273 or not), nine
    // pairs in each: the adverb plain, of trait 1025, of sense 1677, each
    // ending the sentence, before a comma, before a noun.
    const char* attendu =
        "0/128/0 1/66/256 0/128/0 1/108/256 1/108/256 1/108/256 1/66/256 1/66/256 1/66/256 "
        "1/66/256 1/66/256 1/66/256 1/108/256 1/108/256 1/108/256 1/66/256 1/66/256 1/66/256 "
        "1/96/256 1/96/256 1/96/256 1/108/256 1/108/256 1/108/256 1/96/256 1/96/256 1/96/256 "
        "1/96/256 1/96/256 1/96/256 1/108/256 1/108/256 1/108/256 1/96/256 1/96/256 1/96/256 "
        "0/96/256 0/96/256 0/96/256 0/108/256 0/108/256 0/108/256 0/96/256 0/96/256 0/96/256 "
        "0/96/256 0/96/256 0/96/256 0/108/256 0/108/256 0/108/256 0/96/256 0/96/256 0/96/256 "
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 "
        "1/96/256 1/96/256 1/96/256 1/108/256 1/108/256 1/108/256 1/96/256 1/96/256 1/96/256 ";
    const std::vector<int> luesAvant = {0, 4, 2, 0, 2, 2, 0, 2, 2, 0, 4, 4, 0, 2, 2, 0, 2, 2, 0, 3, 3, 0, 2, 2,
                                        0, 2, 2, 0, 3, 3, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0, 1, 1, 0, 1, 1, 0, 2, 2,
                                        0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 2, 2, 0, 2, 2};
    std::string obtenu;
    std::vector<int> lues;
    for (uint16_t categorie : {45, 148, 151, 21}) {
        for (bool n273 : {false, true}) {
            for (int sorte = 0; sorte < 3; ++sorte) {
                for (int suite = 0; suite < 3; ++suite) {
                    std::vector<LectureEcrite> l = {{.debut = 0, .categorie = categorie, .forme = "tete"}};
                    if (sorte == 0) l.push_back({.debut = 1, .categorie = 35, .forme = "vite"});
                    if (sorte == 1) l.push_back({.debut = 1, .categorie = 35, .forme = "vite", .traits = {T(1025)}});
                    if (sorte == 2) l.push_back({.debut = 1, .categorie = 35, .forme = "vite", .sens = {S(0, 1677)}});
                    if (suite == 1) l.push_back({.debut = 2, .categorie = 184, .forme = ","});
                    if (suite == 2) l.push_back({.debut = 2, .categorie = 45, .forme = "gare"});
                    auto p = Feuilles(l);
                    if (n273) p[0]->MetsCategorie(273);
                    CandidatArbre* c = Frais(3);
                    const uint64_t avant = Analex::DonneLecturesLues();
                    const bool accepte = ConditionElementIncident(p[0], p[1]);
                    lues.push_back(static_cast<int>(Analex::DonneLecturesLues() - avant));
                    obtenu += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                              std::to_string(c->marquesEtatAAjouter) + " ";
                }
            }
        }
    }
    EXPECT_EQ(obtenu, attendu);
    ASSERT_EQ(lues.size(), luesAvant.size());
    for (std::size_t i = 0; i < lues.size(); ++i) EXPECT_LE(lues[i], luesAvant[i]) << i;
}

}  // namespace
