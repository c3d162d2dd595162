#pragma once
// A bounded priority list: a binary heap whose top is the element that
// ranks last, so that the worst kept element is compared with and replaced
// in constant time. Callers insert with a bound n (Insere keeps the n
// elements that rank first) and empty the list by repeated EnleveDessus,
// which hands the elements worst first.
//
// The comparator avant(a, b) is true when a ranks before b. Invariant: no
// element ranks after its parent (the parent of index i > 0 is (i - 1) / 2).
// The array (a ListeT) starts with a capacity of 16 and doubles, copying by
// assignment; a removal only shortens the count of the elements in use, so
// the slots past it are reused by later insertions.

#include <utility>

#include "base/text/ListeT.h"

namespace bdx {

template <class Element, class Comparateur>
class ListePriorite {
public:
    explicit ListePriorite(Comparateur comparateur = Comparateur()) : maFctComp(std::move(comparateur)) {}

    // With n elements already kept and a top that ranks before the new one,
    // the new one is dropped; otherwise, at n elements, the top is removed
    // first; then the element is appended and sifted up while its parent
    // ranks before it.
    void Insere(const Element& element, unsigned long n)
    {
        if (n == 0) return;
        if (monNombre >= n) {
            if (maFctComp(maListe[0], element)) return;
            while (monNombre >= n) EnleveDessus();
        }
        if (monNombre < maListe.DonneTaille())
            maListe[monNombre] = element;
        else
            maListe.AjouteFin(element);
        unsigned long i = monNombre++;
        while (i > 0) {
            const unsigned long parent = (i - 1) / 2;
            if (!maFctComp(maListe[parent], maListe[i])) break;
            std::swap(maListe[parent], maListe[i]);
            i = parent;
        }
    }

    // Removes the top (the element that ranks last): the last element takes
    // its place and sifts down towards the child that ranks later, while the
    // parent ranks before it. Nothing on an empty list.
    void EnleveDessus()
    {
        if (monNombre == 0) return;
        std::swap(maListe[0], maListe[monNombre - 1]);
        maListe[monNombre - 1] = Element();
        const unsigned long n = --monNombre;
        unsigned long i = 0;
        for (;;) {
            const unsigned long gauche = 2 * i + 1;
            if (gauche >= n) break;
            unsigned long fils = gauche;
            if (gauche + 1 < n && maFctComp(maListe[gauche], maListe[gauche + 1])) fils = gauche + 1;
            if (!maFctComp(maListe[i], maListe[fils])) break;
            std::swap(maListe[i], maListe[fils]);
            i = fils;
        }
    }

    unsigned long DonneNbElements() const { return monNombre; }
    bool EstVide() const { return monNombre == 0; }
    // The element that ranks last; the list must not be empty.
    const Element& DonneDessus() const { return maListe[0]; }
    const Comparateur& DonneComparateur() const { return maFctComp; }
    Comparateur& DonneComparateur() { return maFctComp; }

private:
    ListeT<Element, 2, 1, unsigned long> maListe{16};
    unsigned long monNombre = 0;
    Comparateur maFctComp;
};

}  // namespace bdx
