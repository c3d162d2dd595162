/*
 * Walks lists with the two iterators, IterListe in both directions and IterListe2 forward with
 * optional bounds. Suivant and Precedent return false at the end of the walk, which is what stops
 * the loops here. IterListe2 can also remove, replace or transfer the cell it stands on during the
 * walk, so the tests check both the list and the place where the iterator resumes. After such
 * changes VerifieStructure is run on the list.
 */
#include "tests/base/containers/OutilsListes.h"

#include "base/containers/IterListe.h"
#include "base/containers/IterListe2.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"

#include <gtest/gtest.h>

namespace {

template <typename L>
void Remplis(L& l, std::initializer_list<intptr_t> valeurs)
{
    for (intptr_t v : valeurs) l.AjouteFin(V(v));
}

// Taken by reference so that the caller can look at where the iterator stands once the walk is
// over.
std::vector<intptr_t> Parcours(IterListe2& it)
{
    std::vector<intptr_t> vus;
    void* v;
    while (it.Suivant(&v)) vus.push_back(N(v));
    return vus;
}

}  // namespace

TEST(IterListe, EnAvantEtEnArriere)
{
    // The same walks over both kinds of list: a singly linked list finds a
    // predecessor from its head.
    Liste simple;
    ListeD double_;
    Remplis(simple, {1, 2, 3});
    Remplis(double_, {1, 2, 3});
    // Both lists go through a Liste pointer, so the iterator has to cope with either kind behind
    // the same type.
    for (Liste* l : {&simple, static_cast<Liste*>(&double_)}) {
        IterListe avant(l);
        // Starts non-null so that the null check after the loop proves the failing call wrote to
        // it.
        void* v = V(99);
        std::vector<intptr_t> vus;
        while (avant.Suivant(&v)) vus.push_back(N(v));
        EXPECT_EQ(vus, VI({1, 2, 3}));
        EXPECT_EQ(v, nullptr);

        // With false the iterator starts at the tail, and the first Precedent returns 3 itself.
        IterListe arriere(l, false);
        vus.clear();
        while (arriere.Precedent(&v)) vus.push_back(N(v));
        EXPECT_EQ(vus, VI({3, 2, 1}));
        EXPECT_EQ(v, nullptr);

        // A new iterator already stands on the first cell, yet its first Suivant returns that cell
        // instead of passing it. Dernier and Premier cancel this, so the next step moves at once:
        // from 3 to 2, and later from 1 to 2.
        IterListe it(l);
        EXPECT_TRUE(it.EstAuPremier());
        EXPECT_FALSE(it.EstAuDernier());
        EXPECT_EQ(N(it.Dernier()), 3);
        EXPECT_TRUE(it.EstAuDernier());
        EXPECT_TRUE(it.Precedent(&v));  // the pending step was cleared
        EXPECT_EQ(N(v), 2);
        EXPECT_EQ(N(it.DonneCourant()), 2);
        EXPECT_EQ(N(it.Premier()), 1);
        EXPECT_TRUE(it.Suivant(&v));
        EXPECT_EQ(N(v), 2);
        // The copy takes over the position, on 2, and then moves alone: it reaches 3 while the
        // original stays.
        IterListe copie(it);
        EXPECT_TRUE(copie.Suivant(&v));
        EXPECT_EQ(N(v), 3);
        EXPECT_EQ(N(it.DonneCourant()), 2);
    }
}

TEST(IterListe, ListeNulleOuVide)
{
    // A null list behaves as an empty one: steps fail and clear the output, and the iterator
    // counts as being at both ends.
    IterListe nul(nullptr);
    void* v = V(5);
    EXPECT_FALSE(nul.Suivant(&v));
    EXPECT_EQ(v, nullptr);
    EXPECT_FALSE(nul.Precedent(&v));
    EXPECT_EQ(nul.Premier(), nullptr);
    EXPECT_EQ(nul.Dernier(), nullptr);
    EXPECT_EQ(nul.DonneCourant(), nullptr);
    EXPECT_TRUE(nul.EstAuPremier());
    EXPECT_TRUE(nul.EstAuDernier());
    Liste vide;
    IterListe it(&vide);
    EXPECT_FALSE(it.Suivant(&v));
    EXPECT_EQ(it.Premier(), nullptr);
}

