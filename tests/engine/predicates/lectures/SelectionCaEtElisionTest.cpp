// The selection step of «ça» and of the elisions on tiny sentences written
// reading by reading: the regional readings that the writer's region does
// not use are lowered, the first chain runs the rule of its first trigger
// only (with the «ça» and «se» corrections of a wrong "c'" or "ç'"), and
// the second chain runs after it in every case.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"
#include "tests/engine/predicates/lectures/MotsFixesSelection.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

// Fixed words 115 «ça» (category 119) and 321 «se» (category 108) in the
// table for the scope.
class AvecMotsFixes : public essai_selection::AvecMotsFixes {
public:
    AvecMotsFixes()
        : essai_selection::AvecMotsFixes([](TableMotsEternels& table) {
              table.Mets(115, essai_mots::Prototype(table,
                                                    "\x8D"
                                                    "a",
                                                    119, 9115));
              table.Mets(321, essai_mots::Prototype(table, "se", 108, 9321));
          })
    {}
};

// A reading whose lexeme gives every trait the same qualifying text (null:
// none).
class MotQualifie : public MotPhrase {
public:
    const char* DonneValeurTraitTexte(uint16_t /*code*/) override { return qualificatif; }
    const char* qualificatif = nullptr;
};

// The analyser whose settings the predicates read.
Analex* gAnalexReglages = nullptr;

class SelectionCaEtElision : public PhrasesEssai {
protected:
    SelectionCaEtElision()
    {
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalexReglages = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalexReglages; });
        // The fixture's own lexicon before the analyser loads one: else it
        // would load the one $ELVORIN_DATA names, which the small lexicon
        // of the sentences cannot replace afterwards.
        InstalleLexique();
        analyseur.Initialise();
    }
    ~SelectionCaEtElision() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexReglages = nullptr;
        analex.MetsReglages(nullptr);
    }

    // A reading added after the sentence's own, with its qualifying text.
    MotQualifie* Ajoute(const LectureEcrite& l, const char* qualificatif)
    {
        lexies.emplace_back(&tas, l.categorie, l.traits, std::vector<SememeLexie>{},
                            static_cast<int32_t>(50000 + lexies.size()));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MotQualifie();
        m->Initialise(l.debut, l.debut + 1, l.forme, l.forme, static_cast<int32_t>(std::strlen(l.forme)), 0,
                      &lexies.back());
        m->lexie = l.lexie;
        m->qualificatif = qualificatif;
        m->MetsPoids(l.poids);
        m->MetsNiveau(l.sorte);
        analex.AjouteMotAuxListes(m);
        return m;
    }

    std::vector<Mot*> Ajoutees(int32_t jeton, const std::vector<MotPhrase*>& p) const
    {
        return essai_selection::Ajoutees(analex, jeton, p);
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    _Reglages reglages;
};

const LectureEcrite kNom0{.debut = 0, .categorie = 45, .forme = "chose"};
const LectureEcrite kNom1{.debut = 1, .categorie = 45, .forme = "chose"};

