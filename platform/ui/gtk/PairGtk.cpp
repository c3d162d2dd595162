#include "platform/ui/gtk/PairGtk.h"

#ifdef GDK_WINDOWING_X11
#include <X11/Xatom.h>
#include <gdk/x11/gdkx.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/foundation/GestionnaireAnnulations.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "platform/ui/SourceBulle.h"
#include "platform/ui/Vue.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/AccessibleGtk.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/FeuilleStyle.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PileGtk.h"
#include "platform/ui/gtk/ToucheGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "platform/ui/gtk/VueNativeGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"

namespace plat::ui::gtk {

namespace {

// The toolkit's cursor of a model cursor name (the arrow for any other).
const char* NomCurseurGtk(const std::string& nom)
{
    if (nom == Vue::kCurseurMain) return "pointer";
    if (nom == "iBeam") return "text";
    return "default";
}

// The image a toolbar item shows: its own, else its control's.
std::string NomImageElement(const ElementBarreOutils& e)
{
    if (!e.NomImage().empty()) return e.NomImage();
    if (const auto* c = dynamic_cast<const Controle*>(e.VueElement())) return c->NomImage();
    return {};
}

// The menu a click on a toolbar button shows in place of the item's
// action: that of an item whose view is a row of cells (the detections'
// arrows), which the bar, showing labels, cannot draw; its menu form
// offers the cells' commands. Null for any other item: its click is its
// action.
Menu* MenuDesCellules(const ElementBarreOutils& e)
{
    const Vue* v = e.VueElement();
    const ElementMenu* forme = e.MenuForme();
    if (v == nullptr || dynamic_cast<const Controle*>(v) != nullptr || forme == nullptr) return nullptr;
    bool cellules = false;
    for (const auto& s : v->SousVues()) cellules = cellules || dynamic_cast<const Controle*>(s.get()) != nullptr;
    return cellules ? forme->SousMenu() : nullptr;
}

// A toolbar button's menu, under it.
void MontreMenuSous(Menu& menu, const Fenetre* fenetre, GtkWidget* bouton)
{
    MenuGtk::MontreContextuel(menu, fenetre, bouton, 0, gtk_widget_get_height(bouton));
}

// The controls of a toolbar item's view that the bar shows as buttons of
// their own: every subview is a control and one at least offers a menu
// beside its click (the history arrows). Empty for any other view: a row of
// cells without menus (the detections' arrows) keeps its label and menu form.
std::vector<Controle*> ControlesAMenus(const ElementBarreOutils& e)
{
    std::vector<Controle*> controles;
    const Vue* v = e.VueElement();
    if (v == nullptr || dynamic_cast<const Controle*>(v) != nullptr) return controles;
    bool menu = false;
    for (const auto& s : v->SousVues()) {
        auto* c = dynamic_cast<Controle*>(s.get());
        if (c == nullptr) return {};
        menu = menu || c->MenuAttache() != nullptr;
        controles.push_back(c);
    }
    return menu ? controles : std::vector<Controle*>{};
}

// The control of a button of the bar's controls, looked up at each use
// (the item may have gone): the subview of its rank in its item's view.
Controle* ControleDuBouton(const Fenetre* fenetre, GtkWidget* bouton)
{
    BarreOutils* barre = fenetre != nullptr ? fenetre->BarreOutilsFenetre() : nullptr;
    const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(bouton), "elvorin-element"));
    ElementBarreOutils* e = barre != nullptr && id != nullptr ? barre->ElementDIdentifiant(id) : nullptr;
    if (e == nullptr) return nullptr;
    const std::vector<Controle*> controles = ControlesAMenus(*e);
    const auto rang = static_cast<std::size_t>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(bouton), "elvorin-rang")));
    return rang < controles.size() ? controles[rang] : nullptr;
}

// A toolbar button's image: the file of the name at 16 pixels, or
// none (the name kept on the button, so that a change shows).
void MetsImageBouton(GtkWidget* bouton, const std::string& nom)
{
    auto* image = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(bouton), "elvorin-image"));
    const auto* ancien = static_cast<const char*>(g_object_get_data(G_OBJECT(bouton), "elvorin-nom-image"));
    if (image == nullptr || (ancien != nullptr && nom == ancien)) return;
    g_object_set_data_full(G_OBJECT(bouton), "elvorin-nom-image", g_strdup(nom.c_str()), g_free);
    const std::string fichier = nom.empty() ? std::string() : Images::Fichier(nom);
    if (fichier.empty()) {
        if (!nom.empty()) Images::SignaleAbsente(nom);
        gtk_image_clear(GTK_IMAGE(image));
        gtk_widget_set_visible(image, FALSE);
        return;
    }
    gtk_image_set_from_file(GTK_IMAGE(image), fichier.c_str());
    gtk_image_set_pixel_size(GTK_IMAGE(image), 16);
    gtk_widget_set_visible(image, TRUE);
}

// Set while a window draws: what the model's drawing changes needs no
// other frame.
bool gEnDessin = false;
// The toolkit's drawings of the model under way, and whether the natives'
// placement waits for the next turn.
int gDessinsEnCours = 0;
bool gPlacementDemande = false;

// A native widget over the content takes its view's frame (its margins and
// its size request), never the size its content asks: a web view asks for
// its whole page. Only a widget that cannot be that small gets its minimum.
gboolean PositionNatif(GtkOverlay*, GtkWidget* w, GdkRectangle* a, gpointer)
{
    int largeur = 0;
    int hauteur = 0;
    gtk_widget_get_size_request(w, &largeur, &hauteur);
    if (largeur < 0 || hauteur < 0) return FALSE;
    int minL = 0;
    int minH = 0;
    gtk_widget_measure(w, GTK_ORIENTATION_HORIZONTAL, -1, &minL, nullptr, nullptr, nullptr);
    gtk_widget_measure(w, GTK_ORIENTATION_VERTICAL, -1, &minH, nullptr, nullptr, nullptr);
    a->x = 0;
    a->y = 0;
    a->width = std::max(minL, gtk_widget_get_margin_start(w) + largeur);
    a->height = std::max(minH, gtk_widget_get_margin_top(w) + hauteur);
    return TRUE;
}

struct Natif {
    const Vue* vue;
    RefG<GtkWidget> widget;
};

