// The last selection rules of a position, on tables of tiny sentences
// written reading by reading: each rule runs when its own trigger reading
// exists, and a later rule sees what an earlier one left; «plus» and
// «moins» lose or keep their comparative readings by what surrounds them;
// the backward walks are bounded by count.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/predicates/EtapesSelectionLectures.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// A case: the sentence, the position, then the elimination codes and the
// weights expected after the rules have run there (an empty list is not
// checked).
struct CasPlus {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    int32_t position;
    std::vector<int> codes = {};
    std::vector<int> poids = {};
};

class SelectionPlus : public PhrasesEssai {
protected:
    void Verifie(const std::vector<CasPlus>& cas)
    {
        for (const CasPlus& k : cas) {
            const auto p = Phrase(k.phrase);
            SelectionneLecturesPlus(analex, k.position);
            if (!k.codes.empty()) {
                EXPECT_EQ(Codes(p), k.codes) << k.quoi;
            }
            if (!k.poids.empty()) {
                EXPECT_EQ(Poids(p), k.poids) << k.quoi;
            }
        }
    }
};

const LectureEcrite kIl{.debut = 0, .categorie = 108, .forme = "il"};
// «plus»: the comparative adverb (category 101), the adverb of known lexeme
// 279 and a noun.
const LectureEcrite kPlus101{.debut = 1, .categorie = 101, .forme = "plus"};
const LectureEcrite kPlus279{.debut = 1, .categorie = 35, .forme = "plus", .lexie = 279};
const LectureEcrite kPlusNom{.debut = 1, .categorie = 45, .forme = "plus"};
const LectureEcrite kDe2{.debut = 2, .categorie = 6, .forme = "de"};

// «plus» ending the sentence loses its comparative readings; before «de»
// and a number they stay at a quarter of their weight (the category-101
// reading only after a masculine singular determiner); «moins» before
// «de» and a noun: its other readings lose weight.
TEST_F(SelectionPlus, PlusAndMoinsByWhatSurroundsThem)
{
    const LectureEcrite le{
        .debut = 0, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1};
    const LectureEcrite trois{.debut = 3, .categorie = 71, .forme = "3"};
    const LectureEcrite nom3{.debut = 3, .categorie = 45, .forme = "chose"};
    const LectureEcrite virgule2{.debut = 2, .categorie = 184, .forme = ","};
    Verifie({
        {"ending the sentence", {kIl, kPlus101, kPlus279, kPlusNom}, 1, {0, 2, 2, 0}, {128, 128, 128, 128}},
        {"«plus de 3»",
         {kIl, kPlus101, kPlus279, kPlusNom, kDe2, trois},
         1,
         {0, 2, 0, 0, 0, 0},
         {128, 128, 32, 128, 128, 128}},
        {"«le plus de 3»",
         {le, kPlus101, kPlus279, kPlusNom, kDe2, trois},
         1,
         {0, 0, 0, 0, 0, 0},
         {128, 32, 32, 128, 128, 128}},
        {"«plus de» and a noun",
         {kIl, kPlus101, kPlus279, kPlusNom, kDe2, nom3},
         1,
         {0, 2, 0, 0, 0, 0},
         {128, 128, 128, 108, 128, 128}},
        {"«moins de» and a noun",
         {kIl,
          {.debut = 1, .categorie = 101, .forme = "moins"},
          {.debut = 1, .categorie = 45, .forme = "moins"},
          kDe2,
          nom3},
         1,
         {0, 2, 0, 0, 0},
         {128, 128, 108, 128, 128}},
        {"before a comma: half",
         {kIl, kPlus101, kPlus279, kPlusNom, virgule2, nom3},
         1,
         {0, 2, 0, 0, 0, 0},
         {128, 128, 64, 128, 128, 128}},
        {"«plus» of known lexeme 278 is not the comparative",
         {kIl,
          {.debut = 1, .categorie = 101, .forme = "plus", .lexie = 278},
          {.debut = 1, .categorie = 35, .forme = "plus", .lexie = 278}},
         1,
         {0, 0, 0},
         {128, 128, 128}},
    });
}

