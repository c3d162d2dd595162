/*
 * Shows a model container of the role kRole as a GTK stack that slides from its old panel to its
 * new one. AssurePour makes one PileGtk per such container, Note records an announced slide and
 * freezes the last picture, and Synchronise, run on a coming turn of the loop, finds that the
 * panel changed and swaps two drawing areas. One area draws the live container, the other replays
 * the frozen picture. Native widgets sit in a layer above the stack, and a tick callback moves
 * them in step with the slide. Note must run before Synchronise sees the new panel, or the change
 * has no slide.
 */
#include "platform/ui/gtk/PileGtk.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ui/EvenementPair.h"
#include "platform/ui/Vue.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/PairGtk.h"

namespace plat::ui::gtk {

namespace {

// The map owns the stacks. An entry can be null while its PileGtk is being constructed, which is
// why the loops over it test the pointer.
std::map<const Vue*, std::unique_ptr<PileGtk>>& Toutes()
{
    // Never destroyed at the process's exit (see PairGtk.cpp).
    static auto* t = new std::map<const Vue*, std::unique_ptr<PileGtk>>;
    return *t;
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

// The panel shown is the container's last subview; an empty container has none.
const Vue* PanneauDe(const Vue& conteneur)
{
    return conteneur.SousVues().empty() ? nullptr : conteneur.SousVues().back().get();
}

// The layer: a widget of ours laying out its children at the frames noted
// on them, plus the slide's offset; the stack fills it. Its own area takes
// no pointer.
struct Couche {
    GtkWidget parent;
};
struct CoucheClasse {
    GtkWidgetClass parent;
};

// A child's frame in the layer, before the slide's offset. It is kept as data on the child, under
// "cadre-couche".
struct CadreEnfant {
    int x, y, largeur, hauteur;
};

// The layer asks for no room and reports no baseline, so its children's sizes never push on the
// window's layout.
void MesureCouche(GtkWidget*, GtkOrientation, int, int* min, int* nat, int* bmin, int* bnat)
{
    *min = *nat = 0;
    *bmin = *bnat = -1;
}

void AlloueCouche(GtkWidget* w, int largeur, int hauteur, int)
{
    auto* pile = static_cast<PileGtk*>(g_object_get_data(G_OBJECT(w), "pile"));
    for (GtkWidget* e = gtk_widget_get_first_child(w); e != nullptr; e = gtk_widget_get_next_sibling(e)) {
        const auto* c = static_cast<const CadreEnfant*>(g_object_get_data(G_OBJECT(e), "cadre-couche"));
        // The stack is the child without a noted frame: it fills the layer and takes no offset,
        // since it animates its own slide.
        if (c == nullptr) {
            gtk_widget_allocate(e, largeur, hauteur, -1, nullptr);
            continue;
        }
        // GTK wants no widget allocated below its minimum, so the frame grows where needed. A
        // frame 80 wide with a minimum of 100 gets 100, and the minimum height is measured for
        // that width.
        int minL = 0, minH = 0;
        gtk_widget_measure(e, GTK_ORIENTATION_HORIZONTAL, -1, &minL, nullptr, nullptr, nullptr);
        gtk_widget_measure(e, GTK_ORIENTATION_VERTICAL, std::max(c->largeur, minL), &minH, nullptr, nullptr, nullptr);
        const double dx = pile != nullptr ? pile->DecalageX() : 0;
        const double dy = pile != nullptr ? pile->DecalageY() : 0;
        graphene_point_t p = GRAPHENE_POINT_INIT(static_cast<float>(c->x + dx), static_cast<float>(c->y + dy));
        gtk_widget_allocate(e, std::max(c->largeur, minL), std::max(c->hauteur, minH), -1,
                            gsk_transform_translate(nullptr, &p));
    }
}

gboolean ContientCouche(GtkWidget*, double, double)
{
    return FALSE;
}

// GTK needs the children unparented before their parent is finalized. Dispose may run more than
// once; the loop then finds nothing left. The parent class is looked up from the object's own
// class, which holds only while no type derives from this one: a subclass would make this function
// call itself without end.
void LibereCouche(GObject* o)
{
    while (GtkWidget* e = gtk_widget_get_first_child(GTK_WIDGET(o))) gtk_widget_unparent(e);
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(o)))->dispose(o);
}

void InitClasseCouche(gpointer classe, gpointer)
{
    auto* w = GTK_WIDGET_CLASS(classe);
    w->measure = &MesureCouche;
    w->size_allocate = &AlloueCouche;
    w->contains = &ContientCouche;
    G_OBJECT_CLASS(classe)->dispose = &LibereCouche;
}

GType TypeCouche()
{
    static const GType type =
        g_type_register_static_simple(GTK_TYPE_WIDGET, "ElvorinCouchePile", sizeof(CoucheClasse), &InitClasseCouche,
                                      sizeof(Couche), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

// The way GTK eases its stack's slides.
double Adoucie(double t)
{
    // A cubic ease-out: at t = 0.5, u is 0.5 and the result 0.875, so most of the way is covered
    // early.
    const double u = 1 - std::clamp(t, 0.0, 1.0);
    return 1 - u * u * u;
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
        // Dessine reads this rank back to tell the live area from the frozen one.
        g_object_set_data(G_OBJECT(zones_[i]), "rang", GINT_TO_POINTER(i));
        gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(zones_[i]), &PileGtk::Dessine, this, nullptr);
        gtk_stack_add_named(Pile(), zones_[i], i == 0 ? "a" : "b");
    }
    gtk_stack_set_visible_child(Pile(), zones_[0]);
    // Clicks go through to the window's content, whose model takes them.
    gtk_widget_set_can_target(pile_.get(), FALSE);
    gtk_accessible_update_property(GTK_ACCESSIBLE(pile_.get()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   conteneur.Identifiant().empty() ? kRole : conteneur.Identifiant().c_str(), -1);
    couche_ = RefG<GtkWidget>::Prends(GTK_WIDGET(g_object_ref_sink(g_object_new(TypeCouche(), nullptr))));
    // A plain pointer for AlloueCouche; the destructor clears it because the layer may outlive
    // this object.
    g_object_set_data(G_OBJECT(couche_.get()), "pile", this);
    gtk_widget_set_overflow(couche_.get(), GTK_OVERFLOW_HIDDEN);
    gtk_widget_set_parent(pile_.get(), couche_.get());
    PairGtk::EnregistreWidgetNatif(conteneur_, couche_.get());
}

PileGtk::~PileGtk()
{
    // The draw functions and the tick callback hold this object, so they are detached before the
    // widgets are let go: another reference could keep those alive.
    for (GtkWidget* z : zones_)
        if (z != nullptr) gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(z), nullptr, nullptr, nullptr);
    if (tic_ != 0) gtk_widget_remove_tick_callback(couche_.get(), tic_);
    g_object_set_data(G_OBJECT(couche_.get()), "pile", nullptr);
    PairGtk::RetireWidgetNatif(conteneur_);
}

// The nearest stack around the view. The search starts at its parent, so a container does not find
// its own stack.
PileGtk* PileGtk::Englobant(const Vue& vue)
{
    for (const Vue* v = vue.SuperVue(); v != nullptr; v = v->SuperVue())
        if (PileGtk* p = De(*v)) return p;
    return nullptr;
}

// Notes the frame at which the layer lays out a widget. One that is not a direct child of the
// layer is left alone.
void PileGtk::Place(GtkWidget* w, const Rect& r)
{
    if (gtk_widget_get_parent(w) != couche_.get()) return;
    auto* c = static_cast<CadreEnfant*>(g_object_get_data(G_OBJECT(w), "cadre-couche"));
    if (c == nullptr) {
        c = new CadreEnfant{};
        g_object_set_data_full(G_OBJECT(w), "cadre-couche", c, [](gpointer d) { delete static_cast<CadreEnfant*>(d); });
    }
    const CadreEnfant n{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.largeur),
                        static_cast<int>(r.hauteur)};
    // An unchanged frame queues nothing, so repeated placing does not cause a layout each time.
    if (n.x == c->x && n.y == c->y && n.largeur == c->largeur && n.hauteur == c->hauteur) return;
    *c = n;
    gtk_widget_queue_allocate(couche_.get());
}

