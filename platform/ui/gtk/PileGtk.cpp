#include "platform/ui/gtk/PileGtk.h"

#include <map>
#include <memory>

#include "platform/ui/EvenementPair.h"
#include "platform/ui/Vue.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/PairGtk.h"

namespace plat::ui::gtk {

namespace {

std::map<const Vue*, std::unique_ptr<PileGtk>>& Toutes()
{
    static std::map<const Vue*, std::unique_ptr<PileGtk>> t;
    return t;
}

bool gSynchronisationPrevue = false;

// The model's y goes down the screen as its drawing does: a slide up in
// the model's frames moves the panels down the window.
GtkStackTransitionType TransitionDe(const std::string& sens)
{
    if (sens == "gauche") return GTK_STACK_TRANSITION_TYPE_SLIDE_LEFT;
    if (sens == "droite") return GTK_STACK_TRANSITION_TYPE_SLIDE_RIGHT;
    if (sens == "haut") return GTK_STACK_TRANSITION_TYPE_SLIDE_DOWN;
    if (sens == "bas") return GTK_STACK_TRANSITION_TYPE_SLIDE_UP;
    return GTK_STACK_TRANSITION_TYPE_NONE;
}

const Vue* PanneauDe(const Vue& conteneur)
{
    return conteneur.SousVues().empty() ? nullptr : conteneur.SousVues().back().get();
}

}  // namespace

PileGtk::PileGtk(Vue& conteneur) : conteneur_(conteneur), panneau_(PanneauDe(conteneur))
{
    pile_ = RefG<GtkWidget>::Prends(gtk_stack_new());
    gtk_stack_set_transition_duration(Pile(), kDureeMs);
    gtk_stack_set_interpolate_size(Pile(), FALSE);
    gtk_stack_set_hhomogeneous(Pile(), TRUE);
    gtk_stack_set_vhomogeneous(Pile(), TRUE);
    for (int i = 0; i < 2; ++i) {
        zones_[i] = gtk_drawing_area_new();
        g_object_set_data(G_OBJECT(zones_[i]), "rang", GINT_TO_POINTER(i));
        gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(zones_[i]), &PileGtk::Dessine, this, nullptr);
        gtk_stack_add_named(Pile(), zones_[i], i == 0 ? "a" : "b");
    }
    gtk_stack_set_visible_child(Pile(), zones_[0]);
    // Clicks go through to the window's content, whose model takes them.
    gtk_widget_set_can_target(pile_.get(), FALSE);
    gtk_accessible_update_property(GTK_ACCESSIBLE(pile_.get()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   conteneur.Identifiant().empty() ? kRole : conteneur.Identifiant().c_str(), -1);
    PairGtk::EnregistreWidgetNatif(conteneur_, pile_.get());
}

PileGtk::~PileGtk()
{
    for (GtkWidget* z : zones_)
        if (z != nullptr) gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(z), nullptr, nullptr, nullptr);
    PairGtk::RetireWidgetNatif(conteneur_);
}

PileGtk* PileGtk::De(const Vue& vue)
{
    auto it = Toutes().find(&vue);
    return it == Toutes().end() ? nullptr : it->second.get();
}

void PileGtk::AssurePour(Vue& racine)
{
    if (racine.Role() == kRole && Toutes().find(&racine) == Toutes().end()) {
        auto& place = Toutes()[&racine];
        place = std::make_unique<PileGtk>(racine);
    }
    for (const auto& v : racine.SousVues()) AssurePour(*v);
}

void PileGtk::Oublie(const ObjetUI* objet)
{
    auto& t = Toutes();
    for (auto it = t.begin(); it != t.end(); ++it) {
        if (static_cast<const ObjetUI*>(it->first) == objet) {
            t.erase(it);
            return;
        }
    }
}

void PileGtk::Note(const ObjetUI& objet, const EvenementPair& e)
{
    if (e.genre != GenreEvenement::Propriete || e.cle != "glissement") return;
    for (auto& [vue, p] : Toutes()) {
        if (static_cast<const ObjetUI*>(vue) != &objet || !p) continue;
        // What the area showed is the outgoing panel's picture.
        p->sens_ = e.valeur;
        p->fige_ = p->dernier_;
    }
}

void PileGtk::SynchroniseBientot()
{
    if (gSynchronisationPrevue || Toutes().empty()) return;
    gSynchronisationPrevue = true;
    g_idle_add_once(
        [](gpointer) {
            gSynchronisationPrevue = false;
            for (auto& [vue, p] : Toutes())
                if (p) p->Synchronise();
        },
        nullptr);
}

void PileGtk::Synchronise()
{
    const Vue* panneau = PanneauDe(conteneur_);
    if (panneau != panneau_) {
        panneau_ = panneau;
        derniere_ = TransitionDe(sens_);
        sens_.clear();
        montree_ = 1 - montree_;
        // Without a slide, or before the container is on screen, the
        // change is at once.
        gtk_stack_set_transition_type(Pile(),
                                      gtk_widget_get_mapped(pile_.get()) ? derniere_ : GTK_STACK_TRANSITION_TYPE_NONE);
        gtk_stack_set_visible_child(Pile(), zones_[montree_]);
    }
    gtk_widget_queue_draw(zones_[montree_]);
}

void PileGtk::Dessine(GtkDrawingArea* zone, cairo_t* cr, int, int, gpointer moi)
{
    auto* p = static_cast<PileGtk*>(moi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const int rang = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(zone), "rang"));
    if (rang != p->montree_) {
        RejoueSurCairo(cr, p->fige_);
        return;
    }
    // The container in its bounds, with its panel.
    ContexteDessin c;
    const Rect lim = p->conteneur_.Limites();
    c.Translate(-lim.x, -lim.y);
    p->conteneur_.DessineTout(c);
    RejoueSurCairo(cr, c);
    p->dernier_ = std::move(c);
}

}  // namespace plat::ui::gtk
