// What the screen benchmarks share: GLib's context run until a condition
// holds, the frames a toolkit window paints counted on its frame clock, the
// first frame painted once a condition holds, and the toolkit back end
// installed once.

#pragma once

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/ui/gtk/FabriquePairsGtk.h"

namespace banc_ecran {

using Horloge = std::chrono::steady_clock;

// Runs GLib's context until the condition holds; false after `max`.
inline bool AttendsQue(const std::function<bool()>& condition, std::chrono::milliseconds max = std::chrono::seconds(20))
{
    const auto fin = Horloge::now() + max;
    while (!condition()) {
        if (Horloge::now() >= fin) return false;
        g_main_context_iteration(nullptr, FALSE);
    }
    return true;
}

inline void Laisse(std::chrono::milliseconds duree)
{
    AttendsQue([] { return false; }, duree);
}

// The frames a toolkit window has painted, counted on its frame clock.
struct CompteurImages {
    unsigned long nombre = 0;
    GdkFrameClock* horloge = nullptr;
    gulong signal = 0;

    bool Suis(GtkWidget* fenetre)
    {
        GdkFrameClock* h = fenetre != nullptr ? gtk_widget_get_frame_clock(fenetre) : nullptr;
        if (h == horloge) return h != nullptr;
        Oublie();
        horloge = h;
        if (horloge == nullptr) return false;
        g_object_ref(horloge);
        signal = g_signal_connect(
            horloge, "after-paint",
            G_CALLBACK(+[](GdkFrameClock*, gpointer moi) { ++static_cast<CompteurImages*>(moi)->nombre; }), this);
        return true;
    }
    void Oublie()
    {
        if (horloge != nullptr) {
            g_signal_handler_disconnect(horloge, signal);
            g_object_unref(horloge);
        }
        horloge = nullptr;
    }
    CompteurImages() = default;
    CompteurImages(const CompteurImages&) = delete;
    CompteurImages& operator=(const CompteurImages&) = delete;
    ~CompteurImages() { Oublie(); }
};

// Waits for the first frame of a toolkit window painted once `condition`
// holds (the window may be mapped meanwhile).
inline bool ImageApres(const std::function<GtkWidget*()>& fenetre, const std::function<bool()>& condition,
                       CompteurImages& images)
{
    unsigned long vues = 0;
    bool tenue = false;
    return AttendsQue([&] {
        GtkWidget* w = fenetre();
        if (w == nullptr || !gtk_widget_get_mapped(w) || !images.Suis(w)) return false;
        if (!tenue) {
            if (!condition()) return false;
            tenue = true;
            vues = images.nombre;
            return false;
        }
        return images.nombre > vues;
    });
}

// The toolkit back end, installed once; false without a display.
inline bool BackEnd()
{
    static const bool ok = [] {
        std::string cause;
        return plat::ui::gtk::FabriquePairsGtk::Installe(cause);
    }();
    return ok;
}

inline double Ms(Horloge::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace banc_ecran