// The back end's registries live as long as the process and are never
// destroyed at its exit: the peers of windows still open then (a program
// that leaves its application to the end of the process) are not torn down
// by static destructors in an order where one reaches another's registry
// already gone, giving the toolkit references back that are no longer
// objects.
std::vector<Natif>& Natifs()
{
    static auto* tous = new std::vector<Natif>;
    return *tous;
}

std::vector<PairGtk*>& Vivantes()
{
    static auto* toutes = new std::vector<PairGtk*>;
    return *toutes;
}

// Gives the keyboard back to a window once a popover of it closed: on X11
// without a window manager the focus would stay with the popover's gone
// surface.
void RendsClavier(GtkWindow* f);

void RendsFocus(GtkWindow* f)
{
    gtk_window_present(f);
    RendsClavier(f);
}

// The keyboard to a window without raising it (a window shown over it stays
// on top).
void RendsClavier(GtkWindow* f)
{
#ifdef GDK_WINDOWING_X11
    GdkSurface* s = gtk_native_get_surface(GTK_NATIVE(f));
    if (s != nullptr && GDK_IS_X11_SURFACE(s) && gtk_widget_get_mapped(GTK_WIDGET(f)))
        XSetInputFocus(gdk_x11_display_get_xdisplay(gdk_surface_get_display(s)), gdk_x11_surface_get_xid(s),
                       RevertToParent, CurrentTime);
#else
    (void)f;
#endif
}

// A model window above the normal level (floating, modal, status, a screen
// saver's) stays above the desktop's other windows: on X11 its
// _NET_WM_STATE_ABOVE. GTK 4 keeps no such state, so it is set on the mapped
// surface each time the window is shown (the toolkit writes the window's
// initial state again at every map) and when the level changes. With a
// window manager that supports the hint, it is asked by the client message
// of the desktop's convention; with none, nothing manages the property and
// the window writes it itself, where a window manager started later reads
// it. On Wayland the compositor decides: nothing is done.
void MetsAuDessus(GtkWindow* f, bool dessus)
{
#ifdef GDK_WINDOWING_X11
    GdkSurface* s = gtk_native_get_surface(GTK_NATIVE(f));
    if (s == nullptr || !GDK_IS_X11_SURFACE(s) || !gtk_widget_get_mapped(GTK_WIDGET(f))) return;
    GdkDisplay* affichage = gdk_surface_get_display(s);
    Display* d = gdk_x11_display_get_xdisplay(affichage);
    const Window w = gdk_x11_surface_get_xid(s);
    const Atom etat = gdk_x11_get_xatom_by_name_for_display(affichage, "_NET_WM_STATE");
    const Atom dessusAtome = gdk_x11_get_xatom_by_name_for_display(affichage, "_NET_WM_STATE_ABOVE");
    GdkX11Screen* ecran = gdk_x11_display_get_screen(affichage);
    if (ecran != nullptr && gdk_x11_screen_supports_net_wm_hint(ecran, "_NET_WM_STATE_ABOVE")) {
        XEvent m{};
        m.xclient.type = ClientMessage;
        m.xclient.window = w;
        m.xclient.message_type = etat;
        m.xclient.format = 32;
        m.xclient.data.l[0] = dessus ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
        m.xclient.data.l[1] = static_cast<long>(dessusAtome);
        m.xclient.data.l[3] = 1;  // from an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &m);
        XFlush(d);
        return;
    }
    // No window manager: the window's own list of states, the hint added or
    // removed and the others kept.
    std::vector<Atom> etats;
    Atom type = None;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    if (XGetWindowProperty(d, w, etat, 0, 64, False, XA_ATOM, &type, &format, &n, &reste, &donnees) == Success &&
        donnees != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* a = reinterpret_cast<const Atom*>(donnees);
            for (unsigned long i = 0; i < n; ++i)
                if (a[i] != dessusAtome) etats.push_back(a[i]);
        }
        XFree(donnees);
    }
    if (dessus) etats.push_back(dessusAtome);
    if (etats.empty()) {
        XDeleteProperty(d, w, etat);
    } else {
        XChangeProperty(d, w, etat, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(etats.data()),
                        static_cast<int>(etats.size()));
    }
    if (dessus) XRaiseWindow(d, w);
    XFlush(d);
#else
    (void)f;
    (void)dessus;
#endif
}

// A window hung under a view (a completion list under its field) lies at
// its model frame: the popover draws no padding or margin around it, so its
// rows begin at the view's bottom edge, where the model placed them.
void InstalleStyleSuspendue()
{
    static bool ajoutee = false;
    AjouteFeuilleStyle(ajoutee,
                       "popover.elvorin-suspendue { margin: 0; padding: 0; }"
                       " popover.elvorin-suspendue > contents { margin: 0; padding: 0; }");
}

}  // namespace

// The time after a key within which a popover's closing is the key's, in
// microseconds.
constexpr gint64 kDelaiToucheFermante = 300000;

void PairGtk::RejoueClicFermant(PairGtk& bulle)
{
    Fenetre* parent = bulle.modele_ != nullptr ? bulle.modele_->Parent() : nullptr;
    PairGtk* pp = parent != nullptr ? De(*parent) : nullptr;
    if (pp == nullptr || !pp->fenetre_) return;
    GtkWidget* fenetre = GTK_WIDGET(pp->fenetre_.get());
    GdkSurface* s = gtk_native_get_surface(GTK_NATIVE(fenetre));
    if (s == nullptr) return;
    GdkDevice* pointeur = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_surface_get_display(s)));
    double x = 0, y = 0;
    if (pointeur == nullptr || !gdk_surface_get_device_position(s, pointeur, &x, &y, nullptr)) return;
    // Closed by a key, or by a button other than the first: nothing to give.
    // Closed by a key: nothing to give.
    if (g_get_monotonic_time() - bulle.instantTouche_ < kDelaiToucheFermante) return;
    double tx = 0, ty = 0;
    gtk_native_get_surface_transform(GTK_NATIVE(fenetre), &tx, &ty);
    GtkWidget* cible = gtk_widget_pick(fenetre, x - tx, y - ty, GTK_PICK_DEFAULT);
    if (cible == nullptr) return;
    // A press on a button of the window (a toolbar's): the button clicked,
    // as the person meant it, rather than the click lost with the tooltip.
    for (GtkWidget* w = cible; w != nullptr && w != fenetre; w = gtk_widget_get_parent(w))
        if (GTK_IS_BUTTON(w)) {
            if (gtk_widget_is_sensitive(w)) gtk_widget_activate(w);
            return;
        }
    graphene_point_t de = GRAPHENE_POINT_INIT(static_cast<float>(x - tx), static_cast<float>(y - ty)), vers;
    if (!gtk_widget_compute_point(fenetre, cible, &de, &vers)) return;
    VueTexteGtk::RejoueClic(cible, vers.x, vers.y);
}

