// The chain of the word-tied selection rules that ends with «quand» and
// «quant», on tables of tiny sentences written reading by reading: only the
// first rule whose trigger reading exists at the position runs; «quand»
// before a preposition of category 5 gets a «quant» reading with its
// detection; the walks are bounded by count.

#include "engine/predicates/SelectionQuandQuant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"
#include "tests/engine/predicates/lectures/ChainesEssai.h"
#include "tests/engine/predicates/lectures/MotsFixesSelection.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

// Fixed word 295 «quant» (category 12) in the table for the scope.
class AvecQuant : public essai_selection::AvecMotsFixes {
public:
    AvecQuant()
        : AvecMotsFixes(
              [](TableMotsEternels& table) { table.Mets(295, essai_mots::Prototype(table, "quant", 12, 9295)); })
    {}
};

class SelectionQuandQuant : public ChainesEssai {
protected:
    void Verifie(const std::vector<CasRegle>& cas, int32_t position, int32_t nbJetons = 0)
    {
        VerifieEtape(&SelectionneLecturesQuandQuant, cas, position, nbJetons);
    }
    std::vector<Mot*> Ajoutees(int32_t jeton, const std::vector<MotPhrase*>& p) const
    {
        return essai_selection::Ajoutees(analex, jeton, p);
    }
};

const LectureEcrite kNom0{.debut = 0, .categorie = 45, .forme = "chose"};
const LectureEcrite kNom1{.debut = 1, .categorie = 45, .forme = "chose"};
// «quand» (known lexeme 292), its reading of known lexeme 294, and «à» of
// category 5 after them.
const LectureEcrite kQuand{.debut = 0, .categorie = 154, .forme = "quand", .lexie = 292};
const LectureEcrite kQuand294{.debut = 0, .categorie = 35, .forme = "quand", .lexie = 294};
const LectureEcrite kA5{.debut = 1, .categorie = 5, .forme = "à"};

// A position with readings of several triggers gets the rule of the first
// trigger only, even when that rule then changes nothing; a trigger of kind
// 1 to 5 is not found.
TEST_F(SelectionQuandQuant, OnlyTheFirstTriggerRuns)
{
    const LectureEcrite numeral{.debut = 0, .categorie = 69, .forme = "deux"};
    const LectureEcrite l243{.debut = 1, .categorie = 45, .forme = "x", .lexie = 243};
    const LectureEcrite l243m4{.debut = 1, .categorie = 45, .forme = "x", .lexie = 243, .marques = 16};
    const LectureEcrite l243s2{.debut = 1, .categorie = 45, .forme = "x", .lexie = 243, .sorte = 2};
    const LectureEcrite t1106{.debut = 1, .categorie = 45, .forme = "x", .traits = {{.monCode = 1106}}};
    Verifie(
        {
            {"243 after a numeral: rule 1 only", {numeral, l243, t1106}, {0, 0, 0}, {128, 128, 51}},
            {"243 of mark 4 after a numeral", {numeral, l243m4, t1106}, {0, 0, 2}, {128, 128, 128}},
            {"243 without a numeral: the chain ends anyway", {kNom0, l243, t1106}, {0, 0, 0}, {128, 128, 128}},
            {"243 of kind 2 is skipped: rule 45", {numeral, l243s2, t1106}, {0, 0, 0}, {128, 128, 44}},
            {"trait 1106 alone: rule 45", {kNom0, t1106, kNom1}, {0, 0, 0}, {128, 44, 128}},
        },
        1, 3);
    // A position outside the sentence or without readings does nothing.
    const auto p = Phrase({numeral, l243m4, t1106}, 4);
    for (int32_t position : {-1, 2, 3, 4, 99}) SelectionneLecturesQuandQuant(analex, position);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128}));
}

const std::string kQuandQuant = "Ne pas confondre \xC7quan\x0BGd\x0Bg\xC8 et \xC7quan\x0BGt\x0Bg\xC8.";

