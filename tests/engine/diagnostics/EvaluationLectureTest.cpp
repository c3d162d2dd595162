// The evaluation of a word's reading in the node under construction: the
// form code of a variant against the morphology the parse left, the
// memorised-state checks of the readings of a secondary origin, the
// lexeme checks, and the cost of the word's valid detections.

#include "engine/diagnostics/EvaluationLecture.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

Analex* gAnalexEvaluation = nullptr;

class EvaluationLecture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleDiagnosticsMot();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[110] = 610;
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalexEvaluation = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalexEvaluation; });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexEvaluation = nullptr;
        analex.MetsReglages(nullptr);
        OublieTableLexiesConnues();
    }
    // A verb reading with the morphology given, fixed (memorised) as it is.
    Mot_Verbe* Verbe(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre, uint8_t code = 0,
                     uint8_t origine = 0, VerbeEssai* lexie = nullptr)
    {
        Lexie* source = &verbe;
        if (lexie != nullptr) source = lexie;
        Mot_Verbe* mot = NouveauVerbe(tas, *source, "aimer");
        mot->MetsMorphoVerbe(modes, temps, personnes, 0, nombre);
        mot->Fige();
        mot->MetsRang(code);
        mot->MetsNiveau(origine);
        return mot;
    }
    void Detection(Mot* mot, uint16_t type, uint8_t gravite, uint8_t extra = 0)
    {
        typContexte c;
        c.AjouteTexte("m");
        mot->SignaleDetectionListe0(type, gravite, 48, &c, 135, 1, extra);
    }

    Tas tas{65536, 65536};
    VerbeEssai verbe{&tas, FormesAimer()};
    VerbeEssai avoir{&tas, FormesAimer(), {}, 610};
    Analex analex;
    _Reglages reglages;
};

// A variant of form code 1 holds while it stays an infinitive present; the
// indicative imposed on it refuses it. Codes 0 and above 21 ask nothing,
// codes 3 and 4 refuse a verb reading.
TEST_F(EvaluationLecture, FormCodeAgainstTheMorphologyLeft)
{
    const struct {
        uint16_t modes, temps, personnes, nombre;
        uint8_t code;
        bool tient;
    } cas[] = {
        {16, 1, 7, 3, 1, true},  {1, 1, 4, 1, 1, false},  {9, 1, 2, 2, 6, false}, {8, 1, 2, 2, 6, true},
        {1, 1, 2, 2, 6, true},   {2, 1, 2, 2, 6, false},  {1, 8, 4, 1, 9, true},  {1, 1, 4, 1, 9, false},
        {8, 1, 2, 1, 5, true},   {1, 1, 2, 1, 5, false},  {2, 1, 1, 2, 12, true}, {2, 1, 2, 2, 12, false},
        {16, 1, 7, 3, 3, false}, {1, 1, 4, 1, 4, false},  {1, 1, 4, 1, 0, true},  {1, 1, 4, 1, 22, true},
        {1, 1, 4, 1, 20, true},  {4, 1, 4, 1, 20, false},
    };
    for (const auto& c : cas) {
        Mot* mot = Verbe(c.modes, c.temps, c.personnes, c.nombre, c.code, 1);
        uint8_t poids = 128;
        EXPECT_EQ(mot->EvalueLecture(&poids), c.tient) << int(c.code) << " " << c.modes << " " << c.personnes;
        if (c.tient) {
            EXPECT_EQ(poids, 128);
        }
    }
    // A participle reading (mood 64 alone makes it one) carries code 3
    // without a check.
    Mot* participe = Verbe(64, 0, 0, 1, 3, 1);
    EXPECT_EQ(participe->DonneCategorie(), 205);
    uint8_t poids = 128;
    EXPECT_TRUE(participe->EvalueLecture(&poids));
}

