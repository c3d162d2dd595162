// The exclusions and the weighing of an epithet placed after its noun, on
// hand-written sentences: a few of the lexical constructions that exclude
// it, the weight of an adjective also read as a noun, the second-word mark
// of a gender another reading of the noun could settle, and the weights
// and refusals of the weighing test.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/EpithetesApresNom.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

// Builds small hand-written sentences and checks how an epithet after its noun is judged. Two
// exclusion tests return true to reject the pair, and a weighing test returns true to keep it,
// possibly at a lower weight. EpitheteApresNomEstExclue covers the lexical constructions, and
// EpitheteEstExclue gives the same answers on those and rejects further cases. Besides their
// return values, the calls leave weights and marks on the current candidate, so each sentence is
// built, and its candidate renewed, before the calls whose traces are checked.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class EpithetesExclues : public NoeudsLecturesEssai {
protected:
    // « N E [x] »: the noun at token 0, the epithet at token 1, further
    // readings (other readings over the same tokens, later words) as given.
    void Paire(const LectureEcrite& nom, const LectureEcrite& epithete, std::vector<LectureEcrite> autres = {})
    {
        LectureEcrite a = nom;
        LectureEcrite b = epithete;
        // The two positions are forced here, so table rows leave out `debut` for the noun and the
        // epithet. The readings in `autres` are taken as written and must carry their own: 0 makes
        // another reading of the noun, 1 another reading of the epithet.
        a.debut = 0;
        b.debut = 1;
        std::vector<LectureEcrite> l = {a, b};
        // The extra readings go after the first two, which keeps the noun at m[0] and the epithet
        // at m[1] even when an extra reading starts at token 0.
        l.insert(l.end(), autres.begin(), autres.end());
        m = Phrase(l, 4);
        n = Noeud(m[0]);
        e = Noeud(m[1]);
        // The candidate is renewed last, so a weight or mark left by the previous sentence cannot
        // reach the next assertions.
        Frais();
    }
    std::vector<MotPhrase*> m;
    SArbre* n = nullptr;
    SArbre* e = nullptr;
};

TEST_F(EpithetesExclues, APlainAdjectiveAfterItsNounIsNeitherExcludedNorWeighed)
{
    Paire({.genre = 1, .nombre = 1}, {.categorie = 51, .genre = 1, .nombre = 1});
    EXPECT_FALSE(EpitheteApresNomEstExclue(n, e, false));
    EXPECT_FALSE(EpitheteEstExclue(n, e, false));
    // The answers have opposite senses: false from the exclusion tests and true from the weighing
    // both let the epithet through. The weight of 128 and the empty marks checked next show that
    // none of the three calls left a trace.
    EXPECT_TRUE(VerifieEpitheteApresNom(n, e));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
    // A missing node is turned down by both kinds of test, which here means true for the exclusion
    // and false for the weighing.
    EXPECT_TRUE(EpitheteApresNomEstExclue(nullptr, e, false));
    EXPECT_FALSE(VerifieEpitheteApresNom(n, nullptr));
}