// «quand» directly before a preposition of category 5: lexeme 294 goes,
// «quand» stays at half its weight at the sentence start (three quarters
// elsewhere), and a «quant» reading over its span carries detection 148.
TEST_F(SelectionQuandQuant, QuandBeforeAPrepositionGetsQuant)
{
    const AvecQuant quant;
    const LectureEcrite hier{.debut = 0, .categorie = 35, .forme = "hier"};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        int32_t position;
        std::vector<int> codes;
        std::vector<int> poids;
        bool corrige;
    } cas[] = {
        {"at the start", {kQuand, kQuand294, kA5}, 0, {0, 2, 0}, {64, 128, 128}, true},
        {"inside the sentence, lexeme 293",
         {hier,
          {.debut = 1, .categorie = 154, .forme = "quand", .lexie = 293},
          {.debut = 1, .categorie = 35, .forme = "quand", .lexie = 294},
          {.debut = 2, .categorie = 5, .forme = "à"}},
         1,
         {0, 0, 2, 0},
         {128, 96, 128, 128},
         true},
        {"a preposition of kind 2 counts (no skipping)",
         {kQuand, {.debut = 1, .categorie = 5, .forme = "à", .sorte = 2}},
         0,
         {0, 0},
         {64, 128},
         true},
        {"«à» of category 4",
         {kQuand, kQuand294, {.debut = 1, .categorie = 4, .forme = "à"}},
         0,
         {0, 0, 0},
         {128, 128, 128},
         false},
        {"the preposition one word later",
         {kQuand, {.debut = 1, .categorie = 108, .forme = "il"}, {.debut = 2, .categorie = 5, .forme = "à"}},
         0,
         {0, 0, 0},
         {128, 128, 128},
         false},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        SelectionneLecturesQuandQuant(analex, k.position);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
        EXPECT_EQ(Poids(p), k.poids) << k.quoi;
        const std::vector<Mot*> ajoutees = Ajoutees(k.position, p);
        if (!k.corrige) {
            EXPECT_TRUE(ajoutees.empty()) << k.quoi;
            continue;
        }
        ASSERT_EQ(ajoutees.size(), 1u) << k.quoi;
        const Mot* q = ajoutees[0];
        EXPECT_STREQ(q->DonneForme(), "quant") << k.quoi;
        EXPECT_EQ(q->DonneCategorie(), 12) << k.quoi;
        EXPECT_EQ(q->DonneDebut(), k.position) << k.quoi;
        EXPECT_EQ(q->DonneFin(), k.position + 1) << k.quoi;
        EXPECT_EQ(q->DonneNiveau(), 6) << k.quoi;
        EXPECT_EQ(q->DonneEtatElimination(), 0) << k.quoi;
        EXPECT_EQ(q->DonnePoids(), k.poids[static_cast<std::size_t>(k.position)]) << k.quoi;
        const typDetection* d = detections_essai::PremiereDetection(q);
        ASSERT_NE(d, nullptr) << k.quoi;
        EXPECT_EQ(d->monType, 21) << k.quoi;
        EXPECT_EQ(d->maGravite, 2) << k.quoi;
        EXPECT_EQ(d->monNoDetection, 148) << k.quoi;
        EXPECT_EQ(d->maCategorie, 219) << k.quoi;
        EXPECT_EQ(d->mesIndicateurs, 2) << k.quoi;
        EXPECT_EQ(std::string(d->monMessage), kQuandQuant) << k.quoi;
        EXPECT_EQ(detections_essai::Detections(q).size(), 1u) << k.quoi;
        // The faulty reading carries nothing.
        EXPECT_TRUE(detections_essai::Detections(p[static_cast<std::size_t>(k.position)]).empty()) << k.quoi;
    }
}