// Known lexeme 233 or 340 goes unless an imperative stands before it.
TEST_F(SelectionPlus, Lexeme233GoesWithoutAnImperative)
{
    const LectureEcrite l233{.debut = 1, .categorie = 35, .forme = "y", .lexie = 233};
    const LectureEcrite autre{.debut = 1, .categorie = 45, .forme = "y"};
    Verifie({
        {"after a pronoun", {kIl, l233, autre}, 1, {0, 2, 0}},
        {"after an imperative", {{.debut = 0, .categorie = 151, .forme = "va", .modes = 8}, l233, autre}, 1, {0, 0, 0}},
    });
}

// The rules do not stop one another: at one position rule 12 weighs the
// adjective of traits 1422 and 1103, then rule 43 sets it aside after
// known lexeme 166 and gives the rare noun of its sense its full weight.
TEST_F(SelectionPlus, RulesDoNotStopOneAnother)
{
    const LectureEcrite l166{.debut = 0, .categorie = 35, .forme = "très", .lexie = 166};
    const LectureEcrite adjectif{.debut = 1,
                                 .categorie = 51,
                                 .forme = "rouge",
                                 .traits = {{.monCode = 1422}, {.monCode = 1103}},
                                 .sens = {{.monTrait = 1547}}};
    const LectureEcrite nomRare{.debut = 1,
                                .categorie = 45,
                                .forme = "rouge",
                                .traits = {{.monCode = 1223}},
                                .poids = 40,
                                .sens = {{.monTrait = 1547}}};
    const LectureEcrite nomFrequent{.debut = 1, .categorie = 45, .forme = "rouge", .poids = 90};
    Verifie({
        {"weighed, then set aside", {l166, adjectif, nomRare}, 1, {0, 2, 0}, {128, 102, 128}},
        {"a frequent noun keeps its weight", {l166, adjectif, nomFrequent}, 1, {0, 2, 0}, {128, 102, 90}},
        {"without lexeme 166 only rule 12", {kIl, adjectif, nomRare}, 1, {0, 0, 0}, {128, 102, 40}},
        {"a rare adjective is not weighed",
         {l166,
          {.debut = 1,
           .categorie = 51,
           .forme = "rouge",
           .traits = {{.monCode = 1422}, {.monCode = 1103}, {.monCode = 1226}},
           .sens = {{.monTrait = 1547}}},
          nomRare},
         1,
         {0, 2, 0},
         {128, 128, 128}},
    });
}

// A verb after a determiner: the feminine singular of known lexeme 332
// loses weight before a conjugated form; a verb of trait 1247 sets the
// determiner aside; «la» starting the sentence before an infinitive keeps
// only its pronoun reading.
TEST_F(SelectionPlus, VerbAfterADeterminer)
{
    const LectureEcrite d332{.debut = 0, .categorie = 53, .forme = "une", .lexie = 332, .genre = 2, .nombre = 1};
    const LectureEcrite conjugue{.debut = 1, .categorie = 151, .forme = "mange", .personnes = 4, .modes = 1};
    const LectureEcrite la{.debut = 0, .categorie = 53, .forme = "la"};
    const LectureEcrite laPronom{.debut = 0, .categorie = 108, .forme = "la"};
    const LectureEcrite infinitif1247{
        .debut = 1, .categorie = 151, .forme = "manger", .traits = {{.monCode = 1247}}, .modes = 16};
    Verifie({
        {"lexeme 332 before a conjugated form", {d332, conjugue}, 1, {0, 0}, {96, 128}},
        {"trait 1247 and «la» first before an infinitive", {la, laPronom, infinitif1247}, 1, {2, 0, 0}},
        {"a lone determiner comes back", {la, infinitif1247}, 1, {0, 0}},
        {"a conjugated form without trait 1247", {la, laPronom, conjugue}, 1, {0, 0, 0}, {128, 128, 128}},
    });
}

