// The predicates that decide by the relation alone: each accepts exactly
// the relations listed for it, never a value outside 0 to 15, and reads
// neither node.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/lexicon/ServicesArbre.h"
#include "engine/rules/rattachement/PredicatsRelations.h"

namespace {

using Predicat = ServicesReglesArbre::PredicatTableRattachement;

struct Cas {
    const char* nom;
    Predicat predicat;
    std::vector<int> acceptees;
};

const std::vector<Cas>& Table()
{
    static const std::vector<Cas> t = {
        {"RefuseRattachement", &RefuseRattachement, {}},
        {"AccepteRattachement", &AccepteRattachement, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"RelationEst0", &RelationEst0, {0}},
        {"RelationEst1", &RelationEst1, {1}},
        {"RelationEst2", &RelationEst2, {2}},
        {"RelationEst3", &RelationEst3, {3}},
        {"RelationEst4", &RelationEst4, {4}},
        {"RelationEst6", &RelationEst6, {6}},
        {"RelationEst7", &RelationEst7, {7}},
        {"RelationEst1Ou2", &RelationEst1Ou2, {1, 2}},
        {"RelationEst2Ou9", &RelationEst2Ou9, {2, 9}},
        {"RelationEst4Ou6", &RelationEst4Ou6, {4, 6}},
        {"RelationEst6Ou14", &RelationEst6Ou14, {6, 14}},
        {"RelationEst1_3Ou6", &RelationEst1_3Ou6, {1, 3, 6}},
        {"RelationEst1_4Ou6", &RelationEst1_4Ou6, {1, 4, 6}},
        {"RelationEst3_6_7Ou11", &RelationEst3_6_7Ou11, {3, 6, 7, 11}},
    };
    return t;
}

bool Parmi(int r, const std::vector<int>& v)
{
    for (int x : v)
        if (x == r) return true;
    return false;
}

}  // namespace

TEST(PredicatsRelations, EachAcceptsExactlyItsRelations)
{
    for (const Cas& c : Table())
        for (int r = -1; r <= 16; ++r)
            EXPECT_EQ(c.predicat(nullptr, nullptr, r), Parmi(r, c.acceptees)) << c.nom << " relation " << r;
}

// Outside 0 to 15 every predicate refuses: no mask is built from a negative
// value or one of 16 and more.
TEST(PredicatsRelations, ValuesOutsideTheRelationsAreRefused)
{
    for (const Cas& c : Table())
        for (int r : {-1, -16, 16, 17, 31, 32, 64, 0xFFFF, 0x10000})
            EXPECT_FALSE(c.predicat(nullptr, nullptr, r)) << c.nom << " relation " << r;
}

// The sixteen predicates are sixteen distinct functions: none stands for
// another.
TEST(PredicatsRelations, EachNameIsOneFunction)
{
    const std::vector<Cas>& t = Table();
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) EXPECT_NE(t[i].predicat, t[j].predicat) << t[i].nom << t[j].nom;
}