// "c'" as a demonstrative pronoun and as another reading.
const LectureEcrite kC122{.debut = 0, .categorie = 122, .forme = "c'"};
const LectureEcrite kC45{.debut = 0, .categorie = 45, .forme = "c'"};
// "ç'" as a demonstrative pronoun and as another reading.
const LectureEcrite kCc122{.debut = 0, .categorie = 122, .forme = "\x8D'"};
const LectureEcrite kCc45{.debut = 0, .categorie = 45, .forme = "\x8D'"};
const LectureEcrite kCc119{.debut = 0, .categorie = 119, .forme = "\x8D'"};
// "a": the third person singular of «avoir» and a noun.
const LectureEcrite kAVerbe{
    .debut = 1, .categorie = 151, .forme = "a", .lexie = 110, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
const LectureEcrite kANom{.debut = 1, .categorie = 45, .forme = "a"};
// "ont": the third person plural of «avoir» and a noun.
const LectureEcrite kOnt{
    .debut = 1, .categorie = 151, .forme = "ont", .lexie = 110, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1};
const LectureEcrite kOntNom{.debut = 1, .categorie = 45, .forme = "ont"};
// An infinitive and a noun of the same form.
const LectureEcrite kInfinitif{.debut = 1, .categorie = 151, .forme = "manger", .modes = 16};
const LectureEcrite kInfinitifNom{.debut = 1, .categorie = 45, .forme = "manger"};

const std::string kMessageCa =
    "Le pronom \xC7\x8D"
    "a\xC8 est ici requis.";
const std::string kMessageSeCe = "Ne pas confondre \xC7s\xD5\xC8 et \xC7\x63\xD5\xC8.";

// Checks the one corrected reading at token 0: fixed word, category,
// span, kind 6, mark 2 and its detection.
void VerifieCorrection(const std::vector<Mot*>& ajoutees, const char* forme, uint16_t categorie, uint16_t numero,
                       int32_t categorieDetection, const std::string& message)
{
    ASSERT_EQ(ajoutees.size(), 1u);
    const Mot* q = ajoutees[0];
    EXPECT_STREQ(q->DonneForme(), forme);
    EXPECT_EQ(q->DonneCategorie(), categorie);
    EXPECT_EQ(q->DonneDebut(), 0);
    EXPECT_EQ(q->DonneFin(), 1);
    EXPECT_EQ(q->DonneNiveau(), 6);
    EXPECT_EQ(q->DonneEtatElimination(), 0);
    EXPECT_TRUE(q->AEtatBit2());
    const typDetection* d = detections_essai::PremiereDetection(q);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 21);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monNoDetection, numero);
    EXPECT_EQ(d->maCategorie, categorieDetection);
    EXPECT_EQ(d->mesIndicateurs, 1);
    EXPECT_EQ(std::string(d->monMessage), message);
    EXPECT_EQ(detections_essai::Detections(q).size(), 1u);
}

// "c'" before "a": a «ça» reading with detection 122, the "c'" readings set
// aside with code 2 and only the verb left on "a".
TEST_F(SelectionCaEtElision, CApostropheBeforeAGetsCa)
{
    const AvecMotsFixes fixes;
    const auto p = Phrase({kC122, kC45, kAVerbe, kANom});
    SelectionneLecturesCaEtElision(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{2, 2, 0, 2}));
    VerifieCorrection(Ajoutees(0, p),
                      "\x8D"
                      "a",
                      119, 122, 228, kMessageCa);
    for (const Mot* m : p) EXPECT_TRUE(detections_essai::Detections(m).empty());
}

// "ç'" before an infinitive: a «se» reading with detection 125, the "ç'"
// readings set aside with code 3 and only the infinitive left after it.
TEST_F(SelectionCaEtElision, CCedillaBeforeAnInfinitiveGetsSe)
{
    const AvecMotsFixes fixes;
    const auto p = Phrase({kCc122, kCc45, kInfinitif, kInfinitifNom});
    SelectionneLecturesCaEtElision(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{3, 3, 0, 3}));
    VerifieCorrection(Ajoutees(0, p), "se", 108, 125, 206, kMessageSeCe);
}

// Without the fixed words the two diagnostics insert nothing, file nothing
// and set nothing aside.
TEST_F(SelectionCaEtElision, WithoutTheFixedWordsNothingChanges)
{
    for (const auto& phrase : {std::vector<LectureEcrite>{kC122, kC45, kAVerbe, kANom},
                               std::vector<LectureEcrite>{kCc122, kCc45, kInfinitif, kInfinitifNom}}) {
        const auto p = Phrase(phrase);
        SelectionneLecturesCaEtElision(analex, 0);
        EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_TRUE(Ajoutees(0, p).empty());
        for (const Mot* m : p) EXPECT_TRUE(detections_essai::Detections(m).empty());
    }
}