// Without fixed word 295 the rule still sets lexeme 294 aside and weighs
// «quand», but files no reading and no detection.
TEST_F(SelectionQuandQuant, WithoutTheFixedWordNoQuant)
{
    const auto p = Phrase({kQuand, kQuand294, kA5});
    SelectionneLecturesQuandQuant(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{64, 128, 128}));
    EXPECT_TRUE(Ajoutees(0, p).empty());
    for (const Mot* m : p) EXPECT_TRUE(detections_essai::Detections(m).empty());
}

// Category 131: the noun reading loses half its weight when a determiner is
// among the four readings after the pronoun, never further; at a segment
// start only the pronoun stays.
TEST_F(SelectionQuandQuant, Pronoun131LooksAtFourReadingsAfter)
{
    const LectureEcrite pronom{.debut = 1, .categorie = 131, .forme = "tout"};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "tout"};
    const auto mot = [](int32_t debut) { return LectureEcrite{.debut = debut, .categorie = 35, .forme = "bien"}; };
    const auto det = [](int32_t debut) { return LectureEcrite{.debut = debut, .categorie = 53, .forme = "le"}; };
    Verifie(
        {
            {"a determiner right after", {kNom0, pronom, nom, det(2)}, {0, 0, 0, 0}, {128, 128, 64, 128}},
            {"the fourth reading after",
             {kNom0, pronom, nom, mot(2), mot(3), mot(4), det(5)},
             {0, 0, 0, 0, 0, 0, 0},
             {128, 128, 64, 128, 128, 128, 128}},
            {"the fifth reading after",
             {kNom0, pronom, nom, mot(2), mot(3), mot(4), mot(5), det(6)},
             {0, 0, 0, 0, 0, 0, 0, 0},
             {128, 128, 128, 128, 128, 128, 128, 128}},
            {"the readings run out", {kNom0, pronom, nom, mot(2)}, {0, 0, 0, 0}, {128, 128, 128, 128}},
        },
        1);
    // At the sentence start: the pronoun alone.
    const auto p = Phrase(
        {{.debut = 0, .categorie = 131, .forme = "tout"}, {.debut = 0, .categorie = 45, .forme = "tout"}, det(1)});
    SelectionneLecturesQuandQuant(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128}));
}

// Rule 5: "ont" after a verb of mark 2 loses weight with every reading of
// its token, and the position's reading of known lexeme 252, found even of
// kind 2 (which rule 4's trigger skips), is raised by half again.
TEST_F(SelectionQuandQuant, OntLosesWeightAndRaisesLexeme252)
{
    const LectureEcrite verbe{.debut = 0, .categorie = 151, .forme = "a", .marques = 4};
    const LectureEcrite ont{.debut = 1, .categorie = 151, .forme = "ont"};
    const LectureEcrite l252{.debut = 1, .categorie = 68, .forme = "ont", .lexie = 252, .sorte = 2};
    Verifie(
        {
            {"after a verb of mark 2", {verbe, ont, l252}, {}, {128, 12, 24}},
            {"after a verb without mark 2",
             {{.debut = 0, .categorie = 151, .forme = "a"}, ont, l252},
             {},
             {128, 128, 128}},
        },
        1, 3);
    // At the sentence start without «il» after it.
    const auto p =
        Phrase({{.debut = 0, .categorie = 151, .forme = "ont"}, {.debut = 0, .categorie = 45, .forme = "ont"}});
    SelectionneLecturesQuandQuant(analex, 0);
    EXPECT_EQ(Poids(p), (std::vector<int>{12, 12}));
    const auto q = Phrase(
        {{.debut = 0, .categorie = 151, .forme = "ont"}, {.debut = 1, .categorie = 108, .forme = "il", .lexie = 200}});
    SelectionneLecturesQuandQuant(analex, 0);
    EXPECT_EQ(Poids(q), (std::vector<int>{128, 128}));
}

