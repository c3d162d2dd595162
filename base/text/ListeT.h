#pragma once
// Contiguous growable array. When full, the capacity is multiplied by
// kFacteur, or grows by kIncrement when multiplying does not increase it
// (so an empty capacity grows to 1, then 2, 4, 8...).
//
// A list can sort itself in place with a comparator (avant(a, b): a comes
// before b), on the calling thread (TrieEtendue) or on one thread per
// processor (TrieEnParallele). Neither sort is stable.

#include "base/text/Exception.h"
#include "base/threads/DFil.h"

#include <climits>
#include <cstddef>
#include <limits>
#include <new>
#include <utility>

namespace bdx {

template <typename T, int kFacteur = 2, int kIncrement = 1, typename Taille = unsigned long>
class ListeT {
public:
    ListeT() = default;
    // A capacity hint: the array is allocated with the first AjouteFin.
    explicit ListeT(Taille capacite) : maCapacite(capacite) {}
    ListeT(const ListeT& autre) { CopieDe(autre); }
    ListeT& operator=(const ListeT& autre)
    {
        if (this != &autre) {
            delete[] maListe;
            maListe = nullptr;
            maTaille = 0;
            maCapacite = 0;
            CopieDe(autre);
        }
        return *this;
    }
    ListeT(ListeT&& autre) noexcept
        : maListe(std::exchange(autre.maListe, nullptr)),
          maTaille(std::exchange(autre.maTaille, 0)),
          maCapacite(std::exchange(autre.maCapacite, 0))
    {}
    ListeT& operator=(ListeT&& autre) noexcept
    {
        if (this != &autre) {
            delete[] maListe;
            maListe = std::exchange(autre.maListe, nullptr);
            maTaille = std::exchange(autre.maTaille, 0);
            maCapacite = std::exchange(autre.maCapacite, 0);
        }
        return *this;
    }
    ~ListeT() { delete[] maListe; }

    // Frees the array and allocates a new one of n elements, empty.
    void Alloue(Taille n)
    {
        if (n > static_cast<Taille>(std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T))) throw std::bad_alloc();
        T* nouvelle = new T[n];
        delete[] maListe;
        maListe = nouvelle;
        maCapacite = n;
        maTaille = 0;
    }

    // Grows the capacity by the growth rule, keeping the elements.
    void Agrandit()
    {
        Taille capacite = maCapacite;
        if (capacite <= std::numeric_limits<Taille>::max() / static_cast<Taille>(kFacteur))
            capacite = capacite * static_cast<Taille>(kFacteur);
        if (capacite <= maCapacite) {
            if (maCapacite > std::numeric_limits<Taille>::max() - static_cast<Taille>(kIncrement))
                throw std::bad_alloc();
            capacite = maCapacite + static_cast<Taille>(kIncrement);
        }
        // No array is larger than the address space's half.
        if (capacite > static_cast<Taille>(std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T)))
            throw std::bad_alloc();
        T* nouvelle = new T[capacite];
        for (Taille i = 0; i < maTaille; ++i) nouvelle[i] = std::move(maListe[i]);
        delete[] maListe;
        maListe = nouvelle;
        maCapacite = capacite;
    }

    void AjouteFin(const T& element)
    {
        if (!maListe) Alloue(maCapacite);
        if (maTaille >= maCapacite) {
            // The element may be one of this array's own, which growing
            // frees: it is copied first.
            T copie = element;
            while (maTaille >= maCapacite) Agrandit();
            maListe[maTaille++] = std::move(copie);
            return;
        }
        maListe[maTaille++] = element;
    }

    // Forgets the elements, keeping the array for reuse.
    void Vide() { maTaille = 0; }

    Taille DonneTaille() const { return maTaille; }
    Taille DonneCapacite() const { return maCapacite; }

    // Checked access: throws exceptions::IndexHorsBorne outside 0..size - 1.
    T& operator[](Taille i)
    {
        Verifie(i);
        return maListe[i];
    }
    const T& operator[](Taille i) const
    {
        Verifie(i);
        return maListe[i];
    }

    // Sorts the elements lo to hi (inclusive): while the range holds more
    // than 16 elements, it is partitioned around its middle element and the
    // two sides are sorted apart; 16 elements or fewer are sorted by
    // insertion. The smaller side is sorted by recursion and the larger one
    // by the loop, so that the depth of recursion stays logarithmic.
    template <class Avant>
    void TrieEtendue(Taille lo, Taille hi, const Avant& avant)
    {
        while (hi > lo && hi - lo > kDernierIntervalleParInsertion) {
            const Taille s = PartitionneAuMilieu(lo, hi, avant);
            if (s - lo < hi - s) {
                if (s - lo >= 2) TrieEtendue(lo, s - 1, avant);
                if (hi - s < 2) return;
                lo = s + 1;
            } else {
                if (hi - s >= 2) TrieEtendue(s + 1, hi, avant);
                if (s - lo < 2) return;
                hi = s - 1;
            }
        }
        TrieParInsertion(lo, hi, avant);
    }

    // Sorts the whole list with P threads, P being the processor count.
    // A list of at most 2 P elements is sorted on the calling thread.
    // Otherwise the calling thread places P - 1 split elements, each by one
    // partition of the largest segment left between the splits, then P
    // threads (kind kTypeFilTri) sort the P segments between them while the
    // calling thread waits. The comparator is called from every thread at
    // once.
    template <class Avant>
    void TrieEnParallele(const Avant& avant)
    {
        const Taille n = maTaille;
        if (n < 2) return;
        const Taille p = static_cast<Taille>(DFil::DonneNbProcesseurs());
        if (n <= 2 * p) {
            TrieEtendue(0, n - 1, avant);
            return;
        }
        // Split indices, increasing.
        ListeT<Taille> coupures;
        for (Taille etape = 0; etape + 1 < p; ++etape) {
            // The largest segment: the first largest of the leading and inner
            // ones, the last one only when it is strictly larger.
            Taille debut = 0, fin = n;  // [debut, fin)
            if (coupures.DonneTaille() > 0) {
                Taille taille = coupures[0];
                fin = coupures[0];
                for (Taille k = 1; k < coupures.DonneTaille(); ++k) {
                    if (coupures[k] - coupures[k - 1] > taille) {
                        taille = coupures[k] - coupures[k - 1];
                        debut = coupures[k - 1] + 1;
                        fin = coupures[k];
                    }
                }
                const Taille derniere = coupures[coupures.DonneTaille() - 1];
                if (n - derniere > taille) {
                    debut = derniere + 1;
                    fin = n;
                }
            }
            if (fin <= debut) break;
            const Taille s = PartitionneAuMilieu(debut, fin - 1, avant);
            coupures.AjouteFin(s);
            for (Taille k = coupures.DonneTaille() - 1; k > 0 && coupures[k - 1] > coupures[k]; --k)
                std::swap(coupures[k - 1], coupures[k]);
        }
        // One thread per segment; the split elements are in their places.
        const Taille nbFils = coupures.DonneTaille() + 1;
        ListeT<_TriQM_Fil<Avant>*> fils;
        for (Taille k = 0; k < nbFils; ++k) {
            const Taille debut = k == 0 ? 0 : coupures[k - 1] + 1;
            const Taille fin = k + 1 < nbFils ? coupures[k] : n;
            auto* f = new _TriQM_Fil<Avant>(*this, debut, fin, avant);
            fils.AjouteFin(f);
            // A thread that cannot be made leaves its segment to this one.
            if (f->Demarre(0) != 0) f->Execute();
        }
        for (Taille k = nbFils; k-- > 0;) {
            fils[k]->AttendsFin();
            delete fils[k];
        }
    }

    // Kind tag of the sorting threads.
    static constexpr int kTypeFilTri = 78432;

