#pragma once
// Contiguous growable array. When full, the capacity is multiplied by
// kFacteur, or grows by kIncrement when multiplying does not increase it
// (so an empty capacity grows to 1, then 2, 4, 8...).

#include "base/text/Exception.h"

#include <climits>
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

protected:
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