// Rule 6: a coordinating conjunction of category 165 goes strongly after a
// word of mark 2; at the start the other readings lose half their weight;
// without a comma or colon before it, it loses weight itself.
TEST_F(SelectionQuandQuant, Conjunction165)
{
    const LectureEcrite conj{.debut = 1, .categorie = 165, .forme = "or"};
    const LectureEcrite autre{.debut = 1, .categorie = 45, .forme = "or"};
    Verifie(
        {
            {"after a word of mark 2",
             {{.debut = 0, .categorie = 45, .forme = "x", .marques = 4}, conj, autre},
             {0, 3, 0},
             {128, 128, 128}},
            {"after a noun", {kNom0, conj, autre}, {0, 0, 0}, {128, 51, 128}},
            {"after a comma", {{.debut = 0, .categorie = 184, .forme = ","}, conj, autre}, {0, 0, 0}, {128, 128, 128}},
        },
        1);
    const auto p =
        Phrase({{.debut = 0, .categorie = 165, .forme = "or"}, {.debut = 0, .categorie = 45, .forme = "or"}});
    SelectionneLecturesQuandQuant(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 64}));
}

// Rule 29: known lexeme 1029 is kept alone after known lexeme 625, set
// aside otherwise, and never leaves its token without a reading.
TEST_F(SelectionQuandQuant, Lexeme1029NeverEmptiesItsToken)
{
    const LectureEcrite l1029{.debut = 1, .categorie = 45, .forme = "x", .lexie = 1029};
    const LectureEcrite l625{.debut = 0, .categorie = 35, .forme = "y", .lexie = 625};
    Verifie(
        {
            {"after 625", {l625, l1029, {.debut = 1, .categorie = 51, .forme = "x"}}, {0, 0, 2}},
            {"without 625", {kNom0, l1029, {.debut = 1, .categorie = 51, .forme = "x"}}, {0, 2, 0}},
            {"without 625, alone on its token", {kNom0, l1029}, {0, 0}},
        },
        1);
}

// Rule 53: an imperative present of known lexeme 1166 with a pronoun of its
// person after it gets value 1 in its second flags field.
TEST_F(SelectionQuandQuant, Lexeme1166ImperativeGetsItsFlagValue)
{
    const auto verbe = [](uint16_t modes, uint16_t temps) {
        return LectureEcrite{
            .debut = 1, .categorie = 151, .forme = "x", .lexie = 1166, .personnes = 2, .modes = modes, .temps = temps};
    };
    const LectureEcrite toi{.debut = 2, .categorie = 113, .forme = "toi", .personnes = 2};
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        int valeur;
    } cas[] = {
        {"imperative present, pronoun of its person", {kNom0, verbe(8, 1), toi}, 1},
        {"also subjunctive", {kNom0, verbe(8 | 2, 1), toi}, 0},
        {"not present", {kNom0, verbe(8, 2), toi}, 0},
        {"pronoun of another person",
         {kNom0, verbe(8, 1), {.debut = 2, .categorie = 113, .forme = "moi", .personnes = 1}},
         0},
        {"a pronoun 146 before", {{.debut = 0, .categorie = 146, .forme = "le"}, verbe(8, 1), toi}, 0},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        p[1]->MetsValeurDrapeau2(0);
        SelectionneLecturesQuandQuant(analex, 1);
        EXPECT_EQ(p[1]->DonneValeurDrapeau2(), k.valeur) << k.quoi;
    }
}

// Rule 54: a pronoun of category 150 is kept alone with mark 4, and its
// noun reading goes before a form of «avoir».
TEST_F(SelectionQuandQuant, Pronoun150)
{
    const LectureEcrite pronom{.debut = 0, .categorie = 150, .forme = "y"};
    const LectureEcrite marque4{.debut = 0, .categorie = 150, .forme = "y", .marques = 16};
    const LectureEcrite nom{.debut = 0, .categorie = 45, .forme = "y"};
    const LectureEcrite adverbe{.debut = 0, .categorie = 35, .forme = "y"};
    const LectureEcrite avoir{.debut = 1, .categorie = 151, .forme = "a", .lexie = 110};
    Verifie(
        {
            {"mark 4: the pronoun alone", {marque4, nom, adverbe}, {0, 2, 2}},
            {"before «avoir»: no noun", {pronom, nom, adverbe, avoir}, {0, 2, 0, 0}},
            {"neither", {pronom, nom, adverbe}, {0, 0, 0}},
        },
        0, 2);
}