// An adverb of trait 1019 keeps only its adverb reading within five
// readings of a word of trait 1182 (itself included), or after a number.
TEST_F(SelectionPlus, AdverbOfTrait1019LooksBackFiveReadings)
{
    const auto phrase = [](int32_t jeton1182) {
        std::vector<LectureEcrite> v;
        for (int32_t j = 0; j < 5; ++j) {
            LectureEcrite l{.debut = j, .categorie = 45, .forme = "mot"};
            if (j == jeton1182) l.traits = {{.monCode = 1182}};
            v.push_back(l);
        }
        v.push_back({.debut = 5, .categorie = 35, .forme = "env", .traits = {{.monCode = 1019}}});
        v.push_back({.debut = 5, .categorie = 45, .forme = "env"});
        return v;
    };
    std::vector<LectureEcrite> apresNombre = phrase(-1);
    apresNombre[4].categorie = 71;
    std::vector<LectureEcrite> surLui = phrase(-1);
    surLui[5].traits.push_back({.monCode = 1182});
    Verifie({
        {"the fifth reading back", phrase(1), 5, {0, 0, 0, 0, 0, 0, 2}},
        {"the sixth reading back", phrase(0), 5, {0, 0, 0, 0, 0, 0, 0}},
        {"the adverb itself", surLui, 5, {0, 0, 0, 0, 0, 0, 2}},
        {"after a number", apresNombre, 5, {0, 0, 0, 0, 0, 0, 2}},
    });
}

// Years: after known lexeme 410 the number reading loses weight, after
// the plural of known lexeme 794 (a noun of semantic trait 1711) the year
// reading; after another word the year readings go.
TEST_F(SelectionPlus, YearsByTheWordBefore)
{
    const LectureEcrite annee{.debut = 1, .categorie = 100, .forme = "1990"};
    const LectureEcrite nombre{.debut = 1, .categorie = 71, .forme = "1990"};
    Verifie({
        {"after lexeme 410",
         {{.debut = 0, .categorie = 45, .forme = "an", .lexie = 410}, annee, nombre},
         1,
         {0, 0, 0},
         {128, 128, 89}},
        {"after lexeme 794 plural",
         {{.debut = 0, .categorie = 45, .forme = "ans", .lexie = 794, .nombre = 2, .sens = {{.monTrait = 1711}}},
          annee,
          nombre},
         1,
         {0, 0, 0},
         {128, 89, 128}},
        {"after any other word", {kIl, annee, nombre}, 1, {0, 2, 0}, {128, 128, 128}},
    });
}

// The readings of the ten words after an exclamative determiner are
// marked (bit 35); a determiner of category 58 needs a preposition after
// it.
TEST_F(SelectionPlus, ExclamativeDeterminersMarkTheWordsAfterThem)
{
    constexpr uint64_t kBit35 = uint64_t{1} << 35;
    {
        const auto p = Phrase({{.debut = 0, .categorie = 61, .forme = "quel"},
                               {.debut = 1, .categorie = 45, .forme = "temps"},
                               {.debut = 2, .categorie = 35, .forme = "ici"}});
        SelectionneLecturesPlus(analex, 0);
        EXPECT_EQ(Drapeaux(p, kBit35), (std::vector<bool>{false, true, true}));
    }
    {
        const auto p =
            Phrase({{.debut = 0, .categorie = 58, .forme = "tout"}, {.debut = 1, .categorie = 45, .forme = "temps"}});
        SelectionneLecturesPlus(analex, 0);
        EXPECT_EQ(Drapeaux(p, kBit35), (std::vector<bool>{false, false}));
    }
    {
        const auto p = Phrase({{.debut = 0, .categorie = 58, .forme = "tout"},
                               {.debut = 1, .categorie = 6, .forme = "de"},
                               {.debut = 2, .categorie = 45, .forme = "temps"}});
        SelectionneLecturesPlus(analex, 0);
        EXPECT_EQ(Drapeaux(p, kBit35), (std::vector<bool>{false, true, true}));
    }
}