PairGtk::PairGtk(const ObjetUI* objet) : objet_(objet)
{
    Vivantes().push_back(this);
}

PairGtk::~PairGtk()
{
    auto& v = Vivantes();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    VueTexteGtk::Oublie(objet_);
    VueListeGtk::Oublie(objet_);
    PileGtk::Oublie(objet_);
    VueNativeGtk::Oublie(objet_);
    ControleGtk::Oublie(objet_);
    AccessibleGtk::Oublie(objet_);
    if (popover_ != nullptr) gtk_widget_unparent(popover_);
    if (fenetre_) {
        // The native widgets stay their views'.
        for (Natif& n : Natifs())
            if (gtk_widget_get_parent(n.widget.get()) == overlay_)
                gtk_overlay_remove_overlay(GTK_OVERLAY(overlay_), n.widget.get());
        // So do the bar's fields, taken out of their places in the bar.
        for (const Vue* v : champsBarre_) {
            ControleGtk* c = ControleGtk::De(*v);
            GtkWidget* place = c != nullptr ? gtk_widget_get_parent(c->Widget()) : nullptr;
            if (place != nullptr && GTK_IS_BOX(place)) gtk_box_remove(GTK_BOX(place), c->Widget());
        }
        g_signal_handlers_disconnect_by_data(fenetre_.get(), this);
        if (zone_ != nullptr) gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(zone_), nullptr, nullptr, nullptr);
        gtk_window_destroy(fenetre_.get());
    }
}

PairGtk* PairGtk::De(const Fenetre& fenetre)
{
    return dynamic_cast<PairGtk*>(fenetre.PairCourant());
}

void PairGtk::RedessineToutes()
{
    if (gDessinsEnCours > 0 && !gPlacementDemande) {
        gPlacementDemande = true;
        AuProchainTour(
            [](void*) {
                gPlacementDemande = false;
                for (PairGtk* p : Vivantes()) p->PlaceNatifs();
            },
            nullptr);
    }
    for (PairGtk* p : Vivantes()) {
        if (gDessinsEnCours == 0) p->PlaceNatifs();
        p->Redessine();
    }
}

PairGtk::PendantDessin::PendantDessin()
{
    ++gDessinsEnCours;
}

PairGtk::PendantDessin::~PendantDessin()
{
    --gDessinsEnCours;
}

void PairGtk::EnregistreWidgetNatif(const Vue& vue, GtkWidget* widget)
{
    RetireWidgetNatif(vue);
    Natifs().push_back(Natif{&vue, RefG<GtkWidget>::Prends(GTK_WIDGET(g_object_ref_sink(widget)))});
    RedessineToutes();
}

void PairGtk::RetireWidgetNatif(const Vue& vue)
{
    auto& n = Natifs();
    for (auto it = n.begin(); it != n.end(); ++it) {
        if (it->vue != &vue) continue;
        GtkWidget* w = it->widget.get();
        if (GtkWidget* parent = gtk_widget_get_parent(w); parent != nullptr && GTK_IS_OVERLAY(parent))
            gtk_overlay_remove_overlay(GTK_OVERLAY(parent), w);
        else if (parent != nullptr)
            gtk_widget_unparent(w);
        n.erase(it);
        return;
    }
}

void PairGtk::PlaceNatifs()
{
    static bool enCours = false;
    if (overlay_ == nullptr || modele_ == nullptr || enCours) return;
    struct Garde {
        Garde() { enCours = true; }
        ~Garde() { enCours = false; }
    } garde;
    // The text views of the window get their toolkit view.
    VueTexteGtk::AssurePour(modele_->VueContenu());
    // The containers of sliding panels as stacks, the split and tab views
    // and the spinners, then the tables and outlines as column views and
    // the controls the toolkit has (above the stacks and the dividers),
    // and the stand-ins a screen reader finds of the controls the model
    // draws itself.
    PileGtk::AssurePour(modele_->VueContenu());
    VueNativeGtk::AssurePour(modele_->VueContenu());
    VueListeGtk::AssurePour(modele_->VueContenu());
    ControleGtk::AssurePour(modele_->VueContenu());
    AccessibleGtk::AssurePour(modele_->VueContenu());
    for (Natif& n : Natifs()) {
        GtkWidget* w = n.widget.get();
        const bool ici = n.vue->FenetreDeVue() == modele_;
        GtkWidget* parent = gtk_widget_get_parent(w);
        // Inside a container of sliding panels: a widget of its layer.
        PileGtk* pile = ici ? PileGtk::Englobant(*n.vue) : nullptr;
        GtkWidget* voulu = pile != nullptr ? pile->Couche() : overlay_;
        // Another window's widget is left where that window put it.
        const bool dansCetteFenetre =
            parent != nullptr && (parent == overlay_ || gtk_widget_is_ancestor(parent, overlay_));
        if (parent != nullptr && (ici ? parent != voulu : dansCetteFenetre)) {
            if (GTK_IS_OVERLAY(parent))
                gtk_overlay_remove_overlay(GTK_OVERLAY(parent), w);
            else
                gtk_widget_unparent(w);
            parent = nullptr;
        }
        if (!ici) continue;
        if (parent == nullptr && pile != nullptr) {
            // Placed by the layer: no margin of the window's overlay.
            gtk_widget_set_margin_start(w, 0);
            gtk_widget_set_margin_top(w, 0);
            gtk_widget_set_parent(w, voulu);
        } else if (parent == nullptr) {
            gtk_widget_set_halign(w, GTK_ALIGN_START);
            gtk_widget_set_valign(w, GTK_ALIGN_START);
            gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), w);
        }
        bool cachee = false;
        for (const Vue* v = n.vue; v != nullptr; v = v->SuperVue()) cachee = cachee || v->EstCachee();
        Rect r = n.vue->VersFenetre(n.vue->Limites());
        // A table grows with its rows past the view that holds it (the
        // detections' list past its panel, a scroll view's document past
        // its clip area on both sides): its column view, which shows the
        // rows from the scroll view's position, is kept within that view,
        // and does not cover the text below.
        if (const Vue* p = n.vue->SuperVue(); p != nullptr && dynamic_cast<const VueTable*>(n.vue) != nullptr) {
            const Rect c = p->VersFenetre(p->Limites());
            const double haut = std::max(r.y, c.y), gauche = std::max(r.x, c.x);
            r.hauteur = std::max(0.0, std::min(r.y + r.hauteur, c.y + c.hauteur) - haut);
            r.largeur = std::max(0.0, std::min(r.x + r.largeur, c.x + c.largeur) - gauche);
            r.y = haut;
            r.x = gauche;
        }
        if (pile != nullptr) {
            const Rect c = pile->Conteneur().VersFenetre(pile->Conteneur().Limites());
            pile->Place(w, Rect{r.x - c.x, r.y - c.y, r.largeur, r.hauteur});
            gtk_widget_set_visible(w, !cachee);
            continue;
        }
        // Moved out past the content's top or left edge (a panel sliding
        // out): no margin can place it there.
        cachee = cachee || r.x < 0 || r.y < 0;
        gtk_widget_set_margin_start(w, static_cast<int>(r.x));
        gtk_widget_set_margin_top(w, static_cast<int>(r.y));
        gtk_widget_set_size_request(w, static_cast<int>(r.largeur), static_cast<int>(r.hauteur));
        gtk_widget_set_visible(w, !cachee);
    }
}