protected:
    // Ranges of at most this many elements plus one are sorted by insertion.
    static constexpr Taille kDernierIntervalleParInsertion = 15;

    // A sorting thread: sorts the elements [debut, fin) of a list.
    template <class Avant>
    class _TriQM_Fil : public DFil {
    public:
        _TriQM_Fil(ListeT& liste, Taille debut, Taille fin, const Avant& avant)
            : DFil(kTypeFilTri), maListeATrier(liste), monDebut(debut), maFin(fin), monAvant(avant)
        {}
        void Execute() override
        {
            if (maFin > monDebut + 1) maListeATrier.TrieEtendue(monDebut, maFin - 1, monAvant);
        }

    private:
        ListeT& maListeATrier;
        Taille monDebut;
        Taille maFin;
        const Avant& monAvant;
    };

    // Partitions lo..hi (lo <= hi) around its middle element and answers the
    // index where that element ends: every element before it does not come
    // after it, every element after it does not come before it.
    template <class Avant>
    Taille PartitionneAuMilieu(Taille lo, Taille hi, const Avant& avant)
    {
        std::swap(maListe[lo + (hi - lo) / 2], maListe[hi]);
        const T& pivot = maListe[hi];
        // [lo, i) holds no element after the pivot, [j, hi) none before it.
        Taille i = lo, j = hi;
        for (;;) {
            while (i < j && avant(maListe[i], pivot)) ++i;
            while (j > i && avant(pivot, maListe[j - 1])) --j;
            if (j - i <= 1) break;
            std::swap(maListe[i], maListe[j - 1]);
            ++i;
            --j;
        }
        std::swap(maListe[i], maListe[hi]);
        return i;
    }

    template <class Avant>
    void TrieParInsertion(Taille lo, Taille hi, const Avant& avant)
    {
        for (Taille k = lo + 1; k <= hi && k > lo; ++k) {
            T element = std::move(maListe[k]);
            Taille m = k;
            for (; m > lo && avant(element, maListe[m - 1]); --m) maListe[m] = std::move(maListe[m - 1]);
            maListe[m] = std::move(element);
        }
    }

    void Verifie(Taille i) const
    {
        if (i >= maTaille) {
            auto enInt = [](Taille v) { return v > static_cast<Taille>(INT_MAX) ? INT_MAX : static_cast<int>(v); };
            throw exceptions::IndexHorsBorne(enInt(i), 0, enInt(maTaille) - 1);
        }
    }

    void CopieDe(const ListeT& autre)
    {
        maCapacite = autre.maCapacite;
        if (autre.maListe) {
            Alloue(autre.maCapacite);
            for (Taille i = 0; i < autre.maTaille; ++i) maListe[i] = autre.maListe[i];
            maTaille = autre.maTaille;
        }
    }

    T* maListe = nullptr;
    Taille maTaille = 0;
    Taille maCapacite = 0;
};

}  // namespace bdx
