// The equivalence of candidate antecedents on fixture descriptions: one
// referent or two, the candidate kept of two that share a word, the pairs
// that can be coordinated, and the one person of a pair.

#include "engine/predicates/anaphore/EquivalenceAnaphore.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/AnaMere.h"
#include "engine/parse/RequetesNoeud.h"
#include "tests/engine/predicates/anaphore/DescriptionsEssai.h"

namespace {

using descriptions_essai::Bit;
using descriptions_essai::Desc;

// Number not compared: the cases below do not depend on the number test.
constexpr uint64_t kSansNombre = 0x800;

// An empty subclass is enough: it gives these tests a suite name of their own, and the builders
// for nodes and candidates come from DescriptionsEssai. GoogleTest makes a new fixture object for
// each TEST_F, so nothing built in one test reaches the next.
class Equivalence : public DescriptionsEssai {};

TEST_F(Equivalence, MemeReferent)
{
    // Desc is filled with designated initializers, which must follow the order in which Desc
    // declares its fields. A row names only the fields that matter to it; the others keep Desc's
    // defaults, so a change of default can alter the meaning of many rows at once.
    struct Cas {
        const char* quoi;
        Desc a, b;
        // Passed as the third argument. In the rows where it is set, the word number alone settles
        // the answer: starts 0 and 5 with one word number still give true.
        bool rapide;
        bool attendu;
    };
    // Rows go in near-identical pairs, so that a single field accounts for the change of answer.
    // For instance, numbers that disagree give false, and Bit(54) turns this to true when it is on
    // the mention at 5, which is taken first, but not when it is on the mention at 0. Keep the
    // partner row in step when changing one of them.
    const Cas cas[] = {
        {"different word numbers, quick", {.noMot = 1}, {.noMot = 2}, true, false},
        {"different word numbers", {.noMot = 1}, {.noMot = 2, .debut = 0}, false, false},
        {"same word number, quick", {.noMot = 1, .debut = 0}, {.noMot = 1, .debut = 5}, true, true},
        {"same start", {.noMot = 1, .debut = 3}, {.noMot = 1, .debut = 3}, false, true},
        {"two pronouns 148 at one start", {.categorie = 148, .debut = 2}, {.categorie = 148, .debut = 2}, false, true},
        {"two pronouns 148 at two starts",
         {.categorie = 148, .debut = 2, .drapeaux = kSansNombre},
         {.categorie = 148, .debut = 6, .drapeaux = kSansNombre},
         false,
         false},
        {"two pronouns 113, other sentence",
         {.categorie = 113, .debut = 2, .distance = 1},
         {.categorie = 113, .debut = 2},
         false,
         false},
        {"later mention, number not compared",
         {.debut = 0, .drapeaux = kSansNombre},
         {.debut = 5, .drapeaux = kSansNombre},
         false,
         true},
        {"two numbers 69",
         {.categorie = 69, .debut = 0, .drapeaux = kSansNombre},
         {.categorie = 69, .debut = 5},
         false,
         false},
        {"bit 52 on one", {.debut = 0, .drapeaux = kSansNombre | Bit(52)}, {.debut = 5}, false, false},
        // In one sentence, of A before B the rule takes B first.
        {"B after A has bit 44", {.debut = 0, .drapeaux = kSansNombre}, {.debut = 5, .drapeaux = Bit(44)}, false, true},
        {"B after A has bit 45",
         {.debut = 0, .drapeaux = kSansNombre},
         {.debut = 5, .drapeaux = Bit(45)},
         false,
         false},
        {"A after B has bit 44", {.debut = 5, .drapeaux = kSansNombre | Bit(44)}, {.debut = 0}, false, true},
        {"B before A has bit 44",
         {.debut = 5, .drapeaux = kSansNombre},
         {.debut = 0, .drapeaux = Bit(44)},
         false,
         false},
        {"B after A has bits 44 and 45",
         {.debut = 0, .drapeaux = kSansNombre},
         {.debut = 5, .drapeaux = Bit(44) | Bit(45)},
         false,
         true},
        {"A of the previous sentence, B after it",
         {.debut = 0, .drapeaux = kSansNombre | Bit(44), .distance = 1},
         {.debut = 5},
         false,
         false},
        {"numbers that disagree", {.debut = 0}, {.nombre = 2, .debut = 5}, false, false},
        {"numbers that disagree, bit 54 on the one taken first",
         {.debut = 0},
         {.nombre = 2, .debut = 5, .drapeaux = Bit(54)},
         false,
         true},
        {"numbers that disagree, bit 54 on the other",
         {.debut = 0, .drapeaux = Bit(54)},
         {.nombre = 2, .debut = 5},
         false,
         false},
        {"numbers that disagree, one with bit 32",
         {.debut = 0, .drapeaux = Bit(32)},
         {.nombre = 2, .debut = 5},
         false,
         true},
        {"attribute 8 on the first only", {.debut = 0, .drapeaux = kSansNombre | 0x8}, {.debut = 5}, false, true},
        {"attribute 8 on both",
         {.debut = 0, .drapeaux = kSansNombre | 0x8},
         {.debut = 5, .drapeaux = 0x8},
         false,
         false},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the label is what tells which row failed.
    for (const Cas& c : cas) EXPECT_EQ(MemeReferent(C(c.a), C(c.b), c.rapide), c.attendu) << c.quoi;
    // A null candidate gives false even in quick mode, so the null test has to come before any
    // word number is read.
    EXPECT_FALSE(MemeReferent(nullptr, C({}), true));
}

// The relation is wider than the same referent: related words and proper names contained in one
// another also tie two candidates. It depends on the order of its arguments, so callers must not
// swap them.
TEST_F(Equivalence, ReferentsLies)
{
    // Both proper names have category 68 and trait 1370 but are separate nodes with different word
    // numbers in the rows below. Their tie can therefore come neither from a shared word nor from
    // a shared node, which leaves the texts.
    SArbre* paris = N({.categorie = 68, .traits = {T(1370)}});
    SArbre* grandParis = N({.categorie = 68, .traits = {T(1370)}});
    struct Cas {
        const char* quoi;
        Desc a, b;
        bool attendu;
    };
    // Some rows show what wins over an equal word or start. Two mentions at start 3 are not tied
    // when only one has 0x1, and two candidates of word 1 are not tied when their related words
    // are 9 and 8. The related word is given together with flag 0x4. For proper names the
    // containing text must come first: "le Grand Paris" then "Paris" is tied, the reverse is not.
    const Cas cas[] = {
        {"one settled, the other not", {.debut = 3, .drapeaux = 0x1}, {.debut = 3}, false},
        {"both settled, same mention", {.debut = 3, .drapeaux = 0x1}, {.debut = 3, .drapeaux = 0x1}, true},
        {"proper names, the first contains the second",
         {.noMot = 1, .debut = 0, .noeud = grandParis, .texte = "le Grand Paris"},
         {.noMot = 2, .debut = 5, .noeud = paris, .texte = "Paris"},
         true},
        {"proper names, the second contains the first",
         {.noMot = 2, .debut = 5, .noeud = paris, .texte = "Paris"},
         {.noMot = 1, .debut = 0, .noeud = grandParis, .texte = "le Grand Paris"},
         false},
        {"related word equal to the other's related word",
         {.noMot = 1, .drapeaux = 0x4, .noMotLie = 9},
         {.noMot = 2, .drapeaux = 0x4, .noMotLie = 9},
         true},
        {"related word equal to the other's word", {.noMot = 1, .drapeaux = 0x4, .noMotLie = 2}, {.noMot = 2}, true},
        {"the other's related word is this word", {.noMot = 7}, {.noMot = 2, .drapeaux = 0x4, .noMotLie = 7}, true},
        {"related words that differ",
         {.noMot = 1, .drapeaux = 0x4, .noMotLie = 9},
         {.noMot = 1, .drapeaux = 0x4, .noMotLie = 8},
         false},
        {"otherwise the same referent", {.noMot = 4, .debut = 1}, {.noMot = 4, .debut = 1}, true},
    };
    // Both candidates are built anew for each row, so no state left on a candidate by one call can
    // influence the next row.
    for (const Cas& c : cas) EXPECT_EQ(ReferentsLies(C(c.a), C(c.b), false), c.attendu) << c.quoi;
}

// Two candidates of different word numbers are tied only when one of them
// can be tied beyond its word: checked on every ordered pair of a varied
// set, which has such ties.
TEST_F(Equivalence, LieHorsDeSonMot)
{
    // These two can be tied through their texts, while the plain noun of category 45 below has
    // nothing that ties it beyond its word. The set needs both sorts to try the claim in both
    // directions.
    SArbre* paris = N({.categorie = 68, .traits = {T(1370)}});
    SArbre* grandParis = N({.categorie = 68, .traits = {T(1370)}});
    SArbre* nom = N({.categorie = 45});
    // The single cases fix the rule before the pairs are tried: null, a bare word and a plain noun
    // give false; a node of category 68 with trait 1370, or flag 0x4 with a related word, is
    // enough for true.
    EXPECT_FALSE(LieHorsDeSonMot(nullptr));
    EXPECT_FALSE(LieHorsDeSonMot(C({.noMot = 2})));
    EXPECT_FALSE(LieHorsDeSonMot(C({.noMot = 2, .noeud = nom})));
    EXPECT_TRUE(LieHorsDeSonMot(C({.noMot = 2, .noeud = paris})));
    EXPECT_TRUE(LieHorsDeSonMot(C({.noMot = 2, .drapeaux = 0x4, .noMotLie = 9})));

    // The loops below make 3 x 3 x 4 x 4 x 2 = 288 candidates, hence 82,944 ordered pairs. Another
    // value in one of the loops multiplies the pairs by the square of its effect.
    std::vector<Anaphore*> tous;
    SArbre* noeuds[] = {nullptr, nom, paris, grandParis};
    // Indexed by k % 2, so that paris (k = 2) gets "Paris" and grandParis (k = 3) gets "le Grand
    // Paris". Reordering either array breaks this match and with it the ties by containment.
    const char* textes[] = {"Paris", "le Grand Paris"};
    // The word numbers 2, 7 and 9 appear again among the related words, so that a related word can
    // meet another candidate's word as well as its related word. Start 3 goes with distance 1 and
    // start 0 with distance 0, which varies the sentence too.
    for (uint32_t noMot : {2u, 7u, 9u})
        for (uint64_t drapeaux : {uint64_t{0}, uint64_t{0x1}, uint64_t{0x4}})
            for (int32_t lie : {0, 2, 7, 9})
                for (int k = 0; k < 4; ++k)
                    for (int32_t debut : {0, 3})
                        tous.push_back(C({.noMot = noMot,
                                          .debut = debut,
                                          .drapeaux = drapeaux,
                                          .distance = debut == 0 ? 0 : 1,
                                          .noMotLie = lie,
                                          .noeud = noeuds[k],
                                          .texte = textes[k % 2]}));
    int liesAilleurs = 0;
    for (Anaphore* a : tous)
        for (Anaphore* b : tous) {
            // Pairs of one word number are left out before the costlier test, since the claim is
            // only about different words. Both orders of a pair are visited, as ReferentsLies can
            // answer differently for each.
            if (a->antecedent->DonneNoMot() == b->antecedent->DonneNoMot() || !ReferentsLies(a, b, false)) continue;
            ++liesAilleurs;
            // Read the other way round, this is what makes LieHorsDeSonMot useful as a filter: if
            // it is false for both candidates and their words differ, ReferentsLies(a, b, false)
            // must be false as well. A new kind of tie in ReferentsLies has to be admitted there
            // too.
            EXPECT_TRUE(LieHorsDeSonMot(a) || LieHorsDeSonMot(b));
        }
    // Without at least one such tie the check inside the loops would never run and the test would
    // pass without having shown anything.
    EXPECT_GT(liesAilleurs, 0);
}

// Genders and numbers are bit masks. Loose comparison accepts a common bit, strict comparison
// wants more: 3 and 1 share bit 1 and pass loosely, yet fail when strict.
TEST_F(Equivalence, GenresCandidatsCompatibles)
{
    // Trait 1166 marks the noun that a masculine plural pronoun may take up although the genders
    // share no bit (2 & 1 is 0). The exception is tried in both argument orders.
    SArbre* groupe = N({.categorie = 45, .traits = {T(1166)}});
    SArbre* pronom = N({.categorie = 148});
    struct Cas {
        const char* quoi;
        Desc a, b;
        bool strict;
        bool attendu;
    };
    // kSansNombre on one side is enough to keep the number out of the comparison: the group noun
    // has it, and the pronoun of number 2 is still accepted. The rows about numbers leave the flag
    // off, and there number 2 against the default is refused despite equal genders.
    const Cas cas[] = {
        {"equal genders", {.genre = 2, .drapeaux = kSansNombre}, {.genre = 2}, true, true},
        {"masks 3 and 1, loose", {.genre = 3, .drapeaux = kSansNombre}, {.genre = 1}, false, true},
        {"masks 3 and 1, strict", {.genre = 3, .drapeaux = kSansNombre}, {.genre = 1}, true, false},
        {"feminine and masculine", {.genre = 2, .drapeaux = kSansNombre}, {.genre = 1}, false, false},
        {"gender not compared", {.genre = 2, .drapeaux = kSansNombre | 0x400}, {.genre = 1}, false, true},
        {"gender of the form left open (bit 39)",
         {.genre = 2, .drapeaux = kSansNombre},
         {.genre = 1, .drapeaux = Bit(39)},
         false,
         true},
        {"a group noun taken up by a masculine plural pronoun",
         {.genre = 2, .drapeaux = kSansNombre, .noeud = groupe},
         {.categorie = 148, .genre = 1, .nombre = 2, .noeud = pronom},
         false,
         true},
        {"the same in the other order",
         {.categorie = 148, .genre = 1, .nombre = 2, .drapeaux = kSansNombre, .noeud = pronom},
         {.genre = 2, .noeud = groupe},
         false,
         true},
        {"equal genders, numbers that disagree", {.genre = 2}, {.genre = 2, .nombre = 2}, true, false},
        {"equal genders and numbers", {.genre = 2}, {.genre = 2}, true, true},
        {"a feminine pronoun does not take up the group",
         {.genre = 1, .drapeaux = kSansNombre, .noeud = groupe},
         {.categorie = 148, .genre = 2, .nombre = 2, .noeud = pronom},
         true,
         false},
    };
    for (const Cas& c : cas) EXPECT_EQ(GenresCandidatsCompatibles(C(c.a), C(c.b), c.strict), c.attendu) << c.quoi;
    // A pronoun of a previous sentence: its node is a kept copy of category
    // 511, its description keeps the node category.
    SArbre* copie = N({.categorie = 148, .categorieArbre = 511});
    Anaphore* ils = C({.categorie = 148, .genre = 1, .nombre = 2, .distance = 1, .noeud = copie});
    Anaphore* groupeA = C({.genre = 2, .drapeaux = kSansNombre, .noeud = groupe});
    // The masks 2 and 1 are disjoint, so only the group exception could accept this pair, and a
    // node of category 511 does not show that the candidate is a pronoun 148.
    EXPECT_FALSE(GenresCandidatsCompatibles(groupeA, ils, false));
    // Set directly on the description of the same candidate, after the refusal above, so that this
    // field alone explains the new answer. The order of the two checks therefore matters.
    ils->antecedent->categorieNoeudSecond = 148;
    EXPECT_TRUE(GenresCandidatsCompatibles(groupeA, ils, false));
}

// The first candidate is the one whose category decides: with different words, the rows accept it
// as a pronoun 113, 148 or 149, subject to gender and number, and refuse it as a noun 45.
TEST_F(Equivalence, EstRepriseCompatible)
{
    struct Cas {
        const char* quoi;
        Desc a, b;
        bool attendu;
    };
    // The flags that lift a comparison stand on the second candidate here: 0x400 lets a pronoun
    // 148 of gender 2 through, and kSansNombre a pronoun 149 of number 2. The same pronouns
    // without the flag are refused, which shows that the flag makes the difference.
    const Cas cas[] = {
        {"the same referent, the same gender", {.noMot = 3, .drapeaux = kSansNombre}, {.noMot = 3}, true},
        {"secondary description", {.noMot = 3, .genre = 2, .drapeaux = 0x20}, {.noMot = 4}, false},
        {"taken up by a demonstrative 121", {.categorie = 113, .noMot = 3}, {.categorie = 121, .noMot = 4}, false},
        {"pronoun 113 of the same gender and number", {.categorie = 113, .noMot = 3}, {.noMot = 4}, true},
        {"pronoun 148 of another gender", {.categorie = 148, .noMot = 3, .genre = 2}, {.noMot = 4}, false},
        {"pronoun 148, gender not compared",
         {.categorie = 148, .noMot = 3, .genre = 2},
         {.noMot = 4, .drapeaux = 0x400},
         true},
        {"pronoun 149 of another number", {.categorie = 149, .noMot = 3, .nombre = 2}, {.noMot = 4}, false},
        {"pronoun 149, number not compared",
         {.categorie = 149, .noMot = 3, .nombre = 2},
         {.noMot = 4, .drapeaux = kSansNombre},
         true},
        {"a noun is no taking up", {.categorie = 45, .noMot = 3}, {.noMot = 4}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstRepriseCompatible(C(c.a), C(c.b)), c.attendu) << c.quoi;
}

// The two share word 6, one with function 45 and the other with function 270. The one with 270 is
// kept whichever comes first, so the choice rests on the function and not on the argument order.
TEST_F(Equivalence, FusionneGardeLeSujetDeLAttribut)
{
    Anaphore* attribut = C({.noMot = 5, .fonction = 45, .mots = {5, 6}});
    Anaphore* sujet = C({.noMot = 6, .fonction = 270, .mots = {6}});
    // Pointers are compared: the result is one of the two candidates passed in, not a merged copy,
    // and the caller can tell by identity which one to drop.
    EXPECT_EQ(FusionneCandidats(attribut, sujet), sujet);
    EXPECT_EQ(FusionneCandidats(sujet, attribut), sujet);
}

// Null means that the two stay apart. A common word or an associated word opens the way to a
// merge, but gender and number must still share a bit, and two candidates of function 270 are not
// merged.
TEST_F(Equivalence, FusionneCandidats)
{
    struct Cas {
        const char* quoi;
        Desc a, b;
        int garde;  // 0 none, 1 a, 2 b
    };
    // The later rows name no words and go through noMotAssocie instead: the attribute's value 6
    // equals the subject's word 6 and the subject is kept, while 7 names another word and gives
    // null. Even a matching link is refused when the genders are 2 and 1.
    const Cas cas[] = {
        {"no word shared", {.noMot = 5, .fonction = 45, .mots = {5}}, {.noMot = 6, .fonction = 270, .mots = {6}}, 0},
        {"genders sharing no bit",
         {.noMot = 5, .genre = 2, .fonction = 45, .mots = {5}},
         {.noMot = 6, .genre = 1, .fonction = 270, .mots = {5}},
         0},
        {"numbers sharing no bit",
         {.noMot = 5, .nombre = 2, .fonction = 45, .mots = {5}},
         {.noMot = 6, .nombre = 1, .fonction = 270, .mots = {5}},
         0},
        {"two subjects", {.noMot = 5, .fonction = 270, .mots = {5}}, {.noMot = 6, .fonction = 270, .mots = {5}}, 0},
        {"an attribute of the other's subject",
         {.noMot = 5, .fonction = 45, .drapeaux = kSansNombre, .noMotAssocie = 6},
         {.noMot = 6, .fonction = 270},
         2},
        {"the other is an attribute of this subject",
         {.noMot = 6, .fonction = 270, .drapeaux = kSansNombre},
         {.noMot = 5, .fonction = 45, .noMotAssocie = 6},
         1},
        {"an attribute of another subject",
         {.noMot = 5, .fonction = 45, .drapeaux = kSansNombre, .noMotAssocie = 7},
         {.noMot = 6, .fonction = 270},
         0},
        {"an attribute of the subject, genders apart",
         {.noMot = 5, .genre = 2, .fonction = 45, .drapeaux = kSansNombre, .noMotAssocie = 6},
         {.noMot = 6, .genre = 1, .fonction = 270},
         0},
    };
    for (const Cas& c : cas) {
        // Built once and held in variables because the expected value is one of these very
        // pointers; building them again inside the check would give other addresses.
        Anaphore* a = C(c.a);
        Anaphore* b = C(c.b);
        Anaphore* attendu = c.garde == 1 ? a : c.garde == 2 ? b : nullptr;
        EXPECT_EQ(FusionneCandidats(a, b), attendu) << c.quoi;
    }
    // One null candidate is enough for no merge, and the other is not returned in its place.
    EXPECT_EQ(FusionneCandidats(nullptr, C({})), nullptr);
}

TEST_F(Equivalence, SontCoordonnables)
{
    // "Pierre ... Paul ... ils": the pronoun's head starts at token 9.
    SArbre* ils = N({.categorie = 113, .debut = 9, .nombre = 2});
    // Differs from ils only by its number, so that a refusal with il in place of ils is due to the
    // singular.
    SArbre* il = N({.categorie = 113, .debut = 9, .nombre = 1});
    SArbre* pierre = N({.categorie = 68});
    SArbre* paul = N({.categorie = 68, .debut = 3});
    SArbre* personne = N({.categorie = 45, .sens = {S(0, 1645)}});
    SArbre* autrePersonne = N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 3});
    SArbre* lieu = N({.categorie = 68, .sens = {S(0, 1466)}});
    // A base pair that passes: different words, spans 0 to 2 and 3 to 5 apart from each other and
    // before token 9, both with Bit(28). The other rows start from it, so a change here shifts the
    // meaning of nearly the whole table.
    const Desc a{.categorie = 68, .noMot = 1, .debut = 0, .fin = 2, .drapeaux = Bit(28), .noeud = pierre};
    const Desc b{.categorie = 68, .noMot = 2, .debut = 3, .fin = 5, .drapeaux = Bit(28), .noeud = paul};
    struct Cas {
        const char* quoi;
        Desc a, b;
        SArbre* pronom;
        bool attendu;
    };
    // Takes the description by value and returns the changed copy; a and b stay as they are for
    // the next rows.
    auto Avec = [](Desc d, auto change) {
        change(d);
        return d;
    };
    // Some answers hold only in combination. Start 10 is past the pronoun's 9 and is refused in
    // its own sentence, but accepted when both candidates have distance 1. Span 1 to 2 inside 0 to
    // 2 is refused, yet 0 to 2 twice is accepted. One Bit(28) suffices for the base pair, but not
    // when the first has the node with 1466.
    const Cas cas[] = {
        {"two proper nouns before a plural pronoun", a, b, ils, true},
        {"a singular pronoun", a, b, il, false},
        {"one word", a, Avec(b, [](Desc& d) { d.noMot = 1; }), ils, false},
        {"no node", a, Avec(b, [](Desc& d) { d.noeud = nullptr; }), ils, false},
        {"bit 53", a, Avec(b, [](Desc& d) { d.drapeaux |= Bit(53); }), ils, false},
        {"settled", Avec(a, [](Desc& d) { d.drapeaux |= 0x1; }), b, ils, false},
        {"a plural candidate", a, Avec(b, [](Desc& d) { d.nombre = 2; }), ils, false},
        {"other distances", a, Avec(b, [](Desc& d) { d.distance = 1; }), ils, false},
        {"both of the previous sentence, after the pronoun's start",
         Avec(a, [](Desc& d) { d.distance = 1, d.debut = 10, d.fin = 11; }),
         Avec(b, [](Desc& d) { d.distance = 1, d.debut = 12, d.fin = 13; }), ils, true},
        {"after the pronoun in its sentence", a, Avec(b, [](Desc& d) { d.debut = 10, d.fin = 11; }), ils, false},
        {"nested spans", a, Avec(b, [](Desc& d) { d.debut = 1, d.fin = 2; }), ils, false},
        {"one span twice", a, Avec(b, [](Desc& d) { d.debut = 0, d.fin = 2; }), ils, true},
        {"a noun and a proper noun", a, Avec(b, [](Desc& d) { d.categorie = 45; }), ils, true},
        {"a noun and an adjective", a, Avec(b, [](Desc& d) { d.categorie = 51; }), ils, false},
        {"neither with bit 28", Avec(a, [](Desc& d) { d.drapeaux = 0; }), Avec(b, [](Desc& d) { d.drapeaux = 0; }), ils,
         false},
        {"only the first with bit 28", a, Avec(b, [](Desc& d) { d.drapeaux = 0; }), ils, true},
        {"the first of trait 1466, the second without bit 28", Avec(a, [=](Desc& d) { d.noeud = lieu; }),
         Avec(b, [](Desc& d) { d.drapeaux = 0; }), ils, false},
        {"two persons", Avec(a, [=](Desc& d) { d.noeud = personne; }),
         Avec(b, [=](Desc& d) { d.noeud = autrePersonne; }), ils, false},
        {"only the second a person", a, Avec(b, [=](Desc& d) { d.noeud = personne; }), ils, true},
    };
    // The walk over the pairs of one list: every pair of every case, and
    // every pair of the list of all the cases' candidates, both ways, for
    // both pronouns, answers as the test of the pair alone.
    Liste tous;
    // Kept in step with `tous`: the walk is asked by position, so rangs[i] must be the candidate
    // that stands at rank i of the list. Both are therefore filled together, in the same order.
    std::vector<Anaphore*> rangs;
    for (const Cas& c : cas) {
        Anaphore* x = C(c.a);
        Anaphore* y = C(c.b);
        Liste deux;
        deux.AjouteFin(x);
        deux.AjouteFin(y);
        // The walk receives the number as a value read beforehand, and answers for positions in
        // the list instead of pointers.
        PairesCoordonnables paires(deux, c.pronom, c.pronom->DonneNombre());
        EXPECT_EQ(paires.Teste(0, 1), c.attendu) << c.quoi;
        // Asking twice makes sure that whatever the walk retains from the first question does not
        // alter the second answer.
        EXPECT_EQ(paires.Teste(0, 1), c.attendu) << c.quoi << " (asked again)";
        // The table states the answer for one order only, so the reverse order is checked against
        // the test of the pair alone.
        EXPECT_EQ(paires.Teste(1, 0), SontCoordonnables(y, x, c.pronom)) << c.quoi;
        // Only the list is emptied; x and y are still needed and go into the common list just
        // below.
        deux.Vide();
        for (Anaphore* z : {x, y}) {
            tous.AjouteFin(z);
            rangs.push_back(z);
        }
    }
    // 19 rows give 38 candidates, thus 1,444 pairs for each pronoun, a candidate with itself
    // included. Mixing the rows brings together descriptions that no single row pairs, which is
    // where a walk that keeps facts per candidate could differ from the single test.
    for (SArbre* pronom : {ils, il}) {
        PairesCoordonnables paires(tous, pronom, pronom->DonneNombre());
        int coordonnables = 0;
        for (std::size_t i = 0; i < rangs.size(); ++i) {
            for (std::size_t j = 0; j < rangs.size(); ++j) {
                const bool attendu = SontCoordonnables(rangs[i], rangs[j], pronom);
                EXPECT_EQ(paires.Teste(i, j), attendu) << i << " " << j;
                coordonnables += attendu ? 1 : 0;
            }
        }
        // Agreement alone would also hold if both sides refused everything. The plural pronoun
        // must therefore yield at least one pair, and the singular one none, whatever the
        // candidates.
        if (pronom == ils) {
            EXPECT_GT(coordonnables, 0);
        } else {
            EXPECT_EQ(coordonnables, 0);
        }
    }
    tous.Vide();
    // The same table for the direct test, on new candidates, so that nothing done by the walks
    // above can be carried over.
    for (const Cas& c : cas) {
        EXPECT_EQ(SontCoordonnables(C(c.a), C(c.b), c.pronom), c.attendu) << c.quoi;
        // The walk over the pairs reads the pronoun's number once: the same
        // answer, and the pronoun keeps its number.
        const uint16_t nombre = c.pronom->DonneNombre();
        EXPECT_EQ(SontCoordonnables(C(c.a), C(c.b), c.pronom, nombre), c.attendu) << c.quoi;
        EXPECT_EQ(c.pronom->DonneNombre(), nombre) << c.quoi;
    }
    // A null pronoun gives false even when a plural number is supplied: the number replaces the
    // reading of the pronoun's number, not the need for a pronoun.
    EXPECT_FALSE(SontCoordonnables(C(a), C(b), nullptr));
    EXPECT_FALSE(SontCoordonnables(C(a), C(b), nullptr, 2));
    EXPECT_FALSE(SontCoordonnables(nullptr, C(b), ils, 2));
    // A number read as plural for a pronoun now singular is the number the
    // test goes by.
    EXPECT_TRUE(SontCoordonnables(C(a), C(b), il, 2));
}

// The relation is not symmetric: in the rows that give true, the second candidate is the person,
// the first is not, and one of the two, no matter which, has function 85.
TEST_F(Equivalence, UnSeulEstPersonne)
{
    SArbre* personne = N({.categorie = 45, .sens = {S(0, 1645)}});
    SArbre* chose = N({.categorie = 45});
    struct Cas {
        const char* quoi;
        Desc a, b;
        bool attendu;
    };
    // A first candidate without a node counts as not being a person, so the third row is true.
    // Swapping the roles, with the person first and the thing second, gives false although exactly
    // one is a person. Functions 270 and 74 give false even with the person in the right place.
    const Cas cas[] = {
        {"a complement and a person", {.fonction = 85, .noeud = chose}, {.noeud = personne}, true},
        {"the complement is the person", {.noeud = chose}, {.fonction = 85, .noeud = personne}, true},
        {"a complement without a node and a person", {.fonction = 85}, {.noeud = personne}, true},
        {"two persons", {.fonction = 85, .noeud = personne}, {.noeud = personne}, false},
        {"the second is no person", {.fonction = 85, .noeud = personne}, {.noeud = chose}, false},
        {"no complement", {.fonction = 270, .noeud = chose}, {.fonction = 74, .noeud = personne}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(UnSeulEstPersonne(C(c.a), C(c.b)), c.attendu) << c.quoi;
}

}  // namespace

namespace {

// The (word number, start) pairs of mother records, which the test deletes.
std::vector<std::pair<int32_t, int32_t>> Meres(Liste& liste)
{
    std::vector<std::pair<int32_t, int32_t>> paires;
    // The cells are still in place while their records are deleted, so c->suivant can be read
    // after the delete; emptying the list has to wait until the loop is over.
    for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) {
        // The cast is unchecked: only lists filled by CollecteMeres or CollecteMeresNominales may
        // be passed, since each item is then deleted as an AnaMere.
        auto* m = static_cast<AnaMere*>(c->donnee);
        paires.emplace_back(m->noMot, m->debut);
        delete m;
    }
    // Leaves no pointer to a deleted record behind, and lets a test pass the same list to the next
    // collection.
    liste.Vide();
    return paires;
}

using Paires = std::vector<std::pair<int32_t, int32_t>>;

// Compares mothers as plain pairs of word number and start, so that a test can state both the
// records and their order in one line and owns no record afterwards.
class MeresDesLiens : public DescriptionsEssai {
protected:
    // A verb of known lexeme i at token i, with trait 2042 when `chaine`.
    SArbre* Verbe(int i, bool chaine)
    {
        // Lexeme and start are the same i, so an expected pair shows at once which verb it comes
        // from. The two helpers below exist because the branches of a conditional expression
        // cannot be braced lists.
        return N({.categorie = 151, .lexie = i, .traits = chaine ? Traits2042() : Aucun(), .debut = i});
    }
    static std::vector<TraitLexie> Traits2042() { return {T(2042)}; }
    static std::vector<TraitLexie> Aucun() { return {}; }
    Paires De(SArbre* x)
    {
        // Collects from the node alone, with no link above it. The list is local, and Meres
        // deletes the records before it goes out of scope.
        Liste liste;
        CollecteMeres(nullptr, x, nullptr, &liste);
        return Meres(liste);
    }
};

}  // namespace

TEST_F(MeresDesLiens, CollecteMeresSurUneChaineVerbale)
{
    using tetes_essai::L;
    // "veut pouvoir manger": the chain goes down through the objects of the
    // verbs of trait 2042; the lowest verb comes first.
    SArbre* manger = Verbe(3, false);
    SArbre* pouvoir = Avec(Verbe(2, true), manger, 74, 2);
    SArbre* veut = Avec(Verbe(1, true), pouvoir, 74, 2);
    // Traced: verb 1 has trait 2042 and leads to its object 2, which has it too and leads to 3,
    // which does not and ends the descent. The records are listed from there back up, hence 3, 2,
    // 1.
    EXPECT_EQ(De(veut), (Paires{{L(3), 3}, {L(2), 2}, {L(1), 1}}));
    // A verb without trait 2042 ends the chain.
    EXPECT_EQ(De(Avec(Verbe(1, false), Verbe(2, false), 74, 2)), (Paires{{L(1), 1}}));
    // A noun object: the verb alone.
    EXPECT_EQ(De(Avec(Verbe(1, true), F(45, 2), 74, 2)), (Paires{{L(1), 1}}));
    // Trait 2042 without an object 74 or 93: no record.
    EXPECT_EQ(De(Verbe(1, true)), Paires{});
    // The chain goes through 93 too.
    EXPECT_EQ(De(Avec(Verbe(1, true), Verbe(2, false), 93, 2)), (Paires{{L(2), 2}, {L(1), 1}}));
    // Each conjunct of a coordination of verbs.
    Coordonnant* et = noeuds_essai::Coordination(tas, Verbe(1, false), F(167, 2), Verbe(3, false));
    EXPECT_EQ(De(et), (Paires{{L(1), 1}, {L(3), 3}}));
    // Neither a verb nor a noun.
    EXPECT_EQ(De(F(51)), Paires{});
}

TEST_F(MeresDesLiens, FaitsDUnEnregistrement)
{
    // One verb carries all the facts at once: number 2, mark 0x100, a child under 24 and a child
    // under 77.
    SArbre* verbe =
        Avec(Avec(N({.categorie = 151, .lexie = 1, .nombre = 2, .marques = 0x100}), F(45, 2), 24, 2), F(148, 0), 77, 1);
    Liste liste;
    CollecteMeres(nullptr, verbe, nullptr, &liste);
    // ASSERT and not EXPECT: the next line follows liste.Debut, which must not happen on an empty
    // list.
    ASSERT_EQ(liste.Grandeur, 1);
    auto* m = static_cast<AnaMere*>(liste.Debut->donnee);
    EXPECT_EQ(m->categorie, 151);
    EXPECT_EQ(m->marqueFonction24, 1);
    EXPECT_EQ(m->aObjetIndirect, 1);
    EXPECT_EQ(m->pluriel, 1);
    // Called for its clean-up, the pairs being ignored. It deletes the record, so m must not be
    // used past this point.
    Meres(liste);
    Liste sans245;
    // Here the verb does have a child under 245, whatever the list's name suggests. With it the
    // record's marqueFonction24 is 0, where the same verb gave 1 above.
    CollecteMeres(nullptr, Avec(verbe, F(35, 3), 245, 2), nullptr, &sans245);
    ASSERT_EQ(sans245.Grandeur, 1);
    EXPECT_EQ(static_cast<AnaMere*>(sans245.Debut->donnee)->marqueFonction24, 0);
    Meres(sans245);
}

TEST_F(MeresDesLiens, MeresNominales)
{
    using tetes_essai::L;
    // "le frère de Marie": the noun and its complement 85.
    SArbre* frere = Avec(N({.categorie = 45, .lexie = 4, .debut = 1, .nombre = 2}),
                         N({.categorie = 45, .lexie = 5, .debut = 3}), 85, 2);
    // One list serves the whole test. This works because Meres empties it after each collection,
    // so each expected set of pairs holds only the records of the last call.
    Liste liste;
    // The return value says whether the node gave any record; the noun itself comes before its
    // complement.
    EXPECT_TRUE(CollecteMeresNominales(frere, &liste));
    EXPECT_EQ(Meres(liste), (Paires{{L(4), 1}, {L(5), 3}}));
    // Each conjunct of a coordinated noun.
    Coordonnant* et = noeuds_essai::Coordination(tas, N({.categorie = 45, .lexie = 4}), F(167, 1),
                                                 N({.categorie = 45, .lexie = 6, .debut = 2}));
    EXPECT_TRUE(CollecteMeresNominales(et, &liste));
    EXPECT_EQ(Meres(liste), (Paires{{L(4), 0}, {L(6), 2}}));
    // No records: a demonstrative 121, an adjective, an introducer 145.
    EXPECT_FALSE(CollecteMeresNominales(F(121), &liste));
    EXPECT_FALSE(CollecteMeresNominales(F(51), &liste));
    EXPECT_FALSE(CollecteMeresNominales(Avec(F(45, 1), N({.categorie = 5, .lexie = 145}), 223), &liste));
    // The three refusals must also leave the list untouched, since a caller goes on with the same
    // list after a false.
    EXPECT_EQ(liste.Grandeur, 0);
    // Through a noun's link: the first enclosing node that gives records.
    SArbre* nom = Avec(F(45, 2), N({.categorie = 5, .lexie = 145, .debut = 1}), 223);
    SArbre* haut = N({.categorie = 45, .lexie = 7, .debut = 0});
    // Links are chained by pointer from the inside out and live on the stack, so each must be
    // declared after the one it points to and outlive the call.
    const MaillonParcours racine{nullptr, haut, 0, 0};
    const MaillonParcours milieu{&racine, nom, 85, 0};
    const MaillonParcours lien{&milieu, F(51, 3), 138, 0};
    // nom gives nothing because of its child of lexeme 145, so the search climbs from it to haut,
    // whose record has start 0. The expected result is this one pair, with none for nom.
    CollecteMeres(&lien, nom, lien.noeud, &liste);
    EXPECT_EQ(Meres(liste), (Paires{{L(7), 0}}));
}

TEST_F(MeresDesLiens, PositionsEtMeresDesLiens)
{
    using tetes_essai::L;
    // "le chat voit le chat": both nouns hang on one verb.
    SArbre* sujet = N({.categorie = 45, .lexie = 2, .debut = 0});
    SArbre* objet = N({.categorie = 45, .lexie = 2, .debut = 3});
    // The verb is made at token 1, but its node starts at 0 once the subject is attached. The
    // comparisons of starts below depend on this, so the test stops if it does not hold.
    SArbre* voit = Reel(Reel(Verbe(1, false), objet, 74), sujet, 270);
    ASSERT_EQ(voit->DonneDebut(), 0);  // the verb's node starts with its subject
    // Two sibling links under one root, for functions 270 and 74. The root link has no mother
    // link, which makes it the case without mothers further down.
    const MaillonParcours racine{nullptr, voit, 0, 0};
    const MaillonParcours lienSujet{&racine, sujet, 270, 0};
    const MaillonParcours lienObjet{&racine, objet, 74, 0};
    // ici and ailleurs are alike except for the distance, so any difference between their answers
    // comes from the sentence. Their words hold the verb's number, which is what is looked up
    // among the mothers of a link.
    Anaphore* ici = C({.noMot = L(2), .fonction = 270, .mots = {L(1)}});
    Anaphore* ailleurs = C({.noMot = L(2), .fonction = 270, .distance = 1, .mots = {L(1)}});
    struct Cas {
        const char* quoi;
        Anaphore* c;
        const MaillonParcours* lien;
        int sorte;
        bool attendu;
    };
    // Kind 0 asks only for a common mother, and kind 1 accepts the same start. Kind 2 refuses the
    // same start within the sentence; for a candidate of another sentence it accepts the link of
    // function 74, but refuses the one of function 270, the candidate's own function.
    const Cas cas[] = {
        {"the same verb at the same start, kind 1", ici, &lienObjet, 1, true},
        {"the same verb at the same start, kind 2", ici, &lienObjet, 2, false},
        {"kind 2 on a link of the candidate's function", ailleurs, &lienSujet, 2, false},
        {"another sentence: no position asked", ailleurs, &lienObjet, 2, true},
        {"any position", ici, &lienObjet, 0, true},
        {"the root has no mother", ici, &racine, 0, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(PositionsCommunes(k.c, k.lien, k.sorte), k.attendu) << k.quoi;
    EXPECT_FALSE(PositionsCommunes(C({}), &lienObjet, 0));  // no positions

    // EstMemeMere finds the node's own link from any link of its tree.
    EXPECT_TRUE(EstMemeMere(objet, &lienSujet, ici, 1));
    EXPECT_FALSE(EstMemeMere(objet, &lienSujet, ici, 2));
    EXPECT_FALSE(EstMemeMere(F(45, 7), &lienSujet, ici, 1));  // not in the tree

    // Both nouns have the same mothers at the same start.
    EXPECT_TRUE(MeresEgales(&lienSujet, &lienObjet, 1));
    EXPECT_FALSE(MeresEgales(&lienSujet, &lienObjet, 2));
    EXPECT_TRUE(MeresEgales(&lienSujet, &lienObjet, 0));
    // A separate tree whose verb has lexeme 5 instead of 1. With kind 0 the start plays no part,
    // so the refusal below comes from the different mothers alone.
    const MaillonParcours autreRacine{nullptr, Avec(Verbe(5, false), F(45, 6), 74, 2), 0, 0};
    const MaillonParcours lienAutre{&autreRacine, F(45, 6), 74, 0};
    EXPECT_FALSE(MeresEgales(&lienSujet, &lienAutre, 0));
    // A link without mothers equals nothing, even with kind 0, and a null link is answered with
    // false as well.
    EXPECT_FALSE(MeresEgales(&lienSujet, &racine, 0));
    EXPECT_FALSE(MeresEgales(nullptr, &lienObjet, 0));
}