void PairGtk::Redessine()
{
    if (zone_ != nullptr && !gEnDessin) gtk_widget_queue_draw(zone_);
    MetsBarreAJour();
}

void PairGtk::CreeBarre()
{
    BarreOutils* barre = modele_->BarreOutilsFenetre();
    if (barre == nullptr) return;
    GtkWidget* entete = gtk_header_bar_new();
    MenuGtk::AjouteBarre(entete);
    // The tools' row wraps its buttons on a second line in a narrow window
    // (the model's 780 pixels) rather than cut their labels or widen the
    // window past the screen.
    GtkWidget* rangee = gtk_flow_box_new();
    gtk_flow_box_set_selection_mode(GTK_FLOW_BOX(rangee), GTK_SELECTION_NONE);
    gtk_flow_box_set_activate_on_single_click(GTK_FLOW_BOX(rangee), FALSE);
    gtk_flow_box_set_homogeneous(GTK_FLOW_BOX(rangee), FALSE);
    gtk_flow_box_set_column_spacing(GTK_FLOW_BOX(rangee), 6);
    gtk_flow_box_set_row_spacing(GTK_FLOW_BOX(rangee), 2);
    // Two lines at most: the window's smallest height is measured at its
    // smallest width, where one button a line would make it taller than
    // the screen.
    const auto nombre = static_cast<guint>(barre->Elements().size());
    gtk_flow_box_set_min_children_per_line(GTK_FLOW_BOX(rangee), std::max(1u, (nombre + 1) / 2));
    gtk_flow_box_set_max_children_per_line(GTK_FLOW_BOX(rangee), std::max(1u, nombre));
    gtk_widget_add_css_class(rangee, "toolbar");
    for (const auto& element : barre->Elements()) {
        if (element->Libelle().empty()) continue;
        if (GtkWidget* w = WidgetVueBarre(*element)) {
            gtk_flow_box_append(GTK_FLOW_BOX(rangee), w);
            GtkWidget* place = gtk_widget_get_parent(w);
            gtk_widget_set_focusable(place, FALSE);
            gtk_widget_set_halign(place, GTK_ALIGN_START);
            gtk_widget_set_valign(place, GTK_ALIGN_CENTER);
            continue;
        }
        // The item's image before its label (the bar keeps its height); the
        // label names the button.
        GtkWidget* b = gtk_button_new();
        GtkWidget* boite = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
        GtkWidget* image = gtk_image_new();
        gtk_widget_set_visible(image, FALSE);
        GtkWidget* libelle = gtk_label_new(element->Libelle().c_str());
        gtk_box_append(GTK_BOX(boite), image);
        gtk_box_append(GTK_BOX(boite), libelle);
        gtk_button_set_child(GTK_BUTTON(b), boite);
        gtk_accessible_update_property(GTK_ACCESSIBLE(b), GTK_ACCESSIBLE_PROPERTY_LABEL, element->Libelle().c_str(),
                                       -1);
        g_object_set_data(G_OBJECT(b), "elvorin-image", image);
        g_object_set_data(G_OBJECT(b), "elvorin-libelle", libelle);
        MetsImageBouton(b, NomImageElement(*element));
        // The keys stay the window's: a button never takes the focus.
        gtk_widget_set_focusable(b, FALSE);
        gtk_widget_set_focus_on_click(b, FALSE);
        if (!element->Bulle().empty()) gtk_widget_set_tooltip_text(b, element->Bulle().c_str());
        g_object_set_data_full(G_OBJECT(b), "elvorin-element", g_strdup(element->Identifiant().c_str()), g_free);
        g_signal_connect(b, "clicked", G_CALLBACK(+[](GtkButton* bouton, gpointer moi) {
                             auto* p = static_cast<PairGtk*>(moi);
                             BarreOutils* barre = p->modele_ != nullptr ? p->modele_->BarreOutilsFenetre() : nullptr;
                             const auto* id =
                                 static_cast<const char*>(g_object_get_data(G_OBJECT(bouton), "elvorin-element"));
                             if (barre == nullptr || id == nullptr) return;
                             // Looked up at the click: the item may have gone.
                             ElementBarreOutils* e = barre->ElementDIdentifiant(id);
                             if (e == nullptr) return;
                             if (Menu* menu = MenuDesCellules(*e); menu != nullptr)
                                 MontreMenuSous(*menu, p->modele_, GTK_WIDGET(bouton));
                             else
                                 e->Choisis();
                             p->Redessine();
                         }),
                         this);
        gtk_flow_box_append(GTK_FLOW_BOX(rangee), b);
        // Its place in the row takes no focus either.
        GtkWidget* place = gtk_widget_get_parent(b);
        gtk_widget_set_focusable(place, FALSE);
        gtk_widget_set_halign(place, GTK_ALIGN_START);
        boutonsBarre_.push_back(b);
    }
    // The tools in a row of their own under the bar of the menus and the
    // title: together they would not fit a small screen.
    GtkWidget* titre = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_append(GTK_BOX(titre), entete);
    gtk_box_append(GTK_BOX(titre), rangee);
    gtk_widget_set_visible(rangee, !boutonsBarre_.empty() || !boutonsControles_.empty() || !champsBarre_.empty());
    gtk_window_set_titlebar(fenetre_.get(), titre);
    // The window opens wide enough for its bars' full labels.
    int minimum = 0;
    gtk_widget_measure(titre, GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &largeurBarre_, nullptr, nullptr);
    gtk_window_set_default_size(fenetre_.get(), LargeurParDefaut(), static_cast<int>(modele_->Cadre().hauteur));
    // The content keeps the model's size under the title bar.
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(zone_), static_cast<int>(modele_->Cadre().largeur));
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(zone_), static_cast<int>(modele_->Cadre().hauteur));
    MetsBarreAJour();
}