// Sets how far from their frames the widgets start. With a container 300 wide, a slide to the left
// starts them at +300, off the right edge, and one to the right at -300; no transition gives 0 on
// both axes.
void PileGtk::Depart(GtkStackTransitionType t)
{
    const Rect lim = conteneur_.Limites();
    departX_ = t == GTK_STACK_TRANSITION_TYPE_SLIDE_LEFT    ? lim.largeur
               : t == GTK_STACK_TRANSITION_TYPE_SLIDE_RIGHT ? -lim.largeur
                                                            : 0;
    departY_ = t == GTK_STACK_TRANSITION_TYPE_SLIDE_UP     ? lim.hauteur
               : t == GTK_STACK_TRANSITION_TYPE_SLIDE_DOWN ? -lim.hauteur
                                                           : 0;
}

gboolean PileGtk::Tic(GtkWidget*, GdkFrameClock* horloge, gpointer moi)
{
    auto* p = static_cast<PileGtk*>(moi);
    const gint64 maintenant = gdk_frame_clock_get_frame_time(horloge);
    // The clock starts on the first frame drawn, not when the slide was asked for. Frame times are
    // in microseconds, hence the factor of 1000 below.
    if (p->debut_ < 0) p->debut_ = maintenant;
    const double t = static_cast<double>(maintenant - p->debut_) / (kDureeMs * 1000.0);
    // The share of the distance still to go. From a start of 300, halfway through the time leaves
    // 0.125 of it, an offset of 37.5; at the end it is exactly 0.
    const double reste = t >= 1 ? 0 : 1 - Adoucie(t);
    p->decalageX_ = p->departX_ * reste;
    p->decalageY_ = p->departY_ * reste;
    gtk_widget_queue_allocate(p->couche_.get());
    if (t < 1) return G_SOURCE_CONTINUE;
    // Returning G_SOURCE_REMOVE ends the callback, so its id is forgotten: the destructor must not
    // remove it again, and the next slide must add a new one.
    p->tic_ = 0;
    return G_SOURCE_REMOVE;
}