// Rule 10: known lexeme 911 before a number keeps only its own readings.
TEST_F(SelectionQuandQuant, Lexeme911BeforeANumber)
{
    const LectureEcrite l911{.debut = 0, .categorie = 45, .forme = "x", .lexie = 911};
    const LectureEcrite autre{.debut = 0, .categorie = 51, .forme = "x"};
    Verifie(
        {
            {"before a number", {l911, autre, {.debut = 1, .categorie = 71, .forme = "3"}}, {0, 2, 0}},
            {"before a noun", {l911, autre, {.debut = 1, .categorie = 45, .forme = "chose"}}, {0, 0, 0}},
        },
        0);
}

// Rule 15: known lexeme 938 before a subordinating conjunction keeps only
// known lexeme 937, strongly unless at the start or after a comma.
TEST_F(SelectionQuandQuant, Lexeme938BeforeAConjunction)
{
    const LectureEcrite l938{.debut = 1, .categorie = 35, .forme = "x", .lexie = 938, .nombre = 1};
    const LectureEcrite l937{.debut = 1, .categorie = 170, .forme = "x", .lexie = 937};
    const LectureEcrite que{.debut = 2, .categorie = 170, .forme = "que"};
    const LectureEcrite virgule{.debut = 0, .categorie = 184, .forme = ","};
    Verifie(
        {
            {"after a noun", {kNom0, l938, l937, que}, {0, 3, 0, 0}},
            {"after a comma", {virgule, l938, l937, que}, {0, 2, 0, 0}},
            {"no conjunction after", {kNom0, l938, l937, kNom1}, {0, 0, 0, 0}},
            {"plural",
             {kNom0, {.debut = 1, .categorie = 35, .forme = "x", .lexie = 938, .nombre = 2}, l937, que},
             {0, 0, 0, 0}},
        },
        1);
}

// Rule 33: known lexeme 1051 after a comma loses its adjective reading,
// strongly unless a colon follows.
TEST_F(SelectionQuandQuant, Lexeme1051AfterAComma)
{
    const LectureEcrite virgule{.debut = 0, .categorie = 184, .forme = ","};
    const LectureEcrite adjectif{.debut = 1, .categorie = 51, .forme = "x", .lexie = 1051};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "x", .lexie = 1051};
    Verifie(
        {
            {"after a comma", {virgule, adjectif, nom}, {0, 3, 0}},
            {"after a comma, before a colon",
             {virgule, adjectif, nom, {.debut = 2, .categorie = 185, .forme = ":"}},
             {0, 2, 0, 0}},
            {"after a noun", {kNom0, adjectif, nom}, {0, 0, 0}},
        },
        1);
}

// Rule 38: known lexeme 330 stays only between typographic signs (or at the
// start before one); its verb loses weight before a number.
TEST_F(SelectionQuandQuant, Lexeme330BetweenSigns)
{
    const LectureEcrite virgule0{.debut = 0, .categorie = 184, .forme = ","};
    const LectureEcrite l330{.debut = 1, .categorie = 45, .forme = "x", .lexie = 330};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "x"};
    const LectureEcrite virgule2{.debut = 2, .categorie = 184, .forme = ","};
    Verifie(
        {
            {"between commas", {virgule0, l330, verbe, virgule2}, {0, 0, 0, 0}, {128, 128, 128, 128}},
            {"after a comma only", {virgule0, l330, verbe, kNom0}, {0, 3, 0, 0}},
            {"after a noun", {kNom0, l330, verbe, virgule2}, {0, 3, 0, 0}},
            {"between commas, before a number",
             {virgule0, l330, verbe, virgule2, {.debut = 3, .categorie = 71, .forme = "3", .valeur = 3}},
             {0, 0, 0, 0, 0},
             {128, 128, 128, 128, 128}},
            {"after a noun, before a number",
             {kNom0, l330, verbe, {.debut = 2, .categorie = 71, .forme = "3", .valeur = 3}},
             {0, 3, 0, 0},
             {128, 128, 96, 128}},
        },
        1);
}

