// Whether a capitalised common word may also be a proper noun, and the
// weight of that reading.
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

// Stands in for both the lexicon's answer and the neighbourhood's, so that the remaining rules
// decide the result.
bool Toujours(const Mot*)
{
    return true;
}

class MotNomPropre : public AnalexConstats {
protected:
    void TearDown() override
    {
        // Withdrawn here because it also runs after a failed ASSERT; the installed address points
        // into the fixture, which is about to be destroyed.
        InstallePredicatsLexicaux(nullptr);
        AnalexConstats::TearDown();
    }
    // The lexicon gives the word as a possible name.
    void LexiqueAdmetNoms()
    {
        predicats.peutEtreNomPropreSelonLexique = &Toujours;
        InstallePredicatsLexicaux(&predicats);
    }
    // A member rather than a local of the method above, since it must outlive that call while
    // installed.
    PredicatsLexicaux predicats;
};

}  // namespace

TEST_F(MotNomPropre, LowerCaseWordNeverOffered)
{
    LexiqueAdmetNoms();
    Mot* m = Lecture(45, 2, 3, "pierre");
    // Starts at 0 so that the last check shows a refusal leaves the weight untouched.
    uint8_t poids = 0;
    EXPECT_TRUE(m->EstExcluDuNomPropre());
    EXPECT_FALSE(m->PeutEtreNomPropre(&poids, true));
    EXPECT_EQ(poids, 0);
}

TEST_F(MotNomPropre, CapitalisedNounInsideTheSentence)
{
    LexiqueAdmetNoms();
    Mot* m = Lecture(45, 2, 3, "Pierre");
    uint8_t poids = 0;
    ASSERT_TRUE(m->PeutEtreNomPropre(&poids, false));
    EXPECT_EQ(poids, 128);
    // Isolated inside the sentence: halved.
    ASSERT_TRUE(m->PeutEtreNomPropre(&poids, true));
    EXPECT_EQ(poids, 64);
}

TEST_F(MotNomPropre, IsolatedAfterTheStartOfTheSentence)
{
    LexiqueAdmetNoms();
    Mot* m = Lecture(45, 0, 1, "Pierre");
    EXPECT_TRUE(m->SuitDebutOuMarque());
    uint8_t poids = 0;
    ASSERT_TRUE(m->PeutEtreNomPropre(&poids, true));
    EXPECT_EQ(poids, 54);  // 128 * 108 / 128 = 108, then halved
    uint8_t w = 128;
    // A known weight is set so that the last check can show the adjustment works on w alone and
    // leaves the word's own weight at 128.
    m->MetsPoids(128);
    m->AjustePoidsNomPropre(&w);
    EXPECT_EQ(w, 54);
    EXPECT_EQ(m->DonnePoids(), 128);
}

TEST_F(MotNomPropre, ExclusionsOfTheWord)
{
    LexiqueAdmetNoms();
    uint8_t poids = 0;
    // A one-letter capital.
    EXPECT_FALSE(Lecture(45, 1, 2, "A")->PeutEtreNomPropre(&poids, true));
    // A span already read as a proper noun.
    Mot* m = Lecture(45, 2, 3, "Rose");
    EXPECT_TRUE(m->PeutEtreNomPropre(&poids, true));
    Lecture(68, 2, 3, "Rose");
    // The same reading was accepted two lines earlier: the exclusion looks at the readings present
    // when asked, so filing another one changes the answer.
    EXPECT_TRUE(m->EstExcluDuNomPropre());
    EXPECT_FALSE(m->PeutEtreNomPropre(&poids, true));
    // A short word after the start of the sentence.
    EXPECT_TRUE(Lecture(45, 0, 1, "Lys")->EstExcluDuNomPropre());
    // A word at level 1 to 5.
    Mot* n = Lecture(45, 4, 5, "Marguerite");
    n->MetsNiveau(3);
    EXPECT_TRUE(n->EstExcluDuNomPropre());
}

TEST_F(MotNomPropre, WithoutTheLexiconOnlyAdjectivesWithoutACommonNoun)
{
    uint8_t poids = 0;
    EXPECT_FALSE(Lecture(45, 2, 3, "Pierre")->PeutEtreNomPropre(&poids, false));
    Mot* adjectif = Lecture(51, 3, 4, "Blanche");
    EXPECT_TRUE(adjectif->PeutEtreNomPropre(&poids, false));
    Mot* autre = Lecture(51, 4, 5, "Blanc");
    // Filed after the adjective but before the question; a common noun on the same span is enough
    // to refuse it.
    Lecture(45, 4, 5, "Blanc");
    EXPECT_FALSE(autre->PeutEtreNomPropre(&poids, false));
}

TEST_F(MotNomPropre, NeighbourOfAnotherNameKeepsTheWeightAndLowersTheWord)
{
    predicats.peutEtreNomPropreSelonLexique = &Toujours;
    predicats.voisinageNomPropre = &Toujours;
    InstallePredicatsLexicaux(&predicats);
    Mot* m = Lecture(45, 2, 3, "Pierre");
    m->MetsPoids(128);
    uint8_t poids = 0;
    ASSERT_TRUE(m->PeutEtreNomPropre(&poids, true));
    // Asked as isolated, the name would drop to 64 without the neighbour.
    EXPECT_EQ(poids, 128);
    // The question has a side effect here: it lowers the word's own weight from 128 to 19, so the
    // order of calls matters.
    EXPECT_EQ(m->DonnePoids(), 19);
}
