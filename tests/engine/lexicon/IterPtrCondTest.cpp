/*
 * Checks what IterPtrCond delivers from lists of 32-bit words, each of which may be followed by
 * one or two extension words. The lists are written with EcrivainTablesCooc and installed before
 * an iterator is built on their offset. LisComplet drains a list through SuivantComplet, with both
 * extensions, and LisSimple through Suivant, with the first one. Both helpers also check that a
 * finished iterator stays finished.
 */
#include "engine/lexicon/IterPtrCond.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;
using Triple = std::tuple<uint32_t, uint32_t, uint32_t>;

// SuivantComplet takes the second extension before the first, whereas the triples hold value,
// first, second.
std::vector<Triple> LisComplet(IterPtrCond& iter)
{
    std::vector<Triple> lus;
    uint32_t v = 0, a = 0, b = 0;
    while (iter.SuivantComplet(v, b, a) && lus.size() < 100) lus.emplace_back(v, a, b);
    EXPECT_TRUE(iter.EstFini());
    EXPECT_FALSE(iter.SuivantComplet(v, b, a));
    return lus;
}

std::vector<std::pair<uint32_t, uint32_t>> LisSimple(IterPtrCond& iter)
{
    std::vector<std::pair<uint32_t, uint32_t>> lus;
    uint32_t v = 0, a = 0;
    while (iter.Suivant(v, a) && lus.size() < 100) lus.emplace_back(v, a);
    EXPECT_FALSE(iter.Suivant(v, a));
    return lus;
}

TEST(IterPtrCond, ExtensionsAndLastWord)
{
    EcrivainTablesCooc e;
    // 0x1FFFFFFF fills the 29 bits of the value, so no flag above may leak into it. In {43, 0, 19}
    // the first extension is zero but must still hold its place before the second.
    const uint32_t liste =
        e.ListeMotsPaquets(T::kLexiesCooc, {{7}, {0x1FFFFFFF, 11}, {42, 13, 17}, {43, 0, 19}, {44, 23}});
    e.Mot32(T::kLexiesCooc, 99);  // past the last word: never read
    TablesCoocInstallees installees(e);

    IterPtrCond complet(liste, 2);
    EXPECT_EQ(LisComplet(complet),
              (std::vector<Triple>{{7, 0, 0}, {0x1FFFFFFF, 11, 0}, {42, 13, 17}, {43, 0, 19}, {44, 23, 0}}));
    // Suivant gives the first extension only and keeps in step past the
    // second one.
    IterPtrCond simple(liste, true);
    EXPECT_EQ(LisSimple(simple),
              (std::vector<std::pair<uint32_t, uint32_t>>{{7, 0}, {0x1FFFFFFF, 11}, {42, 13}, {43, 0}, {44, 23}}));
}

TEST(IterPtrCond, EachFormReadsItsTable)
{
    EcrivainTablesCooc e;
    const uint32_t cooc = e.ListeMotsPaquets(T::kLexiesCooc, {{1}, {2}});
    const uint32_t cond = e.ListeMotsPaquets(T::kLexiesCond, {{3}, {4}});
    const uint32_t s66 = e.ListeMotsPaquets(T::kConditionsSorte66, {{5}});
    // The same offsets hold different words in the other tables.
    ASSERT_EQ(cooc, cond);
    ASSERT_EQ(cooc, s66);
    TablesCoocInstallees installees(e);

    // Gives the first word of the list, or -1 when there is none.
    auto premier = [](IterPtrCond iter) {
        uint32_t v = 0, a = 0;
        return iter.Suivant(v, a) ? static_cast<int>(v) : -1;
    };
    // Form 2 and true read kLexiesCooc, form 66 reads kConditionsSorte66 and false reads
    // kLexiesCond. Forms 4 and 5 have no table here and yield nothing.
    EXPECT_EQ(premier(IterPtrCond(cooc, 2)), 1);
    EXPECT_EQ(premier(IterPtrCond(cooc, 66)), 5);
    EXPECT_EQ(premier(IterPtrCond(cooc, 5)), -1);
    EXPECT_EQ(premier(IterPtrCond(cooc, 4)), -1);
    EXPECT_EQ(premier(IterPtrCond(cooc, true)), 1);
    EXPECT_EQ(premier(IterPtrCond(cooc, false)), 3);
    // Reading starts at offset 2 with the word 0x20000009: bit 29 marks the last word and the
    // value left is 9.
    const std::vector<uint8_t> donnees = {0, 0, 0x20, 0, 0, 9};
    EXPECT_EQ(premier(IterPtrCond(donnees.data(), 6, 2)), 9);
}

TEST(IterPtrCond, AbsentAndDamagedListsYieldNothing)
{
    EcrivainTablesCooc e;
    e.ListeMotsPaquets(T::kLexiesCooc, {{1}, {2}});
    // A list without its last-word bit that runs to the end of the table,
    // with a word announcing an extension the table does not hold.
    const uint32_t ouverte = e.Position(T::kLexiesCooc);
    // Bit 31 of the second word announces an extension. As the table ends there, the whole word is
    // dropped and 6 is not delivered.
    e.Mot32(T::kLexiesCooc, 5).Mot32(T::kLexiesCooc, 0x80000006);
    TablesCoocInstallees installees(e);

    for (uint32_t valeur : {0u, 1u, 0xFFFFFFFFu, DonneTablesCooc().DonneTaille(T::kLexiesCooc)}) {
        IterPtrCond iter(valeur, 2);
        EXPECT_TRUE(LisComplet(iter).empty()) << valeur;
    }
    IterPtrCond iter(ouverte, 2);
    EXPECT_EQ(LisComplet(iter), (std::vector<Triple>{{5, 0, 0}}));
    // A null address yields nothing, even with a size and an offset that would fit.
    IterPtrCond nulle(nullptr, 100, 4);
    EXPECT_TRUE(LisComplet(nulle).empty());
    const std::vector<uint8_t> courtes = {0, 0, 0, 0, 0};
    IterPtrCond courte(courtes.data(), 5, 2);  // 3 bytes left: half a word
    EXPECT_TRUE(LisComplet(courte).empty());
}

}  // namespace
