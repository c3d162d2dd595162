// The touchpad's gestures over a WebKit view, given to the model's
// delegate.
//
// A swipe is told once per gesture, with the fingers' direction: the
// three-finger swipe's velocity at its end, or a two-finger scroll summed from its
// first to its last event (the scroll's units grow the other way: fingers
// moving right scroll towards the left). A scroll without phases (a mouse
// wheel, tilted or not) is never a swipe, and no scroll is taken from the
// page, which scrolls as usual. A pinch is told at each change of scale as
// the magnification since the last; the delegate taking it claims the
// gesture, so that WebKit does not zoom the page as well.

#include <cmath>

#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"

namespace plat::web::webkit {

namespace {

// Below this extent (in the surface's units), a scroll gesture is taken for
// a nudge, not a swipe.
constexpr double kDefilementMinimal = 30;

}  // namespace

void MoteurWebKit::AjouteGestes()
{
    GtkWidget* vue = GTK_WIDGET(vue_.get());
    auto ajoute = [&](GtkEventController* c, const char* nom) {
        gtk_event_controller_set_name(c, nom);
        gtk_event_controller_set_propagation_phase(c, GTK_PHASE_CAPTURE);
        gtk_widget_add_controller(vue, c);
        gestes_.push_back(c);
    };
    // Three fingers, as the desktop's swipes have them; never the mouse (a
    // drag selecting text is no swipe).
    auto* balayage = GTK_GESTURE(g_object_new(GTK_TYPE_GESTURE_SWIPE, "n-points", 3, "touch-only", TRUE, nullptr));
    g_signal_connect(balayage, "swipe", G_CALLBACK(&MoteurWebKit::Balayage), this);
    ajoute(GTK_EVENT_CONTROLLER(balayage), "elvorin-balayage");

    GtkEventController* defilement = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_BOTH_AXES);
    g_signal_connect(defilement, "scroll-begin", G_CALLBACK(&MoteurWebKit::DefilementCommence), this);
    g_signal_connect(defilement, "scroll", G_CALLBACK(&MoteurWebKit::Defilement), this);
    g_signal_connect(defilement, "scroll-end", G_CALLBACK(&MoteurWebKit::DefilementFini), this);
    ajoute(defilement, "elvorin-defilement");

    GtkGesture* pincement = gtk_gesture_zoom_new();
    g_signal_connect(pincement, "begin", G_CALLBACK(&MoteurWebKit::PincementCommence), this);
    g_signal_connect(pincement, "scale-changed", G_CALLBACK(&MoteurWebKit::PincementChange), this);
    ajoute(GTK_EVENT_CONTROLLER(pincement), "elvorin-pincement");
}

void MoteurWebKit::OublieGestes()
{
    for (GtkEventController* c : gestes_) g_signal_handlers_disconnect_by_data(c, this);
    gestes_.clear();
    defilementEnGeste_ = false;
}

void MoteurWebKit::Balayage(GtkGestureSwipe*, double vx, double vy, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (m->modele_ == nullptr || m->modele_->DelegueInterface() == nullptr) return;
    if (!std::isfinite(vx) || !std::isfinite(vy)) return;
    m->modele_->DelegueInterface()->webViewSwipe(*m->modele_, vx, vy);
}

void MoteurWebKit::DefilementCommence(GtkEventControllerScroll*, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    m->defilementEnGeste_ = true;
    m->defilementX_ = m->defilementY_ = 0;
}

gboolean MoteurWebKit::Defilement(GtkEventControllerScroll*, double dx, double dy, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (m->defilementEnGeste_ && std::isfinite(dx) && std::isfinite(dy)) {
        m->defilementX_ += dx;
        m->defilementY_ += dy;
    }
    return FALSE;
}

void MoteurWebKit::DefilementFini(GtkEventControllerScroll*, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (!m->defilementEnGeste_) return;
    m->defilementEnGeste_ = false;
    const double dx = -m->defilementX_, dy = -m->defilementY_;
    if (std::fabs(dx) < kDefilementMinimal && std::fabs(dy) < kDefilementMinimal) return;
    if (m->modele_ == nullptr || m->modele_->DelegueInterface() == nullptr) return;
    m->modele_->DelegueInterface()->webViewSwipe(*m->modele_, dx, dy);
}

void MoteurWebKit::PincementCommence(GtkGesture*, GdkEventSequence*, gpointer moi)
{
    static_cast<MoteurWebKit*>(moi)->echellePincement_ = 1;
}

void MoteurWebKit::PincementChange(GtkGestureZoom* g, double echelle, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (!std::isfinite(echelle) || echelle <= 0) return;
    const double grossissement = echelle / m->echellePincement_ - 1;
    m->echellePincement_ = echelle;
    if (m->modele_ == nullptr || m->modele_->DelegueInterface() == nullptr) return;
    if (m->modele_->DelegueInterface()->webViewMagnify(*m->modele_, grossissement))
        gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
}

}  // namespace plat::web::webkit