GtkWidget* PairGtk::WidgetVueBarre(const ElementBarreOutils& element)
{
    Vue* v = element.VueElement();
    // A view the window's content holds too (the dictionaries' search
    // field) is shown there: the bar keeps the item's label.
    if (v == nullptr || v->FenetreDeVue() != nullptr) return nullptr;
    ControleGtk::Sorte sorte{};
    if (ControleGtk::SorteDe(*v, sorte) &&
        (sorte == ControleGtk::Sorte::Recherche || sorte == ControleGtk::Sorte::Saisie)) {
        // The field's own entry, the model's text in it and the person's
        // editing going to the field as in the window's content.
        ControleGtk::AssurePour(*v);
        ControleGtk* c = ControleGtk::De(*v);
        if (c == nullptr) return nullptr;
        GtkWidget* w = c->Widget();
        gtk_widget_set_size_request(w, static_cast<int>(v->Cadre().largeur), -1);
        if (!element.Bulle().empty()) gtk_widget_set_tooltip_text(w, element.Bulle().c_str());
        gtk_accessible_update_property(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_LABEL, element.Libelle().c_str(), -1);
        champsBarre_.push_back(v);
        // In a box of the bar's own, which gives the entry back to its
        // control when the window goes.
        GtkWidget* boite = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        gtk_box_append(GTK_BOX(boite), w);
        return boite;
    }
    const std::vector<Controle*> controles = ControlesAMenus(element);
    if (controles.empty()) return nullptr;
    // One button per control, side by side: a click is the control's, the
    // secondary button or a press held down shows its menu under it.
    GtkWidget* boite = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_widget_add_css_class(boite, "linked");
    if (!element.Bulle().empty()) gtk_widget_set_tooltip_text(boite, element.Bulle().c_str());
    for (std::size_t i = 0; i < controles.size(); ++i) {
        const Controle& c = *controles[i];
        GtkWidget* b = gtk_button_new_with_label(c.Titre().c_str());
        gtk_widget_set_focusable(b, FALSE);
        gtk_widget_set_focus_on_click(b, FALSE);
        gtk_accessible_update_property(GTK_ACCESSIBLE(b), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                       (c.Titre().empty() ? c.Identifiant() : c.Titre()).c_str(), -1);
        g_object_set_data_full(G_OBJECT(b), "elvorin-element", g_strdup(element.Identifiant().c_str()), g_free);
        g_object_set_data(G_OBJECT(b), "elvorin-rang", GINT_TO_POINTER(static_cast<int>(i)));
        g_signal_connect(b, "clicked", G_CALLBACK(+[](GtkButton* bouton, gpointer moi) {
                             auto* p = static_cast<PairGtk*>(moi);
                             if (Controle* c = ControleDuBouton(p->modele_, GTK_WIDGET(bouton))) c->Clique();
                             RedessineToutes();
                         }),
                         this);
        const auto montreMenu = +[](GtkWidget* bouton, PairGtk* p) {
            Controle* c = ControleDuBouton(p->modele_, bouton);
            if (c == nullptr || !c->EstActif() || c->MenuAttache() == nullptr) return;
            MontreMenuSous(*c->MenuAttache(), p->modele_, bouton);
            RedessineToutes();
        };
        GtkGesture* secondaire = gtk_gesture_click_new();
        gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(secondaire), GDK_BUTTON_SECONDARY);
        g_object_set_data(G_OBJECT(secondaire), "elvorin-montre", reinterpret_cast<gpointer>(montreMenu));
        g_signal_connect(
            secondaire, "pressed", G_CALLBACK(+[](GtkGestureClick* g, int, double, double, gpointer moi) {
                auto montre =
                    reinterpret_cast<void (*)(GtkWidget*, PairGtk*)>(g_object_get_data(G_OBJECT(g), "elvorin-montre"));
                montre(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g)), static_cast<PairGtk*>(moi));
            }),
            this);
        gtk_widget_add_controller(b, GTK_EVENT_CONTROLLER(secondaire));
        GtkGesture* tenu = gtk_gesture_long_press_new();
        g_object_set_data(G_OBJECT(tenu), "elvorin-montre", reinterpret_cast<gpointer>(montreMenu));
        g_signal_connect(
            tenu, "pressed", G_CALLBACK(+[](GtkGestureLongPress* g, double, double, gpointer moi) {
                auto montre =
                    reinterpret_cast<void (*)(GtkWidget*, PairGtk*)>(g_object_get_data(G_OBJECT(g), "elvorin-montre"));
                montre(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g)), static_cast<PairGtk*>(moi));
            }),
            this);
        gtk_widget_add_controller(b, GTK_EVENT_CONTROLLER(tenu));
        gtk_box_append(GTK_BOX(boite), b);
        boutonsControles_.push_back(b);
    }
    return boite;
}

