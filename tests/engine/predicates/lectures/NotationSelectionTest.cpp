// The words of the reading-selection rules on small sentences: the
// searches from a position or a reading, the eliminations that never empty
// a token, the weighings and the actions.

#include "engine/predicates/NotationSelection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

using namespace selection;

class NotationSelection : public PhrasesEssai {};

bool Marque3(Mot* mot, void*)
{
    mot->MetsProprieteLexicale(8);
    return true;
}

// «le chat dort»: the determiner, a kind-3 noun and a noun at token 1, a
// verb over tokens 1-2 and a verb at token 2.
TEST_F(NotationSelection, SearchesFromThePositionAndFromAReading)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "le"},
        {.debut = 1, .categorie = 45, .forme = "chat", .sorte = 3},
        {.debut = 1, .categorie = 45, .forme = "chat"},
        {.debut = 1, .fin = 3, .categorie = 151, .forme = "chat dort"},
        {.debut = 2, .categorie = 151, .forme = "dort"},
    });
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 1)), p[1]);
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 1, true)), p[2]);
    EXPECT_EQ((Trouve<MotEstVerbe>(analex, 1)), p[3]);
    EXPECT_EQ((Trouve<MotEstVerbe>(analex, 0)), nullptr);
    EXPECT_EQ((Suivant<MotEstNom45>(analex, p[0], true)), p[2]);
    EXPECT_EQ((Suivant<MotEstVerbe>(analex, p[2])), p[4]);
    EXPECT_EQ((Suivant<ToujoursVraiMot>(analex, p[3])), nullptr);  // past the last token
    EXPECT_EQ((Precedent<MotEstDeterminant>(analex, p[3])), p[0]);
    EXPECT_EQ((Precedent<ToujoursVraiMot>(analex, p[0])), nullptr);  // nothing ends at token 0
    EXPECT_EQ((Precedent<MotEstVerbe>(analex, p[4])), nullptr);      // the wide verb ends later
    EXPECT_EQ((Autre<MotEstNom45>(analex, p[1])), p[2]);
    EXPECT_EQ((Autre<MotEstNom45>(analex, p[2], true)), nullptr);  // the other noun is of kind 3
    // Only retained readings are offered.
    p[2]->MetsEtatElimination(2);
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 1, true)), nullptr);
    EXPECT_EQ((Suivant<MotEstNom45>(analex, p[0])), p[1]);
}

// A position outside the sentence, a token without readings and a null
// reading find nothing and change nothing.
TEST_F(NotationSelection, NothingOutsideTheSentenceOrWithoutReadings)
{
    const auto p = Phrase({{.debut = 0, .forme = "chat"}, {.debut = 2, .forme = "dort"}});
    EXPECT_EQ((Trouve<ToujoursVraiMot>(analex, 1)), nullptr);
    EXPECT_EQ((Trouve<ToujoursVraiMot>(analex, 3)), nullptr);  // the token count
    EXPECT_EQ((Trouve<ToujoursVraiMot>(analex, 40)), nullptr);
    EXPECT_EQ((Trouve<ToujoursVraiMot>(analex, -1)), nullptr);
    EXPECT_EQ((Suivant<ToujoursVraiMot>(analex, p[0])), nullptr);
    EXPECT_EQ((Suivant<ToujoursVraiMot>(analex, nullptr)), nullptr);
    EXPECT_EQ((Precedent<ToujoursVraiMot>(analex, nullptr)), nullptr);
    EXPECT_EQ((Autre<ToujoursVraiMot>(analex, nullptr)), nullptr);
    Ecarte<ToujoursVraiMot>(analex, nullptr);
    GardeSeules<ToujoursVraiMot>(analex, nullptr, true);
    Pondere<ToujoursVraiMot>(analex, nullptr, 10);
    EXPECT_FALSE(Applique<ToujoursVraiMot>(analex, nullptr, &Marque3));
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128}));
}

