// The chain of the word-tied selection rules that ends with «quand» and
// «quant», on tables of tiny sentences written reading by reading: only the
// first rule whose trigger reading exists at the position runs; «quand»
// before a preposition of category 5 gets a «quant» reading with its
// detection; the walks are bounded by count.

#include "engine/predicates/SelectionQuandQuant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

// The process's fixed words as the sentence fixture builds them, with
// «quant» (number 295, category 12) or without it.
void ConstruisTable(bool quant)
{
    TableMotsEternels::Construis([quant](TableMotsEternels& table) {
        table.Mets(3, essai_mots::Prototype(table, "le", 53, 30));
        table.Mets(27, essai_mots::Prototype(table, "objet", 71, 27));
        table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251));
        if (quant) table.Mets(295, essai_mots::Prototype(table, "quant", 12, 9295));
    });
}

// Fixed word 295 in the table for the scope; the fixture's table back after.
class AvecQuant {
public:
    AvecQuant()
    {
        TableMotsEternels::Libere();
        ConstruisTable(true);
    }
    ~AvecQuant()
    {
        TableMotsEternels::Libere();
        ConstruisTable(false);
    }
    AvecQuant(const AvecQuant&) = delete;
    AvecQuant& operator=(const AvecQuant&) = delete;
};

// A case of a rule: the sentence, then the elimination codes and the
// weights expected after the chain has run at the position (an empty list is
// not checked).
struct CasRegle {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    std::vector<int> codes = {};
    std::vector<int> poids = {};
};

class SelectionQuandQuant : public PhrasesEssai {
protected:
    // Runs the chain at the position of each case's sentence (of `nbJetons`
    // tokens, 0: up to its last reading) and compares.
    void Verifie(const std::vector<CasRegle>& cas, int32_t position, int32_t nbJetons = 0)
    {
        for (const CasRegle& k : cas) {
            const auto p = Phrase(k.phrase, nbJetons);
            SelectionneLecturesQuandQuant(analex, position);
            if (!k.codes.empty()) {
                EXPECT_EQ(Codes(p), k.codes) << k.quoi;
            }
            if (!k.poids.empty()) {
                EXPECT_EQ(Poids(p), k.poids) << k.quoi;
            }
        }
    }
    // The readings of the token that the test did not write.
    std::vector<Mot*> Ajoutees(int32_t jeton, const std::vector<MotPhrase*>& p) const
    {
        std::vector<Mot*> v;
        Liste* l = analex.DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            bool ecrite = false;
            for (const Mot* e : p) ecrite = ecrite || e == m;
            if (!ecrite) v.push_back(m);
        }
        return v;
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

}  // namespace