TEST_F(EpithetesExclues, TheLexicalConstructionsExcludeTheEpithet)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom, epithete;
        std::vector<LectureEcrite> autres;
        bool a;
        bool exclue;
    };
    // A reading written without a category is a noun. `a` is passed as the third argument and
    // tells whether the noun is quantified; it alone separates the two rows of trait 1336. In the
    // last row, marques = 16 is bit 4 (1 << 4), the flag 4 of its label.
    const std::vector<Cas> cas = {
        {"the noun read also as a comparative adverb",
         {},
         {.categorie = 51},
         {{.debut = 0, .categorie = 36}},
         false,
         true},
        {"the same of word kind 3", {}, {.categorie = 51}, {{.debut = 0, .categorie = 36, .sorte = 3}}, false, false},
        {"lexeme 208 before lexeme 226", {.lexie = 208}, {.categorie = 51, .lexie = 226}, {}, false, true},
        {"a noun of trait 1336, not quantified", {.traits = {T(1336)}}, {.categorie = 51}, {}, false, true},
        {"the same, quantified", {.traits = {T(1336)}}, {.categorie = 51}, {}, true, false},
        {"lexeme 936 masculine singular after a feminine noun",
         {.genre = 2, .nombre = 1},
         {.categorie = 51, .lexie = 936, .genre = 1, .nombre = 1},
         {},
         false,
         true},
        {"the same after a masculine noun",
         {.genre = 1, .nombre = 1},
         {.categorie = 51, .lexie = 936, .genre = 1, .nombre = 1},
         {},
         false,
         false},
        {"an adjective of flag 4 read as a noun of trait 372 after a noun of trait 1205",
         {.traits = {T(1205)}},
         {.categorie = 51, .marques = 16},
         {{.debut = 1, .traits = {T(372)}}},
         false,
         true},
    };
    for (const Cas& c : cas) {
        Paire(c.nom, c.epithete, c.autres);
        EXPECT_EQ(EpitheteApresNomEstExclue(n, e, c.a), c.exclue) << c.quoi;
        EXPECT_EQ(EpitheteEstExclue(n, e, c.a), c.exclue) << c.quoi;
    }
}

TEST_F(EpithetesExclues, AnAdjectiveReadAsANounAfterANounOfTrait1205WeighsWithoutFlag4)
{
    // Same sentence as the last row of the previous table, minus flag 4: the pair is kept and only
    // loses weight. 108 is 85 % of 128, 108.8, with the fraction dropped.
    Paire({.traits = {T(1205)}}, {.categorie = 51}, {{.debut = 1, .traits = {T(372)}}});
    EXPECT_FALSE(EpitheteApresNomEstExclue(n, e, false));
    EXPECT_EQ(Candidat()->facteurPoids, 108);
    // Lexemes 392 and 102 exclude it all the same.
    Paire({.lexie = 392, .traits = {T(1205)}}, {.categorie = 51}, {{.debut = 1, .traits = {T(372)}}});
    EXPECT_TRUE(EpitheteApresNomEstExclue(n, e, false));
}

TEST_F(EpithetesExclues, AGenderAnotherReadingOfTheNounSettlesOnlyMarksTheNewNode)
{
    // A masculine noun also read, written the same way, in the feminine,
    // before a feminine adjective: not excluded, the second-word mark
    // 0x2000000 added; the number masks meet.
    Paire({.forme = "garde", .genre = 1, .nombre = 1}, {.categorie = 51, .genre = 2, .nombre = 1},
          {{.debut = 0, .forme = "garde", .genre = 2, .nombre = 1}});
    // The noun's own gender 1 shares no bit with the adjective's 2 (1 & 2 = 0), but its second
    // reading has 2. The numbers meet (1 & 1 = 1), so the mismatch leaves a mark instead of
    // excluding.
    EXPECT_FALSE(EpitheteEstExclue(n, e, false));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter & 0x2000000, 0x2000000u);
    // Genders that meet: no mark.
    Paire({.forme = "garde", .genre = 1, .nombre = 1}, {.categorie = 51, .genre = 1, .nombre = 1},
          {{.debut = 0, .forme = "garde", .genre = 2, .nombre = 1}});
    EXPECT_FALSE(EpitheteEstExclue(n, e, false));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
}

TEST_F(EpithetesExclues, TheFurtherExclusionsOfLexemesCategoriesAndChildren)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom, epithete;
        uint16_t categorieNom;
        bool exclue;
    };
    const std::vector<Cas> cas = {
        {"lexeme 926 before lexeme 515", {.lexie = 926}, {.categorie = 51, .lexie = 515}, 0, true},
        {"a node 90 before a word without trait 2033", {}, {.categorie = 51}, 90, true},
        {"a node 90 before a word of trait 2033", {}, {.categorie = 51, .traits = {T(2033)}}, 90, false},
        {"a number node 71 before a word without trait 996", {.categorie = 71}, {.categorie = 51}, 71, true},
        {"a number node 71 before a word of trait 996",
         {.categorie = 71},
         {.categorie = 51, .traits = {T(996)}},
         71,
         false},
    };
    for (const Cas& c : cas) {
        Paire(c.nom, c.epithete);
        // Only the node's category is replaced; the word keeps the reading it was written with. In
        // the rows of category 90 the word is therefore still a noun. Zero leaves the node as
        // built.
        if (c.categorieNom != 0) n->MetsCategorie(c.categorieNom);
        // The narrower test lets all these pairs through, so an exclusion in this table comes from
        // what EpitheteEstExclue adds to it.
        EXPECT_FALSE(EpitheteApresNomEstExclue(n, e, false)) << c.quoi;
        EXPECT_EQ(EpitheteEstExclue(n, e, false), c.exclue) << c.quoi;
    }
}

