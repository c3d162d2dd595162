#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/IndexLecturesLexie.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

std::vector<Mot*> LecturesDe(const IndexLecturesLexie& index, int32_t noLexie)
{
    std::vector<Mot*> lectures;
    for (int32_t i = index.Premiere(noLexie); i >= 0; i = index.Suivante(i)) lectures.push_back(index.Lecture(i));
    return lectures;
}

}  // namespace

// The readings of one lexeme come in the list's order, cells added since the
// last call included; an emptied or new list starts the index again.
TEST(IndexLecturesLexie, FollowsAGrowingListByLexeme)
{
    Tas tas{65536, 65536};
    LexieEssaiMot chat(&tas, 45, {}, {}, 10);
    LexieEssaiMot chien(&tas, 45, {}, {}, 11);
    Mot* a = NouveauMot(tas, chat);
    Mot* b = NouveauMot(tas, chien);
    Mot* c = NouveauMot(tas, chat);
    Mot* d = NouveauMot(tas, chat);

    auto* liste = new (&tas) Liste(&tas);
    IndexLecturesLexie index;
    index.Suis(liste);
    EXPECT_EQ(index.Premiere(10), -1);

    liste->AjouteFin(a);
    liste->AjouteFin(b);
    liste->AjouteFin(nullptr);  // an empty cell is passed over
    liste->AjouteFin(c);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 10), (std::vector<Mot*>{a, c}));
    EXPECT_EQ(LecturesDe(index, 11), (std::vector<Mot*>{b}));
    EXPECT_EQ(index.Premiere(12), -1);

    liste->AjouteFin(d);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 10), (std::vector<Mot*>{a, c, d}));

    // Emptied and filled again.
    liste->Vide();
    index.Vide();
    liste->AjouteFin(d);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 10), (std::vector<Mot*>{d}));
    EXPECT_EQ(index.Premiere(11), -1);

    // Another list, or one that lost cells, is read from its start.
    auto* autre = new (&tas) Liste(&tas);
    autre->AjouteFin(b);
    index.Suis(autre);
    EXPECT_EQ(index.Premiere(10), -1);
    EXPECT_EQ(LecturesDe(index, 11), (std::vector<Mot*>{b}));
    liste->Vide();
    liste->AjouteFin(c);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 10), (std::vector<Mot*>{c}));
    index.Suis(nullptr);
    EXPECT_EQ(index.Premiere(10), -1);
}

// Emptying an index that holds nothing, as before every token, keeps it
// usable; emptying one that holds readings forgets every lexeme, however
// many the table grew to hold.
TEST(IndexLecturesLexie, EmptiedWhetherItHoldsReadingsOrNot)
{
    Tas tas{1 << 20, 1 << 20};
    // Records in place: a record is not made on the heap.
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> mots;
    for (int n = 0; n < 300; ++n) {
        lexies.emplace_back(&tas, 45, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 1000 + n);
        mots.push_back(NouveauMot(tas, lexies.back()));
    }
    auto* liste = new (&tas) Liste(&tas);
    IndexLecturesLexie index;
    index.Vide();
    index.Vide();
    liste->AjouteFin(mots[0]);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 1000), (std::vector<Mot*>{mots[0]}));

    for (int n = 1; n < 300; ++n) liste->AjouteFin(mots[static_cast<std::size_t>(n)]);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 1299), (std::vector<Mot*>{mots[299]}));
    liste->Vide();
    index.Vide();
    index.Vide();
    for (int n = 0; n < 300; ++n) EXPECT_EQ(index.Premiere(1000 + n), -1) << n;
    liste->AjouteFin(mots[150]);
    index.Suis(liste);
    EXPECT_EQ(LecturesDe(index, 1150), (std::vector<Mot*>{mots[150]}));
    EXPECT_EQ(index.Premiere(1000), -1);
}
