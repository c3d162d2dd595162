// The central noun-determiner condition and its refusal test on
// hand-written readings: what they accept and refuse, and the weight,
// category and marks left in the candidate state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/conditions/DeterminantsNoms.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/rules/conditions/determinants/DeterminantsEssai.h"

namespace {

using DeterminantNom = DeterminantsEssai;

// Each call has one null argument and one valid node, so the outcome can only come from the null.
// For a null node RefuseDeterminantNom answers false, which means "no refusal" and not "accepted".
// Cond110DeterminantNom therefore can't rely on that test alone to turn null nodes away.
TEST_F(DeterminantNom, ANullNodeIsRefused)
{
    const Paire p = Deux(Le(), {Nom()});
    EXPECT_FALSE(Cond110DeterminantNom(nullptr, p.d));
    EXPECT_FALSE(Cond110DeterminantNom(p.h, nullptr));
    EXPECT_FALSE(RefuseDeterminantNom(nullptr, p.d));
    EXPECT_FALSE(RefuseDeterminantNom(p.h, nullptr));
}

// The baseline for the other cases: with nothing special about either word, the pair passes with
// category 511, the full weight of 128 and no mark to withdraw.
TEST_F(DeterminantNom, APlainNounTakesItsDeterminantAsGroup511WithItsWeight)
{
    const Paire p = Deux(Le(), {Nom()});
    EXPECT_TRUE(Cond110DeterminantNom(p.h, p.d));
    EXPECT_EQ(Candidat()->categorie, 511);
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_EQ(Candidat()->marquesEtatARetirer, 0u);
}

// The singular «quelque» weighs half as the rarer reading («quelque
// temps»), but not before a noun of the plural alone: there it is
// «quelques» mistyped («quelque clients»), and the pair keeps its full
// weight over the adverb's readings of the same words for the agreement
// rules to flag.
TEST_F(DeterminantNom, TheSingularQuelqueWeighsHalfButBeforeAPluralNoun)
{
    struct Cas {
        uint16_t nombreNom;
        uint8_t poids;
    };
    // The number codes are 1 for singular, 2 for plural and 3 for either. A noun that could still
    // be singular (3) gets 64 like a true singular; only a strict 2 restores 128. The form stays
    // "clients" in all three cases, so the weight follows the number of the reading and not the
    // spelling.
    for (const Cas& k : std::vector<Cas>{{1, 64}, {3, 64}, {2, 128}}) {
        const LectureEcrite quelque = {
            .categorie = 53, .forme = "quelque", .lexie = lexie::quelqueDeterminant, .genre = 3, .nombre = 1};
        const Paire p = Deux(quelque, {Nom(1, k.nombreNom, "clients")});
        // The candidate state outlives a single call. It is renewed before each case so that a
        // weight of 64 left by one turn can't be read as the result of the next.
        Frais();
        EXPECT_TRUE(Cond110DeterminantNom(p.h, p.d)) << k.nombreNom;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.nombreNom;
    }
}

TEST_F(DeterminantNom, Head525TakesOnlyAFeminineDeterminantOfTrait1066)
{
    struct Cas {
        uint16_t genre;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    // The first row is the accepted pair, and each later row changes one property of it. Gender 3,
    // which covers both genders, is not enough: the determiner must be strictly feminine.
    const std::vector<Cas> cas = {
        {2, {T(1066)}, true},
        {1, {T(1066)}, false},
        {3, {T(1066)}, false},
        {2, {T(1064)}, false},
    };
    for (const Cas& k : cas) {
        // The last argument gives the head node category 525, while the word below it stays an
        // ordinary noun reading.
        const Paire p = Deux(Le(k.genre, 1, k.traits), {Nom(2)}, 525);
        Frais();
        EXPECT_EQ(Cond110DeterminantNom(p.h, p.d), k.attendu) << k.genre;
        // Neither the weightings nor the category of the new node are reached.
        EXPECT_EQ(Candidat()->facteurPoids, 128);
        // This holds for the accepted row too: a head of category 525 can return true and still
        // leave the category at 0 instead of 511.
        EXPECT_EQ(Candidat()->categorie, 0);
    }
    // A coordinated determiner is refused.
    const std::vector<MotPhrase*> l = Phrase({
        {.debut = 0, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 157, .forme = "et"},
        {.debut = 2, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2, .nombre = 1},
        {.debut = 3, .categorie = 45, .forme = "maison", .genre = 2, .nombre = 1},
    });
    // Both coordinated determiners are feminine and carry trait 1066, so each has what the
    // accepted row above has.
    SArbre* coordonne = Coordination({Noeud(l[0]), Noeud(l[2])}, {Noeud(l[1])});
    // Checking that the coordination is itself feminine rules out gender as the reason for the
    // refusal that follows.
    ASSERT_EQ(coordonne->DonneGenre(), 2);
    EXPECT_FALSE(Cond110DeterminantNom(Noeud(l[3], 525), coordonne));
}

TEST_F(DeterminantNom, ACoordinationEndingInNonIsRefusedUnlessItStartsWithOui)
{
    for (const char* premier : {"oui", "si", "peut"}) {
        const std::vector<MotPhrase*> l = Phrase({
            {.debut = 0, .categorie = 53, .forme = "les", .traits = {T(1066)}, .genre = 3, .nombre = 2},
            {.debut = 1, .categorie = 45, .forme = premier, .genre = 1, .nombre = 2},
            {.debut = 2, .categorie = 157, .forme = "et"},
            {.debut = 3, .categorie = 45, .forme = "non", .genre = 1, .nombre = 2},
        });
        // The coordinated nodes are passed first and the conjunction separately, so the indexes
        // don't follow the order of the sentence.
        Coordonnant* h = Coordination({Noeud(l[1]), Noeud(l[3])}, {Noeud(l[2])});
        // If the coordination were of another sort, the refusals below could come from some other
        // rule and prove nothing about "non".
        ASSERT_TRUE(h->EstCoordinationDeSorte4());
        Frais();
        EXPECT_EQ(Cond110DeterminantNom(h, Noeud(l[0])), std::string(premier) == "oui") << premier;
    }
}

TEST_F(DeterminantNom, ACommaCoordinationOfThreeNounsRefusesEveryDeterminant)
{
    // The determiners differ in category, trait and number, to show that the refusal depends on
    // the head and not on which determiner precedes it.
    const std::vector<LectureEcrite> determinants = {
        {.categorie = 53, .forme = "les", .traits = {T(1066)}, .genre = 3, .nombre = 2},
        {.categorie = 53, .forme = "ces", .traits = {T(1068)}, .genre = 3, .nombre = 2},
        {.categorie = 53, .forme = "un", .traits = {T(1064)}, .genre = 1, .nombre = 1},
        {.categorie = 63, .forme = "tous", .lexie = 510, .genre = 1, .nombre = 2},
    };
    for (const LectureEcrite& determinant : determinants) {
        std::vector<LectureEcrite> lectures = {determinant};
        for (int i = 0; i < 3; ++i) {
            // Nouns take positions 1, 3 and 5 and commas 2 and 4, after the determiner at 0. No
            // comma follows the last noun.
            lectures.push_back({.debut = 1 + 2 * i, .categorie = 45, .forme = "nom", .genre = 1, .nombre = 2});
            if (i < 2) lectures.push_back({.debut = 2 + 2 * i, .categorie = 184, .forme = ","});
        }
        const std::vector<MotPhrase*> l = Phrase(lectures);
        Coordonnant* h = Coordination({Noeud(l[1]), Noeud(l[3]), Noeud(l[5])}, {Noeud(l[2]), Noeud(l[4])});
        ASSERT_TRUE(h->EstCoordinationDeSorte1());
        ASSERT_EQ(h->DonneNbCoordonnes(), 3);
        // Both functions are checked: the refusal is already decided in RefuseDeterminantNom, and
        // the condition must respect it.
        EXPECT_TRUE(RefuseDeterminantNom(h, Noeud(l[0]))) << determinant.forme;
        EXPECT_FALSE(Cond110DeterminantNom(h, Noeud(l[0]))) << determinant.forme;
    }
}

TEST_F(DeterminantNom, OfTwoReadingsOfANounOnlyTheOneOfTheDeterminantsGenderTakesIt)
{
    // "la voile": the masculine reading of the noun is refused, since the
    // feminine reading of the same form agrees with the determiner.
    LectureEcrite masculin = Nom(1, 1, "voile"), feminin = Nom(2, 1, "voile");
    // Sharing one start position makes the two readings alternatives for the same word. With
    // different positions they would be two successive words, and neither would compete with the
    // other.
    masculin.debut = feminin.debut = 1;
    const std::vector<MotPhrase*> l = Phrase({Le(2, 1), masculin, feminin});
    SArbre* la = Noeud(l[0]);
    EXPECT_TRUE(RefuseDeterminantNom(Noeud(l[1]), la));
    EXPECT_FALSE(Cond110DeterminantNom(Noeud(l[1]), la));
    Frais();
    EXPECT_TRUE(Cond110DeterminantNom(Noeud(l[2]), la));
    // A noun without another reading keeps its determiner: the disagreement
    // is left to the agreement rules.
    const Paire seul = Deux(Le(2, 1), {Nom(1, 1, "chat")});
    Frais();
    EXPECT_TRUE(Cond110DeterminantNom(seul.h, seul.d));
}

TEST_F(DeterminantNom, TheCategoryOfTheNewNodeFollowsTheDeterminantAndTheHead)
{
    struct Cas {
        uint16_t categorieDeterminant, categorieMot, categorieTete, attendue;
    };
    // With a noun as head, determiners 80, 81 and 82 give 360, 361 and 362. Under determiner 53
    // the head side decides: word and node of category 46 give 373, a node of category 300 over a
    // word of category 45 gives 386, and the plain pair gives 511.
    const std::vector<Cas> cas = {
        {80, 45, 45, 360}, {81, 45, 45, 361},  {82, 45, 45, 362},
        {53, 46, 46, 373}, {53, 45, 300, 386}, {53, 45, 45, 511},
    };
    for (const Cas& k : cas) {
        LectureEcrite determinant = Le();
        determinant.categorie = k.categorieDeterminant;
        LectureEcrite nom = Nom();
        nom.categorie = k.categorieMot;
        // The category of the word and that of the node above it are set separately, which the row
        // with 45 and 300 needs.
        const Paire p = Deux(determinant, {nom}, k.categorieTete);
        Frais();
        EXPECT_TRUE(Cond110DeterminantNom(p.h, p.d)) << k.attendue;
        EXPECT_EQ(Candidat()->categorie, k.attendue);
    }
}

TEST_F(DeterminantNom, TheSecondMarksOfTheHeadAreWithdrawnOrRefused)
{
    struct Cas {
        uint64_t marques;
        uint16_t genreTete, genreDeterminant;
        bool attendu;
        uint64_t retirees;
    };
    // Genders that differ are no obstacle by themselves, as the row without marks shows; they
    // refuse the pair only when the head carries 0x2000000. The last row combines both marks,
    // 0x2000000 and 0x10000, and expects both to be withdrawn together.
    const std::vector<Cas> cas = {
        {0x10000, 1, 1, true, 0x10000},
        {0x2000000, 2, 2, true, 0x2000000},  // same gender: the mark is withdrawn
        {0x2000000, 1, 2, false, 0},         // genders differ: refused
        {0x2000000, 3, 3, false, 0},         // both genders: nothing settled
        {0, 1, 2, true, 0},                  // without the mark the pair passes
        {0x2010000, 2, 2, true, 0x2010000},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux(Le(k.genreDeterminant), {Nom(k.genreTete)});
        // The marks are put on the head before the condition runs; what it wants removed is then
        // read from the candidate.
        p.h->MetsMarquesEtat(k.marques);
        Frais();
        EXPECT_EQ(Cond110DeterminantNom(p.h, p.d), k.attendu) << std::hex << k.marques << " " << k.genreTete;
        // The marks to withdraw are compared only for accepted pairs, so the 0 in the refused rows
        // is never checked.
        if (k.attendu) {
            EXPECT_EQ(Candidat()->marquesEtatARetirer, k.retirees) << std::hex << k.marques;
        }
    }
}

TEST_F(DeterminantNom, WeightingsOfTheNounDeterminer)
{
    struct Cas {
        const char* quoi;
        LectureEcrite determinant;
        LectureEcrite nom;
        uint8_t poids;
    };
    // Against the full 128, a weight of 76 keeps about 59 percent, 115 about 90 percent and 64
    // half. The row for determiner 80 expects no reduction. In the last row a plural determiner
    // meets a singular noun and the pair still passes, only with a lower weight.
    const std::vector<Cas> cas = {
        {"number word before trait 2113",
         {.categorie = 76, .forme = "deux", .genre = 3, .nombre = 2},
         {.categorie = 45, .traits = {T(2113)}, .genre = 1, .nombre = 2},
         76},
        {"number word before trait 2114",
         {.categorie = 76, .forme = "deux", .genre = 3, .nombre = 2},
         {.categorie = 45, .traits = {T(2114)}, .genre = 1, .nombre = 2},
         115},
        {"lexeme 307 singular", {.categorie = 53, .lexie = 307, .genre = 1, .nombre = 1}, Nom(), 64},
        {"determiner 80 before a noun ending with its head", {.categorie = 80, .genre = 1, .nombre = 1}, Nom(), 128},
        {"quantity before a noun of semantic trait 1664",
         {.categorie = 53, .traits = {T(1064)}, .genre = 3, .nombre = 2},
         {.categorie = 45, .genre = 1, .nombre = 1, .sens = {{0, 1664}}},
         76},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux(k.determinant, {k.nom});
        Frais();
        EXPECT_TRUE(Cond110DeterminantNom(p.h, p.d)) << k.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.quoi;
    }
}

}  // namespace
