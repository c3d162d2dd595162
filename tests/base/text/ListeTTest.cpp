/*
 * Exercises the growable array ListeT through its public calls: appending and its effect on
 * capacity, copying, moving, emptying and checked access. The tests share no state, as each builds
 * its own lists. Within a test the order counts, because later checks start from what earlier
 * steps left in the list.
 */
#include "base/text/ListeT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ListeT, CroissanceDeLaCapacite)
{
    bdx::ListeT<int> l;
    std::vector<unsigned long> capacites;
    for (int i = 0; i < 9; ++i) {
        l.AjouteFin(i);
        capacites.push_back(l.DonneCapacite());
    }
    // The first append allocates one place and a full array doubles: the fifth element finds 4 of
    // 4 used and goes to 8.
    EXPECT_EQ(capacites, std::vector<unsigned long>({1, 2, 4, 4, 8, 8, 8, 8, 16}));
    EXPECT_EQ(l.DonneTaille(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(l[i], i);

    bdx::ListeT<int> indice(3);
    indice.AjouteFin(1);
    EXPECT_EQ(indice.DonneCapacite(), 3u);
}

TEST(ListeT, AjouteFinDUnElementDeLaListeQuiGrandit)
{
    // The element added is one of the array's own, which growing frees.
    bdx::ListeT<std::string> l;
    l.AjouteFin(std::string(40, 'a'));
    // Passes a reference into the array itself; the appends at sizes 1, 2 and 4 reallocate, so the
    // text must be taken before the old array goes.
    for (int i = 0; i < 5; ++i) l.AjouteFin(l[0]);
    ASSERT_EQ(l.DonneTaille(), 6u);
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) EXPECT_EQ(l[i], std::string(40, 'a'));
}

TEST(ListeT, AlloueEtCopie)
{
    bdx::ListeT<std::string> l;
    l.AjouteFin("un");
    l.AjouteFin("deux");
    bdx::ListeT<std::string> copie(l);
    copie[0] = "autre";
    EXPECT_EQ(l[0], "un");
    EXPECT_EQ(copie[1], "deux");
    l = copie;
    EXPECT_EQ(l[0], "autre");
    // Self-assignment must not free the elements before copying them.
    l = l;
    EXPECT_EQ(l.DonneTaille(), 2u);
    l.Alloue(10);
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_EQ(l.DonneCapacite(), 10u);
}

TEST(ListeT, AccesHorsBorne)
{
    bdx::ListeT<int> l;
    EXPECT_THROW(l[0], bdx::exceptions::IndexHorsBorne);
    l.AjouteFin(4);
    EXPECT_EQ(l[0], 4);
    try {
        l[3];
        ADD_FAILURE();
    } catch (const bdx::exceptions::IndexHorsBorne& e) {
        // With one element the last valid index is 0, hence max=0.
        EXPECT_STREQ(e.Explication().PreteCString(UniChaine::kCodageUTF8), "index=3 min=0 max=0");
    }
}

TEST(ListeT, VideEtDeplacement)
{
    bdx::ListeT<int> l;
    for (int i = 0; i < 5; ++i) l.AjouteFin(i);
    bdx::ListeT<int> deplacee(std::move(l));
    EXPECT_EQ(deplacee.DonneTaille(), 5u);
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_THROW(l[0], bdx::exceptions::IndexHorsBorne);
    l.AjouteFin(9);  // usable again after the move
    EXPECT_EQ(l[0], 9);
    l = std::move(deplacee);
    EXPECT_EQ(l[4], 4);
    const unsigned long capacite = l.DonneCapacite();
    l.Vide();
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_EQ(l.DonneCapacite(), capacite);
    l.AjouteFin(3);
    EXPECT_EQ(l[0], 3);
}
