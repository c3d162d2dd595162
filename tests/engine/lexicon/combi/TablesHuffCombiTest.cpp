/*
 * Checks the Huffman tables of the combination files in two ways: the shape of the code trees, by
 * encoding and decoding each leaf index through TableHuffman, and the value arrays that go with
 * the leaves, by direct comparison. The two tests share no state.
 */
#include "engine/lexicon/combi/TablesHuffCombi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/lexicon/TableHuffman.h"

using namespace combi2;

namespace {

// The length of the longest code of a loaded table.
int LongueurMax(TableHuffman& t)
{
    int max = 0;
    for (int i = 0; i < t.DonneNbSymboles(); ++i) {
        unsigned char tampon[16] = {};
        int fin = 0;
        // Writing starts at bit 0, so the end position in fin is also the code's length. The 16
        // bytes hold 128 bits, far above the longest expected code of 38.
        t.CodeIndex(tampon, 0, &fin, i);
        max = std::max(max, fin);
    }
    return max;
}

}  // namespace

TEST(TablesHuffCombi, FeuillesEtLongueurs)
{
    struct Cas {
        const int* table;
        const int64_t* valeurs;
        int feuilles, longueur;
    };
    const Cas cas[] = {{kTableT0, kValeursT0, 16, 9},  {kTableT1, nullptr, 331, 30},  {kTableT2, kValeursT2, 530, 38},
                       {kTableT3, kValeursT3, 68, 27}, {kTableT4, kValeursT4, 10, 8}, {kTableT5, kValeursT5, 14, 10}};
    for (const Cas& c : cas) {
        TableHuffman t(c.table, c.valeurs);
        // Stops the test on a wrong count, since the loop below takes c.feuilles as its bound for
        // leaf indexes.
        ASSERT_EQ(t.DonneNbSymboles(), c.feuilles);
        EXPECT_EQ(LongueurMax(t), c.longueur) << c.feuilles;
        // Every symbol decodes back to itself.
        for (int i = 0; i < c.feuilles; ++i) {
            unsigned char tampon[16] = {};
            int fin = 0;
            t.CodeIndex(tampon, 0, &fin, i);
            int lu = 0;
            EXPECT_EQ(t.DecodeIndex(tampon, 0, &lu), i);
            EXPECT_EQ(lu, fin);
        }
    }
}

TEST(TablesHuffCombi, Valeurs)
{
    EXPECT_EQ((std::vector<int64_t>(kValeursT0, kValeursT0 + 7)), (std::vector<int64_t>{0, 1, 2, 4, 5, 6, 0}));
    EXPECT_EQ((std::vector<int64_t>(kValeursT4, kValeursT4 + 6)), (std::vector<int64_t>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ((std::vector<int64_t>(kValeursT5, kValeursT5 + 8)), (std::vector<int64_t>{-3, -2, -1, 1, 2, 3, 4, 0}));
    // 38 distinct determiner triples, then 0.
    std::set<int64_t> triples(kValeursT3, kValeursT3 + 38);
    EXPECT_EQ(triples.size(), 38u);
    EXPECT_EQ(kValeursT3[0], 0);
    EXPECT_EQ(kValeursT3[13], CodeDeterminant(13, 0, 0));
    EXPECT_EQ(kValeursT3[37], CodeDeterminant(7, 0, 3));
    // With 68 leaves and 38 distinct triples, the last 30 leaves hold 0, which is also the value
    // of leaf 0: a value of 0 does not identify one leaf.
    EXPECT_TRUE(std::all_of(kValeursT3 + 38, kValeursT3 + kNbFeuillesT3, [](int64_t v) { return v == 0; }));
    // 530 distinct flag sets, the empty set first.
    std::set<int64_t> drapeaux(kValeursT2, kValeursT2 + kNbFeuillesT2);
    EXPECT_EQ(drapeaux.size(), 530u);
    EXPECT_EQ(kValeursT2[0], 0);
}
