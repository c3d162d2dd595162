/*
 * Writes small tables in memory with EcrivainTablesCooc, installs them, and compares the records
 * that IterCondCooc, LstCondCooc and IterTraitAuDico read back with the expected ones. The fixture
 * tests write their lists first and install afterwards, because a reader receives a value and a
 * sorte (or a record holding them) and finds the bytes in the installed tables. Records are copied
 * into Lu so that whole lists compare with ==. For random tables the expected result comes from
 * LisParLesFormats, a second reader that works straight on the bytes. The PoidsCond test at the
 * end needs no table.
 */
#include "engine/lexicon/IterCondCooc.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "engine/lexicon/IterTraitAuDico.h"
#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/PoidsCond.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;

struct Lu {
    uint8_t sorte;
    uint16_t code;
    uint32_t valeur;
    uint8_t mode;
    bool operator==(const Lu&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lu& l)
{
    return os << "{" << int(l.sorte) << ", " << l.code << ", " << l.valeur << ", " << int(l.mode) << "}";
}

std::vector<Lu> LisTout(IterCondCooc& iter)
{
    std::vector<Lu> lus;
    // One record serves all the reads, so a field that the iterator leaves alone keeps its value
    // from the previous record. The expected lists rely on this for the closing record of sorte 2.
    typCondCooc c;
    while (iter.Suivant(c)) {
        lus.push_back({c.maSorte, c.monCode, c.maValeur, c.monMode});
        // A list that never ends is left after 1001 records, and the checks below then fail
        // instead of the test looping forever.
        if (lus.size() > 1000) break;
    }
    // Ended lists stay ended.
    EXPECT_FALSE(iter.Suivant(c));
    EXPECT_FALSE(iter.Suivant(c));
    return lus;
}

std::vector<Lu> LisTout(uint32_t valeur, uint8_t sorte)
{
    IterCondCooc iter(valeur, sorte);
    return LisTout(iter);
}

class IterCondCoocTest : public ::testing::Test {
protected:
    EcrivainTablesCooc e;
};

TEST_F(IterCondCoocTest, EachSorteReadsItsOwnTableAndFormat)
{
    // A sorte-2 value is one byte, so 200 also shows that it is read unsigned.
    const uint32_t s2 = e.ListeSorte2({{2105, 9}, {2212, 200}});
    const uint32_t s3 = e.ListeRelations({{1, 40}, {3, 0}, {16, 70000}});
    const uint32_t s4 = e.ListeSorte4({{2616, 0}, {2607, 123456}});
    const uint32_t s5 = e.ListeSorte5({{439, 5}, {2250, 0}, {431, 0}, {2312, 60}});
    const uint32_t s66 = e.ListeSorte4({{2610, 77}}, T::kConditionsSorte66);
    TablesCoocInstallees installees(e);

    EXPECT_EQ(LisTout(s2, 2), (std::vector<Lu>{{2, 2105, 9, 0}, {2, 2212, 200, 0}}));
    // Key k is the condition of code k - 1: key 1 is condition 0.
    EXPECT_EQ(LisTout(s3, 3), (std::vector<Lu>{{3, 0, 40, 0}, {3, 2, 0, 0}, {3, 15, 70000, 0}}));
    EXPECT_EQ(LisTout(s4, 4), (std::vector<Lu>{{4, 2616, 0, 0}, {4, 2607, 123456, 0}}));
    // 2250 and 431 take no value word: the next code follows at once.
    EXPECT_EQ(LisTout(s5, 5), (std::vector<Lu>{{5, 439, 5, 0}, {5, 2250, 0, 0}, {5, 431, 0, 0}, {5, 2312, 60, 0}}));
    EXPECT_EQ(LisTout(s66, 66), (std::vector<Lu>{{66, 2610, 77, 0}}));
    // Sortes 64 and 65 read no table: the value is itself the operand of a single condition,
    // delivered as a sorte-5 record of code 2609 or 2610.
    EXPECT_EQ(LisTout(1234, 64), (std::vector<Lu>{{5, 2609, 1234, 0}}));
    EXPECT_EQ(LisTout(99, 65), (std::vector<Lu>{{5, 2610, 99, 0}}));
}

TEST_F(IterCondCoocTest, EndMarkersZeroValuesAndOtherSortesGiveEmptyLists)
{
    const uint32_t vide5 = e.ListeSorte5({});
    const uint32_t vide4 = e.ListeSorte4({});
    const uint32_t vide3 = e.ListeRelations({});
    const uint32_t vide2 = e.ListeSorte2({});
    const uint32_t s5 = e.ListeSorte5({{439, 5}});
    TablesCoocInstallees installees(e);

    EXPECT_TRUE(LisTout(vide5, 5).empty());  // opens with 1443
    EXPECT_TRUE(LisTout(vide4, 4).empty());  // opens with 2009
    EXPECT_TRUE(LisTout(vide3, 3).empty());
    EXPECT_TRUE(LisTout(vide2, 2).empty());
    // Value 0 means no list for each kind, including 64 and 65, where it would otherwise pass for
    // an operand.
    for (uint8_t sorte : {2, 3, 4, 5, 64, 65, 66}) EXPECT_TRUE(LisTout(0, sorte).empty()) << int(sorte);
    // The offset is that of a filled list, so the empty result comes from the sorte alone.
    for (uint8_t sorte : {0, 1, 6, 63, 67, 255}) EXPECT_TRUE(LisTout(s5, sorte).empty()) << int(sorte);
}

TEST_F(IterCondCoocTest, SorteTwoEndsOnACodeWithBit15LeavingSorteAndValue)
{
    // The closing word has bit 15 set and is still delivered as a record, with the bit left in its
    // code: 0x8000 | 2212 is 34980.
    const uint32_t s2 = e.ListeSorte2({{2105, 9}}, 0x8000 | 2212);
    TablesCoocInstallees installees(e);
    IterCondCooc iter(s2, 2);
    typCondCooc c;
    ASSERT_TRUE(iter.Suivant(c));
    // Marker values put in between the two reads show which fields the closing record writes: the
    // code changes, while 42 and 4242 stay.
    c.maSorte = 42;
    c.maValeur = 4242;
    ASSERT_TRUE(iter.Suivant(c));
    EXPECT_EQ(c.monCode, 0x8000 | 2212);
    EXPECT_EQ(c.maSorte, 42);
    EXPECT_EQ(c.maValeur, 4242u);
    EXPECT_FALSE(iter.Suivant(c));
}

TEST_F(IterCondCoocTest, ListsAndRecordsDesignateTheNextLevel)
{
    const uint32_t s5 = e.ListeSorte5({{439, 5}});
    TablesCoocInstallees installees(e);

    // A list built from a value and a sorte raises sortes 4 and below.
    EXPECT_EQ(LstCondCooc(s5, 4).DonneSorte(), 5);
    // The sorte given is that of the level above, so 2 becomes 3 and 4 becomes 5, while 5 and 66
    // are kept as they are.
    EXPECT_EQ(LstCondCooc(s5, 2).DonneSorte(), 3);
    EXPECT_EQ(LstCondCooc(s5, 5).DonneSorte(), 5);
    EXPECT_EQ(LstCondCooc(s5, 66).DonneSorte(), 66);
    EXPECT_EQ(LstCondCooc(s5, 4).DonneMode(), 0);

    // A sorte-4 record of code 2607 designates the single condition 2610.
    typCondCooc c{4, 2607, 5555, 0, 2};
    // Sorte 4 with code 2607 gives kind 65, so 5555 is taken as an operand and not as an offset.
    // The record's mode, 2, passes to the condition read.
    LstCondCooc liste(c);
    EXPECT_EQ(liste.DonneSorte(), 65);
    IterCondCooc iter(liste);
    EXPECT_EQ(LisTout(iter), (std::vector<Lu>{{5, 2610, 5555, 2}}));
    // Building the iterator straight from the record must give the same as going through
    // LstCondCooc.
    IterCondCooc depuisCondition(c);
    EXPECT_EQ(LisTout(depuisCondition), (std::vector<Lu>{{5, 2610, 5555, 2}}));

    // Other sorte-4 records designate sorte-5 lists, in their mode.
    typCondCooc c5{4, 2616, s5, 0, 3};
    IterCondCooc sousListe(c5);
    EXPECT_EQ(LisTout(sousListe), (std::vector<Lu>{{5, 439, 5, 3}}));
}

// The reading of a list of the given kind from the table's bytes, as the
// formats say (each reader's own, every read inside the table), with the
// record kept from one read to the next as LisTout keeps it.
std::vector<Lu> LisParLesFormats(EcrivainTablesCooc& e, uint32_t valeur, uint8_t sorte)
{
    // Stays -1 for a sorte that has no table. The default format 5 is then never used, since the
    // function returns before reading.
    int table = -1;
    int format = 5;
    switch (sorte) {
        case 2: table = T::kCooccurrences, format = 2; break;
        case 3: table = T::kRelations, format = 3; break;
        case 4: table = T::kConditionsRelation, format = 4; break;
        case 5: table = T::kConditions; break;
        case 66: table = T::kConditionsSorte66, format = 4; break;
        case 64:
        case 65: format = sorte; break;
        default: break;
    }
    std::vector<Lu> lus;
    // Tested before formats 64 and 65, for which a zero value gives no record either.
    if (valeur == 0) return lus;
    if (format == 64 || format == 65) {
        lus.push_back({5, static_cast<uint16_t>(format == 64 ? 2609 : 2610), valeur, 0});
        return lus;
    }
    if (table < 0) return lus;
    const std::vector<uint8_t>& t = e.Table(static_cast<T::NoTable>(table));
    // Offsets 0 and 1 designate no list, and an offset at or past the size has no byte to read.
    if (valeur <= 1 || valeur >= t.size()) return lus;
    size_t p = valeur;
    // Reads n bytes, high byte first: 00 01 11 70 gives 70000. The position never exceeds the
    // size, so the subtraction cannot wrap, and when too few bytes remain neither v nor the
    // position changes.
    const auto lis = [&](int n, uint32_t& v) {
        if (t.size() - p < static_cast<size_t>(n)) return false;
        v = 0;
        for (int k = 0; k < n; ++k) v = v << 8 | t[p++];
        return true;
    };
    typCondCooc c;
    for (;;) {
        uint32_t code = 0, v = 0;
        if (format == 3) {
            // The value is read before the record is touched, so a cut entry leaves no trace in
            // it. The bytes 10 00 01 11 70 are key 16, hence condition 15 of value 70000.
            if (!lis(1, code) || code == 0 || !lis(4, v)) break;
            c.monCode = static_cast<uint16_t>(code - 1);
        } else if (format == 4) {
            // The end code is tested before the value is read, so 2009 needs no value word after
            // it.
            if (!lis(2, code) || code == 2009 || !lis(4, v)) break;
            c.monCode = static_cast<uint16_t>(code);
        } else if (format == 5) {
            if (!lis(2, code) || code == 1443) break;
            // For codes 2241 to 2310 and for 431 nothing more is read and v keeps its 0. Reading a
            // word here would swallow the next code and shift the rest of the list.
            const bool sansValeur = (code >= 2241 && code <= 2310) || code == 431;
            if (!sansValeur && !lis(4, v)) break;
            c.monCode = static_cast<uint16_t>(code);
        } else {
            if (!lis(2, code) || code == 0) break;
            if ((code & 0x8000) != 0) {
                c.monCode = static_cast<uint16_t>(code);
                // The sorte and value are those of the previous record, or of a fresh typCondCooc
                // when the closing code comes first.
                lus.push_back({c.maSorte, c.monCode, c.maValeur, 0});
                break;
            }
            if (!lis(1, v)) break;
            c.monCode = static_cast<uint16_t>(code);
        }
        // Set after the bit-15 branch, which must still see the previous sorte and value.
        c.maSorte = sorte;
        c.maValeur = v;
        lus.push_back({c.maSorte, c.monCode, c.maValeur, 0});
        if (lus.size() > 1000) break;
    }
    return lus;
}

TEST_F(IterCondCoocTest, RandomTablesReadAsTheFormatsSay)
{
    // Random bytes in every list table, with the end codes and the
    // codes without value word frequent: each kind read from many offsets
    // (0, 1, inside, past the end) gives the records of its format.
    std::mt19937 alea(73);
    // 2241 and 2310 are the two bounds of the range without value word. 0x8001 closes a sorte-2
    // list with a record, whereas 0 closes it without one.
    const uint16_t frequents[] = {0, 2009, 1443, 2241, 2310, 431, 0x8001, 2616};
    for (T::NoTable t :
         {T::kCooccurrences, T::kRelations, T::kConditionsRelation, T::kConditions, T::kConditionsSorte66}) {
        for (int k = 0; k < 3000; ++k) {
            // Two-byte words mixed with single bytes put the codes at odd and even offsets alike.
            // The extra zero bytes end relation lists, whose keys are one byte.
            if (alea() % 4 == 0)
                e.Mot16(t, frequents[alea() % std::size(frequents)]);
            else
                e.Octet(t, static_cast<uint8_t>(alea() % 8 == 0 ? 0 : alea()));
        }
    }
    TablesCoocInstallees installees(e);
    int records = 0;
    for (uint8_t sorte : {2, 3, 4, 5, 64, 65, 66, 0, 7}) {
        for (int k = 0; k < 400; ++k) {
            // The first four rounds try 0, 1, 2 and 3100, the others a random offset below 3010.
            // The generator has a fixed seed, so a failing kind and offset come back on the next
            // run.
            const uint32_t valeur = k < 3 ? static_cast<uint32_t>(k) : k == 3 ? 3100u : alea() % 3010;
            const std::vector<Lu> attendu = LisParLesFormats(e, valeur, sorte);
            ASSERT_EQ(LisTout(valeur, sorte), attendu) << "kind " << int(sorte) << " at " << valeur;
            records += static_cast<int>(attendu.size());
            // Starting over on another list reads it as a fresh iterator does.
            IterCondCooc iter(5, 3);
            iter.Initialise(valeur, sorte);
            EXPECT_EQ(LisTout(iter), attendu);
        }
    }
    // Two empty lists also compare equal, so this makes sure that enough records were really
    // compared.
    EXPECT_GT(records, 2000);
}

TEST(SorteDeCondition, GivesTheSubListKind)
{
    // Under sorte 4 the code decides: 255 to 274 and 2628 to 2630 give 64, 2607 gives 65, and the
    // neighbours 254, 275, 2627 and 2631 fall back to 5. Sortes 0, 2 and 3 go up by one whatever
    // the code here, and 5, 64, 65 and 66 stay.
    struct Cas {
        uint8_t sorte;
        uint16_t code;
        uint8_t attendu;
    } cas[] = {
        {4, 255, 64}, {4, 274, 64}, {4, 2628, 64}, {4, 2630, 64},  {4, 254, 5},  {4, 275, 5},
        {4, 2627, 5}, {4, 2631, 5}, {4, 2607, 65}, {4, 2616, 5},   {2, 2607, 3}, {3, 255, 4},
        {0, 1, 1},    {5, 2607, 5}, {5, 255, 5},   {66, 2607, 66}, {64, 0, 64},  {65, 0, 65},
    };
    for (const Cas& c : cas) EXPECT_EQ(SorteDeCondition(c.sorte, c.code), c.attendu) << int(c.sorte) << " " << c.code;
}

TEST_F(IterCondCoocTest, DamagedListsEndInsideTheirTable)
{
    // A sorte-5 list with no closing code, ending the table: a code whose
    // value word is cut.
    const uint32_t coupee = e.Position(T::kConditions);
    // After code 2312 two bytes remain where its value needs four, so the list must stop after the
    // record of 439.
    e.Mot16(T::kConditions, 439).Mot32(T::kConditions, 1).Mot16(T::kConditions, 2312).Mot16(T::kConditions, 0);
    TablesCoocInstallees installees(e);
    const uint32_t taille = DonneTablesCooc().DonneTaille(T::kConditions);

    EXPECT_EQ(LisTout(coupee, 5), (std::vector<Lu>{{5, 439, 1, 0}}));
    EXPECT_TRUE(LisTout(taille, 5).empty());      // just past the end
    EXPECT_TRUE(LisTout(taille - 1, 5).empty());  // half a code
    // Adding a read size to this offset in 32 bits would wrap to a small number (0xFFFFFFFF + 2 is
    // 1), so it tests that the bound check withstands the largest value.
    EXPECT_TRUE(LisTout(0xFFFFFFFF, 5).empty());
    EXPECT_TRUE(LisTout(0xFFFFFFFF, 4).empty());
    EXPECT_TRUE(LisTout(0xFFFFFFFF, 3).empty());
    EXPECT_TRUE(LisTout(0xFFFFFFFF, 2).empty());
    EXPECT_TRUE(LisTout(0xFFFFFFFF, 66).empty());
}

TEST_F(IterCondCoocTest, LongListsAreReadWhole)
{
    std::vector<std::pair<uint16_t, uint32_t>> conditions;
    // Codes 2400 to 2499 lie above the range without value word, so each entry takes six bytes:
    // two of code and four of value.
    for (uint32_t i = 0; i < 100; ++i) conditions.push_back({static_cast<uint16_t>(2400 + i), i});
    const uint32_t s5 = e.ListeSorte5(conditions);
    TablesCoocInstallees installees(e);
    const std::vector<Lu> lus = LisTout(s5, 5);
    ASSERT_EQ(lus.size(), 100u);
    EXPECT_EQ(lus[99], (Lu{5, 2499, 99, 0}));
}

TEST_F(IterCondCoocTest, TraitListsGiveCodesAndWeightFactors)
{
    // The low 14 bits of a word are the trait code, 0x3FFF being the largest. Bit 14 makes the
    // record carry the factor 12 as its value, and bit 15 marks the last word, which is delivered
    // too.
    const uint32_t traits = e.ListeTraits({2571, 0x4000 | 1069, 0x3FFF, 0x8000 | 12});
    TablesCoocInstallees installees(e);
    typCondCooc condition{0, 0, traits, 0, 2};
    IterTraitAuDico iter(condition);
    std::vector<Lu> lus;
    // The fields start at odd values to show what is written: sorte, code and value are replaced,
    // while the mode reads 1 as in this record and not 2 as in the condition.
    typCondCooc c{9, 9, 9, 9, 1};
    while (iter.Suivant(c)) lus.push_back({c.maSorte, c.monCode, c.maValeur, c.monMode});
    EXPECT_EQ(lus, (std::vector<Lu>{{5, 2571, 0, 1}, {5, 1069, 12, 1}, {5, 0x3FFF, 0, 1}, {5, 12, 0, 1}}));
    EXPECT_FALSE(iter.Suivant(c));

    typCondCooc aucune{0, 0, 0, 0, 0};
    IterTraitAuDico vide(aucune);
    EXPECT_FALSE(vide.Suivant(c));
    typCondCooc dehors{0, 0, 0xFFFFFF, 0, 0};
    IterTraitAuDico horsTable(dehors);
    EXPECT_FALSE(horsTable.Suivant(c));
}

TEST(PoidsCond, FreshRecordAndCombination)
{
    PoidsCond a;
    EXPECT_EQ(a.maValeur, 0u);
    EXPECT_EQ(a.monPoidsA, 128);
    EXPECT_EQ(a.monPoidsB, 128);
    EXPECT_EQ(a.monArret, 0);

    a = {17, 100, 30, 0};
    PoidsCond b{5, 60, 90, 1};
    // Each weight becomes the smaller of the two: 100 and 60 give 60, 30 and 90 give 30. The value
    // 17 is reset to 0, and the stop flag of b passes to a.
    CombinePoids(a, b);
    EXPECT_EQ(a.maValeur, 0u);
    EXPECT_EQ(a.monPoidsA, 60);
    EXPECT_EQ(a.monPoidsB, 30);
    EXPECT_EQ(a.monArret, 1);
    PoidsCond c;
    CombinePoids(c, PoidsCond{});
    EXPECT_EQ(c.monArret, 0);
    EXPECT_EQ(c.monPoidsA, 128);
}

}  // namespace