// Drop and keep only: the readings of the token no longer than the reading
// are set aside, with code 3 when strong; a longer one is left alone.
TEST_F(NotationSelection, DropAndKeepOnlySetReadingsAsideAtTheToken)
{
    const struct {
        const char* quoi;
        bool garde;
        bool fort;
        std::vector<int> codes;
    } cas[] = {
        {"drop the verbs", false, false, {0, 2, 0, 0}},
        {"drop the verbs strongly", false, true, {0, 3, 0, 0}},
        {"keep only the verbs", true, false, {2, 0, 0, 0}},
        {"keep only the verbs strongly", true, true, {3, 0, 0, 0}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "ferme"},
            {.debut = 0, .categorie = 151, .forme = "ferme"},
            {.debut = 0, .fin = 2, .categorie = 45, .forme = "ferme un"},
            {.debut = 1, .categorie = 151, .forme = "un"},
        });
        if (k.garde)
            GardeSeules<MotEstVerbe>(analex, p[0], k.fort);
        else
            Ecarte<MotEstVerbe>(analex, p[0], k.fort);
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
    }
}

// A token is never emptied: when no reading would be left, the readings
// that the local rules set aside (code 2 or 3, also by earlier rules) and
// that fail the expectation come back; a replaced reading (code 1) and
// those that pass stay out.
TEST_F(NotationSelection, AnEliminationNeverEmptiesAToken)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "ferme"},
        {.debut = 0, .categorie = 151, .forme = "ferme", .code = 3},
        {.debut = 0, .categorie = 151, .forme = "ferme", .code = 1},
        {.debut = 0, .categorie = 45, .forme = "ferme", .code = 2},
    });
    Ecarte<MotEstVerbe>(analex, p[0]);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 1, 2}));
    GardeSeules<MotEstNom45>(analex, p[0], true);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 1, 2}));
    // With a retained noun the verbs go.
    p[3]->MetsEtatElimination(0);
    GardeSeules<MotEstNom45>(analex, p[0], true);
    EXPECT_EQ(Codes(p), (std::vector<int>{3, 3, 1, 0}));
}

// Weighing is multiplicative and integer: 128 by 35 is 44, then 15; a
// reading longer than the one weighed and one that fails the test keep
// their weight.
TEST_F(NotationSelection, WeighingIsMultiplicativeAndInteger)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "ferme"},
        {.debut = 0, .categorie = 45, .forme = "ferme", .poids = 100},
        {.debut = 0, .categorie = 151, .forme = "ferme"},
        {.debut = 0, .fin = 2, .categorie = 45, .forme = "ferme un"},
        {.debut = 1, .categorie = 45, .forme = "un"},
    });
    Pondere<MotEstNom45>(analex, p[0], 35);
    EXPECT_EQ(Poids(p), (std::vector<int>{44, 35, 128, 128, 128}));
    Pondere<MotEstNom45>(analex, p[0], 35);
    EXPECT_EQ(Poids(p), (std::vector<int>{15, 12, 128, 128, 128}));
    Pondere<MotEstNom45>(analex, p[3], 50);
    EXPECT_EQ(Poids(p), (std::vector<int>{7, 6, 128, 64, 128}));
}

// The action runs on every retained reading of the token (of any length)
// that passes the test, and says whether one did.
TEST_F(NotationSelection, ApplyRunsTheActionOnTheReadingsThatPass)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "ferme"},
        {.debut = 0, .categorie = 45, .forme = "ferme"},
        {.debut = 0, .fin = 2, .categorie = 151, .forme = "ferme un"},
        {.debut = 0, .categorie = 151, .forme = "ferme", .code = 2},
        {.debut = 1, .categorie = 151, .forme = "un"},
    });
    EXPECT_TRUE(Applique<MotEstVerbe>(analex, p[1], &Marque3));
    EXPECT_EQ(Drapeaux(p, 8), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_FALSE(Applique<MotEstDeterminant>(analex, p[0], &Marque3));
}

}  // namespace