void PairGtk::MetsBarreAJour()
{
    if (modele_ == nullptr) return;
    for (const Vue* v : champsBarre_)
        if (ControleGtk* c = ControleGtk::De(*v)) c->Synchronise();
    for (GtkWidget* b : boutonsControles_) {
        const Controle* c = ControleDuBouton(modele_, b);
        gtk_widget_set_sensitive(b, c != nullptr && c->EstActif());
        const char* libelle = gtk_button_get_label(GTK_BUTTON(b));
        if (c != nullptr && (libelle == nullptr || c->Titre() != libelle))
            gtk_button_set_label(GTK_BUTTON(b), c->Titre().c_str());
    }
    if (boutonsBarre_.empty()) return;
    BarreOutils* barre = modele_->BarreOutilsFenetre();
    for (GtkWidget* b : boutonsBarre_) {
        const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(b), "elvorin-element"));
        ElementBarreOutils* e = barre != nullptr && id != nullptr ? barre->ElementDIdentifiant(id) : nullptr;
        gtk_widget_set_sensitive(b, e != nullptr && e->EstActif());
        auto* etiquette = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(b), "elvorin-libelle"));
        const char* libelle = etiquette != nullptr ? gtk_label_get_text(GTK_LABEL(etiquette)) : nullptr;
        if (e != nullptr && etiquette != nullptr && (libelle == nullptr || e->Libelle() != libelle)) {
            gtk_label_set_text(GTK_LABEL(etiquette), e->Libelle().c_str());
            gtk_accessible_update_property(GTK_ACCESSIBLE(b), GTK_ACCESSIBLE_PROPERTY_LABEL, e->Libelle().c_str(), -1);
        }
        if (e != nullptr) MetsImageBouton(b, NomImageElement(*e));
    }
}

void PairGtk::CreeZone()
{
    zone_ = gtk_drawing_area_new();
    gtk_widget_set_focusable(zone_, TRUE);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(zone_), &PairGtk::Dessine, this, nullptr);
    GtkGesture* clic = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(clic), 0);
    g_signal_connect(clic, "pressed", G_CALLBACK(&PairGtk::Enfonce), this);
    g_signal_connect(clic, "released", G_CALLBACK(&PairGtk::Relache), this);
    // Before a popover's own handling of its clicks.
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(clic), GTK_PHASE_CAPTURE);
    gtk_widget_add_controller(zone_, GTK_EVENT_CONTROLLER(clic));
    // The pointer's moves give the model window its cursor.
    GtkEventController* mouvement = gtk_event_controller_motion_new();
    g_signal_connect(mouvement, "motion", G_CALLBACK(+[](GtkEventControllerMotion*, double x, double y, gpointer moi) {
                         auto* p = static_cast<PairGtk*>(moi);
                         if (p->modele_ != nullptr) p->modele_->SourisDeplacee(Point{x, y});
                     }),
                     this);
    g_signal_connect(mouvement, "leave", G_CALLBACK(+[](GtkEventControllerMotion*, gpointer moi) {
                         auto* p = static_cast<PairGtk*>(moi);
                         if (p->modele_ != nullptr) p->modele_->SourisSortie();
                     }),
                     this);
    gtk_widget_add_controller(zone_, mouvement);
    // The tool tips of the drawn views: the model's text at the pointer.
    gtk_widget_set_has_tooltip(zone_, TRUE);
    g_signal_connect(zone_, "query-tooltip",
                     G_CALLBACK(+[](GtkWidget*, int x, int y, gboolean, GtkTooltip* bulle, gpointer moi) -> gboolean {
                         auto* p = static_cast<PairGtk*>(moi);
                         if (p->modele_ == nullptr) return FALSE;
                         const std::string texte = BulleDeFenetre(*p->modele_, Point{double(x), double(y)});
                         if (texte.empty()) return FALSE;
                         gtk_tooltip_set_text(bulle, texte.c_str());
                         return TRUE;
                     }),
                     this);
}

void PairGtk::MontreBulle(bool visible)
{
    Fenetre* parent = modele_->Parent();
    PairGtk* p = parent != nullptr ? De(*parent) : nullptr;
    if (!visible || p == nullptr || p->overlay_ == nullptr) {
        if (popover_ != nullptr) {
            cacheeParLeModele_ = true;
            gtk_popover_popdown(GTK_POPOVER(popover_));
            cacheeParLeModele_ = false;
        }
        return;
    }
    if (popover_ != nullptr && gtk_widget_get_parent(popover_) != p->overlay_) {
        gtk_widget_unparent(popover_);
        popover_ = nullptr;
        zone_ = nullptr;
    }
    // A window hung under a view of its parent (a completion list under
    // its field): under that view, and never given the keys, which stay
    // with the field the person types in.
    const Vue* ancre = modele_->VueAncre();
    if (ancre != nullptr && ancre->FenetreDeVue() != parent) ancre = nullptr;
    if (popover_ == nullptr) {
        // The rows of a tooltip window in a popover of its parent, at the
        // model's point; the model hides it.
        popover_ = gtk_popover_new();
        // A tooltip is autohidden, as the toolkit gives a popover its input
        // only then: a click outside it closes it, which the model is told
        // as its own hiding of the tooltip. A hung window is not: an
        // autohidden popover takes the keyboard from its parent.
        gtk_popover_set_autohide(GTK_POPOVER(popover_), modele_->VueAncre() == nullptr);
        if (modele_->VueAncre() != nullptr) {
            gtk_widget_set_can_focus(popover_, FALSE);
            InstalleStyleSuspendue();
            gtk_widget_add_css_class(popover_, "elvorin-suspendue");
        }
        g_signal_connect(popover_, "closed", G_CALLBACK(+[](GtkPopover* po, gpointer moi) {
                             auto* p = static_cast<PairGtk*>(moi);
                             if (!p->cacheeParLeModele_ && p->modele_ != nullptr && p->modele_->EstVisible())
                                 p->modele_->Cache();
                             // A hung window never had the keys nor a press
                             // to give.
                             if (!gtk_popover_get_autohide(po)) return;
                             // Closed by a press outside it, which the
                             // toolkit keeps: the press given to the text
                             // view under the pointer, so that a click on
                             // another word is not lost.
                             if (!p->cacheeParLeModele_) RejoueClicFermant(*p);
                             // The keys go back to the parent window.
                             if (Fenetre* parent = p->modele_ != nullptr ? p->modele_->Parent() : nullptr)
                                 if (PairGtk* pp = De(*parent); pp != nullptr && pp->fenetre_)
                                     RendsFocus(pp->fenetre_.get());
                         }),
                         this);
        gtk_popover_set_has_arrow(GTK_POPOVER(popover_), FALSE);
        gtk_popover_set_position(GTK_POPOVER(popover_), GTK_POS_BOTTOM);
        CreeZone();
        // Its keys are its parent window's (the popover keeps the keyboard
        // while it shows).
        GtkEventController* clavier = gtk_event_controller_key_new();
        g_signal_connect(clavier, "key-pressed", G_CALLBACK(&PairGtk::ToucheEnfoncee), p);
        gtk_widget_add_controller(popover_, clavier);
        // The last key pressed in it: a close that follows one is the key's.
        GtkEventController* note = gtk_event_controller_key_new();
        gtk_event_controller_set_propagation_phase(note, GTK_PHASE_CAPTURE);
        g_signal_connect(
            note, "key-pressed",
            G_CALLBACK(+[](GtkEventControllerKey*, guint, guint, GdkModifierType, gpointer moi) -> gboolean {
                static_cast<PairGtk*>(moi)->instantTouche_ = g_get_monotonic_time();
                return FALSE;
            }),
            this);
        gtk_widget_add_controller(popover_, note);
        if (modele_->Propriete("jamaisCle") == "1") {
            // Its area takes no focus: the parent's text view keeps it.
            gtk_widget_set_focusable(zone_, FALSE);
            gtk_widget_set_focus_on_click(zone_, FALSE);
        }
        gtk_popover_set_child(GTK_POPOVER(popover_), zone_);
        gtk_widget_set_parent(popover_, p->overlay_);
    }
    const Rect& c = modele_->Cadre();
    const Rect& pc = parent->Cadre();
    gtk_widget_set_size_request(zone_, static_cast<int>(c.largeur), static_cast<int>(c.hauteur));
    GdkRectangle vise{static_cast<int>(c.x - pc.x + c.largeur / 2), static_cast<int>(c.y - pc.y), 1, 1};
    if (ancre != nullptr) {
        // Under the view, its left edge at the view's (the popover is
        // centred on the rectangle it points to).
        const Rect a = ancre->VersFenetre(ancre->Limites());
        vise = GdkRectangle{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(c.largeur),
                            static_cast<int>(a.hauteur)};
    }
    gtk_popover_set_pointing_to(GTK_POPOVER(popover_), &vise);
    // Shown already: laid out again in place.
    if (!gtk_widget_get_visible(popover_)) gtk_popover_popup(GTK_POPOVER(popover_));
    Redessine();
}