// Rule 43: known lexemes 1097 and 336: known lexeme 335 loses weight before
// a comma or a conjunction or at the end, the lexemes themselves otherwise.
TEST_F(SelectionQuandQuant, Lexemes1097And336)
{
    const LectureEcrite l1097{.debut = 1, .categorie = 35, .forme = "x", .lexie = 1097, .genre = 1, .nombre = 1};
    const LectureEcrite l335{.debut = 1, .categorie = 35, .forme = "x", .lexie = 335};
    Verifie(
        {
            {"before a comma",
             {kNom0, l1097, l335, {.debut = 2, .categorie = 184, .forme = ","}},
             {},
             {128, 128, 12, 128}},
            {"before a conjunction",
             {kNom0, l1097, l335, {.debut = 2, .categorie = 170, .forme = "que"}},
             {},
             {128, 128, 12, 128}},
            {"before a noun",
             {kNom0, l1097, l335, {.debut = 2, .categorie = 45, .forme = "chose"}},
             {},
             {128, 64, 128, 128}},
        },
        1);
}

// Rule 45: a reading of trait 1106 goes after a conjunction 154 or before a
// relative pronoun; after a preposition that follows a word of trait 1182
// its other readings lose weight.
TEST_F(SelectionQuandQuant, Trait1106)
{
    const LectureEcrite t1106{.debut = 1, .categorie = 45, .forme = "x", .traits = {{.monCode = 1106}}};
    const LectureEcrite autre{.debut = 1, .categorie = 51, .forme = "x"};
    Verifie(
        {
            {"after a conjunction 154", {{.debut = 0, .categorie = 154, .forme = "si"}, t1106, autre}, {0, 2, 0}},
            {"before a relative pronoun",
             {kNom0, t1106, autre, {.debut = 2, .categorie = 126, .forme = "qui"}},
             {0, 2, 0, 0}},
            {"alone on its token before a relative pronoun",
             {kNom0, t1106, {.debut = 2, .categorie = 126, .forme = "qui"}},
             {0, 0, 0},
             {128, 128, 128}},
        },
        1);
    Verifie({{"after a preposition after trait 1182",
              {{.debut = 0, .categorie = 45, .forme = "y", .traits = {{.monCode = 1182}}},
               {.debut = 1, .categorie = 6, .forme = "de"},
               {.debut = 2, .categorie = 45, .forme = "x", .traits = {{.monCode = 1106}}},
               {.debut = 2, .categorie = 51, .forme = "x"}},
              {0, 0, 0, 0},
              {128, 128, 128, 76}}},
            2);
}

// Rule 46: an indefinite pronoun of category 133 before a determiner of its
// number loses weight; masculine singular without one, its reading of
// known lexeme 1128 does.
TEST_F(SelectionQuandQuant, Pronoun133)
{
    const auto det = [](uint16_t genre, uint16_t nombre) {
        return LectureEcrite{.debut = 1,
                             .categorie = 53,
                             .forme = "le",
                             .traits = {{.monCode = 1066}},
                             .genre = genre,
                             .nombre = nombre};
    };
    const auto pronom = [](uint16_t genre, uint16_t nombre) {
        return LectureEcrite{
            .debut = 0, .categorie = 133, .forme = "x", .lexie = 1128, .genre = genre, .nombre = nombre};
    };
    Verifie(
        {
            {"plural before a plural determiner", {pronom(3, 2), det(3, 2)}, {}, {96, 128}},
            {"plural before a singular determiner", {pronom(3, 2), det(1, 1)}, {}, {128, 128}},
            {"singular before a determiner of its gender", {pronom(2, 1), det(2, 1)}, {}, {64, 128}},
            {"masculine singular before a feminine determiner", {pronom(1, 1), det(2, 1)}, {}, {44, 128}},
            {"feminine singular before a masculine determiner", {pronom(2, 1), det(1, 1)}, {}, {128, 128}},
        },
        0);
}

