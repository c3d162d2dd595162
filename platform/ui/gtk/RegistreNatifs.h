#pragma once
// The toolkit widgets of one kind made for the model's views, by view: the
// one of a view, forgetting one when its object goes, and all of them made
// the model's again on the next turn of GLib's loop (once however often it
// is asked before). T has Synchronise(). Main thread only.

#include <map>
#include <memory>

#include "platform/ui/Controle.h"
#include "platform/ui/ObjetUI.h"
#include "platform/ui/Vue.h"
#include "platform/ui/gtk/PairGtk.h"

namespace plat::ui::gtk {

template <class T>
class RegistreNatifs {
public:
    static std::map<const Vue*, std::unique_ptr<T>>& Tous()
    {
        // Never destroyed at the process's exit (see PairGtk.cpp).
        static auto* t = new std::map<const Vue*, std::unique_ptr<T>>;
        return *t;
    }
    static T* De(const Vue& vue)
    {
        auto it = Tous().find(&vue);
        return it == Tous().end() ? nullptr : it->second.get();
    }
    static void Oublie(const ObjetUI* objet)
    {
        auto& t = Tous();
        for (auto it = t.begin(); it != t.end(); ++it) {
            if (static_cast<const ObjetUI*>(it->first) == objet) {
                t.erase(it);
                return;
            }
        }
    }
    // The widget of every view under `racine` (itself included) that
    // T::SorteDe takes as a control and that has none yet, made as
    // T(control, kind).
    static void AssurePourControles(Vue& racine)
    {
        typename T::Sorte sorte{};
        if (T::SorteDe(racine, sorte) && Tous().find(&racine) == Tous().end()) {
            // The entry is there before the widget is made: making it
            // places it, which comes back here.
            auto& place = Tous()[&racine];
            place = std::make_unique<T>(static_cast<Controle&>(racine), sorte);
        }
        for (const auto& v : racine.SousVues()) AssurePourControles(*v);
    }
    static void SynchroniseBientot()
    {
        if (prevue_ || Tous().empty()) return;
        prevue_ = true;
        AuProchainTour(
            [](void*) {
                prevue_ = false;
                for (auto& [vue, w] : Tous())
                    if (w) w->Synchronise();
            },
            nullptr);
    }

private:
    static inline bool prevue_ = false;
};

}  // namespace plat::ui::gtk