PileGtk* PileGtk::De(const Vue& vue)
{
    auto it = Toutes().find(&vue);
    return it == Toutes().end() ? nullptr : it->second.get();
}

// Walks the whole tree under the root and makes the stacks that do not exist yet, so it can be
// called again on the same tree.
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
        // The keys are views while the caller has only the base object, so each key is converted
        // before comparing. Erasing destroys the stack and its registration.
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
        // What the area showed is the outgoing panel's picture; the
        // incoming panel's widgets wait at the slide's start.
        p->sens_ = e.valeur;
        // Copied now because the next drawing of the live area replaces dernier_.
        p->fige_ = p->dernier_;
        if (gtk_widget_get_mapped(p->couche_.get())) {
            p->Depart(TransitionDe(p->sens_));
            p->decalageX_ = p->departX_;
            p->decalageY_ = p->departY_;
            gtk_widget_queue_allocate(p->couche_.get());
        }
    }
}

void PileGtk::SynchroniseBientot()
{
    // Many changes in one turn share a single pass.
    if (gSynchronisationPrevue || Toutes().empty()) return;
    gSynchronisationPrevue = true;
    AuProchainTour(
        [](void*) {
            // Cleared before the pass, so a change made during it can queue another.
            gSynchronisationPrevue = false;
            for (auto& [vue, p] : Toutes())
                if (p) p->Synchronise();
        },
        nullptr);
}

void PileGtk::Synchronise()
{
    const Vue* panneau = PanneauDe(conteneur_);
    // The old panel is only compared by address here, never read, so it may already be gone.
    if (panneau != panneau_) {
        panneau_ = panneau;
        derniere_ = TransitionDe(sens_);
        // A direction serves one change; a later one that is not announced happens at once.
        sens_.clear();
        // The two areas take turns: the one that was live becomes the outgoing one and replays the
        // frozen picture.
        montree_ = 1 - montree_;
        // Without a slide, or before the container is on screen, the
        // change is at once.
        const bool glisse = gtk_widget_get_mapped(pile_.get()) && derniere_ != GTK_STACK_TRANSITION_TYPE_NONE;
        gtk_stack_set_transition_type(Pile(), glisse ? derniere_ : GTK_STACK_TRANSITION_TYPE_NONE);
        gtk_stack_set_visible_child(Pile(), zones_[montree_]);
        // The panel's widgets slide the same way, over the same time.
        Depart(glisse ? derniere_ : GTK_STACK_TRANSITION_TYPE_NONE);
        // Makes the next tick start the time over. A callback still running from an earlier slide
        // is kept and restarted this way rather than doubled.
        debut_ = -1;
        if (glisse && tic_ == 0) tic_ = gtk_widget_add_tick_callback(couche_.get(), &PileGtk::Tic, this, nullptr);
        if (!glisse) decalageX_ = decalageY_ = 0;
        gtk_widget_queue_allocate(couche_.get());
    } else if (tic_ == 0 && (decalageX_ != 0 || decalageY_ != 0)) {
        // A slide announced for a panel that did not change.
        decalageX_ = decalageY_ = 0;
        gtk_widget_queue_allocate(couche_.get());
    }
    gtk_widget_queue_draw(zones_[montree_]);
}

void PileGtk::Dessine(GtkDrawingArea* zone, cairo_t* cr, int, int, gpointer moi)
{
    auto* p = static_cast<PileGtk*>(moi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const int rang = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(zone), "rang"));
    // The model already holds the new panel, so the outgoing area can only show the old one from
    // its saved display list.
    if (rang != p->montree_) {
        RejoueSurCairo(cr, p->fige_);
        return;
    }
    // The container in its bounds, with its panel.
    ContexteDessin c;
    const Rect lim = p->conteneur_.Limites();
    // Brings the origin of the container's bounds to the area's corner.
    c.Translate(-lim.x, -lim.y);
    p->conteneur_.DessineTout(c);
    RejoueSurCairo(cr, c);
    // Kept after the replay as the picture to freeze if a slide is announced next.
    p->dernier_ = std::move(c);
}

}  // namespace plat::ui::gtk
