// The table of semantic ancestors built from the class hierarchy: chosen rows,
// the shape of the hierarchy, the rows against a closure computed here from
// the data file, and the class test that reads the table.

#include "base/containers/TableAscendantsSemantiques.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/containers/PetitesTables.h"

namespace {

// The subtraction turns a code into a row index, so 1454 reads row 0 and 1455 row 1. The range is
// not checked here: callers must pass codes from kPremierTraitSemantique to 2008.
const EnsembleTraitsSemantiques& Ligne(int code)
{
    return TableAscendantsSemantiques[code - kPremierTraitSemantique];
}

// Adds kPremierTraitSemantique back to each set position, so rows compare as plain codes. The loop
// also covers positions past the last code, so a stray high bit shows up as an extra code.
std::set<int> Codes(const EnsembleTraitsSemantiques& e)
{
    std::set<int> codes;
    for (int k = 0; k < kNbPositionsTraitsSemantiques; ++k)
        if (e.Contient(k)) codes.insert(kPremierTraitSemantique + k);
    return codes;
}

// The direct parents of each code, read from the hierarchy's data file.
std::map<int, std::set<int>> ParentsDuFichier()
{
    const char* donnees = std::getenv("ELVORIN_TEST_DATA");
    std::map<int, std::set<int>> parents;
    // Without the variable the map stays empty, as it does when the file cannot be opened; the
    // closure test turns an empty map into a failure.
    if (donnees == nullptr) return parents;
    std::ifstream f(std::string(donnees) + "/../../base/containers/donnees/hierarchie-semantique.txt");
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const auto deuxPoints = ligne.find(':');
        const int classe = std::stoi(ligne.substr(0, deuxPoints));
        // The number before the colon is the parent, the words after it its children, single codes
        // or inclusive ranges. A line "1512: 1457 1460-1462" would add 1512 to the parents of
        // 1457, 1460, 1461 and 1462.
        std::istringstream fils(ligne.substr(deuxPoints + 1));
        std::string mot;
        while (fils >> mot) {
            const auto tiret = mot.find('-');
            const int debut = std::stoi(mot.substr(0, tiret));
            const int fin = tiret == std::string::npos ? debut : std::stoi(mot.substr(tiret + 1));
            for (int c = debut; c <= fin; ++c) parents[c].insert(classe);
        }
    }
    return parents;
}

