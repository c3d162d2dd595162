// The indefinite pronoun after a conjunction where the condition reads the
// readings around the pair, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsIntroduitsVoisins : public NoeudsVoisinsEssai {
protected:
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        NoeudsVoisinsEssai::TearDown();
    }
};

bool SansAutreLecture(const Mot*)
{
    return true;
}

TEST_F(ConditionsIntroduitsVoisins, AQualifyingWordBeforeTheConjunctionSparesThe90Percent)
{
    // «heureuse qu'une ...»: an adjective before the conjunction, the
    // feminine singular pronoun after it, no determiner after the pronoun.
    auto p = Feuilles({
        {.debut = 0, .categorie = 51, .forme = "heureuse"},
        {.debut = 1, .categorie = 154, .forme = "que"},
        {.debut = 2, .categorie = 133, .forme = "une", .genre = 2, .nombre = 1},
        {.debut = 3, .categorie = 151, .forme = "vienne"},
    });
    // Without the test of the word's other readings, the adjective does not
    // count (no construction rests on a test that does not exist): 90 %.
    CandidatArbre* c = Frais(4);
    EXPECT_TRUE(Cond223PronomIndefiniConjonction(p[2], p[1]));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 90));
    // With it, the adjective standing alone spares the 90 %.
    AdmissionsEnAttente admissions;
    admissions.motSansAutreLectureCompatible = &SansAutreLecture;
    InstalleAdmissionsEnAttente(&admissions);
    c = Frais(4);
    EXPECT_TRUE(Cond223PronomIndefiniConjonction(p[2], p[1]));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsIntroduitsVoisins, ADeterminerAfterThePronounWeighs50Percent)
{
    auto p = Feuilles({
        {.debut = 0, .categorie = 154, .forme = "que"},
        {.debut = 1, .categorie = 133, .forme = "une", .genre = 2, .nombre = 1},
        {.debut = 2, .categorie = 53, .forme = "la", .traits = {T(1066)}},
    });
    CandidatArbre* c = Frais(3);
    EXPECT_TRUE(Cond223PronomIndefiniConjonction(p[1], p[0]));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(128, 25), 50));
}

}  // namespace
