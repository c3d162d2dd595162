#pragma once
// The state of the combinations work: the combination to select, the saved
// state of the tab's outline (owned; its class belongs to the tab, so it is
// held through a type-erased owner, null until the tab fills it) and the
// disclosure state.

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "dictionaries/window/EtatAbstrait.h"

class EtatCombinatoire : public EtatAbstrait {
public:
    EtatCombinatoire() { monTypeDictionnaire = TexoDefs::kCombinatoire; }
    ~EtatCombinatoire() override = default;

    // Takes the outline state (deleted with this state or by the next call);
    // null drops the one held.
    template <class T>
    void MetsEtatListe(T* etat)
    {
        monEtatListe = Possession(etat, [](void* p) { delete static_cast<T*>(p); });
        monTypeEtatListe = etat != nullptr ? &typeid(T) : nullptr;
    }
    // The outline state held when it is of that class; null otherwise.
    template <class T>
    T* DonneEtatListe() const
    {
        if (monTypeEtatListe == nullptr || *monTypeEtatListe != typeid(T)) return nullptr;
        return static_cast<T*>(monEtatListe.get());
    }
    bool AEtatListe() const { return monEtatListe != nullptr; }

    // The combination to select on restore (0: none).
    std::int32_t monNoCombiSelectionnee = 0;
    std::int32_t monEtatDevoileur = 0;

private:
    using Possession = std::unique_ptr<void, void (*)(void*)>;
    Possession monEtatListe{nullptr, [](void*) {}};
    const std::type_info* monTypeEtatListe = nullptr;
};
