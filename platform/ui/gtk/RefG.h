#pragma once
// A GObject reference held for its lifetime: a strong reference taken when
// made (a floating one sunk), given back when destroyed.

#include <glib-object.h>

#include <utility>

namespace plat::ui::gtk {

template <class T>
class RefG {
public:
    RefG() = default;
    // Takes an object returned with a reference of the caller's (a floating
    // reference is sunk into it).
    static RefG Prends(T* objet)
    {
        RefG r;
        if (objet != nullptr) {
            if (g_object_is_floating(objet)) g_object_ref_sink(objet);
            r.objet_ = objet;
        }
        return r;
    }
    // Adds a reference to an object someone else owns.
    static RefG Partage(T* objet)
    {
        RefG r;
        if (objet != nullptr) r.objet_ = static_cast<T*>(g_object_ref(objet));
        return r;
    }
    RefG(const RefG& autre) : objet_(autre.objet_)
    {
        if (objet_ != nullptr) g_object_ref(objet_);
    }
    RefG(RefG&& autre) noexcept : objet_(std::exchange(autre.objet_, nullptr)) {}
    RefG& operator=(RefG autre) noexcept
    {
        std::swap(objet_, autre.objet_);
        return *this;
    }
    ~RefG()
    {
        if (objet_ != nullptr) g_object_unref(objet_);
    }

    T* get() const { return objet_; }
    explicit operator bool() const { return objet_ != nullptr; }

private:
    T* objet_ = nullptr;
};

}  // namespace plat::ui::gtk
