#pragma once
// The toolkit back end's factory of peers: a window of the model becomes a
// GtkWindow of the model's title and size whose content replays the model's
// drawing with cairo and sends the toolkit's input to the model's own
// operations; every other object's peer asks the windows on screen to draw
// again when it changes. The back end reads the model and never changes it
// but through the model's input operations.
//
// Installing it (Installe) starts GTK; without a display it installs
// nothing. Main thread only.

#include <memory>
#include <string>

#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Geometrie.h"

typedef struct _GtkWidget GtkWidget;

namespace plat::ui {
class Fenetre;
}

namespace plat::ui::gtk {

class FabriquePairsGtk final : public FabriquePairs {
public:
    std::unique_ptr<Pair> CreePair(const ObjetUI& objet) override;

    // Starts GTK, installs the factory, the run loop's GLib source and the
    // modal driver of nested GLib iterations. False, with the cause in
    // `cause`, when GTK cannot open a display.
    static bool Installe(std::string& cause);
    // Runs GLib's context until nothing is pending (the toolkit's drawing
    // and events of the moment).
    static void TraiteEnAttente();
};

// The toolkit's window of a model window (null when it has none, as when it
// was made before the back end or was never shown). A `GtkWindow*`.
void* FenetreGtkDe(const Fenetre& fenetre);
// The toolkit's widget that shows a model window: its window, or the
// popover it shows in (a tooltip, a list hung under a field); null when it
// has neither. A `GtkWidget*`.
void* WidgetGtkDe(const Fenetre& fenetre);

// The point of the screen (the X server's root window, in pixels) where a
// point of a shown window's content lies; false without toolkit window.
bool PointEcran(const Fenetre& fenetre, Point p, int& x, int& y);
// The same for a point of a mapped toolkit widget (a button of a bar).
bool PointEcranDeWidget(GtkWidget* widget, double px, double py, int& x, int& y);

// Writes the picture of a shown window as the toolkit draws it, to a PNG
// file; false when the window has no toolkit window or the file cannot be
// written.
bool CaptureFenetrePNG(const Fenetre& fenetre, const std::string& chemin);
// The same of a toolkit window or popover (a menu's), mapped; false when
// it is not on screen or cannot be written.
bool CaptureWidgetPNG(GtkWidget* w, const std::string& chemin);

}  // namespace plat::ui::gtk