// A frequent common word that also reads as a proper noun: written in
// lower case inside the sentence its proper noun keeps 35 %.
TEST_F(SelectionPlus, LowerCaseCommonWordLowersItsProperNoun)
{
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "cron"};
    const LectureEcrite propre{.debut = 1, .categorie = 68, .forme = "cron"};
    const LectureEcrite propreRare{.debut = 1, .categorie = 68, .forme = "cron", .traits = {{.monCode = 1226}}};
    Verifie({
        {"lower case", {kIl, nom, propre}, 1, {0, 0, 0}, {128, 128, 44}},
        {"a rare proper noun is no trigger", {kIl, nom, propreRare}, 1, {0, 0, 0}, {128, 128, 128}},
    });
}

// A proper noun of traits 2137 to 2144 that also reads as a noun: without
// a determiner before it, or after a feminine one, its readings of trait
// 2138 go; after a masculine singular determiner without capital they go
// strongly, unless the determiner has mark 0 (then they lose a quarter,
// and the lower-case noun's rule then leaves them 35 % of that).
TEST_F(SelectionPlus, ProperNounOfTrait2138ByItsDeterminer)
{
    const LectureEcrite propre{.debut = 1, .categorie = 68, .forme = "tour", .traits = {{.monCode = 2138}}};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "tour"};
    const LectureEcrite le{
        .debut = 0, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1};
    LectureEcrite leMarque = le;
    leMarque.marques = 1;
    LectureEcrite la = le;
    la.forme = "la";
    la.genre = 2;
    Verifie({
        {"no determiner", {kIl, propre, nom}, 1, {0, 2, 0}},
        {"a feminine determiner", {la, propre, nom}, 1, {0, 2, 0}},
        {"a masculine singular determiner", {le, propre, nom}, 1, {0, 3, 0}},
        {"a determiner of mark 0", {leMarque, propre, nom}, 1, {0, 0, 0}, {128, 33, 128}},
    });
}

// A rare proper noun after another proper noun, alone of its kind at its
// token: full weight, its other readings at half.
TEST_F(SelectionPlus, ProperNounAfterAProperNoun)
{
    const LectureEcrite avant{.debut = 0, .categorie = 68, .forme = "Dupont"};
    const LectureEcrite propre{
        .debut = 1, .categorie = 68, .forme = "Fils", .traits = {{.monCode = 1223}}, .poids = 60};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "Fils"};
    Verifie({
        {"after a proper noun", {avant, propre, nom}, 1, {0, 0, 0}, {128, 128, 64}},
        {"after a pronoun", {kIl, propre, nom}, 1, {0, 0, 0}, {128, 60, 128}},
    });
}