int PairGtk::LargeurParDefaut() const
{
    return std::max(static_cast<int>(modele_->Cadre().largeur), largeurBarre_);
}

void PairGtk::Cree()
{
    fenetre_ = RefG<GtkWindow>::Partage(GTK_WINDOW(gtk_window_new()));
    // The drawing area is the window's only child: the model lays out its
    // views itself and the area replays what they draw.
    CreeZone();
    GtkEventController* clavier = gtk_event_controller_key_new();
    g_signal_connect(clavier, "key-pressed", G_CALLBACK(&PairGtk::ToucheEnfoncee), this);
    gtk_widget_add_controller(GTK_WIDGET(fenetre_.get()), clavier);
    overlay_ = gtk_overlay_new();
    gtk_overlay_set_child(GTK_OVERLAY(overlay_), zone_);
    g_signal_connect(overlay_, "get-child-position", G_CALLBACK(&PositionNatif), nullptr);
    gtk_window_set_child(fenetre_.get(), overlay_);
    g_signal_connect(fenetre_.get(), "close-request", G_CALLBACK(&PairGtk::DemandeFermeture), this);
    // Mapped again after each show, when the toolkit has written the
    // window's initial state: the level's keep-above state after it.
    g_signal_connect(fenetre_.get(), "map", G_CALLBACK(+[](GtkWidget* w, gpointer moi) {
                         auto* p = static_cast<PairGtk*>(moi);
                         if (p->modele_ != nullptr) MetsAuDessus(GTK_WINDOW(w), p->modele_->Niveau() > kNiveauNormal);
                     }),
                     this);
    gtk_window_set_title(fenetre_.get(), modele_->Titre().c_str());
    gtk_window_set_default_size(fenetre_.get(), static_cast<int>(modele_->Cadre().largeur),
                                static_cast<int>(modele_->Cadre().hauteur));
    CreeBarre();
    gtk_accessible_update_property(GTK_ACCESSIBLE(zone_), GTK_ACCESSIBLE_PROPERTY_LABEL, modele_->Titre().c_str(), -1);
}

void PairGtk::Change(const ObjetUI& objet, const EvenementPair& e)
{
    if (modele_ == nullptr) {
        // The object is the window being made or changed: its peer is given
        // the object it mirrors, whose input operations it calls.
        modele_ = const_cast<Fenetre*>(dynamic_cast<const Fenetre*>(&objet));
        if (modele_ == nullptr) {
            // A view, a control, a text...: what it shows changed.
            const bool texte = e.genre == GenreEvenement::EditionTexte || e.genre == GenreEvenement::EditionAttributs ||
                               e.genre == GenreEvenement::AttributTemporaire;
            VueTexteGtk::SynchroniseBientot(texte);
            PileGtk::Note(objet, e);
            PileGtk::SynchroniseBientot();
            VueListeGtk::SynchroniseBientot();
            VueNativeGtk::SynchroniseBientot();
            ControleGtk::SynchroniseBientot();
            AccessibleGtk::SynchroniseBientot();
            RedessineToutes();
            return;
        }
    }
    if (e.genre != GenreEvenement::Propriete) {
        Redessine();
        return;
    }
    if (e.cle == "curseur") {
        if (zone_ != nullptr) gtk_widget_set_cursor_from_name(zone_, NomCurseurGtk(e.valeur));
        return;
    }
    if (e.cle == "visible" && (modele_->Role() == "tooltip" || modele_->VueAncre() != nullptr)) {
        MontreBulle(e.valeur == "1");
        return;
    }
    if (e.cle == "cadre" && popover_ != nullptr) {
        MontreBulle(modele_->EstVisible());
        return;
    }
    if (e.cle == "visible") {
        if (e.valeur == "1") {
            if (!fenetre_) Cree();
            PlaceNatifs();
            gtk_window_present(fenetre_.get());
            // A window that ignores the mouse (a passing message) never takes
            // the keyboard: it stays with its parent.
            if (modele_->IgnoreSouris())
                if (Fenetre* parent = modele_->Parent())
                    if (PairGtk* pp = De(*parent); pp != nullptr && pp != this && pp->fenetre_)
                        RendsClavier(pp->fenetre_.get());
        } else if (fenetre_) {
            gtk_widget_set_visible(GTK_WIDGET(fenetre_.get()), FALSE);
        }
    } else if (!fenetre_) {
        return;
    } else if (e.cle == "titre") {
        gtk_window_set_title(fenetre_.get(), e.valeur.c_str());
        gtk_accessible_update_property(GTK_ACCESSIBLE(zone_), GTK_ACCESSIBLE_PROPERTY_LABEL, e.valeur.c_str(), -1);
    } else if (e.cle == "cadre") {
        gtk_window_set_default_size(fenetre_.get(), LargeurParDefaut(), static_cast<int>(modele_->Cadre().hauteur));
    } else if (e.cle == "alpha") {
        gtk_widget_set_opacity(GTK_WIDGET(fenetre_.get()), modele_->Alpha());
    } else if (e.cle == "niveau") {
        MetsAuDessus(fenetre_.get(), modele_->Niveau() > kNiveauNormal);
    }
    Redessine();
}

