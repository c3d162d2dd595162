// The selection rules of a position from the one of the infinitive after a
// preposition to the last weighing of a verb's noun reading, run as the
// checks of the position run them, each on a table of tiny sentences
// written reading by reading.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/predicates/ReglesSelection.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// A sentence, the position the rules run on, and what they leave on each
// reading (weights not compared when none are given).
struct CasRegle {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    int32_t position;
    std::vector<int> codes;
    std::vector<int> poids = {};
};

class ReglesSelectionFin : public PhrasesEssai {
protected:
    void Verifie(const CasRegle& k)
    {
        const auto p = Phrase(k.phrase);
        AppliqueReglesSelectionFin(analex, k.position);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
        if (!k.poids.empty()) {
            EXPECT_EQ(Poids(p), k.poids) << k.quoi;
        }
    }
};

LectureEcrite Nom(int32_t t, uint16_t genre = 0, uint16_t nombre = 0)
{
    return LectureEcrite{.debut = t, .categorie = 45, .forme = "n", .genre = genre, .nombre = nombre};
}
LectureEcrite Verbe(int32_t t)
{
    return LectureEcrite{.debut = t, .categorie = 151, .forme = "v", .modes = 1};
}
// The noun reading of the verb's token.
LectureEcrite NomDuVerbe(int32_t t)
{
    return LectureEcrite{.debut = t, .categorie = 45, .forme = "v"};
}
LectureEcrite Il(int32_t t)
{
    return LectureEcrite{.debut = t, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .personnes = 4};
}

