// The other as an epithet or attribute of the head, on hand-written
// sentences: the refusals, the test without its weights, and a reading of
// lexeme 515 that the next word settles.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/ComplementsPartages.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class EpitheteOuAttribut : public NoeudsLecturesEssai {
protected:
    // « H O [suite] »: the head at token 0, the other at token 1 (also read
    // as lexeme 515 with `lexie515`), the following word at token 2 when
    // given.
    void Paire(const LectureEcrite& t, const LectureEcrite& a, bool lexie515 = true,
               const LectureEcrite* suite = nullptr)
    {
        LectureEcrite tete = t;
        LectureEcrite autre = a;
        tete.debut = 0;
        autre.debut = 1;
        std::vector<LectureEcrite> l = {tete, autre};
        if (lexie515) l.push_back({.debut = 1, .categorie = 51, .forme = autre.forme, .lexie = 515});
        if (suite != nullptr) {
            LectureEcrite s = *suite;
            s.debut = 2;
            l.push_back(s);
        }
        const std::vector<MotPhrase*> p = Phrase(l, 4);
        h = Noeud(p[0]);
        o = Noeud(p[1]);
        Frais();
    }
    SArbre* h = nullptr;
    SArbre* o = nullptr;
};

TEST_F(EpitheteOuAttribut, TheRefusalsComeFirst)
{
    // The other of trait 1044.
    Paire({.categorie = 151}, {.categorie = 35, .traits = {T(1044)}}, false);
    EXPECT_FALSE(VerifieEpitheteOuAttribut(h, o, true, true));
    EXPECT_FALSE(VerifieEpitheteOuAttribut(h, o, false, false));
    // Under a verb of trait 2658 (not 2654), an other read also as an
    // adjective and itself of trait 1223.
    Paire({.categorie = 151, .traits = {T(2658)}}, {.categorie = 35, .traits = {T(1223)}});
    EXPECT_FALSE(VerifieEpitheteOuAttribut(h, o, false, false));
    Paire({.categorie = 151, .traits = {T(2658), T(2654)}}, {.categorie = 35, .traits = {T(1223)}});
    EXPECT_TRUE(VerifieEpitheteOuAttribut(h, o, false, false));
    EXPECT_FALSE(VerifieEpitheteOuAttribut(nullptr, o, false, true));
}

TEST_F(EpitheteOuAttribut, WithoutCompletOnlyTheRefusalsAreMade)
{
    // With the flag set and no word after the other read as lexeme 515, the
    // full test accepts at 35 %; without `complet` no weight at all.
    Paire({.categorie = 151}, {.categorie = 35});
    EXPECT_TRUE(VerifieEpitheteOuAttribut(h, o, true, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_TRUE(VerifieEpitheteOuAttribut(h, o, true, true));
    EXPECT_EQ(Candidat()->facteurPoids, 44);
}

TEST_F(EpitheteOuAttribut, AReadingOfLexeme515LetsTheNextWordDecide)
{
    struct Cas {
        const char* quoi;
        bool a;
        uint8_t niveau;
        bool lexie515;
        bool avecSuite;
        LectureEcrite suite;
        bool attendu;
        uint8_t poids;
    };
    const LectureEcrite prenom = {.categorie = 68, .traits = {T(1177), T(1127)}, .genre = 2};
    const std::vector<Cas> cas = {
        {"no such reading", true, 0, false, true, prenom, true, 128},
        {"flag set, nothing after", true, 0, true, false, {}, true, 44},
        {"flag set, kind 6", true, 6, true, false, {}, false, 128},
        {"flag set, a word of the kind after", true, 0, true, true, prenom, false, 128},
        {"flag clear, kind 6, a feminine word of the kind after", false, 6, true, true, prenom, false, 128},
        {"flag clear, kind 6, a feminine noun after", false, 6, true, true, {.genre = 2}, false, 128},
        {"flag clear, kind 6, a masculine noun after", false, 6, true, true, {.genre = 1}, true, 96},
        {"flag clear, a masculine noun after", false, 0, true, true, {.genre = 1}, false, 128},
        {"flag clear, a feminine noun after", false, 0, true, true, {.genre = 2}, true, 128},
        {"flag clear, a masculine word of the kind after",
         false,
         0,
         true,
         true,
         {.categorie = 68, .traits = {T(1177), T(1127)}, .genre = 1},
         false,
         128},
    };
    for (const Cas& c : cas) {
        Paire({.categorie = 151}, {.categorie = 35, .sorte = c.niveau}, c.lexie515, c.avecSuite ? &c.suite : nullptr);
        EXPECT_EQ(VerifieEpitheteOuAttribut(h, o, c.a, true), c.attendu) << c.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, c.poids) << c.quoi;
    }
}

}  // namespace