void PairGtk::Dessine(GtkDrawingArea*, cairo_t* cr, int, int, gpointer moi)
{
    auto* p = static_cast<PairGtk*>(moi);
    if (p->modele_ == nullptr) return;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    ContexteDessin c;
    gEnDessin = true;
    {
        const PendantDessin dessin;
        p->modele_->Dessine(c);
    }
    gEnDessin = false;
    RejoueSurCairo(cr, c);
}

void PairGtk::Enfonce(GtkGestureClick* g, int n, double x, double y, gpointer moi)
{
    auto* p = static_cast<PairGtk*>(moi);
    // A window that never becomes key leaves the keyboard where it is.
    const bool jamaisCle = p->modele_ != nullptr && p->modele_->Propriete("jamaisCle") == "1";
    if (p->zone_ != nullptr && !jamaisCle) gtk_widget_grab_focus(p->zone_);
    if (p->modele_ == nullptr) return;
    // The count is kept here: a popover laid out again between two presses
    // restarts the gesture's.
    const guint32 instant = gtk_event_controller_get_current_event_time(GTK_EVENT_CONTROLLER(g));
    int delai = 400;
    if (p->zone_ != nullptr) g_object_get(gtk_widget_get_settings(p->zone_), "gtk-double-click-time", &delai, nullptr);
    const bool suite = p->nbClics_ > 0 && instant - p->instantClic_ <= static_cast<guint32>(delai) &&
                       std::abs(x - p->xClic_) <= 5 && std::abs(y - p->yClic_) <= 5;
    p->nbClics_ = std::max(n, suite ? p->nbClics_ + 1 : 1);
    p->instantClic_ = instant;
    p->xClic_ = x;
    p->yClic_ = y;
    const unsigned mods = ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g)));
    // A row of a table takes the click with its count; a right click its
    // context menu.
    if (auto* table = dynamic_cast<VueTable*>(p->modele_->VueContenu().TestePoint(Point{x, y}))) {
        const Rect o = table->VersFenetre(table->Limites());
        const Point dedans{x - o.x + table->Limites().x, y - o.y + table->Limites().y};
        if (gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g)) == GDK_BUTTON_SECONDARY)
            if (Menu* m = table->MenuContextuelEnPoint(dedans))
                if (MenuGtk::MontreContextuel(*m, p->modele_, p->zone_, x, y)) return;
        if (table->CliqueEnPoint(dedans, p->nbClics_, mods)) {
            p->Redessine();
            return;
        }
    }
    p->modele_->SourisEnfoncee(Point{x, y}, p->nbClics_, mods);
}

void PairGtk::Relache(GtkGestureClick* g, int, double x, double y, gpointer moi)
{
    auto* p = static_cast<PairGtk*>(moi);
    if (p->modele_ != nullptr)
        p->modele_->SourisRelachee(
            Point{x, y}, p->nbClics_,
            ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g))));
    p->Redessine();
}

gboolean PairGtk::ToucheEnfoncee(GtkEventControllerKey*, guint touche, guint, GdkModifierType mods, gpointer moi)
{
    auto* p = static_cast<PairGtk*>(moi);
    if (p->modele_ == nullptr) return FALSE;
    // Control-Z and Shift-Control-Z wherever the focus is: the undo manager
    // of the window's text view (its first responder first).
    if ((mods & GDK_CONTROL_MASK) != 0 && (mods & GDK_ALT_MASK) == 0 && gdk_keyval_to_lower(touche) == GDK_KEY_z) {
        VueTexte* t = nullptr;
        if (Vue* r = p->modele_->PremierRepondeur()) t = r->CommeVueTexte();
        std::function<VueTexte*(Vue&)> cherche = [&](Vue& v) -> VueTexte* {
            if (VueTexte* x = v.CommeVueTexte()) return x;
            for (const auto& s : v.SousVues())
                if (VueTexte* x = cherche(*s)) return x;
            return nullptr;
        };
        if (t == nullptr) t = cherche(p->modele_->VueContenu());
        if (plat::GestionnaireAnnulations* g = t != nullptr ? t->AnnulationsTexte() : nullptr) {
            if (!((mods & GDK_SHIFT_MASK) != 0 ? g->Retablit() : g->Annule()))
                gtk_widget_error_bell(GTK_WIDGET(p->fenetre_.get()));
            VueTexteGtk::SynchroniseBientot(true);
            p->Redessine();
            return TRUE;
        }
    }
    const std::string nom = NomTouche(touche, false);
    if (nom.empty()) return FALSE;
    const bool pris = p->modele_->ToucheEvenement(EvenementClavier{nom, ModificateursModele(mods)});
    p->Redessine();
    return pris ? TRUE : FALSE;
}

gboolean PairGtk::DemandeFermeture(GtkWindow*, gpointer moi)
{
    auto* p = static_cast<PairGtk*>(moi);
    // The model decides: when it closes, its "visible" change hides the
    // toolkit's window.
    if (p->modele_ != nullptr) p->modele_->DemandeFermeture();
    return TRUE;
}

void AuProchainTour(void (*fonction)(void*), void* donnees)
{
    struct Appel {
        void (*fonction)(void*);
        void* donnees;
    };
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE + 5,
        [](gpointer a) {
            auto* appel = static_cast<Appel*>(a);
            appel->fonction(appel->donnees);
            return G_SOURCE_REMOVE;
        },
        new Appel{fonction, donnees}, [](gpointer a) { delete static_cast<Appel*>(a); });
}

}  // namespace plat::ui::gtk
