#pragma once
// A container of sliding panels on screen (a view of the role
// "conteneur-panneaux", which holds its current panel as its subview): a
// GtkStack of two drawing areas at the container's frame. The shown one
// replays the model's drawing of the container and its panel; when the
// model replaces the panel, the other area shows the new one and the stack
// slides to it the way the model told its peer ("glissement": "gauche",
// "droite", "haut", "bas", or none), the outgoing area replaying the last
// drawing of the panel gone. The model's own animation has run by then:
// the slide is the toolkit's only. Main thread only.

#include <gtk/gtk.h>

#include <string>

#include "platform/ui/ContexteDessin.h"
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

    static PileGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    // A change of a model object: the way of the next slide noted.
    static void Note(const ObjetUI& objet, const EvenementPair& e);
    static void SynchroniseBientot();

private:
    static void Dessine(GtkDrawingArea* zone, cairo_t* cr, int largeur, int hauteur, gpointer moi);

    Vue& conteneur_;
    RefG<GtkWidget> pile_;
    GtkWidget* zones_[2] = {nullptr, nullptr};  // owned by the stack
    int montree_ = 0;
    const Vue* panneau_ = nullptr;
    std::string sens_;
    ContexteDessin dernier_;  // the last drawing of the shown area
    ContexteDessin fige_;     // the outgoing panel's
    GtkStackTransitionType derniere_ = GTK_STACK_TRANSITION_TYPE_NONE;
};

}  // namespace plat::ui::gtk
