// The complement of function 36 on hand-written sentences: the cases that
// accept, those that refuse with the out flag set, those that refuse with it
// clear, and the weight of the last step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/ComplementsPartages.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class Complement36 : public NoeudsLecturesEssai {
protected:
    // The head at token 0, the other at token 1; with `participe`, the
    // other is also read as a past participle written the same way (a
    // relative reading over its span).
    void Paire(const LectureEcrite& t, const LectureEcrite& a, bool participe = false)
    {
        LectureEcrite tete = t;
        LectureEcrite autre = a;
        tete.debut = 0;
        autre.debut = 1;
        std::vector<LectureEcrite> l = {tete, autre};
        if (participe) l.push_back({.debut = 1, .categorie = 208, .forme = autre.forme});
        const std::vector<MotPhrase*> p = Phrase(l, 3);
        n = Noeud(p[0]);
        o = Noeud(p[1]);
        Frais();
    }
    SArbre* n = nullptr;
    SArbre* o = nullptr;
};

TEST_F(Complement36, EachCaseAnswersAndSetsTheOutFlagOnlyWhenItSaysOut)
{
    struct Cas {
        const char* quoi;
        LectureEcrite tete, autre;
        bool participe;
        bool attendu, dehors;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        // Before the relative readings.
        {"lexeme 717 alone", {}, {.lexie = 717}, false, true, false, 128},
        {"a reading of lexeme 874", {}, {.lexie = 874}, false, true, false, 128},
        // With a participle read the same way.
        {"both of trait 1130", {.traits = {T(1130)}}, {.forme = "ferme", .traits = {T(1130)}}, true, false, true, 128},
        {"lexical flag 4 without sense 1641", {}, {.forme = "ferme", .marques = 16}, true, false, true, 128},
        {"flag 4 and sense 1641 after a head of trait 996",
         {.traits = {T(996)}},
         {.forme = "ferme", .marques = 16, .sens = {{0, 1641}}},
         true,
         true,
         false,
         128},
        {"a noun of trait 372 after a noun of trait 1205",
         {.traits = {T(1205)}},
         {.forme = "ferme", .traits = {T(372)}},
         true,
         false,
         false,
         128},
        {"head of trait 1108, genders meeting",
         {.traits = {T(1108)}, .genre = 1},
         {.forme = "ferme", .genre = 1},
         true,
         true,
         false,
         128},
        {"none of these", {}, {.forme = "ferme"}, true, true, false, 128},
        // Without: a noun, else refused.
        {"not a noun", {}, {.categorie = 35}, false, false, false, 128},
        {"a plain noun", {}, {}, false, false, false, 128},
        {"a noun of trait 346", {}, {.traits = {T(346)}}, false, true, false, 128},
        {"a noun of trait 346 after a head of trait 1108",
         {.traits = {T(1108)}},
         {.traits = {T(346)}},
         false,
         false,
         false,
         83},
        {"the same with sense 1547",
         {.traits = {T(1108)}, .sens = {{0, 1547}}},
         {.traits = {T(346)}},
         false,
         true,
         false,
         128},
    };
    for (const Cas& c : cas) {
        Paire(c.tete, c.autre, c.participe);
        bool dehors = false;
        EXPECT_EQ(AnalyseComplement36(n, o, &dehors), c.attendu) << c.quoi;
        EXPECT_EQ(dehors, c.dehors) << c.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, c.poids) << c.quoi;
    }
}

TEST_F(Complement36, TheOutFlagIsNeverCleared)
{
    // The caller clears it; a case that does not say "out" leaves it as it
    // found it, and a missing flag is no fault.
    Paire({}, {.lexie = 717});
    bool dehors = true;
    EXPECT_TRUE(AnalyseComplement36(n, o, &dehors));
    EXPECT_TRUE(dehors);
    EXPECT_TRUE(AnalyseComplement36(n, o, nullptr));
    Paire({}, {.forme = "ferme", .marques = 16}, true);
    EXPECT_FALSE(AnalyseComplement36(n, o, nullptr));
    EXPECT_FALSE(AnalyseComplement36(nullptr, o, &dehors));
}

}  // namespace
