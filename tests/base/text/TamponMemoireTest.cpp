/*
 * Checks a growable byte buffer through three numbers: the cursor, the end of the data and the
 * capacity. Writes start at the cursor, advance it and make it the new end of the data, so a test
 * that wants to read back must first move the cursor to the start. Positioning moves the cursor
 * alone and may enlarge the storage without lengthening the data. The later tests turn to who owns
 * the bytes: borrowed, shared or copied storage, sources that overlap the destination, and sizes
 * that cannot be allocated.
 */
#include "base/text/TamponMemoire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

using bdx::TamponMemoire;

// Copies the data from its start up to the data end, wherever the cursor stands. The explicit
// length keeps zero bytes and avoids DonneChaineC, which may reallocate to fit its terminator.
std::string Donnees(TamponMemoire& t)
{
    return std::string(reinterpret_cast<const char*>(t.DonneDonnees()), static_cast<size_t>(t.DonneTaille()));
}

TEST(TamponMemoire, GrowthPolicy)
{
    // 300 single bytes into 256: one doubling.
    TamponMemoire t(256);
    for (int i = 0; i < 300; ++i) {
        t.Mets(static_cast<unsigned char>(i));
    }
    EXPECT_EQ(t.DonneCapacite(), 512);
    EXPECT_EQ(t.DonnePosition(), 300);
    EXPECT_EQ(t.DonneTaille(), 300);
    t.PositionneAuDebut();
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(t.Donne(), static_cast<unsigned char>(i)) << i;
    }
    EXPECT_TRUE(t.EstALaFin());

    // 1,000 bytes at once: 256 -> 512 -> 1,024.
    TamponMemoire u(256);
    std::string mille(1000, 'z');
    EXPECT_EQ(u.Mets(mille.data(), mille.size()), 1000u);
    EXPECT_EQ(u.DonneCapacite(), 1024);
    EXPECT_EQ(u.DonneTaille(), 1000);
    EXPECT_EQ(Donnees(u), mille);

    // A write that ends exactly on the capacity still doubles, keeping a
    // spare byte for a terminator.
    TamponMemoire v(4);
    v.Mets("abcd", 4);
    EXPECT_EQ(v.DonneCapacite(), 8);
    TamponMemoire w(4);
    w.Mets("abc", 3);
    EXPECT_EQ(w.DonneCapacite(), 4);
    w.Mets('d');
    EXPECT_EQ(w.DonneCapacite(), 8);

    // Moving the cursor past the capacity grows by 1.3; the data end stays.
    TamponMemoire x(256);
    x.Mets("ab", 2);
    // 1,000 times 1.3 gives 1,300, so the growth factor applies to the requested position, not to
    // the old capacity of 256.
    x.Positionne(1000);
    EXPECT_EQ(x.DonneCapacite(), 1300);
    EXPECT_EQ(x.DonnePosition(), 1000);
    EXPECT_EQ(x.DonneTaille(), 2);
    EXPECT_TRUE(x.EstALaFin());
    x.Positionne(5);  // inside the capacity: no growth
    EXPECT_EQ(x.DonneCapacite(), 1300);
    x.Agrandir(100);  // never shrinks
    EXPECT_EQ(x.DonneCapacite(), 1300);
    x.Agrandir();
    EXPECT_EQ(x.DonneCapacite(), 2600);
    EXPECT_EQ(x.DonneTaille(), 2);
    EXPECT_EQ(std::memcmp(x.DonneDonnees(), "ab", 2), 0);
}

