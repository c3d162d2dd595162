/*
 * Offers small integer helpers and two membership tables for trait codes, one per leading code,
 * 581 or 582. Both tables are built at compile time from sorted code lists, and a look-up is a
 * range check followed by one array read.
 */
#include "base/containers/PetitesTables.h"

#include "base/containers/TableAscendantsSemantiques.h"

#include <array>
#include <cstddef>

int32_t Min(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

int32_t Min3(int32_t a, int32_t b, int32_t c)
{
    return Min(Min(a, b), c);
}

// Counts the bytes needed to hold x, from 1 to 8. Zero still takes one byte; 0xFF gives 1, while
// 0x100 is shifted once and gives 2.
int NbOctetsPour(uint64_t x)
{
    int n = 1;
    while (x > 0xFF) {
        x >>= 8;
        ++n;
    }
    return n;
}

namespace {

// Traits admitted after both leading codes.
constexpr int kTraitsCommuns[] = {
    1457, 1459, 1464, 1468, 1470, 1476, 1478, 1480, 1481, 1484, 1485, 1486, 1487, 1488, 1490, 1492, 1495, 1498,
    1501, 1502, 1503, 1507, 1511, 1512, 1517, 1528, 1529, 1534, 1535, 1539, 1543, 1545, 1547, 1551, 1557, 1561,
    1563, 1564, 1566, 1568, 1571, 1577, 1579, 1582, 1584, 1587, 1588, 1595, 1598, 1600, 1601, 1602, 1603, 1604,
    1613, 1614, 1615, 1616, 1617, 1622, 1623, 1624, 1625, 1629, 1630, 1633, 1636, 1639, 1640, 1642, 1646, 1648,
    1650, 1655, 1656, 1657, 1658, 1659, 1670, 1677, 1678, 1679, 1680, 1682, 1683, 1693, 1694, 1695, 1697, 1698,
    1704, 1708, 1710, 1716, 1720, 1728, 1729, 1730, 1731, 1734, 1736, 1743, 1752, 1755, 1760, 1761, 1766, 1767,
    1768, 1769, 1770, 1771, 1772, 1779, 1781, 1782, 1784, 1789, 1790, 1791, 1794, 1799, 1802, 1803, 1804, 1806,
    1807, 1809, 1811, 1814, 1816, 1817, 1820, 1821, 1823, 1824, 1826, 1827, 1833, 1834, 1835, 1840, 1842, 1843,
    1844, 1845, 1850, 1851, 1854, 1858, 1861, 1862, 1863, 1864, 1865, 1866, 1868, 1869, 1882, 1888, 1891, 1897,
    1898, 1900, 1904, 1910, 1912, 1913, 1914, 1915, 1916, 1920, 1928, 1937, 1949, 1953, 1968, 1970, 1972,
};
static_assert(std::size(kTraitsCommuns) == 179);

// Traits admitted after 581 only.
constexpr int kTraitsSeulementAvec581[] = {1466, 1607, 1645, 1662, 1917};

// Marks each listed code at its offset from kPremierTraitSemantique and leaves the rest 0. A code
// outside the 555 entries stops the build, because the tables are constant-initialised.
constexpr std::array<unsigned char, 555> ConstruitTable(bool avec581)
{
    std::array<unsigned char, 555> table{};
    for (int code : kTraitsCommuns) table[code - kPremierTraitSemantique] = 1;
    if (avec581)
        for (int code : kTraitsSeulementAvec581) table[code - kPremierTraitSemantique] = 1;
    return table;
}

bool EstTrait(int code)
{
    return code >= kPremierTraitSemantique && code <= kDernierTraitSemantique;
}

}  // namespace

// Ties the literal 555 used for the array sizes to the declared range, so changing one alone does
// not compile.
static_assert(kNbTraitsSemantiques == 555);

constinit const std::array<unsigned char, 555> kTraitsAvec581 = ConstruitTable(true);
constinit const std::array<unsigned char, 555> kTraitsAvec582 = ConstruitTable(false);

// Returns 1 or 0, and 0 for a code outside the range, which is tested before it can become an
// index. For example, 1466 gives 1 here but 0 in TraitAdmisAvec582, while 1457 gives 1 in both.
int TraitAdmisAvec581(int trait)
{
    return EstTrait(trait) ? kTraitsAvec581[trait - kPremierTraitSemantique] : 0;
}

int TraitAdmisAvec582(int trait)
{
    return EstTrait(trait) ? kTraitsAvec582[trait - kPremierTraitSemantique] : 0;
}