// The infinitive of a marked verb lexeme after a preposition of category 5
// gets its weight back when the position also reads as a noun.
TEST_F(ReglesSelectionFin, TheInfinitiveAfterAPrepositionRegainsItsWeight)
{
    const LectureEcrite de{.debut = 0, .categorie = 5, .forme = "de"};
    const LectureEcrite infinitif{
        .debut = 1, .categorie = 151, .forme = "v", .modes = 16, .poids = 50, .verbeMarque = true};
    LectureEcrite nonMarque = infinitif;
    nonMarque.verbeMarque = false;
    const CasRegle cas[] = {
        {"after a preposition 5", {de, Nom(1), infinitif}, 1, {0, 0, 0}, {128, 128, 128}},
        {"no noun reading", {de, infinitif}, 1, {0, 0}, {128, 50}},
        {"lexeme not marked", {de, Nom(1), nonMarque}, 1, {0, 0, 0}, {128, 128, 50}},
        {"a preposition of kind 2",
         {{.debut = 0, .categorie = 5, .forme = "de", .sorte = 2}, Nom(1), infinitif},
         1,
         {0, 0, 0},
         {128, 128, 50}},
        {"a preposition 6",
         {{.debut = 0, .categorie = 6, .forme = "de"}, Nom(1), infinitif},
         1,
         {0, 0, 0},
         {128, 128, 50}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// A rare noun after a word of another gender (or elided before its vowel)
// is set aside, unless an adjective of its gender stands next to it.
TEST_F(ReglesSelectionFin, ARareNounOfARefusedGender)
{
    const LectureEcrite rare{.debut = 1, .categorie = 45, .forme = "ombre", .traits = {T(1223)}, .genre = 1};
    const LectureEcrite commun{.debut = 1, .categorie = 45, .forme = "ombre", .genre = 2};
    const LectureEcrite belle{.debut = 0, .categorie = 51, .forme = "belle", .genre = 2};
    const LectureEcrite bel{.debut = 0, .categorie = 51, .forme = "bel", .genre = 3};
    const LectureEcrite elide{.debut = 0, .categorie = 53, .forme = "l", .marques = 4};
    const LectureEcrite nonElide{.debut = 0, .categorie = 53, .forme = "l"};
    const LectureEcrite grand{.debut = 2, .categorie = 51, .forme = "grand", .genre = 1};
    const LectureEcrite grande{.debut = 2, .categorie = 51, .forme = "grande", .genre = 2};
    const CasRegle cas[] = {
        {"after a feminine word", {belle, rare, commun}, 1, {0, 2, 0}},
        {"after a word of both genders", {bel, rare, commun}, 1, {0, 0, 0}},
        {"after an elided word", {elide, rare, commun}, 1, {0, 2, 0}},
        {"after a word without gender, not elided", {nonElide, rare, commun}, 1, {0, 0, 0}},
        {"an adjective of its gender after it", {belle, rare, commun, grand}, 1, {0, 0, 0, 0}},
        {"an adjective of the other gender after it", {belle, rare, commun, grande}, 1, {0, 2, 0, 0}},
        {"nothing before it",
         {{.debut = 0, .categorie = 45, .forme = "ombre", .traits = {T(1223)}, .genre = 1},
          {.debut = 0, .categorie = 45, .forme = "ombre", .genre = 2}},
         0,
         {0, 0}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// An elided determiner or adjective alone in the sentence gives way to the
// other readings of its token.
TEST_F(ReglesSelectionFin, ALoneElidedDeterminer)
{
    const LectureEcrite det{.debut = 0, .categorie = 53, .forme = "l", .marques = 4};
    const LectureEcrite adj{.debut = 0, .categorie = 51, .forme = "l", .marques = 4};
    const LectureEcrite autre{.debut = 0, .categorie = 148, .forme = "l"};
    const CasRegle cas[] = {
        {"alone, a determiner", {det, autre}, 0, {2, 0}},
        {"alone, an adjective", {adj, autre}, 0, {2, 0}},
        {"not elided", {{.debut = 0, .categorie = 53, .forme = "l"}, autre}, 0, {0, 0}},
        {"a word after it", {det, autre, Nom(1)}, 0, {0, 0, 0}},
        {"a word before it", {Nom(0), {.debut = 1, .categorie = 53, .forme = "l", .marques = 4}, Nom(1)}, 1, {0, 0, 0}},
        {"no other reading", {det}, 0, {0}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// Of two noun readings of incompatible genders, the determiner before them
// sets aside the one of the other gender.
TEST_F(ReglesSelectionFin, TheDeterminerChoosesTheNounGender)
{
    auto det = [](uint16_t genre) { return LectureEcrite{.debut = 0, .categorie = 53, .forme = "d", .genre = genre}; };
    const LectureEcrite masculin = Nom(1, 1);
    const LectureEcrite feminin = Nom(1, 2);
    const CasRegle cas[] = {
        {"feminine determiner", {det(2), masculin, feminin}, 1, {0, 2, 0}},
        {"masculine determiner, feminine noun first", {det(1), feminin, masculin}, 1, {0, 2, 0}},
        {"masculine determiner, masculine noun first", {det(1), masculin, feminin}, 1, {0, 0, 0}},
        {"determiner of both genders", {det(3), masculin, feminin}, 1, {0, 0, 0}},
        {"determiner of kind 2",
         {{.debut = 0, .categorie = 53, .forme = "d", .genre = 2, .sorte = 2}, masculin, feminin},
         1,
         {0, 0, 0}},
        {"feminine determiner of trait 1068",
         {{.debut = 0, .categorie = 53, .forme = "d", .traits = {T(1068)}, .genre = 2}, masculin, feminin},
         1,
         {0, 0, 0}},
        {"nouns of compatible genders", {det(2), masculin, Nom(1, 3)}, 1, {0, 0, 0}},
        {"noun of trait 2028",
         {det(2), {.debut = 1, .categorie = 45, .forme = "n", .traits = {T(2028)}, .genre = 1}, feminin},
         1,
         {0, 0, 0}},
        {"no determiner", {Nom(0), masculin, feminin}, 1, {0, 0, 0}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// A past participle with no auxiliary, conjunction or comma just before
// it: set aside at the sentence start, else weighed by 80 after a walk of
// at most five readings back that finds no auxiliary, or set aside when
// the walk reaches the first token (a reading set aside is not weighed);
// an infinitive of kind 1 to 4 of its token after a noun that agrees with
// it is set aside strongly.
TEST_F(ReglesSelectionFin, APastParticipleWithoutAnAuxiliary)
{
    auto p208 = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 208, .forme = "vu"}; };
    auto p205 = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 205, .forme = "vu"}; };
    auto avant = [](uint16_t categorie) { return LectureEcrite{.debut = 1, .categorie = categorie, .forme = "x"}; };
    const LectureEcrite aux0{.debut = 0, .categorie = 206, .forme = "a"};
    auto noms = [](int32_t premier, int32_t fin) {
        std::vector<LectureEcrite> v;
        for (int32_t t = premier; t < fin; ++t) v.push_back(Nom(t));
        return v;
    };
    auto phrase = [](std::vector<LectureEcrite> debut, std::vector<LectureEcrite> fin) {
        debut.insert(debut.end(), fin.begin(), fin.end());
        return debut;
    };
    // An auxiliary at token 1 is the fifth reading back from the one
    // before the participle at token 7; at token 0 the sixth.
    std::vector<LectureEcrite> cinquieme = phrase({Nom(0), {.debut = 1, .categorie = 206, .forme = "a"}}, noms(2, 7));
    cinquieme.push_back(p208(7));
    cinquieme.push_back(p205(7));
    std::vector<LectureEcrite> sixieme = phrase({aux0}, noms(1, 7));
    sixieme.push_back(p208(7));
    sixieme.push_back(p205(7));
    const CasRegle cas[] = {
        {"at the sentence start", {p208(0), p205(0)}, 0, {0, 2}, {128, 128}},
        {"after an auxiliary", {aux0, p208(1), p205(1)}, 1, {0, 0, 0}, {128, 128, 128}},
        {"after a comma", {Nom(0), avant(184), p208(2), p205(2)}, 2, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"after a coordinating conjunction",
         {Nom(0), avant(157), p208(2), p205(2)},
         2,
         {0, 0, 0, 0},
         {128, 128, 128, 128}},
        {"after a subordinating conjunction",
         {Nom(0), avant(170), p208(2), p205(2)},
         2,
         {0, 0, 0, 0},
         {128, 128, 128, 128}},
        {"after the first word", {Nom(0), p208(1), p205(1)}, 1, {0, 0, 2}, {128, 128, 128}},
        {"the walk reaches the first word", {Nom(0), Nom(1), p208(2), p205(2)}, 2, {0, 0, 0, 2}, {128, 128, 128, 128}},
        {"an auxiliary two readings back", {aux0, Nom(1), p208(2), p205(2)}, 2, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"an auxiliary five readings back", cinquieme, 7, std::vector<int>(9, 0), std::vector<int>(9, 128)},
        {"an auxiliary six readings back",
         sixieme,
         7,
         std::vector<int>(9, 0),
         {128, 128, 128, 128, 128, 128, 128, 128, 102}},
        {"no participle 208", {Nom(0), Nom(1), p205(2)}, 2, {0, 0, 0}, {128, 128, 128}},
        // A reading of kind 1 to 5 on the walk gives way to another reading
        // of its token; without one the walk ends there.
        {"a reading of kind 2 alone on the walk",
         {Nom(0), {.debut = 1, .categorie = 45, .forme = "x", .sorte = 2}, Nom(2), p208(3), p205(3)},
         3,
         {0, 0, 0, 0, 0},
         {128, 128, 128, 128, 102}},
        {"a reading of kind 2 and another one on the walk",
         {Nom(0), {.debut = 1, .categorie = 45, .forme = "x", .sorte = 2}, Nom(1), Nom(2), p208(3), p205(3)},
         3,
         {0, 0, 0, 0, 0, 2},
         {128, 128, 128, 128, 128, 128}},
    };
    for (const CasRegle& k : cas) Verifie(k);

    // The infinitive after a noun that agrees with the participle.
    const LectureEcrite det{.debut = 0, .categorie = 53, .forme = "le"};
    const LectureEcrite participe{
        .debut = 2, .categorie = 205, .forme = "vu", .genre = 1, .nombre = 1, .verbeMarque = true};
    const LectureEcrite infinitif{.debut = 2, .categorie = 151, .forme = "vu", .modes = 16, .sorte = 2};
    LectureEcrite nonMarque = participe;
    nonMarque.verbeMarque = false;
    const CasRegle infinitifs[] = {
        {"a noun that agrees", {det, Nom(1, 1, 1), p208(2), participe, infinitif}, 2, {0, 0, 0, 2, 3}},
        {"a noun of the other gender", {det, Nom(1, 2, 1), p208(2), participe, infinitif}, 2, {0, 0, 0, 2, 0}},
        {"lexeme not marked", {det, Nom(1, 1, 1), p208(2), nonMarque, infinitif}, 2, {0, 0, 0, 2, 0}},
    };
    for (const CasRegle& k : infinitifs) Verifie(k);
}

// The clitics and the verb after them: a pronoun of mark 4 narrows the
// conjugated form before it to its verb readings (strongly) and drops its
// infinitive; known lexeme 242 weighs lexemes 954 and 278 after it or
// narrows the verb after it; «il» narrows the verb after it strongly
// unless an auxiliary stands before it.
TEST_F(ReglesSelectionFin, ThePronounsAndTheVerbAfterThem)
{
    const LectureEcrite enclitique{.debut = 1, .categorie = 148, .forme = "le", .marques = 16};
    const LectureEcrite demonstratif{.debut = 1, .categorie = 122, .forme = "ce", .marques = 16};
    const LectureEcrite est{.debut = 0, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1, .temps = 1};
    const LectureEcrite que{.debut = 2, .categorie = 170, .forme = "que"};
    const LectureEcrite infinitif{.debut = 0, .categorie = 151, .forme = "v", .modes = 16};
    const LectureEcrite ne{.debut = 0, .categorie = 21, .forme = "ne", .lexie = 242};
    const LectureEcrite aux0{.debut = 0, .categorie = 206, .forme = "a"};
    const CasRegle cas[] = {
        {"a pronoun of mark 4 after a form", {Verbe(0), NomDuVerbe(0), enclitique}, 1, {0, 3, 0}},
        {"the pronoun without mark 4",
         {Verbe(0), NomDuVerbe(0), {.debut = 1, .categorie = 148, .forme = "le"}},
         1,
         {0, 0, 0}},
        {"the form's infinitive", {Verbe(0), infinitif, enclitique}, 1, {0, 3, 0}},
        {"«est-ce» before a subordinating conjunction", {est, NomDuVerbe(0), demonstratif, que}, 1, {0, 0, 0, 0}},
        {"«est-ce» without the conjunction", {est, NomDuVerbe(0), demonstratif}, 1, {0, 3, 0}},
        {"lexeme 242, the verb after it", {ne, Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 2}},
        {"lexeme 242, a negative adverb, the verb",
         {ne, {.debut = 1, .categorie = 21, .forme = "pas"}, Verbe(2), NomDuVerbe(2)},
         0,
         {0, 0, 0, 2}},
        {"lexeme 242, an indefinite pronoun, the verb",
         {ne, {.debut = 1, .categorie = 131, .forme = "rien"}, Verbe(2), NomDuVerbe(2)},
         0,
         {0, 0, 0, 2}},
        {"«il», the verb after it", {Il(0), Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 3}},
        {"«il» after an auxiliary", {aux0, Il(1), Verbe(2), NomDuVerbe(2)}, 1, {0, 0, 0, 2}},
        {"«il», a participle reading after it",
         {Il(0), {.debut = 1, .categorie = 205, .forme = "v"}, Verbe(1)},
         0,
         {0, 2, 0}},
        {"«il» of mark 4, then a plain subject",
         {{.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .marques = 16},
          Verbe(1),
          NomDuVerbe(1)},
         0,
         {0, 0, 2}},
    };
    for (const CasRegle& k : cas) Verifie(k);

    // After lexeme 242 the readings of lexeme 954 in the simple past lose a
    // quarter of their weight and those that are neither verbs nor lexeme
    // 278 nine tenths.
    const CasRegle poids[] = {
        {"lexeme 278 after lexeme 242",
         {ne, {.debut = 1, .categorie = 35, .forme = "point", .lexie = 278}, NomDuVerbe(1)},
         0,
         {0, 0, 0},
         {128, 128, 12}},
        {"lexeme 954 in the simple past",
         {ne,
          {.debut = 1, .categorie = 151, .forme = "fut", .lexie = 954, .nombre = 1, .personnes = 1, .temps = 8},
          NomDuVerbe(1)},
         0,
         {0, 0, 0},
         {128, 96, 12}},
    };
    for (const CasRegle& k : poids) Verifie(k);
}

// «elle» at the start of a clause: itself and the verb after it; before a
// pronoun 148 that a feminine word of trait 1082 follows, known lexeme 217
// and a determiner. A keep-only that would empty a token leaves it whole.
TEST_F(ReglesSelectionFin, ElleAtTheStartOfAClause)
{
    auto elle = [](int32_t t) {
        return LectureEcrite{.debut = t, .categorie = 108, .forme = "elle", .lexie = 200, .genre = 2};
    };
    auto autre = [](int32_t t) { return LectureEcrite{.debut = t, .categorie = 45, .forme = "elle"}; };
    const LectureEcrite la217{.debut = 0, .categorie = 53, .forme = "elle", .lexie = 217, .genre = 2};
    const LectureEcrite pronom{.debut = 1, .categorie = 148, .forme = "la", .genre = 2};
    const LectureEcrite article{.debut = 1, .categorie = 53, .forme = "la"};
    const LectureEcrite trait1082{.debut = 2, .categorie = 45, .forme = "f", .traits = {T(1082)}, .genre = 2};
    const CasRegle cas[] = {
        {"at the start, a verb after it", {elle(0), autre(0), Verbe(1), NomDuVerbe(1)}, 0, {0, 2, 0, 2}},
        {"after a comma",
         {Nom(0), {.debut = 1, .categorie = 184, .forme = ","}, elle(2), autre(2), Verbe(3), NomDuVerbe(3)},
         2,
         {0, 0, 0, 2, 0, 2}},
        {"inside a clause", {Nom(0), elle(1), autre(1), Verbe(2), NomDuVerbe(2)}, 1, {0, 0, 0, 0, 2}},
        {"a pronoun 148 then a feminine word of trait 1082",
         {elle(0), la217, pronom, article, trait1082},
         0,
         {2, 0, 2, 0, 0}},
        {"a pronoun then the verb",
         {elle(0), autre(0), {.debut = 1, .categorie = 148, .forme = "le"}, article, Verbe(2), NomDuVerbe(2)},
         0,
         {0, 3, 0, 2, 0, 2}},
        {"no reading of lexeme 217 to keep", {elle(0), pronom, article, trait1082}, 0, {0, 2, 0, 0}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// The subject pronouns and the verb after them, the first kind found
// deciding: 150 strongly, a plain 108 strongly only as known lexeme 337,
// an elided 108 through the pronoun after it, elided lexeme 321 unless a
// masculine «il» follows.
TEST_F(ReglesSelectionFin, TheSubjectPronounsAndTheirVerb)
{
    auto je = [](uint8_t marques) {
        return LectureEcrite{.debut = 0, .categorie = 108, .forme = "j", .personnes = 1, .marques = marques};
    };
    const LectureEcrite me{.debut = 1, .categorie = 146, .forme = "me"};
    const LectureEcrite c321{.debut = 0, .categorie = 122, .forme = "c", .lexie = 321, .marques = 4};
    const CasRegle cas[] = {
        {"pronoun 150", {{.debut = 0, .categorie = 150, .forme = "p"}, Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 3}},
        {"pronoun 150 of mark 4",
         {{.debut = 0, .categorie = 150, .forme = "p", .marques = 16}, Verbe(1), NomDuVerbe(1)},
         0,
         {0, 0, 0}},
        {"plain pronoun 108", {{.debut = 0, .categorie = 108, .forme = "je"}, Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 2}},
        {"plain pronoun 108 of lexeme 337",
         {{.debut = 0, .categorie = 108, .forme = "on", .lexie = 337}, Verbe(1), NomDuVerbe(1)},
         0,
         {0, 0, 3}},
        {"elided pronoun, a pronoun 146 then the verb",
         {je(4), me, NomDuVerbe(1), Verbe(2), NomDuVerbe(2)},
         0,
         {0, 0, 3, 0, 3}},
        {"elided pronoun of mark 4, a pronoun 146",
         {je(20), me, NomDuVerbe(1), Verbe(2), NomDuVerbe(2)},
         0,
         {0, 0, 2, 0, 0}},
        {"elided pronoun, a verb with another reading", {je(4), Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 2}},
        {"elided lexeme 321, the verb", {c321, Verbe(1), NomDuVerbe(1)}, 0, {0, 0, 2}},
        {"elided lexeme 321, «il» then the verb",
         {c321, Il(1), NomDuVerbe(1), Verbe(2), NomDuVerbe(2)},
         0,
         {0, 0, 0, 0, 0}},
    };
    for (const CasRegle& k : cas) Verifie(k);

    // An elided pronoun before known lexeme 252 and no verb keeps a tenth
    // of its token's weights.
    Verifie({"elided pronoun before lexeme 252",
             {je(4),
              {.debut = 0, .categorie = 45, .forme = "j"},
              {.debut = 1, .categorie = 45, .forme = "y", .lexie = 252}},
             0,
             {0, 0, 0},
             {12, 12, 128}});
}

// The verb and past participle readings of «avoir» get the marks 0 and 3;
// a verb's readings get the marks of their subject (bit 2 after a subject
// of the third person, bit 3 without a subject), the moods of the
// infinitive and participles first, the conjugated forms then.
TEST_F(ReglesSelectionFin, TheMarksOfAvoirAndOfTheVerbs)
{
    const LectureEcrite je{.debut = 0, .categorie = 108, .forme = "j", .personnes = 1};
    auto avoir = [](uint16_t categorie, uint16_t lexie) {
        return LectureEcrite{
            .debut = 1, .categorie = categorie, .forme = "a", .lexie = lexie, .nombre = 1, .personnes = 4, .modes = 1};
    };
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<bool> bits3;
    } cas[] = {
        {"known lexeme 110", {je, avoir(151, 110), avoir(205, 110), avoir(206, 110)}, {false, true, true, false}},
        {"another lexeme", {je, avoir(151, 111), avoir(205, 111), avoir(206, 111)}, {false, false, false, false}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        AppliqueReglesSelectionFin(analex, 1);
        EXPECT_EQ(Drapeaux(p, 8), k.bits3) << k.quoi;
        EXPECT_EQ(Drapeaux(p, 1), (std::vector<bool>{false, true, k.bits3[2], false})) << k.quoi;
    }

    const LectureEcrite conjugue{.debut = 1, .categorie = 151, .forme = "v", .nombre = 1, .personnes = 4, .modes = 1};
    const LectureEcrite infinitif{.debut = 1, .categorie = 151, .forme = "v", .modes = 16};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<bool> bits2;
        std::vector<bool> bits3;
    } verbes[] = {
        {"a subject of the third person",
         {{.debut = 0, .categorie = 108, .forme = "il", .personnes = 4}, conjugue, infinitif},
         {false, true, true},
         {false, false, false}},
        {"no subject", {Nom(0), conjugue, infinitif}, {false, false, false}, {false, true, true}},
    };
    for (const auto& k : verbes) {
        const auto p = Phrase(k.phrase);
        AppliqueReglesSelectionFin(analex, 1);
        EXPECT_EQ(Drapeaux(p, 4), k.bits2) << k.quoi;
        EXPECT_EQ(Drapeaux(p, 8), k.bits3) << k.quoi;
    }
}

// A frequent infinitive after a preposition 6 that follows a word of trait
// 2532: its singular noun reading loses a quarter of its weight.
TEST_F(ReglesSelectionFin, TheNounOfAnInfinitiveAfterAPreposition)
{
    const LectureEcrite trait2532{.debut = 0, .categorie = 45, .forme = "t", .traits = {T(2532)}};
    const LectureEcrite a{.debut = 1, .categorie = 6, .forme = "a"};
    const LectureEcrite infinitif{.debut = 2, .categorie = 151, .forme = "v", .modes = 16};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "v", .nombre = 1};
    const CasRegle cas[] = {
        {"after trait 2532 and a preposition 6", {trait2532, a, infinitif, nom}, 2, {0, 0, 0, 0}, {128, 128, 128, 96}},
        {"without trait 2532", {Nom(0), a, infinitif, nom}, 2, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"a preposition of kind 2",
         {trait2532, {.debut = 1, .categorie = 6, .forme = "a", .sorte = 2}, infinitif, nom},
         2,
         {0, 0, 0, 0},
         {128, 128, 128, 128}},
        {"a plural noun",
         {trait2532, a, infinitif, {.debut = 2, .categorie = 45, .forme = "v", .nombre = 2}},
         2,
         {0, 0, 0, 0},
         {128, 128, 128, 128}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// A masculine singular noun that also reads as a present participle: a
// noun of mark 4 drops the participle; between a noun and a preposition
// the noun loses half its weight.
TEST_F(ReglesSelectionFin, ANounOrAPresentParticiple)
{
    auto nom = [](uint8_t marques) {
        return LectureEcrite{.debut = 1, .categorie = 45, .forme = "p", .genre = 1, .nombre = 1, .marques = marques};
    };
    const LectureEcrite participe{.debut = 1, .categorie = 151, .forme = "p", .modes = 32};
    const LectureEcrite de{.debut = 2, .categorie = 4, .forme = "de"};
    const CasRegle cas[] = {
        {"a noun of mark 4", {Nom(0), nom(16), participe}, 1, {0, 0, 2}, {128, 128, 128}},
        {"between a noun and a preposition", {Nom(0), nom(0), participe, de}, 1, {0, 0, 0, 0}, {128, 64, 128, 128}},
        {"no preposition after it", {Nom(0), nom(0), participe, Nom(2)}, 1, {0, 0, 0, 0}, {128, 128, 128, 128}},
        {"a feminine noun",
         {Nom(0), {.debut = 1, .categorie = 45, .forme = "p", .genre = 2, .nombre = 1}, participe, de},
         1,
         {0, 0, 0, 0},
         {128, 128, 128, 128}},
    };
    for (const CasRegle& k : cas) Verifie(k);
}

// The verb's admission of the noun after it is not known: the noun reading
// of a frequent verb keeps its weight.
TEST_F(ReglesSelectionFin, TheNounOfAVerbBeforeANounKeepsItsWeight)
{
    Verifie(
        {"a verb with a noun reading before a noun", {Verbe(0), NomDuVerbe(0), Nom(1)}, 0, {0, 0, 0}, {128, 128, 128}});
}

// A position outside the sentence or without readings changes nothing.
TEST_F(ReglesSelectionFin, APositionWithoutReadings)
{
    const auto p = Phrase({Il(0), Verbe(2), NomDuVerbe(2)});
    for (int32_t position : {-1, 1, 3, 1000}) AppliqueReglesSelectionFin(analex, position);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128}));
}

}  // namespace
