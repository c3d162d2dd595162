#pragma once
// A container of sliding panels on screen (a view of the role
// "conteneur-panneaux", which holds its current panel as its subview): a
// GtkStack of two drawing areas at the container's frame. The shown one
// replays the model's drawing of the container and its panel; when the
// model replaces the panel, the other area shows the new one and the stack
// slides to it the way the model told its peer ("glissement": "gauche",
// "droite", "haut", "bas", or none), the outgoing area replaying the last
// drawing of the panel gone. The model's own animation has run by then:
// the slide is the toolkit's only. The stack lies in a layer at the
// container's frame that also holds the toolkit widgets of the views inside
// the container: they slide in with the panel's picture, clipped to the
// frame, and end where the model puts them; the layer itself takes no
// pointer (what falls between its widgets goes to the window's content).
// Main thread only.

#include <gtk/gtk.h>

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ObjetUI;
class Vue;
struct EvenementPair;
}  // namespace plat::ui

namespace plat::ui::gtk {

class PileGtk {
public:
    static constexpr const char* kRole = "conteneur-panneaux";
    // The length of the toolkit's slide.
    static constexpr guint kDureeMs = 250;

    explicit PileGtk(Vue& conteneur);
    ~PileGtk();
    PileGtk(const PileGtk&) = delete;
    PileGtk& operator=(const PileGtk&) = delete;

    GtkStack* Pile() const { return GTK_STACK(pile_.get()); }
    // The panel shown is the model's; a new one slides in.
    void Synchronise();
    // The transition of the last change of panel.
    GtkStackTransitionType DerniereTransition() const { return derniere_; }
    // The layer: the stack under the widgets of the container's views.
    GtkWidget* Couche() const { return couche_.get(); }
    // A widget of a view inside the container, made a child of the layer
    // at a frame of the container's bounds (the slide's offset added).
    void Place(GtkWidget* w, const Rect& dansConteneur);
    // Where the panel's widgets are now from their place: zero once the
    // slide is over.
    double DecalageX() const { return decalageX_; }
    double DecalageY() const { return decalageY_; }
    const Vue& Conteneur() const { return conteneur_; }
    // The nearest container shown as a stack that a view lies in.
    static PileGtk* Englobant(const Vue& vue);

    static PileGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    // A change of a model object: the way of the next slide noted.
    static void Note(const ObjetUI& objet, const EvenementPair& e);
    static void SynchroniseBientot();

private:
    static void Dessine(GtkDrawingArea* zone, cairo_t* cr, int largeur, int hauteur, gpointer moi);
    static gboolean Tic(GtkWidget* w, GdkFrameClock* horloge, gpointer moi);
    // The offset the incoming panel starts from, for the way of a slide.
    void Depart(GtkStackTransitionType t);

    Vue& conteneur_;
    RefG<GtkWidget> pile_;
    GtkWidget* zones_[2] = {nullptr, nullptr};  // owned by the stack
    int montree_ = 0;
    const Vue* panneau_ = nullptr;
    std::string sens_;
    ContexteDessin dernier_;  // the last drawing of the shown area
    ContexteDessin fige_;     // the outgoing panel's
    GtkStackTransitionType derniere_ = GTK_STACK_TRANSITION_TYPE_NONE;
    RefG<GtkWidget> couche_;
    double decalageX_ = 0, decalageY_ = 0;
    double departX_ = 0, departY_ = 0;
    gint64 debut_ = -1;  // the frame time the slide started at
    guint tic_ = 0;
};

}  // namespace plat::ui::gtk