// The other cases of "c'" and "ç'" keep readings without any detection.
TEST_F(SelectionCaEtElision, ElisionsBeforeOtherForms)
{
    const AvecMotsFixes fixes;
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        std::vector<int> codes;
    } cas[] = {
        {"c' before «ont»: only the demonstrative, only the verb", {kC122, kC45, kOnt, kOntNom}, {0, 2, 0, 2}},
        {"c' before an infinitive: the token is never emptied", {kC122, kC45, kInfinitif, kInfinitifNom}, {0, 0, 0, 3}},
        {"c' before an infinitive beside another reading",
         {kC122, kC45, kNom0, kInfinitif, kInfinitifNom},
         {3, 3, 0, 0, 3}},
        {"ç' before «ont»", {kCc122, kCc45, kOnt, kOntNom}, {0, 2, 0, 2}},
        {"ç' before «a»: only category 119", {kCc122, kCc119, kAVerbe, kANom}, {2, 0, 0, 2}},
        {"c' before a noun: nothing", {kC122, kC45, kNom1}, {0, 0, 0}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        SelectionneLecturesCaEtElision(analex, 0);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
        EXPECT_TRUE(Ajoutees(0, p).empty()) << k.quoi;
        for (const Mot* m : p) EXPECT_TRUE(detections_essai::Detections(m).empty()) << k.quoi;
    }
}

// Only the first trigger of the first chain runs; the second chain runs
// after it all the same; a pronoun of category 146 sets bit 3 of the
// analyser's flags byte.
TEST_F(SelectionCaEtElision, OneRulePerChainAndTheSecondChainAlwaysRuns)
{
    const LectureEcrite l618{.debut = 0, .categorie = 45, .forme = "x", .lexie = 618};
    const LectureEcrite p146{.debut = 0, .categorie = 146, .forme = "x"};
    const LectureEcrite l898{.debut = 0, .categorie = 51, .forme = "x", .lexie = 898, .nombre = 2};

    analyseur.MetsDrapeauLocal(0);
    auto p = Phrase({l618, p146, kNom1});
    SelectionneLecturesCaEtElision(analex, 0);
    EXPECT_EQ(Poids(p), (std::vector<int>{108, 128, 128}));
    EXPECT_EQ(analyseur.DonneDrapeauLocal() & 8, 0);

    p = Phrase({p146, kNom1});
    SelectionneLecturesCaEtElision(analex, 0);
    EXPECT_EQ(analyseur.DonneDrapeauLocal() & 8, 8);

    p = Phrase({l618, l898, kNom1});
    SelectionneLecturesCaEtElision(analex, 0);
    EXPECT_EQ(Poids(p), (std::vector<int>{108, 128, 128}));
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 2, 0}));

    // A position outside the sentence or without readings does nothing.
    p = Phrase({l618, l898}, 3);
    for (int32_t position : {-1, 1, 2, 3, 99}) SelectionneLecturesCaEtElision(analex, position);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128}));
}

// The readings of trait 110 go unless the writer is a native speaker of
// region 3.
TEST_F(SelectionCaEtElision, Trait110)
{
    const LectureEcrite t110{.debut = 0, .categorie = 45, .forme = "x", .traits = {{.monCode = 110}}};
    const LectureEcrite adjectif{.debut = 0, .categorie = 51, .forme = "x"};
    const struct {
        uint8_t region, nonFrancophone;
        int code;
    } cas[] = {{0, 0, 2}, {3, 0, 0}, {3, 1, 2}, {2, 0, 2}};
    for (const auto& k : cas) {
        reglages.auteur.region = k.region;
        reglages.auteur.nonFrancophone = k.nonFrancophone;
        const auto p = Phrase({t110, adjectif});
        SelectionneLecturesCaEtElision(analex, 0);
        EXPECT_EQ(Codes(p), (std::vector<int>{k.code, 0})) << int(k.region) << "/" << int(k.nonFrancophone);
    }
}

