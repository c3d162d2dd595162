// Single-form analysis without a lexicon, and the display order of the
// readings of a form on fixture readings.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/SourcesMotsEternels.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Builds readings on a test heap and hands them to a separate Analex, so the ordering can be
// tested without a lexicon.
class AnalexFormeTest : public testing::Test {
protected:
    Mot* Lecture(uint16_t categorie, const char* forme, int32_t ecart = 0, std::vector<TraitLexie> traits = {},
                 int32_t noLexie = 7)
    {
        lexies.emplace_back(&essai.monTas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        lexies.back().MetsAnalex(&essai);
        return NouveauMot(essai.monTas, lexies.back(), forme, ecart);
    }
    // Copies the pointers in list order, not the readings, so results can be compared by identity
    // with those the test created.
    std::vector<Mot*> Ordre(Liste& liste)
    {
        std::vector<Mot*> v;
        for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) v.push_back(static_cast<Mot*>(c->donnee));
        return v;
    }

    AnalexEssaiMot essai;
    // A list, so that entries already made keep their addresses when more are added; it is
    // destroyed before the heap declared above it.
    std::list<LexieEssaiMot> lexies;
};

// Number 3 does have a fixed source, as the last test shows, yet no word can be made from it here.
// The empty answers are null pointers, or an empty container for the spellings.
TEST_F(AnalexFormeTest, WithoutAnOpenLexiconEverySingleFormQueryAnswersNothing)
{
    Analex analex;
    EXPECT_EQ(analex.AnalyseForme("chat", 4, false, false, true, true, false, true, 6, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(analex.DonneMot("chat", 4, 0, 1), nullptr);
    Analex::ArgumentDonneMot argument;
    argument.noLexie = 12;
    EXPECT_EQ(analex.DonneMot("chat", 4, 2, &argument, 6, nullptr), nullptr);
    EXPECT_EQ(analex.AnalyseMots("le chat", -1, false, false, 6, nullptr), nullptr);
    EXPECT_TRUE(analex.DonneGraphies("", 0, 6, nullptr, false).empty());
    EXPECT_EQ(analex.CreeMotEternelDepuisTable(3, nullptr), nullptr);
    // Nothing was saved that is not restored.
    EXPECT_EQ(analex.DonneProfondeurSauvegardes(), 0);
}

// The best distance is 0, so the limit falls at 7: the reading at 9 goes and the one at 2 stays.
// Dropping it from the list also marks it as eliminated.
TEST_F(AnalexFormeTest, DisplayOrderPutsTheExactFormFirstAndDropsFarReadings)
{
    Analex analex;
    Liste liste;
    Mot* loin = Lecture(45, "chapeau", 2);
    Mot* adjectif = Lecture(51, "chat", 0);
    Mot* corrige = Lecture(45, "chut", 1);
    Mot* nom = Lecture(45, "chat", 0);
    Mot* tresLoin = Lecture(45, "x", 9);
    Mot* elimine = Lecture(45, "chat", 0);
    elimine->MetsEtatElimination(1);
    for (Mot* m : {loin, adjectif, corrige, nom, tresLoin, elimine}) liste.AjouteFin(m);
    analex.OrdonneLectures(&liste, "chat", -1, false);
    const std::vector<Mot*> ordre = Ordre(liste);
    // The eliminated reading and the one more than 7 from the best distance
    // leave the list; the exact readings come before the corrected ones.
    ASSERT_EQ(ordre.size(), 4u);
    EXPECT_EQ(tresLoin->DonneEtatElimination(), 1);
    // The order inside each pair is left open; what is fixed is that both exact readings precede
    // both corrected ones.
    EXPECT_TRUE((ordre[0] == nom && ordre[1] == adjectif) || (ordre[0] == adjectif && ordre[1] == nom));
    EXPECT_TRUE((ordre[2] == corrige && ordre[3] == loin) || (ordre[2] == loin && ordre[3] == corrige));
}

// Both readings have distance 1, so length alone separates them: two letters against a text of
// seven is too short, six is not.
TEST_F(AnalexFormeTest, DisplayOrderDropsFormsFarShorterThanTheText)
{
    Analex analex;
    Liste liste;
    Mot* court = Lecture(45, "ab", 1);
    Mot* proche = Lecture(45, "abcdef", 1);
    liste.AjouteFin(court);
    liste.AjouteFin(proche);
    analex.OrdonneLectures(&liste, "abcdefg", 7, false);
    const std::vector<Mot*> ordre = Ordre(liste);
    ASSERT_EQ(ordre.size(), 1u);
    EXPECT_EQ(ordre[0], proche);
}

TEST_F(AnalexFormeTest, DisplayOrderPutsAnEnumeratorAfterAReadingOfTheSameForm)
{
    // Both insertion orders are tried, so the result cannot come from the order in which the
    // readings were added.
    for (bool enumerateurDabord : {true, false}) {
        Analex analex;
        Liste liste;
        Mot* enumerateur = Lecture(85, "un", 0);
        Mot* article = Lecture(53, "un", 0);
        liste.AjouteFin(enumerateurDabord ? enumerateur : article);
        liste.AjouteFin(enumerateurDabord ? article : enumerateur);
        analex.OrdonneLectures(&liste, "un", -1, false);
        const std::vector<Mot*> ordre = Ordre(liste);
        ASSERT_EQ(ordre.size(), 2u);
        EXPECT_EQ(ordre[0], article) << enumerateurDabord;
        EXPECT_EQ(ordre[1], enumerateur) << enumerateurDabord;
    }
}

// The lighter reading is added first, so it has to be overtaken. The other weight, 90, is above
// the 80 needed for weight to move a reading.
TEST_F(AnalexFormeTest, DisplayOrderPrefersTheHeavierReadingOfEqualStanding)
{
    Analex analex;
    Liste liste;
    Mot* leger = Lecture(45, "porte", 0);
    leger->MetsPoids(70);
    Mot* lourd = Lecture(45, "porte", 0);
    lourd->MetsPoids(90);
    liste.AjouteFin(leger);
    liste.AjouteFin(lourd);
    analex.OrdonneLectures(&liste, "porte", -1, false);
    const std::vector<Mot*> ordre = Ordre(liste);
    ASSERT_EQ(ordre.size(), 2u);
    EXPECT_EQ(ordre[0], lourd);
}

// Numbers without a source, including 0, negative ones and those past the table, give null, so a
// caller must test the pointer before reading the text.
TEST_F(AnalexFormeTest, FixedReadingSources)
{
    const SourceMotEternel* le = DonneSourceMotEternel(3);
    ASSERT_NE(le, nullptr);
    EXPECT_STREQ(le->texte, "le");
    EXPECT_EQ(le->categorie, 53);
    ASSERT_NE(DonneSourceMotEternel(251), nullptr);
    EXPECT_STREQ(DonneSourceMotEternel(251)->texte, "objet");
    for (int n : {0, -1, 512, 100000}) EXPECT_EQ(DonneSourceMotEternel(n), nullptr) << n;
}

}  // namespace