// «avoir» memorised in the indicative present third person singular: a
// reading of a secondary origin (a variant) now in the subjunctive is
// refused; one of no secondary origin skips that check, not the form code.
TEST_F(EvaluationLecture, MemorisedStateOnlyForSecondaryOrigins)
{
    Mot_Verbe* variante = Verbe(1, 1, 4, 1, 0, 1, &avoir);
    variante->MetsMorphoVerbe(2, 1, 4, 0, 1);
    uint8_t poids = 128;
    EXPECT_FALSE(variante->EvalueLecture(&poids));
    Mot_Verbe* lecture = Verbe(1, 1, 4, 1, 0, 0, &avoir);
    lecture->MetsMorphoVerbe(2, 1, 4, 0, 1);
    EXPECT_TRUE(lecture->EvalueLecture(&poids));
    lecture->MetsRang(1);
    EXPECT_FALSE(lecture->EvalueLecture(&poids));
    // Still in the indicative present: it holds.
    Mot_Verbe* tenue = Verbe(1, 1, 4, 1, 0, 1, &avoir);
    EXPECT_TRUE(tenue->EvalueLecture(&poids));
}

// Every valid detection costs its units, the weight never below 0.
TEST_F(EvaluationLecture, DetectionsLowerTheWeight)
{
    const struct {
        std::vector<std::vector<int>> detections;  // type, gravity, extra
        uint8_t avant, apres;
    } cas[] = {
        {{{22, 2, 0}, {22, 2, 0}}, 128, 124},
        {{{22, 2, 10}, {22, 2, 0}}, 128, 113},
        {{{25, 2, 0}}, 2, 0},
        {{{25, 2, 0}}, 4, 0},
        {{{25, 2, 0}}, 5, 1},
        {{{22, 0, 0}}, 128, 128},
        {{{22, 0, 10}}, 128, 115},
        {{{78, 2, 0}}, 128, 128},
        {{{21, 1, 0}, {63, 2, 0}, {23, 2, 0}}, 128, 104},
        {{{30, 2, 0}}, 128, 115},
        {{{40, 2, 0}}, 128, 126},
        {{{62, 2, 0}}, 128, 126},
        {{{2, 2, 0}}, 128, 128},
    };
    for (const auto& c : cas) {
        Mot* mot = Verbe(1, 1, 4, 1);
        for (const auto& d : c.detections)
            Detection(mot, static_cast<uint16_t>(d[0]), static_cast<uint8_t>(d[1]), static_cast<uint8_t>(d[2]));
        uint8_t poids = c.avant;
        EXPECT_TRUE(mot->EvalueLecture(&poids));
        EXPECT_EQ(poids, c.apres) << c.detections[0][0] << " " << int(c.avant);
    }
}

// Type 30 costs 4 units under the stricter rules for a writer whose French
// is not the first language, 13 otherwise.
TEST_F(EvaluationLecture, Type30BySettings)
{
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 1;
    EXPECT_EQ(DonnePenaliteDetection(nullptr, 30, 2, 0), 4);
    reglages.auteur.habilete = 2;
    EXPECT_EQ(DonnePenaliteDetection(nullptr, 30, 2, 0), 13);
    reglages.auteur.nonFrancophone = 0;
    reglages.auteur.habilete = 1;
    EXPECT_EQ(DonnePenaliteDetection(nullptr, 30, 2, 0), 13);
}

// A verb memorised in the subjunctive imparfait third person singular and
// now in the first person: its detection of type 62 refuses it.
TEST_F(EvaluationLecture, Type62RefusesTheChangedSubjunctive)
{
    Mot* mot = Verbe(2, 2, 4, 1);
    Detection(mot, 62, 2);
    mot->MetsMorphoVerbe(2, 2, 1, 0, 1);
    uint8_t poids = 128;
    EXPECT_FALSE(mot->EvalueLecture(&poids));
    EXPECT_FALSE(EvalueLectureMot(nullptr, &poids));
    EXPECT_FALSE(EvalueLectureMot(mot, nullptr));
}

}  // namespace