TEST_F(EpithetesExclues, TheWeighingOfTheEpithet)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom, epithete;
        std::vector<LectureEcrite> autres;
        uint8_t poids;
    };
    // From a base of 128, 96 is 75 % and 64 is 50 %. 115, 102 and 76 are 90, 80 and 60 % with the
    // fraction dropped (115.2, 102.4, 76.8). Lexeme 936 is excluded after a feminine noun, yet
    // after a masculine plural one it is only halved.
    const std::vector<Cas> cas = {
        {"lexeme 467", {}, {.categorie = 51, .lexie = 467}, {}, 96},
        {"a conjugated verb reading after a personal pronoun",
         {.categorie = 109},
         {.categorie = 51},
         {{.debut = 1, .categorie = 151, .modes = 1}},
         64},
        {"lexeme 936 masculine singular after a plural noun",
         {.genre = 1, .nombre = 2},
         {.categorie = 51, .lexie = 936, .genre = 1, .nombre = 1},
         {},
         64},
        {"lexeme 552 before lexeme 1036", {.lexie = 552}, {.categorie = 51, .lexie = 1036}, {}, 64},
        {"an adjective also read as a masculine noun after a masculine noun read as an adjective of trait 997",
         {.genre = 1},
         {.categorie = 51},
         {{.debut = 0, .categorie = 51, .traits = {T(997)}}, {.debut = 1, .genre = 1}},
         115},
        {"the same after a noun read as an adjective of trait 1005",
         {.genre = 1},
         {.categorie = 51},
         {{.debut = 0, .categorie = 51, .traits = {T(1005)}}, {.debut = 1, .genre = 1}},
         102},
        {"the same when the noun is also lexeme 885",
         {.genre = 1},
         {.categorie = 51},
         {{.debut = 0, .categorie = 51, .traits = {T(1005)}}, {.debut = 1, .genre = 1}, {.debut = 0, .lexie = 885}},
         76},
    };
    for (const Cas& c : cas) {
        Paire(c.nom, c.epithete, c.autres);
        EXPECT_TRUE(VerifieEpitheteApresNom(n, e)) << c.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, c.poids) << c.quoi;
    }
}

TEST_F(EpithetesExclues, TheWeighingRefusesAnAdjectiveOfSense1547AfterOne)
{
    // « N A E »: N's right epithet A of sense 1547, E of trait 998.
    const std::vector<MotPhrase*> p = Phrase({{.debut = 0},
                                              {.debut = 1, .categorie = 51, .sens = {{0, 1547}}},
                                              {.debut = 2, .categorie = 51, .traits = {T(998)}}},
                                             4);
    // The noun needs a right child before the test runs, which Paire does not provide, so this
    // tree is attached by hand.
    SArbre* nom = Attache(Noeud(p[0]), Noeud(p[1]), 137);
    SArbre* epithete = Noeud(p[2]);
    Frais();
    EXPECT_FALSE(VerifieEpitheteApresNom(nom, epithete));
    // A marked epithet is not refused.
    epithete->MetsMarques(0x100000);
    // The mark is the only change since the refusal above, so it alone accounts for the new
    // answer. The candidate is not renewed between the two calls, which is enough here because
    // only the return values are compared.
    EXPECT_TRUE(VerifieEpitheteApresNom(nom, epithete));
}

}  // namespace
