// The bounded priority list: the best n kept, the worst on top, ties
// replacing the top, the heap order after every change.
#include "base/text/ListePriorite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Rang {
    int valeur = 0;
    int ordre = 0;  // which insertion, to tell equal ranks apart
};

// a ranks before b when its value is smaller.
struct AvantRang {
    bool operator()(const Rang& a, const Rang& b) const { return a.valeur < b.valeur; }
};

using Liste = bdx::ListePriorite<Rang, AvantRang>;

std::vector<int> Vide(Liste& l)
{
    std::vector<int> pire;
    while (!l.EstVide()) {
        pire.push_back(l.DonneDessus().valeur);
        l.EnleveDessus();
    }
    std::reverse(pire.begin(), pire.end());
    return pire;
}

}  // namespace

TEST(ListePriorite, TreizeRangsDistinctsBorneDouze)
{
    Liste l;
    for (int v : {5, 12, 1, 9, 3, 11, 7, 2, 10, 4, 8, 6}) l.Insere({v, v}, 12);
    ASSERT_EQ(l.DonneNbElements(), 12u);
    EXPECT_EQ(l.DonneDessus().valeur, 12);
    // The thirteenth ranks last: dropped, the top stays.
    l.Insere({13, 13}, 12);
    EXPECT_EQ(l.DonneNbElements(), 12u);
    EXPECT_EQ(l.DonneDessus().valeur, 12);
    EXPECT_EQ(Vide(l), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // A thirteenth that ranks first pushes the last out.
    Liste m;
    for (int v = 1; v <= 12; ++v) m.Insere({v, v}, 12);
    m.Insere({0, 0}, 12);
    EXPECT_EQ(Vide(m), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(ListePriorite, UnRangEgalAuDessusLeRemplace)
{
    Liste l;
    for (int v : {1, 2, 3}) l.Insere({v, v}, 3);
    l.Insere({3, 99}, 3);
    EXPECT_EQ(l.DonneNbElements(), 3u);
    EXPECT_EQ(l.DonneDessus().valeur, 3);
    EXPECT_EQ(l.DonneDessus().ordre, 99);
}

TEST(ListePriorite, EnleverLeSeulElementVideLaListe)
{
    Liste l;
    l.Insere({4, 0}, 12);
    l.EnleveDessus();
    EXPECT_TRUE(l.EstVide());
    EXPECT_EQ(l.DonneNbElements(), 0u);
    l.EnleveDessus();  // nothing on an empty list
    EXPECT_TRUE(l.EstVide());
    l.Insere({2, 0}, 12);
    EXPECT_EQ(l.DonneDessus().valeur, 2);
}

TEST(ListePriorite, OrdreDuTasApresChaqueInsertionEtAuDelaDeSeizeElements)
{
    std::mt19937 alea(4);
    for (unsigned long borne : {1ul, 5ul, 12ul, 40ul}) {
        Liste l;
        std::vector<int> tous;
        for (int i = 0; i < 300; ++i) {
            const int v = static_cast<int>(alea() % 100);
            tous.push_back(v);
            l.Insere({v, i}, borne);
            // The top ranks last of all kept: no kept element ranks after it.
            std::vector<int> tries = tous;
            std::sort(tries.begin(), tries.end());
            tries.resize(std::min<std::size_t>(borne, tries.size()));
            ASSERT_EQ(l.DonneDessus().valeur, tries.back()) << borne << " " << i;
        }
        std::sort(tous.begin(), tous.end());
        tous.resize(borne);
        EXPECT_EQ(Vide(l), tous) << borne;
    }
}