TEST(TamponMemoire, ZeroCapacityGrowsToWhatIsNeeded)
{
    {
        // Doubling or scaling a capacity of 0 gives 0, so growth has to start from the size
        // needed. The checks set lower bounds and leave the exact capacity open.
        TamponMemoire t(0);
        EXPECT_EQ(t.DonneCapacite(), 0);
        EXPECT_TRUE(t.EstALaFin());
        t.Mets('a');
        EXPECT_GT(t.DonneCapacite(), 1);
        t.Mets('b');
        EXPECT_EQ(Donnees(t), "ab");
    }
    {
        TamponMemoire t(0);
        t.Mets("hello", 5);
        EXPECT_GT(t.DonneCapacite(), 5);
        EXPECT_STREQ(t.DonneChaineC(), "hello");
    }
    {
        TamponMemoire t(0);
        t.Positionne(0);
        EXPECT_GT(t.DonneCapacite(), 0);
        EXPECT_STREQ(t.DonneChaineC(), "");
    }
    {
        TamponMemoire t(0);
        EXPECT_STREQ(t.DonneChaineC(), "");
        EXPECT_EQ(t.DonneTaille(), 0);
    }
}

TEST(TamponMemoire, WriteMovesTheDataEndToTheCursor)
{
    TamponMemoire t(256);
    t.Ecris("abc");
    t.PositionneAuDebut();
    // Overwriting at position 0 puts the data end at 1, so the old "bc" is dropped rather than
    // kept behind the x.
    t.Mets('x');
    EXPECT_EQ(Donnees(t), "x");
    EXPECT_TRUE(t.EstALaFin());

    // Writing nothing also ends the data at the cursor.
    t.Ecris("hello");
    // The data is "xhello" here, because the cursor stood at 1 after the x. The empty write at 2
    // returns 0 yet still cuts the data to "xh".
    t.Positionne(2);
    EXPECT_EQ(t.Mets("", 0), 0u);
    EXPECT_EQ(Donnees(t), "xh");

    // PositionneALaFin then append.
    t.PositionneALaFin();
    t.Ecris("ij").Ecris("k").Ecris(nullptr);
    EXPECT_EQ(Donnees(t), "xhijk");
}

TEST(TamponMemoire, DonneChaineCAddsAnUncountedTerminator)
{
    TamponMemoire t(256);
    t.Ecris("abc");
    char* c = t.DonneChaineC();
    EXPECT_EQ(std::memcmp(c, "abc\0", 4), 0);
    EXPECT_EQ(t.DonneTaille(), 3);
    EXPECT_EQ(t.DonnePosition(), 3);

    // A buffer that exactly fits its text still gets its terminator.
    TamponMemoire u(3);
    u.Mets('a');
    u.Mets('b');
    EXPECT_STREQ(u.DonneChaineC(), "ab");
}

TEST(TamponMemoire, VideKeepsTheStorage)
{
    // 200 bytes fit in 256. Had Vide left the cursor at 200, the second write would end at 400 and
    // double the capacity to 512.
    TamponMemoire t(256);
    std::string s(200, 'q');
    t.Mets(s.data(), s.size());
    t.Vide();
    EXPECT_EQ(t.DonnePosition(), 0);
    EXPECT_EQ(t.DonneTaille(), 0);
    EXPECT_TRUE(t.EstALaFin());
    EXPECT_EQ(t.DonneCapacite(), 256);
    t.Mets(s.data(), s.size());
    EXPECT_EQ(t.DonneCapacite(), 256);
}

TEST(TamponMemoire, ReadingStopsAtTheEndOfTheData)
{
    TamponMemoire t(16);
    t.Ecris("abc");
    t.PositionneAuDebut();
    unsigned char lu[8] = {};
    EXPECT_EQ(t.Donne(8, lu), 3u);
    EXPECT_EQ(std::memcmp(lu, "abc", 3), 0);
    EXPECT_TRUE(t.EstALaFin());
    EXPECT_EQ(t.Donne(8, lu), 0u);
    EXPECT_EQ(t.Donne(8, nullptr), 0u);

    // Reading at or past the end answers 0 and leaves the cursor in place.
    EXPECT_EQ(t.Donne(), 0);
    EXPECT_EQ(t.DonnePosition(), 3);
    t.Positionne(40);  // beyond the capacity: storage beyond the data
    EXPECT_EQ(t.Donne(), 0);
    EXPECT_EQ(t.DonnePosition(), 40);

    // A partial read.
    t.Positionne(1);
    EXPECT_EQ(t.Donne(1, lu), 1u);
    EXPECT_EQ(lu[0], 'b');
    EXPECT_EQ(t.DonnePosition(), 2);
}

