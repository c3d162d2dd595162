#pragma once
// A word found by a search of the word automaton (AutomateAcycliqueMin): its
// text and its number; and the result lists, singly linked with a tail
// pointer and a count, appended at the end and read from the head.

#include <cstdint>
#include <memory>

#include "base/text/UniChaine.h"

namespace bdx {

struct MotTrouve {
    UniChaine monMot;
    uint32_t monNumero = 0;
};

class ListeMotsTrouves {
public:
    struct Cellule {
        MotTrouve mot;
        std::unique_ptr<Cellule> suivante;
    };

    ListeMotsTrouves() = default;
    ~ListeMotsTrouves() { Vide(); }
    ListeMotsTrouves(const ListeMotsTrouves&) = delete;
    ListeMotsTrouves& operator=(const ListeMotsTrouves&) = delete;
    ListeMotsTrouves(ListeMotsTrouves&& autre) noexcept { *this = std::move(autre); }
    ListeMotsTrouves& operator=(ListeMotsTrouves&& autre) noexcept
    {
        if (this != &autre) {
            Vide();
            maTete = std::move(autre.maTete);
            maQueue = autre.maQueue;
            monNombre = autre.monNombre;
            autre.maQueue = nullptr;
            autre.monNombre = 0;
        }
        return *this;
    }

    void AjouteFin(MotTrouve mot)
    {
        auto cellule = std::make_unique<Cellule>();
        cellule->mot = std::move(mot);
        Cellule* nouvelle = cellule.get();
        if (maQueue == nullptr)
            maTete = std::move(cellule);
        else
            maQueue->suivante = std::move(cellule);
        maQueue = nouvelle;
        ++monNombre;
    }
    void AjouteFin(const UniChaine& mot, uint32_t numero) { AjouteFin(MotTrouve{mot, numero}); }
    // Moves every cell of the other list to the end of this one.
    void AjouteListe(ListeMotsTrouves&& autre)
    {
        if (autre.maTete == nullptr) return;
        Cellule* queue = autre.maQueue;
        if (maQueue == nullptr)
            maTete = std::move(autre.maTete);
        else
            maQueue->suivante = std::move(autre.maTete);
        maQueue = queue;
        monNombre += autre.monNombre;
        autre.maQueue = nullptr;
        autre.monNombre = 0;
    }
    // Frees the cells one by one (no recursion however long the list).
    void Vide()
    {
        std::unique_ptr<Cellule> c = std::move(maTete);
        while (c) c = std::move(c->suivante);
        maQueue = nullptr;
        monNombre = 0;
    }

    const Cellule* DonnePremiere() const { return maTete.get(); }
    uint32_t DonneNombre() const { return monNombre; }
    bool EstVide() const { return monNombre == 0; }

    class Iterateur {
    public:
        explicit Iterateur(const Cellule* c) : maCellule(c) {}
        const MotTrouve& operator*() const { return maCellule->mot; }
        const MotTrouve* operator->() const { return &maCellule->mot; }
        Iterateur& operator++()
        {
            maCellule = maCellule->suivante.get();
            return *this;
        }
        bool operator!=(const Iterateur& autre) const { return maCellule != autre.maCellule; }
        bool operator==(const Iterateur& autre) const { return maCellule == autre.maCellule; }

    private:
        const Cellule* maCellule;
    };
    Iterateur begin() const { return Iterateur(maTete.get()); }
    Iterateur end() const { return Iterateur(nullptr); }

private:
    std::unique_ptr<Cellule> maTete;
    Cellule* maQueue = nullptr;
    uint32_t monNombre = 0;
};

}  // namespace bdx
