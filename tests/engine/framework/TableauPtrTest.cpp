/*
 * Exercises a growable array of void pointers whose elements occupy a window inside a larger
 * buffer, so that it can grow at either end. The window starts at monDebut and holds monNombre
 * elements out of maCapacite slots. The tests fill an array through the functions, then compare
 * its contents in logical order with the expected pointers, and look at the three counters where
 * growth or removal has to move them in a set way.
 */
#include "engine/framework/TableauPtr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Distinct pointers for the elements.
int gValeurs[400];

// Only the address matters, as the ints are not read. The index must stay below 400; the largest
// used here is 329.
void* P(int i)
{
    return &gValeurs[i];
}

// Reads through the accessors, so the result is the logical order and doesn't depend on where the
// window starts.
std::vector<void*> Elements(const TableauPtr* t)
{
    std::vector<void*> v;
    for (uint32_t i = 0; i < DonneNombreElements(t); ++i) v.push_back(DonneElement(t, i));
    return v;
}

// Frees the array when the test leaves its scope, even through a failed ASSERT. It must not be
// copied, since both copies would free the same array.
struct Tableau {
    TableauPtr* t = CreeTableauPtr();
    ~Tableau() { LibereTableauPtr(t); }
};

TEST(TableauPtr, UnNouveauTableauAUnePlaceEtAucunElement)
{
    Tableau a;
    EXPECT_EQ(a.t->maCapacite, 1u);
    EXPECT_EQ(a.t->monDebut, 0u);
    EXPECT_EQ(DonneNombreElements(a.t), 0u);
    EXPECT_FALSE(EstIndiceValide(a.t, 0));
}

TEST(TableauPtr, AjouteAuDebutDUnNouveauTableauDoubleSaCapacite)
{
    Tableau a;
    // The value returned is the number of elements held before the call: 0 here, then 1.
    EXPECT_EQ(AjouteAuDebut(a.t, P(1)), 0u);
    // The start is at slot 0, so nothing is free in front of it and the array grows although its
    // one slot is empty.
    EXPECT_EQ(a.t->maCapacite, 2u);
    EXPECT_EQ(a.t->monDebut, 0u);
    EXPECT_EQ(a.t->mesElements[0], P(1));
    // The next one grows the front again by the capacity.
    EXPECT_EQ(AjouteAuDebut(a.t, P(2)), 1u);
    EXPECT_EQ(a.t->maCapacite, 4u);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(2), P(1)}));
}

TEST(TableauPtr, LaCapaciteDoubleJusquACentPuisCroitDeCent)
{
    Tableau a;
    std::vector<uint32_t> capacites{a.t->maCapacite};
    for (int i = 0; i < 330; ++i) {
        AjouteALaFin(a.t, P(i));
        // Only changes are noted, so the list shows the steps of growth and not one entry for each
        // addition.
        if (a.t->maCapacite != capacites.back()) capacites.push_back(a.t->maCapacite);
    }
    // Below 100 the capacity doubles, so 64 gives 128; from there it gains 100 at a time. The 330
    // elements pass 328, hence the last step to 428.
    EXPECT_EQ(capacites, (std::vector<uint32_t>{1, 2, 4, 8, 16, 32, 64, 128, 228, 328, 428}));
    ASSERT_EQ(DonneNombreElements(a.t), 330u);
    for (uint32_t i = 0; i < 330; ++i) EXPECT_EQ(DonneElement(a.t, i), P(static_cast<int>(i)));
}

TEST(TableauPtr, InsereElementSelonLIndice)
{
    struct Cas {
        int64_t indice;
        std::vector<int> attendu;
    };
    // With three elements, index 3 appends. Index 10 is brought back to the end and -4 to the
    // front.
    const Cas cas[] = {
        {3, {0, 1, 2, 9}},  {10, {0, 1, 2, 9}}, {0, {9, 0, 1, 2}},
        {-4, {9, 0, 1, 2}}, {1, {0, 9, 1, 2}},  {2, {0, 1, 9, 2}},
    };
    for (const Cas& c : cas) {
        Tableau a;
        for (int i = 0; i < 3; ++i) AjouteALaFin(a.t, P(i));
        InsereElement(a.t, c.indice, P(9));
        std::vector<void*> attendu;
        for (int i : c.attendu) attendu.push_back(P(i));
        EXPECT_EQ(Elements(a.t), attendu) << "indice " << c.indice;
    }
}