TEST(TamponMemoire, BorrowedBytes)
{
    char octets[] = {'w', 'x', 'y', 'z'};
    {
        TamponMemoire t(octets, 4);
        EXPECT_EQ(t.DonneCapacite(), 4);
        EXPECT_EQ(t.DonneTaille(), 4);
        EXPECT_EQ(t.DonnePosition(), 0);
        EXPECT_EQ(reinterpret_cast<char*>(t.DonneDonnees()), octets);
        unsigned char lu[4];
        EXPECT_EQ(t.Donne(4, lu), 4u);
        EXPECT_TRUE(t.EstALaFin());
        // The terminator does not fit the borrowed bytes: the content moves
        // into storage of the buffer's own, and the lender's bytes stay.
        EXPECT_STREQ(t.DonneChaineC(), "wxyz");
        EXPECT_NE(reinterpret_cast<char*>(t.DonneDonnees()), octets);
        t.Mets('!');
        EXPECT_EQ(Donnees(t), "wxyz!");
    }  // frees only its own storage
    EXPECT_EQ(std::string(octets, 4), "wxyz");

    {
        TamponMemoire t(octets, 4);
        t.PositionneALaFin();  // the end is the capacity: takes ownership
        EXPECT_NE(reinterpret_cast<char*>(t.DonneDonnees()), octets);
        EXPECT_EQ(Donnees(t), "wxyz");
    }
    {
        TamponMemoire t(octets, 4);
        // The ten bytes overwrite from position 0, and the capacity doubles from 4 to 8 to 16. The
        // growth leaves the borrowed array alone, as the check after this block confirms.
        t.Mets("0123456789", 10);
        EXPECT_EQ(Donnees(t), "0123456789");
        EXPECT_EQ(t.DonneCapacite(), 16);
    }
    EXPECT_EQ(std::string(octets, 4), "wxyz");

    // Degenerate lenders give an empty buffer.
    for (auto [p, n] : {std::pair<char*, long>{nullptr, 5}, {octets, -3}, {octets, 0}}) {
        TamponMemoire t(p, n);
        EXPECT_EQ(t.DonneCapacite(), 0);
        EXPECT_TRUE(t.EstALaFin());
        EXPECT_EQ(t.Donne(), 0);
        t.Mets('a');
        EXPECT_EQ(Donnees(t), "a");
    }
    EXPECT_EQ(std::string(octets, 4), "wxyz");
}

TEST(TamponMemoire, SharedCopy)
{
    TamponMemoire t(256);
    t.Ecris("partage");
    t.Positionne(3);
    {
        // The caller owns the returned object, hence the unique_ptr. The copy has a cursor of its
        // own starting at 0, and its destruction at the end of this block must not free the bytes,
        // which t still uses.
        std::unique_ptr<TamponMemoire> copie(t.CopieEnPartageantDonnees());
        EXPECT_EQ(copie->DonneDonnees(), t.DonneDonnees());
        EXPECT_EQ(copie->DonneCapacite(), 256);
        EXPECT_EQ(copie->DonneTaille(), 7);
        EXPECT_EQ(copie->DonnePosition(), 0);
        EXPECT_EQ(copie->Donne(), 'p');
    }
    EXPECT_EQ(Donnees(t), "partage");
    EXPECT_EQ(t.DonnePosition(), 3);
}