// One small case for each of several rules: it acts (strongly where the
// rule says so, with the rule's figure) or it does not.
TEST_F(SelectionPlus, EachRuleOnItsTrigger)
{
    const LectureEcrite nom1{.debut = 1, .categorie = 45, .forme = "chose"};
    const LectureEcrite nom2{.debut = 2, .categorie = 45, .forme = "chose"};
    const LectureEcrite nombre0{.debut = 0, .categorie = 71, .forme = "3"};
    const LectureEcrite adj1003{.debut = 1, .categorie = 51, .forme = "x", .traits = {{.monCode = 1003}}};
    const LectureEcrite adj686{.debut = 1, .categorie = 51, .forme = "x", .lexie = 686, .traits = {{.monCode = 1003}}};
    const LectureEcrite det2{.debut = 2, .categorie = 53, .forme = "le"};
    const LectureEcrite mesure{.debut = 1, .categorie = 45, .forme = "m", .sens = {{.monTrait = 1703}}};
    const LectureEcrite verbe1{.debut = 1, .categorie = 151, .forme = "m", .modes = 1};
    const LectureEcrite relatif0{.debut = 0, .categorie = 126, .forme = "dont"};
    const LectureEcrite nom0{.debut = 0, .categorie = 45, .forme = "chose"};
    const LectureEcrite r145{.debut = 0, .categorie = 145, .forme = "que"};
    const LectureEcrite conj170{.debut = 1, .categorie = 170, .forme = "si"};
    const LectureEcrite nom76{.debut = 1, .categorie = 76, .forme = "h"};
    const LectureEcrite enum85{.debut = 1, .categorie = 85, .forme = "a"};
    const LectureEcrite pres48{.debut = 1, .categorie = 48, .forme = "a"};
    const LectureEcrite enum85en0{.debut = 0, .categorie = 85, .forme = "a"};
    const LectureEcrite pres49en0{.debut = 0, .categorie = 49, .forme = "a"};
    const LectureEcrite pres49{.debut = 1, .categorie = 49, .forme = "voici"};
    const LectureEcrite pres48en0{.debut = 0, .categorie = 48, .forme = "voici"};
    const LectureEcrite ordinal{.debut = 1, .categorie = 75, .forme = "IV"};
    const LectureEcrite propre1{.debut = 1, .categorie = 68, .forme = "IV"};
    const LectureEcrite l819{.debut = 1, .categorie = 35, .forme = "x", .lexie = 819};
    const LectureEcrite det55{.debut = 1, .categorie = 55, .forme = "tel"};
    const LectureEcrite det1066{.debut = 0, .categorie = 53, .forme = "un", .traits = {{.monCode = 1066}}};
    const LectureEcrite l249{.debut = 1, .categorie = 35, .forme = "x", .lexie = 249};
    const LectureEcrite prep43{.debut = 1, .categorie = 43, .forme = "vu"};
    const LectureEcrite participe1{.debut = 1, .categorie = 208, .forme = "vu"};
    const LectureEcrite aux0{.debut = 0, .categorie = 206, .forme = "a"};
    Verifie({
        {"4: an adjective of trait 1003 with nothing after it", {kIl, adj1003, nom1}, 1, {0, 3, 0}},
        {"4: a noun after it", {kIl, adj1003, nom1, nom2}, 1, {0, 0, 0, 0}},
        {"4: lexeme 686 before a determiner", {kIl, adj686, nom1, det2}, 1, {0, 0, 0, 0}},
        {"14: a measure noun after a number", {nombre0, mesure, verbe1}, 1, {0, 0, 2}},
        {"14: after a pronoun", {kIl, mesure, verbe1}, 1, {0, 0, 0}},
        {"16: a relative first", {relatif0, nom0, nom1}, 0, {3, 0, 0}},
        {"16: lexeme 145 first", {r145, nom0, nom1}, 0, {3, 0, 0}},
        {"16: lexeme 145 before a conjunction", {r145, nom0, conj170}, 0, {0, 0, 0}},
        {"18: a noun of category 76 after a number", {nombre0, nom76, nom1}, 1, {0, 0, 0}, {128, 128, 108}},
        {"18: after a pronoun", {kIl, nom76, nom1}, 1, {0, 0, 0}, {128, 128, 128}},
        {"22: an enumerator inside the sentence", {kIl, enum85, pres48, nom1}, 1, {0, 2, 2, 0}},
        {"22: first, with a presentative 49", {enum85en0, pres49en0, nom1}, 0, {2, 0, 0}},
        {"23: a presentative inside the sentence", {kIl, pres49, nom1}, 1, {0, 0, 0}, {128, 64, 128}},
        {"23: a presentative 48 first", {pres48en0, nom0, nom1}, 0, {0, 2, 0}},
        {"24: an ordinal that reads as a proper noun", {kIl, ordinal, propre1}, 1, {0, 0, 2}},
        {"29: lexeme 819 with no list after it", {kIl, l819, nom1}, 1, {0, 2, 0}},
        {"31: a determiner 55 with nothing after it", {kIl, det55, nom1}, 1, {0, 0, 0}, {128, 96, 128}},
        {"31: after a determiner 1066", {det1066, det55, nom1}, 1, {0, 3, 0}},
        {"32: lexeme 249 with no verb around", {kIl, l249, nom1}, 1, {0, 2, 0}},
        {"40: after an auxiliary", {aux0, prep43, participe1}, 1, {0, 0, 0}, {128, 32, 128}},
        {"40: at the end", {kIl, prep43, participe1}, 1, {0, 0, 0}, {128, 115, 128}},
        {"40: before a noun", {kIl, prep43, participe1, nom2}, 1, {0, 0, 0, 0}, {128, 96, 128, 128}},
    });
}