TEST(TableauPtr, RetireElementPremierDernierEtMilieu)
{
    Tableau a;
    for (int i = 0; i < 5; ++i) AjouteALaFin(a.t, P(i));
    RetireElement(a.t, 4);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(0), P(1), P(2), P(3)}));
    RetireElement(a.t, 0);
    // Removing the first element moves the start forward and leaves the others in their slots.
    EXPECT_EQ(a.t->monDebut, 1u);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(1), P(2), P(3)}));
    RetireElement(a.t, 1);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(1), P(3)}));
    // An index past the elements changes nothing.
    RetireElement(a.t, 2);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(1), P(3)}));
}

TEST(TableauPtr, RetireDebutEtFin)
{
    Tableau a;
    for (int i = 0; i < 3; ++i) AjouteALaFin(a.t, P(i));
    EXPECT_EQ(RetireDebut(a.t), P(0));
    EXPECT_EQ(RetireFin(a.t), P(2));
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(1)}));
}

TEST(TableauPtr, RetirerDUnTableauVideNeRendRienEtNeChangeRien)
{
    Tableau a;
    AjouteALaFin(a.t, P(0));
    RetireFin(a.t);
    // The array is emptied after use, and this copy of its fields is the reference for the
    // counters.
    const TableauPtr avant = *a.t;
    EXPECT_EQ(RetireDebut(a.t), nullptr);
    EXPECT_EQ(RetireFin(a.t), nullptr);
    EXPECT_EQ(a.t->monNombre, avant.monNombre);
    EXPECT_EQ(a.t->monDebut, avant.monDebut);
    EXPECT_EQ(a.t->maCapacite, avant.maCapacite);
}

TEST(TableauPtr, ReservePlacesAvantEtApres)
{
    Tableau a;
    AjouteALaFin(a.t, P(0));
    ReservePlaces(a.t, 5, 7);
    EXPECT_GE(a.t->monDebut, 5u);
    // Free slots at the back are what the capacity leaves after the start and the elements. Growth
    // may give more than was asked, hence the inequalities.
    EXPECT_GE(a.t->maCapacite - a.t->monDebut - a.t->monNombre, 7u);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(0)}));
    // Room already there: nothing grows.
    const uint32_t capacite = a.t->maCapacite;
    ReservePlaces(a.t, 5, 7);
    EXPECT_EQ(a.t->maCapacite, capacite);
}

TEST(TableauPtr, AgrandisDevantDecaleLesElements)
{
    Tableau a;
    for (int i = 0; i < 3; ++i) AjouteALaFin(a.t, P(i));
    const uint32_t capacite = a.t->maCapacite;
    // Three additions bring the capacity to 4. Ten more slots in front make it 14 and push the
    // start from 0 to 10, while the elements keep their order.
    Agrandis(a.t, true, 10);
    EXPECT_EQ(a.t->maCapacite, capacite + 10);
    EXPECT_EQ(a.t->monDebut, 10u);
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(0), P(1), P(2)}));
}

TEST(TableauPtr, CopieEtVide)
{
    Tableau a;
    for (int i = 0; i < 4; ++i) AjouteAuDebut(a.t, P(i));
    TableauPtr* copie = CopieTableauPtr(a.t);
    EXPECT_EQ(Elements(copie), Elements(a.t));
    void* vers[4] = {};
    CopieElements(a.t, vers);
    EXPECT_EQ(std::vector<void*>(vers, vers + 4), (std::vector<void*>{P(3), P(2), P(1), P(0)}));
    // Writing to the copy must leave the source as it was, which shows that the two don't share
    // their slots.
    MetsElement(copie, 0, P(7));
    EXPECT_EQ(DonneElement(copie, 0), P(7));
    EXPECT_EQ(DonneElement(a.t, 0), P(3));
    LibereTableauPtr(copie);

    VideTableauPtr(a.t);
    EXPECT_EQ(DonneNombreElements(a.t), 0u);
    EXPECT_EQ(a.t->monDebut, 0u);
    AjouteALaFin(a.t, P(5));
    EXPECT_EQ(Elements(a.t), (std::vector<void*>{P(5)}));
}

}  // namespace