// Regional readings by the writer's region: lowered to 70 % unless the
// region uses them; a trait counts with an empty qualifying text (families
// 1 to 3) or with none (family 4).
TEST_F(SelectionCaEtElision, RegionalReadings)
{
    const char* vide = "";
    const struct {
        const char* quoi;
        uint8_t region;
        uint16_t trait;
        const char* qualificatif;
        uint8_t sorte;
        int poids;
    } cas[] = {
        {"region 2, family 1", 2, 114, vide, 0, 89},
        {"region 2, family 2", 2, 140, vide, 0, 89},
        {"region 2, family 3", 2, 148, vide, 0, 89},
        {"region 2, family 4 without a text", 2, 139, nullptr, 0, 89},
        {"region 2, family 4 with an empty text", 2, 139, vide, 0, 128},
        {"region 2, family 1 without a text", 2, 114, nullptr, 0, 128},
        {"region 2, family 1 with a text", 2, 114, "Belgique", 0, 128},
        {"region 3 uses family 3", 3, 146, vide, 0, 128},
        {"region 1 does not use family 3", 1, 146, vide, 0, 89},
        {"region 1 uses family 2", 1, 116, vide, 0, 128},
        {"region 4 uses family 4", 4, 139, nullptr, 0, 128},
        {"region 5 uses family 1", 5, 120, vide, 0, 128},
        {"no region", 0, 114, vide, 0, 128},
        {"other regions", 6, 114, vide, 0, 128},
        {"a reading of kind 6 is lowered", 2, 114, vide, 6, 89},
    };
    for (const auto& k : cas) {
        reglages.auteur.region = k.region;
        const auto p = Phrase({kNom1});
        MotQualifie* regional =
            Ajoute({.debut = 0, .categorie = 45, .forme = "x", .traits = {{.monCode = k.trait}}, .sorte = k.sorte},
                   k.qualificatif);
        MotQualifie* adjectif = Ajoute({.debut = 0, .categorie = 51, .forme = "x"}, nullptr);
        SelectionneLecturesCaEtElision(analex, 0);
        EXPECT_EQ(regional->DonnePoids(), k.poids) << k.quoi;
        EXPECT_EQ(regional->DonneEtatElimination(), 0) << k.quoi;
        EXPECT_EQ(adjectif->DonnePoids(), 128) << k.quoi;
    }
}

}  // namespace