TEST(IterListe2, ParcoursLibreEtBorne)
{
    Liste l;
    Remplis(l, {1, 2, 3, 4, 5});
    IterListe2 tout(&l);
    EXPECT_EQ(Parcours(tout), VI({1, 2, 3, 4, 5}));
    // Running off the end leaves no current cell, but the last cell visited is kept as the
    // previous one.
    EXPECT_EQ(tout.DonneCelluleCourante(), nullptr);
    EXPECT_EQ(tout.DonneCellulePrecedente(), l.Fin);

    // The bounds are positions counted from 1, both included; without a second bound the walk runs
    // to the end.
    IterListe2 borne(&l, 2, 3);
    EXPECT_EQ(Parcours(borne), VI({2, 3}));
    IterListe2 depuis(&l, 4);
    EXPECT_EQ(Parcours(depuis), VI({4, 5}));
    IterListe2 unSeul(&l, 5, 5);
    EXPECT_EQ(Parcours(unSeul), VI({5}));
    IterListe2 premier(&l, 1, 1);
    EXPECT_EQ(Parcours(premier), VI({1}));

    Liste deux;
    Remplis(deux, {1, 2});
    // A start position beyond the list, 4 for two cells, makes the first step fail.
    IterListe2 au4(&deux, 4);
    void* v;
    EXPECT_FALSE(au4.Suivant(&v));
    EXPECT_EQ(au4.DonneCelluleCourante(), nullptr);
    IterListe2 nul(nullptr);
    EXPECT_FALSE(nul.Suivant(&v));

    Liste grands;
    // Read through an int pointer, the value keeps its low 32 bits: 0x1234567800000007 gives 7.
    grands.AjouteFin(reinterpret_cast<void*>(uintptr_t{0x1234567800000007}));
    IterListe2 entier(&grands);
    int bas = 0;
    EXPECT_TRUE(entier.Suivant(&bas));
    EXPECT_EQ(bas, 7);
    EXPECT_FALSE(entier.Suivant(&bas));
}

TEST(IterListe2, RetraitPendantLeParcours)
{
    Liste l;
    Remplis(l, {1, 2, 3, 4, 5});
    IterListe2 it(&l);
    void* v;
    it.Suivant(&v);
    it.Suivant(&v);  // on 2
    // After a removal the iterator falls back on the cell before, so the next Suivant neither
    // skips 3 nor returns 1 again.
    it.EnleveCourant();
    EXPECT_EQ(N(it.DonneCelluleCourante()->donnee), 1);
    ASSERT_TRUE(it.Suivant(&v));
    EXPECT_EQ(N(v), 3);  // the cell that followed the removed one
    EXPECT_EQ(Valeurs(l), VI({1, 3, 4, 5}));

    // Two removals in a row: the second removes the cell before.
    it.Suivant(&v);  // on 4
    it.EnleveCourant();
    it.EnleveCourant();  // removes 3, found from the head
    EXPECT_EQ(Valeurs(l), VI({1, 5}));
    VerifieStructure(l);
    // With 4 and 3 gone the iterator stands on 1, whose successor is now 5.
    ASSERT_TRUE(it.Suivant(&v));
    EXPECT_EQ(N(v), 5);

    // Removing the first cell leaves no current cell.
    IterListe2 tete(&l);
    tete.Suivant(&v);
    tete.EnleveCourant();
    EXPECT_EQ(tete.DonneCelluleCourante(), nullptr);
    tete.EnleveCourant();  // nothing
    EXPECT_EQ(Valeurs(l), VI({5}));
    // Though no cell is current, the walk goes on from the new head instead of ending.
    ASSERT_TRUE(tete.Suivant(&v));
    EXPECT_EQ(N(v), 5);
    tete.EnleveCourant();
    EXPECT_EQ(l.Grandeur, 0);
    VerifieStructure(l);
}

TEST(IterListe2, RemplaceEtTransfere)
{
    ListeD l;
    Remplis(l, {1, 2, 3, 4});
    ListeD autre;
    IterListe2 it(&l);
    void* v;
    // The list changes under the walk: 1 becomes 10, 2 leaves, 3 becomes 30, 4 leaves. A transfer
    // must therefore step back as a removal does, or 3 would be skipped.
    while (it.Suivant(&v)) {
        if (N(v) % 2 == 0)
            it.TransfereCourant(&autre);
        else
            it.RemplaceCourant(V(N(v) * 10));
    }
    EXPECT_EQ(Valeurs(l), VI({10, 30}));
    EXPECT_EQ(Valeurs(autre), VI({2, 4}));
    VerifieStructure(l);
    VerifieStructure(autre);
    // The loop ran to its end, so both calls have no cell to work on and must leave the lists as
    // they are.
    it.RemplaceCourant(V(0));  // no current cell: nothing
    it.TransfereCourant(&autre);
    EXPECT_EQ(Valeurs(l), VI({10, 30}));
}