TEST(TableAscendantsSemantiques, ChosenRows)
{
    struct Cas {
        int code;
        std::set<int> attendu;
    };
    // A row holds the code itself and its ancestors at every level, so a class without parents
    // such as 1461 holds only itself. 2008 is the exception, with an empty row.
    const Cas cas[] = {
        {1454, {1454}},
        {1455, {1454, 1455, 1511, 1517, 1677}},
        {1511, {1454, 1511}},
        {1524, {1454, 1511, 1517, 1524, 1525, 1677, 1796, 1798, 1874, 1903}},
        {1645, {1454, 1511, 1517, 1607, 1645, 1874, 1896, 1917, 1926, 1930}},
        {1485, {1454, 1485, 1511, 1517, 1695, 1731, 1842, 1850, 1874, 1928, 1942, 1951, 1953}},
        {1508, {1454, 1466, 1508, 1511, 1517, 1597, 1607, 1688, 1747, 1801, 1874, 1889, 1896, 1917, 1926, 1930}},
        {1457, {1454, 1457, 1511, 1512}},  // a parent above its sub-class's code
        {1461, {1461}},
        {1493, {1493}},
        {1726, {1726}},
        {1783, {1783}},
        {1989, {1989}},
        {2007, {2007}},
        {2008, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Codes(Ligne(c.code)), c.attendu) << c.code;
}

TEST(TableAscendantsSemantiques, WordsOfChosenRows)
{
    struct Cas {
        int code;
        uint64_t mots[9];
    };
    // Words run from high to low: position k is bit k % 64 of word 8 - k / 64. For 1455's ancestor
    // 1677, k is 223, so bit 31 of word 5; for 2007, k is 553, so bit 41 of word 0.
    const Cas cas[] = {
        {1454, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {1455,
         {0, 0, 0, 0, 0, uint64_t{1} << 31, 0, 0,
          (uint64_t{1} << 0) | (uint64_t{1} << 1) | (uint64_t{1} << 57) | (uint64_t{1} << 63)}},
        {2007, {uint64_t{1} << 41, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2008, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas)
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Ligne(c.code).mots[i], c.mots[i]) << c.code << " word " << i;
}

TEST(TableAscendantsSemantiques, ShapeOfTheHierarchy)
{
    int avec1454 = 0;
    size_t plusGrande = 0;
    int codePlusGrande = 0;
    for (int code = kPremierTraitSemantique; code <= kDernierTraitSemantique; ++code) {
        const std::set<int> codes = Codes(Ligne(code));
        if (codes.count(1454)) ++avec1454;
        if (codes.size() > plusGrande) {
            plusGrande = codes.size();
            codePlusGrande = code;
        }
        // No row holds 2008 or a position beyond the last code.
        for (int k = kNbTraitsSemantiques - 1; k < kNbPositionsTraitsSemantiques; ++k)
            EXPECT_FALSE(Ligne(code).Contient(k)) << code << " holds " << kPremierTraitSemantique + k;
    }
    EXPECT_EQ(avec1454, 531);
    EXPECT_EQ(plusGrande, 16u);
    EXPECT_EQ(codePlusGrande, 1508);
}

TEST(TableAscendantsSemantiques, RowsAreTheClosureOfTheDataFile)
{
    const std::map<int, std::set<int>> parents = ParentsDuFichier();
    if (parents.empty()) GTEST_FAIL() << "the hierarchy's data file is not reachable";

    std::map<size_t, int> parNombreDeParents;
    for (const auto& [code, ps] : parents) ++parNombreDeParents[ps.size()];
    // 503 + 26 + 1 gives 530 codes with a parent; with 1454 itself they match the 531 rows counted
    // in ShapeOfTheHierarchy.
    EXPECT_EQ(parNombreDeParents[1], 503);
    EXPECT_EQ(parNombreDeParents[2], 26);
    EXPECT_EQ(parNombreDeParents[3], 1);
    EXPECT_EQ(parents.at(1485), (std::set<int>{1695, 1942, 1951}));
    EXPECT_EQ(parents.at(1889), (std::set<int>{1466, 1917}));
    EXPECT_EQ(parents.at(1457), (std::set<int>{1512}));

    // Stops before 2008: the walk would put the code itself in the expected set, while its row is
    // empty.
    for (int code = kPremierTraitSemantique; code < kDernierTraitSemantique; ++code) {
        std::set<int> attendu;
        std::vector<int> aVoir{code};
        while (!aVoir.empty()) {
            const int c = aVoir.back();
            aVoir.pop_back();
            // A code reached by several paths is expanded once, and the walk would end even on a
            // cycle.
            if (!attendu.insert(c).second) continue;
            if (const auto p = parents.find(c); p != parents.end())
                aVoir.insert(aVoir.end(), p->second.begin(), p->second.end());
        }
        EXPECT_EQ(Codes(Ligne(code)), attendu) << code;
    }
}

TEST(TableAscendantsSemantiques, ClassTestReadsTheTable)
{
    struct Cas {
        uint16_t general, classe;
        bool attendu;
    };
    // The first code is the ancestor sought in the row of the second, so order matters: 1677 is in
    // 1455's row, not the reverse. 1453 and 2009 lie just outside the table and must give false,
    // yet 9 with 9 is true by equality.
    const Cas cas[] = {
        {1677, 1455, true},  {1511, 1455, true},  {1455, 1677, false}, {1889, 1508, true},  {1645, 1508, false},
        {1454, 1454, true},  {1454, 1461, false}, {2008, 2008, true},  {2008, 1454, false}, {1454, 2008, false},
        {1453, 1455, false}, {1454, 2009, false}, {9, 9, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstAscendantSemantique(c.general, c.classe), c.attendu) << c.general << " in " << c.classe;
    // Equal codes answer before the table: the copy of 2008's row does not hold 2008.
    const EnsembleTraitsSemantiques copie = Ligne(2008);
    EXPECT_FALSE(copie.Contient(2008 - kPremierTraitSemantique));
}

}  // namespace