namespace {

// A case of a rule: the sentence, the position the step runs at, then the
// elimination codes and the weights expected (an empty list is not
// checked).
struct CasRegle {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    int32_t position = 0;
    std::vector<int> codes = {};
    std::vector<int> poids = {};
};

class ReglesPremiereChaine : public SelectionCaEtElision {
protected:
    void Verifie(const std::vector<CasRegle>& cas)
    {
        for (const CasRegle& k : cas) {
            const auto p = Phrase(k.phrase);
            SelectionneLecturesCaEtElision(analex, k.position);
            if (!k.codes.empty()) {
                EXPECT_EQ(Codes(p), k.codes) << k.quoi;
            }
            if (!k.poids.empty()) {
                EXPECT_EQ(Poids(p), k.poids) << k.quoi;
            }
        }
    }
};

const LectureEcrite kAutre0{.debut = 0, .categorie = 45, .forme = "x"};
const LectureEcrite kAutre1{.debut = 1, .categorie = 45, .forme = "x"};
const LectureEcrite kAutre2{.debut = 2, .categorie = 45, .forme = "y"};

// F1 «a»: the preposition reading raised before a marked infinitive.
TEST_F(ReglesPremiereChaine, FormA)
{
    const LectureEcrite verbe{.debut = 0, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1};
    const LectureEcrite preposition{.debut = 0, .categorie = 5, .forme = "a", .poids = 100};
    const LectureEcrite infinitif{.debut = 1, .categorie = 151, .forme = "faire", .modes = 16, .verbeMarque = true};
    Verifie({
        {"before a marked infinitive: the preposition raised",
         {verbe, preposition, infinitif},
         0,
         {0, 0, 0},
         {128, 125, 128}},
        {"before a noun: nothing", {verbe, preposition, kAutre1}, 0, {0, 0, 0}, {128, 100, 128}},
    });
}

// F2 «à» before a marked participle without another reading: the
// participle lighter; before a masculine article and its noun («à le
// chat»): the preposition lighter, kept for the contraction check; before
// the elided article, unchanged.
TEST_F(ReglesPremiereChaine, FormAWithGrave)
{
    const LectureEcrite a{.debut = 0, .categorie = 5, .forme = "\x88"};
    const LectureEcrite participe{.debut = 1, .categorie = 205, .forme = "fait", .modes = 64, .verbeMarque = true};
    const LectureEcrite nonMarque{.debut = 1, .categorie = 205, .forme = "fait", .modes = 64};
    const LectureEcrite le{
        .debut = 1, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1};
    const LectureEcrite elide{
        .debut = 1, .categorie = 53, .forme = "l'", .traits = {{.monCode = 1066}}, .genre = 3, .nombre = 1};
    const LectureEcrite chat{.debut = 2, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1};
    Verifie({
        {"marked participle", {a, participe}, 0, {0, 0}, {128, 108}},
        {"participle of an unmarked verb", {a, nonMarque}, 0, {0, 0}, {128, 128}},
        {"masculine article and its noun", {a, le, chat}, 0, {0, 0, 0}, {64, 128, 128}},
        {"elided article and its noun", {a, elide, chat}, 0, {0, 0, 0}, {128, 128, 128}},
    });
}

// F4 known lexeme 102 by the noun of trait 372 after it.
TEST_F(ReglesPremiereChaine, Lexeme102)
{
    const LectureEcrite l102{.debut = 0, .categorie = 35, .forme = "x", .lexie = 102};
    const LectureEcrite nom372{.debut = 1, .categorie = 45, .forme = "n", .traits = {{.monCode = 372}}};
    const LectureEcrite nom372m4{
        .debut = 1, .categorie = 45, .forme = "n", .traits = {{.monCode = 372}}, .marques = 16};
    Verifie({
        {"no noun of trait 372: itself lighter", {l102, kAutre0, kAutre1}, 0, {0, 0, 0}, {108, 128, 128}},
        {"a noun of trait 372 of mark 4: alone", {l102, kAutre0, nom372m4}, 0, {0, 2, 0}, {128, 128, 128}},
        {"a noun of trait 372: the others lighter", {l102, kAutre0, nom372}, 0, {0, 0, 0}, {128, 89, 128}},
    });
}

// F6 known lexeme 449 at the start loses its noun strongly; F10 case 5
// "c'" before known lexeme 79.
TEST_F(ReglesPremiereChaine, Lexeme449AndCApostropheBefore79)
{
    const LectureEcrite nom{.debut = 0, .categorie = 45, .forme = "x", .lexie = 449};
    const LectureEcrite adjectif{.debut = 0, .categorie = 51, .forme = "x", .lexie = 449};
    const LectureEcrite c118{.debut = 0, .categorie = 122, .forme = "c'", .lexie = 118};
    const LectureEcrite l79{.debut = 1, .categorie = 151, .forme = "y", .lexie = 79};
    Verifie({
        {"449 at the start", {nom, adjectif, kAutre1}, 0, {3, 0, 0}},
        {"449 later: no gender or number, nothing",
         {kAutre0, {.debut = 1, .categorie = 45, .forme = "x", .lexie = 449}, adjectif},
         1,
         {0, 0, 0}},
        {"c' before 79: its readings other than 118 lighter", {c118, kC45, l79}, 0, {0, 0, 0}, {128, 51, 128}},
    });
}

// F12 known lexeme 488 after a masculine singular determiner at the start;
// strongly before a comma.
TEST_F(ReglesPremiereChaine, Lexeme488)
{
    const LectureEcrite determinant{
        .debut = 0, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1};
    const LectureEcrite l488{.debut = 1, .categorie = 45, .forme = "x", .lexie = 488};
    Verifie({
        {"after the determiner at the start", {determinant, l488, kAutre1, kAutre2}, 1, {0, 2, 0, 0}},
        {"inside the sentence before a comma: strongly",
         {kAutre0,
          {.debut = 1, .categorie = 53, .forme = "le", .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1},
          {.debut = 2, .categorie = 45, .forme = "x", .lexie = 488},
          {.debut = 2, .categorie = 45, .forme = "x"},
          {.debut = 3, .categorie = 184, .forme = ","},
          {.debut = 4, .categorie = 45, .forme = "y"}},
         2,
         {0, 0, 3, 0, 0, 0}},
        {"without the determiner", {kAutre0, l488, kAutre1, kAutre2}, 1, {0, 0, 0, 0}},
    });
}

// F13 «ce» of mark 4: only the demonstrative pronoun; F15 a verb beside
// known lexeme 119.
TEST_F(ReglesPremiereChaine, CeAndLexeme119)
{
    const LectureEcrite ce{.debut = 0, .categorie = 122, .forme = "ce", .marques = 16};
    const LectureEcrite ceSansMarque{.debut = 0, .categorie = 122, .forme = "ce"};
    const LectureEcrite ceDeterminant{.debut = 0, .categorie = 53, .forme = "ce"};
    const LectureEcrite verbe{.debut = 0, .categorie = 151, .forme = "cela"};
    const LectureEcrite l119{.debut = 0, .categorie = 119, .forme = "cela", .lexie = 119};
    const LectureEcrite conjugue{.debut = 1, .categorie = 151, .forme = "est", .modes = 1};
    Verifie({
        {"«ce» of mark 4", {ce, ceDeterminant, kAutre1}, 0, {0, 2, 0}},
        {"«ce» without mark 4", {ceSansMarque, ceDeterminant, kAutre1}, 0, {0, 0, 0}},
        {"119 before a conjugated verb: no verb", {verbe, l119, conjugue}, 0, {2, 0, 0}},
        {"119 before a noun: the verb at half its weight", {verbe, l119, kAutre1}, 0, {0, 0, 0}, {64, 128, 128}},
    });
}

// F19 known lexeme 525 before a preposition, not at the start: only the
// interrogative determiner (strongly); F21 known lexeme 529 beside a verb.
TEST_F(ReglesPremiereChaine, Lexemes525And529)
{
    const LectureEcrite d525{.debut = 1, .categorie = 59, .forme = "x", .lexie = 525};
    const LectureEcrite n525{.debut = 1, .categorie = 45, .forme = "x", .lexie = 525};
    const LectureEcrite preposition{.debut = 2, .categorie = 6, .forme = "de"};
    const LectureEcrite l529{.debut = 0, .categorie = 45, .forme = "x", .lexie = 529};
    const LectureEcrite verbe{.debut = 0, .categorie = 151, .forme = "x"};
    Verifie({
        {"525 before a preposition", {kAutre0, d525, n525, preposition}, 1, {0, 0, 3, 0}},
        {"525 before a noun", {kAutre0, d525, n525, kAutre2}, 1, {0, 0, 0, 0}},
        {"529 beside a verb", {l529, verbe, kAutre1}, 0, {0, 2, 0}},
    });
}

// F23 known lexeme 134 without a determiner; F27 the plural noun of known
// lexeme 145; F31 known lexeme 597 at the start.
TEST_F(ReglesPremiereChaine, Lexemes134_145And597)
{
    const LectureEcrite l134{.debut = 1, .categorie = 51, .forme = "x", .lexie = 134};
    const LectureEcrite pluriel{.debut = 0, .categorie = 45, .forme = "x", .lexie = 145, .nombre = 2};
    const LectureEcrite singulier{.debut = 0, .categorie = 45, .forme = "x", .lexie = 145, .nombre = 1};
    const LectureEcrite l597{.debut = 0, .categorie = 35, .forme = "x", .lexie = 597};
    Verifie({
        {"134 without a determiner", {kAutre0, l134, kAutre1}, 1, {0, 2, 0}},
        {"145 plural", {pluriel, singulier, kAutre1}, 0, {2, 0, 0}},
        {"597 at the start: alone, strongly", {l597, kAutre0, kAutre1}, 0, {0, 3, 0}},
    });
}

// F38 the feminine of known lexeme 200 of mark 4 after a conjugated verb;
// F39 a pronoun 146 of mark 4: known lexeme 166 lighter.
TEST_F(ReglesPremiereChaine, Lexeme200AndPronoun146OfMark4)
{
    const LectureEcrite conjugue{.debut = 0, .categorie = 151, .forme = "est", .modes = 1};
    const LectureEcrite elle{.debut = 1, .categorie = 108, .forme = "elle", .lexie = 200, .genre = 2, .marques = 16};
    const LectureEcrite en{.debut = 0, .categorie = 146, .forme = "en", .marques = 16};
    const LectureEcrite en166{.debut = 0, .categorie = 4, .forme = "en", .lexie = 166};
    Verifie({
        {"200 after a conjugated verb", {conjugue, kAutre0, elle, kAutre1}, 1, {0, 3, 0, 3}},
        {"200 at the start", {elle, kAutre1}, 1, {0, 0}},
        {"146 of mark 4", {en, en166, kAutre1}, 0, {0, 0, 0}, {128, 108, 128}},
    });
}

// F8 known lexeme 476 between a determiner and known lexeme 463 that agree
// with it (readings without morphology agree with everything): only known
// lexeme 475; without them, itself lighter.
TEST_F(ReglesPremiereChaine, Lexeme476)
{
    const LectureEcrite determinant{.debut = 0, .categorie = 53, .forme = "le"};
    const LectureEcrite l476{.debut = 1, .categorie = 45, .forme = "x", .lexie = 476};
    const LectureEcrite l475{.debut = 1, .categorie = 51, .forme = "x", .lexie = 475};
    const LectureEcrite l463{.debut = 2, .categorie = 45, .forme = "y", .lexie = 463};
    Verifie({
        {"between a determiner and 463", {determinant, l476, l475, l463}, 1, {0, 2, 0, 0}},
        {"without 463: 476 lighter", {determinant, l476, l475, kAutre2}, 1, {0, 0, 0, 0}, {128, 44, 128, 128}},
    });
}

// F10 case 4: "c'" before an infinitive goes strongly, the infinitive alone
// after it, and the position's reading of known lexeme 321 is raised.
TEST_F(ReglesPremiereChaine, CApostropheBeforeAnInfinitiveRaises321)
{
    const LectureEcrite s321{.debut = 0, .categorie = 108, .forme = "s'", .lexie = 321, .poids = 64};
    Verifie({
        {"with a reading of 321",
         {kC122, kC45, s321, kInfinitif, kInfinitifNom},
         0,
         {3, 3, 0, 0, 3},
         {128, 128, 91, 128, 128}},
    });
}

// F39 a pronoun 146 between known lexeme 166 at the start and a present
// participle: each of the three alone (the participle strongly).
TEST_F(ReglesPremiereChaine, Pronoun146BeforeAPresentParticiple)
{
    const LectureEcrite l166{.debut = 0, .categorie = 4, .forme = "en", .lexie = 166};
    const LectureEcrite en{.debut = 1, .categorie = 146, .forme = "en"};
    const LectureEcrite participe{.debut = 2, .categorie = 151, .forme = "allant", .modes = 32};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "allant"};
    Verifie({
        {"after 166 at the start", {l166, kAutre0, en, kAutre1, participe, nom}, 1, {0, 2, 0, 2, 0, 3}},
        {"without 166 or a pronoun before it: lighter",
         {kAutre0, en, participe, nom},
         1,
         {0, 0, 0, 0},
         {128, 51, 128, 128}},
    });
}

}  // namespace