// Rule 48: an indefinite pronoun of category 134 by the determiner of
// trait 1066 right before it.
TEST_F(SelectionQuandQuant, Pronoun134)
{
    const auto det = [](uint16_t nombre, uint8_t marques) {
        return LectureEcrite{.debut = 0,
                             .categorie = 53,
                             .forme = "les",
                             .traits = {{.monCode = 1066}},
                             .nombre = nombre,
                             .marques = marques};
    };
    const LectureEcrite pronom{.debut = 1, .categorie = 134, .forme = "x"};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "x"};
    Verifie(
        {
            {"after a determiner of mark 2", {det(1, 4), pronom, nom}, {0, 0, 2}, {128, 128, 128}},
            {"after a plural determiner of mark 4", {det(2, 16), pronom, nom}, {0, 0, 0}, {128, 64, 128}},
            {"after a plural determiner", {det(2, 0), pronom, nom}, {0, 0, 2}, {128, 128, 128}},
            {"without a determiner", {kNom0, pronom, nom}, {0, 2, 0}, {128, 128, 128}},
        },
        1);
}

// Rule 50: known lexeme 1156 loses its ordinal reading, strongly at the
// sentence start.
TEST_F(SelectionQuandQuant, Lexeme1156LosesItsOrdinal)
{
    const auto ordinal = [](int32_t debut) {
        return LectureEcrite{.debut = debut, .categorie = 74, .forme = "x", .lexie = 1156};
    };
    const auto nom = [](int32_t debut) {
        return LectureEcrite{.debut = debut, .categorie = 45, .forme = "x", .lexie = 1156};
    };
    Verifie({{"at the start", {ordinal(0), nom(0)}, {3, 0}}}, 0);
    Verifie({{"inside the sentence", {kNom0, ordinal(1), nom(1)}, {0, 2, 0}}}, 1);
}

// Rule 52: the infinitive of known lexeme 361 before known lexeme 950 goes
// when of kind 1 to 5, strongly after a comma or at the start.
TEST_F(SelectionQuandQuant, Lexeme361InfinitiveBefore950)
{
    const auto infinitif = [](int32_t debut, uint8_t sorte) {
        return LectureEcrite{.debut = debut, .categorie = 151, .forme = "x", .lexie = 361, .modes = 16, .sorte = sorte};
    };
    const auto autre = [](int32_t debut) { return LectureEcrite{.debut = debut, .categorie = 45, .forme = "x"}; };
    const auto l950 = [](int32_t debut) {
        return LectureEcrite{.debut = debut, .categorie = 45, .forme = "y", .lexie = 950};
    };
    Verifie({{"of kind 2", {kNom0, infinitif(1, 2), autre(1), l950(2)}, {0, 2, 0, 0}},
             {"after a comma",
              {{.debut = 0, .categorie = 184, .forme = ","}, infinitif(1, 0), autre(1), l950(2)},
              {0, 3, 0, 0}},
             {"after a noun", {kNom0, infinitif(1, 0), autre(1), l950(2)}, {0, 0, 0, 0}},
             {"not before 950", {kNom0, infinitif(1, 0), autre(1), autre(2)}, {0, 0, 0, 0}}},
            1);
    Verifie({{"at the start", {infinitif(0, 0), autre(0), l950(1)}, {3, 0, 0}}}, 0);
}

}  // namespace