TEST(TamponMemoire, CopiesAreIndependent)
{
    TamponMemoire t(8);
    t.Ecris("abcdef");
    t.Positionne(2);
    TamponMemoire copie(t);
    EXPECT_EQ(copie.DonneCapacite(), 8);
    EXPECT_EQ(copie.DonnePosition(), 2);
    EXPECT_EQ(copie.DonneTaille(), 6);
    EXPECT_NE(copie.DonneDonnees(), t.DonneDonnees());
    // The cursor came along with the copy, so XYZ lands at 2 and the data end drops from 6 to 5.
    copie.Ecris("XYZ");
    EXPECT_EQ(Donnees(copie), "abXYZ");
    EXPECT_EQ(Donnees(t), "abcdef");

    TamponMemoire affecte(1);
    affecte = copie;
    affecte.PositionneALaFin();
    affecte.Mets('!');
    EXPECT_EQ(Donnees(affecte), "abXYZ!");
    EXPECT_EQ(Donnees(copie), "abXYZ");
    // Self-assignment must leave the content whole; releasing the old storage before copying would
    // read freed bytes.
    affecte = affecte;
    EXPECT_EQ(Donnees(affecte), "abXYZ!");

    // A copy of borrowed bytes owns its storage.
    char octets[] = {'m', 'n'};
    TamponMemoire emprunte(octets, 2);
    TamponMemoire propre(emprunte);
    // The copied cursor is 0, so this overwrites the m; with shared storage octets would read
    // "qn".
    propre.Mets('q');
    EXPECT_EQ(std::string(octets, 2), "mn");
}

TEST(TamponMemoire, WritingFromItsOwnStorage)
{
    // The source lies in the storage that the write replaces.
    TamponMemoire t(4);
    t.Ecris("abc");
    // Three more bytes after 3 end at 6, beyond the capacity of 4, so the storage is replaced
    // while the source still points into the old one.
    t.Mets(t.DonneDonnees(), 3);
    EXPECT_EQ(Donnees(t), "abcabc");
    // And without growth, overlapping.
    t.Positionne(1);
    // The source covers offsets 2 to 4, "cab", and the destination 1 to 3. The result is a
    // followed by cab, with the data end at 4.
    t.Mets(t.DonneDonnees() + 2, 3);
    EXPECT_EQ(Donnees(t), "acab");
}

TEST(TamponMemoire, ImpossibleSizesFailAsAllocationFailures)
{
    TamponMemoire t(16);
    t.Ecris("keep");
    EXPECT_THROW(t.Positionne(~0ul), std::bad_alloc);
    EXPECT_THROW(t.Agrandir(~0ul >> 1), std::bad_alloc);
    const char c = 'x';
    // The size must be refused before the source is read, since c is a single byte.
    EXPECT_THROW(t.Mets(&c, ~0ul), std::bad_alloc);
    EXPECT_THROW(TamponMemoire(~0ul), std::bad_alloc);
    EXPECT_EQ(t.DonneCapacite(), 16);
    EXPECT_EQ(t.DonnePosition(), 4);
    EXPECT_EQ(Donnees(t), "keep");
    EXPECT_EQ(t.Mets(static_cast<const char*>(nullptr), 5), 0u);
    EXPECT_EQ(Donnees(t), "keep");
}

TEST(TamponMemoire, UsedThroughTheStreamInterfaces)
{
    TamponMemoire t(2);
    bdx::FluxSortie& sortie = t;
    const unsigned char octets[] = {1, 2, 3};
    EXPECT_EQ(sortie.Mets(octets, 3), 3u);
    sortie.Mets(static_cast<unsigned char>(4));
    bdx::Flux& flux = sortie;
    EXPECT_EQ(flux.DonnePosition(), 4);

    // One cursor serves both directions: moves made through entree show up in flux, and bytes
    // written through sortie are read back through entree.
    bdx::FluxEntree& entree = t;
    entree.PositionneAuDebut();
    EXPECT_FALSE(flux.EstALaFin());
    unsigned char lu[4];
    EXPECT_EQ(entree.Donne(4, lu), 4u);
    EXPECT_EQ(lu[3], 4);
    EXPECT_TRUE(flux.EstALaFin());
    entree.Positionne(1);
    EXPECT_EQ(entree.Donne(), 2);
    entree.PositionneALaFin();
    EXPECT_EQ(flux.DonnePosition(), 4);

    std::unique_ptr<bdx::FluxEntree> possede(new TamponMemoire(8));
    EXPECT_TRUE(possede->EstALaFin());
}

}  // namespace