// A rare noun of trait 1226 that also reads as a frequent adjective, after
// a determiner of its gender and number, gets back what its rarity cost it
// (89 %), never more than the full weight; a determiner of another gender
// leaves it.
TEST_F(SelectionPlus, RareNounGetsItsFrequencyWeightBack)
{
    const LectureEcrite le{.debut = 0, .categorie = 53, .forme = "le", .genre = 1, .nombre = 1};
    const LectureEcrite la{.debut = 0, .categorie = 53, .forme = "la", .genre = 2, .nombre = 1};
    const auto nom = [](uint8_t poids) {
        return LectureEcrite{.debut = 1,
                             .categorie = 45,
                             .forme = "x",
                             .traits = {{.monCode = 1226}},
                             .genre = 1,
                             .nombre = 1,
                             .poids = poids};
    };
    const LectureEcrite adjectif{.debut = 1, .categorie = 51, .forme = "x", .genre = 1, .nombre = 1};
    Verifie({
        {"after an agreeing determiner", {le, nom(89), adjectif}, 1, {0, 0, 0}, {128, 100, 128}},
        {"capped at the full weight", {le, nom(120), adjectif}, 1, {0, 0, 0}, {128, 128, 128}},
        {"after a determiner of another gender", {la, nom(89), adjectif}, 1, {0, 0, 0}, {128, 89, 128}},
    });
}

// An interjection that also reads as a noun, before an exclamation sign of
// trait 1232: first in the sentence the noun loses half; inside it the
// interjection does (it lacks trait 1096); first before no sign it keeps
// 90 %.
TEST_F(SelectionPlus, InterjectionBeforeAnExclamationSign)
{
    const auto phrase = [](int32_t jeton, bool signe) {
        std::vector<LectureEcrite> v;
        if (jeton == 1) v.push_back(kIl);
        v.push_back({.debut = jeton, .categorie = 1, .forme = "ah"});
        v.push_back({.debut = jeton, .categorie = 45, .forme = "ah"});
        if (signe) v.push_back({.debut = jeton + 1, .categorie = 180, .forme = "!", .traits = {{.monCode = 1232}}});
        return v;
    };
    Verifie({
        {"first", phrase(0, true), 0, {0, 0, 0}, {128, 64, 128}},
        {"inside the sentence", phrase(1, true), 1, {0, 0, 0, 0}, {128, 64, 128, 128}},
        {"first, alone", phrase(0, false), 0, {0, 0}, {115, 128}},
    });
}

// A position outside the sentence or without readings does nothing.
TEST_F(SelectionPlus, PositionsWithoutReadingsDoNothing)
{
    const auto p = Phrase({kIl, kPlus101, kPlus279, kPlusNom}, 4);
    for (int32_t position : {-1, 2, 3, 4, 99}) SelectionneLecturesPlus(analex, position);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128, 128}));
}

}  // namespace
