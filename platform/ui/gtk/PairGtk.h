#pragma once
// The peer of every model object. A window's makes a GtkWindow when the
// window is first shown, its title and default size the model's, its content a drawing area
// that replays the model window's display list with cairo. Clicks and keys
// on it go to the model window's input operations (the point in the model's
// coordinates, the same as the drawing's); a close request of the desktop
// asks the model, which closes the window or keeps it. Any other object's
// peer draws the windows on screen again when the object changes.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/ui/Pair.h"
#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ElementBarreOutils;
class Fenetre;
class Vue;
}  // namespace plat::ui

namespace plat::ui::gtk {

// Runs `fonction` once on a coming turn of GLib's loop, ahead of the
// toolkit's resizing, drawing and text layout: the widgets made the model's
// again on the next frame, even while the toolkit still has layout to do
// (a long text view's) or the model's loop always has work, both of which
// would hold back work queued at idle priority.
void AuProchainTour(void (*fonction)(void*), void* donnees);

class PairGtk final : public Pair {
public:
    explicit PairGtk(const ObjetUI* objet);
    ~PairGtk() override;
    void Change(const ObjetUI& objet, const EvenementPair& evenement) override;

    GtkWindow* FenetreGtk() const { return fenetre_.get(); }
    // The drawing area of the window's content (null before it is made).
    GtkWidget* Zone() const { return zone_; }
    // Asks the toolkit to draw the content again.
    void Redessine();

    // Every live window peer (to draw them again on a change of a view).
    static void RedessineToutes();
    // Held while the toolkit draws the model (a window's content, a list's
    // cell): the native widgets a drawing adds, moves or shows (a cell's
    // spinner) are placed on the next turn of the loop, never within the
    // toolkit's snapshot, where a widget has no allocation yet.
    class PendantDessin {
    public:
        PendantDessin();
        ~PendantDessin();
        PendantDessin(const PendantDessin&) = delete;
        PendantDessin& operator=(const PendantDessin&) = delete;
    };
    static PairGtk* De(const Fenetre& fenetre);

    // A toolkit widget that shows a model view itself (a web view): placed
    // in its window's content at the view's frame, above the drawing, while
    // the view is in a window shown by the back end. Not owned here; the
    // widget is taken back out when withdrawn.
    static void EnregistreWidgetNatif(const Vue& vue, GtkWidget* widget);
    static void RetireWidgetNatif(const Vue& vue);

private:
    void Cree();
    // The model's width, or the bars' natural one when wider.
    int LargeurParDefaut() const;
    // The drawing area of the content, with its clicks.
    void CreeZone();
    // A tooltip window shown or hidden as a popover of its parent's.
    void MontreBulle(bool visible);
    // Places the native widgets of the views of this window.
    void PlaceNatifs();
    static void Dessine(GtkDrawingArea* zone, cairo_t* cr, int largeur, int hauteur, gpointer moi);
    // The press that closed a popover tooltip from outside it, given to the
    // text view of its parent window under the pointer.
    static void RejoueClicFermant(PairGtk& bulle);
    static void Enfonce(GtkGestureClick* geste, int n, double x, double y, gpointer moi);
    static void Relache(GtkGestureClick* geste, int n, double x, double y, gpointer moi);
    static gboolean ToucheEnfoncee(GtkEventControllerKey* c, guint touche, guint code, GdkModifierType mods,
                                   gpointer moi);
    static gboolean DemandeFermeture(GtkWindow* f, gpointer moi);
    // The window's toolbar as a row of buttons in its title bar, one per
    // item with a label; their labels and enabled states follow the items.
    // An item whose view is a text field shows the toolkit's entry of that
    // field, one whose view is a row of controls with menus (the history
    // arrows) a button per control, when no window's content holds that
    // view; the others their label.
    void CreeBarre();
    void MetsBarreAJour();
    // The widget of an item's view, for the items above; null for any other.
    GtkWidget* WidgetVueBarre(const ElementBarreOutils& element);

    const ObjetUI* objet_;
    Fenetre* modele_ = nullptr;
    RefG<GtkWindow> fenetre_;
    GtkWidget* zone_ = nullptr;     // owned by the window
    GtkWidget* overlay_ = nullptr;  // the window's child, over the area
    bool cacheeParLeModele_ = false;
    gint64 instantTouche_ = 0;              // the last key pressed in a tooltip's popover (monotonic, µs)
    GtkWidget* popover_ = nullptr;          // a tooltip's, parented to its parent's overlay
    std::vector<GtkWidget*> boutonsBarre_;  // owned by the title bar
    // The buttons of the items' controls (owned by the title bar) and the
    // views whose entries the bar shows.
    std::vector<GtkWidget*> boutonsControles_;
    std::vector<const Vue*> champsBarre_;
    int largeurBarre_ = 0;  // the bars' natural width
    // The presses that make a multiple click.
    int nbClics_ = 0;
    guint32 instantClic_ = 0;
    double xClic_ = 0, yClic_ = 0;
};

}  // namespace plat::ui::gtk
