/*
 * Pairs a model view (split view, tab view or waiting indicator) with a GTK widget and keeps the
 * two in step both ways. AssurePour walks a view tree and makes the missing pairs, and the
 * constructor builds the widget, fills it through Synchronise, then registers it with PairGtk.
 * From then on Synchronise carries the model's state to the widget, while PositionChangee and
 * PageChangee carry a change of the widget back to the model and call Synchronise again. The flag
 * miroir_ keeps these two directions from feeding each other.
 */
#include "platform/ui/gtk/VueNativeGtk.h"

#include <map>
#include <memory>

#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueScindee.h"
#include "platform/ui/gtk/FeuilleStyle.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/RegistreNatifs.h"

namespace plat::ui::gtk {

namespace {

using Registre = RegistreNatifs<VueNativeGtk>;

auto& Tous()
{
    return Registre::Tous();
}

// A container that is never the target of the pointer itself: a point
// outside its dividers, handles or tabs goes to what lies under it. The
// toolkit's structures are opaque: the sizes are its type's own.
GType TypeTraversable(GType parent, const char* nom)
{
    // GObject refuses a subclass whose class or instance size is smaller than its parent's, so
    // both sizes are asked of the type system at run time.
    GTypeQuery q{};
    g_type_query(parent, &q);
    return g_type_register_static_simple(
        parent, nom, q.class_size,
        [](gpointer c, gpointer) {
            // GTK tries a widget's children before its own contains, so a paned's handle or a tab
            // button is still found while the container itself never is.
            GTK_WIDGET_CLASS(c)->contains = [](GtkWidget*, double, double) -> gboolean { return FALSE; };
        },
        q.instance_size, nullptr, static_cast<GTypeFlags>(0));
}

GType TypePaned()
{
    // A type name can be registered only once in a process; the static makes later calls reuse the
    // first result.
    static const GType t = TypeTraversable(GTK_TYPE_PANED, "ElvorinSeparationTraversable");
    return t;
}

GType TypeBoite()
{
    static const GType t = TypeTraversable(GTK_TYPE_BOX, "ElvorinOngletsTraversable");
    return t;
}

// An empty pane or page: the model draws it, the pointer goes through.
GtkWidget* Vide()
{
    GtkWidget* w = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_widget_set_can_target(w, FALSE);
    return w;
}

void InstalleStyle()
{
    static bool ajoutee = false;
    AjouteFeuilleStyle(ajoutee, "stackswitcher.elvorin button { min-height: 0; padding: 0 6px; font-size: 11px; }");
}

}  // namespace

// Writes the kind only when it returns true; otherwise the argument keeps its earlier value, so
// the result must be tested first.
bool VueNativeGtk::SorteDe(const Vue& vue, Sorte& sorte)
{
    if (dynamic_cast<const VueScindee*>(&vue) != nullptr)
        sorte = Sorte::Scindee;
    else if (dynamic_cast<const VueOnglets*>(&vue) != nullptr)
        sorte = Sorte::Onglets;
    else if (dynamic_cast<const IndicateurAttente*>(&vue) != nullptr)
        sorte = Sorte::Attente;
    else
        return false;
    return true;
}

VueNativeGtk::VueNativeGtk(Vue& vue, Sorte sorte) : vue_(vue), sorte_(sorte)
{
    InstalleStyle();
    GtkWidget* w = nullptr;
    switch (sorte_) {
        case Sorte::Scindee: {
            const auto& s = static_cast<const VueScindee&>(vue_);
            w = s.NombreSeparateurs() > 0 ? nullptr : Vide();
            if (w == nullptr) {
                // One paned per divider, the next in the end pane of the
                // one before.
                GtkWidget* fin = nullptr;
                // Built from the last divider back, since a paned needs its end child ready. With
                // two dividers, paned 1 is made with two empty panes, then paned 0 with paned 1 at
                // its end. Inserting at the front leaves panes_[k] as the paned of divider k,
                // which Synchronise relies on, and the last one made is the outermost.
                for (int i = s.NombreSeparateurs() - 1; i >= 0; --i) {
                    GtkWidget* p = GTK_WIDGET(g_object_new(
                        TypePaned(), "orientation",
                        s.EstVerticale() ? GTK_ORIENTATION_HORIZONTAL : GTK_ORIENTATION_VERTICAL, nullptr));
                    gtk_paned_set_start_child(GTK_PANED(p), Vide());
                    gtk_paned_set_end_child(GTK_PANED(p), fin != nullptr ? fin : Vide());
                    // With shrinking allowed, a child's minimum size does not hold back the
                    // position the model asks for. When the paned grows, the room gained goes to
                    // the end side.
                    gtk_paned_set_shrink_start_child(GTK_PANED(p), TRUE);
                    gtk_paned_set_shrink_end_child(GTK_PANED(p), TRUE);
                    gtk_paned_set_resize_start_child(GTK_PANED(p), FALSE);
                    g_object_set_data(G_OBJECT(p), "separateur", GINT_TO_POINTER(i));
                    g_signal_connect(p, "notify::position", G_CALLBACK(&VueNativeGtk::PositionChangee), this);
                    panes_.insert(panes_.begin(), p);
                    fin = p;
                }
                w = fin;
            }
            break;
        }
        case Sorte::Onglets: {
            w = GTK_WIDGET(g_object_new(TypeBoite(), "orientation", GTK_ORIENTATION_VERTICAL, nullptr));
            pile_ = GTK_STACK(gtk_stack_new());
            // This covers the stack's pages too: GTK skips a widget that cannot be a target
            // together with its descendants.
            gtk_widget_set_can_target(GTK_WIDGET(pile_), FALSE);
            gtk_widget_set_vexpand(GTK_WIDGET(pile_), TRUE);
            selecteur_ = gtk_stack_switcher_new();
            gtk_stack_switcher_set_stack(GTK_STACK_SWITCHER(selecteur_), pile_);
            gtk_widget_add_css_class(selecteur_, "elvorin");
            // A size request is only a minimum; the class added above, with the reduced button
            // height and padding of InstalleStyle, keeps the theme from making the tabs taller.
            gtk_widget_set_size_request(selecteur_, -1, static_cast<int>(VueOnglets::kHauteurOnglets));
            gtk_box_append(GTK_BOX(w), selecteur_);
            gtk_box_append(GTK_BOX(w), GTK_WIDGET(pile_));
            g_signal_connect(pile_, "notify::visible-child-name", G_CALLBACK(&VueNativeGtk::PageChangee), this);
            break;
        }
        case Sorte::Attente:
            w = gtk_spinner_new();
            gtk_widget_set_can_target(w, FALSE);
            break;
    }
    gtk_accessible_update_property(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   vue_.Identifiant().empty() ? vue_.Role().c_str() : vue_.Identifiant().c_str(), -1);
    // Must come before Synchronise, whose spinner case reads widget_.
    widget_ = RefG<GtkWidget>::Prends(w);
    Synchronise();
    PairGtk::EnregistreWidgetNatif(vue_, widget_.get());
}

VueNativeGtk::~VueNativeGtk()
{
    // The handlers hold a bare pointer to this object, and the widget can outlive it if a
    // container still holds a reference. The panes and the stack are still alive here, as widget_
    // lets go of its reference only after this body.
    for (GtkWidget* p : panes_) g_signal_handlers_disconnect_by_data(p, this);
    if (pile_ != nullptr) g_signal_handlers_disconnect_by_data(pile_, this);
    PairGtk::RetireWidgetNatif(vue_);
}

VueNativeGtk* VueNativeGtk::De(const Vue& vue)
{
    return Registre::De(vue);
}

void VueNativeGtk::AssurePour(Vue& racine)
{
    Sorte sorte{};
    if (SorteDe(racine, sorte)) {
        auto it = Tous().find(&racine);
        // A split view given dividers since its widget was made: made
        // again with as many panes.
        if (it != Tous().end() && sorte == Sorte::Scindee &&
            static_cast<int>(it->second->panes_.size()) != static_cast<const VueScindee&>(racine).NombreSeparateurs())
            Tous().erase(it);
        // Looked up again because the erase above invalidates the first iterator.
        if (Tous().find(&racine) == Tous().end()) {
            auto& place = Tous()[&racine];
            place = std::make_unique<VueNativeGtk>(racine, sorte);
        }
    }
    for (const auto& v : racine.SousVues()) AssurePour(*v);
}

void VueNativeGtk::Oublie(const ObjetUI* objet)
{
    Registre::Oublie(objet);
}

void VueNativeGtk::SynchroniseBientot()
{
    Registre::SynchroniseBientot();
}

void VueNativeGtk::Synchronise()
{
    // The setters below emit their notify signals before they return; with the flag up, the
    // handlers ignore them instead of taking them for the person's action.
    miroir_ = true;
    switch (sorte_) {
        case Sorte::Scindee: {
            const auto& s = static_cast<const VueScindee&>(vue_);
            for (size_t k = 0; k < panes_.size(); ++k) {
                const int i = static_cast<int>(k);
                // Each paned's position is its divider's from the start of
                // the pane before it.
                const Vue* avant = s.Panneau(i);
                const double debut = avant == nullptr ? 0 : s.EstVerticale() ? avant->Cadre().x : avant->Cadre().y;
                // Adding 0.5 before the cut rounds to the nearest pixel: a divider at 300.6 after
                // a pane starting at 120 gives 180.6, then 181.
                const int voulue = static_cast<int>(s.PositionSeparateur(i) - debut + 0.5);
                if (gtk_paned_get_position(GTK_PANED(panes_[k])) != voulue)
                    gtk_paned_set_position(GTK_PANED(panes_[k]), voulue);
            }
            break;
        }
        case Sorte::Onglets: {
            const auto& o = static_cast<const VueOnglets&>(vue_);
            std::vector<std::string> pages;
            for (int i = 0; i < o.NombreOnglets(); ++i)
                pages.push_back(o.IdentifiantOnglet(i) + "\n" + o.LibelleOnglet(i));
            // Identifier and label are compared together, so a renamed, added, removed or
            // reordered tab rebuilds the whole stack, while an unchanged list keeps its pages.
            if (pages != pagesMontrees_) {
                while (GtkWidget* e = gtk_widget_get_first_child(GTK_WIDGET(pile_))) gtk_stack_remove(pile_, e);
                for (int i = 0; i < o.NombreOnglets(); ++i)
                    gtk_stack_add_titled(pile_, Vide(), o.IdentifiantOnglet(i).c_str(), o.LibelleOnglet(i).c_str());
                pagesMontrees_ = std::move(pages);
            }
            const std::string& choisi = o.IdentifiantOnglet(o.IndexChoisi());
            const char* montre = gtk_stack_get_visible_child_name(pile_);
            // The stack gives a null name when it shows no page, so that is tested before the
            // comparison.
            if (!choisi.empty() && (montre == nullptr || choisi != montre))
                gtk_stack_set_visible_child_name(pile_, choisi.c_str());
            gtk_widget_set_visible(selecteur_, o.OngletsVisibles());
            break;
        }
        case Sorte::Attente: {
            const bool tourne = static_cast<const IndicateurAttente&>(vue_).EstEnCours();
            if (gtk_spinner_get_spinning(GTK_SPINNER(widget_.get())) != tourne)
                gtk_spinner_set_spinning(GTK_SPINNER(widget_.get()), tourne);
            break;
        }
    }
    miroir_ = false;
}

void VueNativeGtk::PositionChangee(GtkPaned* p, GParamSpec*, gpointer moi)
{
    auto* v = static_cast<VueNativeGtk*>(moi);
    if (v->miroir_) return;
    // The person dragged a divider: the model moves it within its
    // neighbours, and every paned shows where the model put them.
    auto& s = static_cast<VueScindee&>(v->vue_);
    const int i = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(p), "separateur"));
    const Vue* avant = s.Panneau(i);
    // The reverse of the sum in Synchronise: a paned at 181 whose pane starts at 120 puts the
    // divider at 301 in the split view.
    const double debut = avant == nullptr ? 0 : s.EstVerticale() ? avant->Cadre().x : avant->Cadre().y;
    s.MetsPositionSeparateur(i, debut + gtk_paned_get_position(p));
    // The other paneds need this too, as their positions are relative: if pane 1 now starts at 130
    // instead of 100, a divider 1 kept at 300 goes from 200 to 170 in its paned.
    v->Synchronise();
    PairGtk::RedessineToutes();
}

void VueNativeGtk::PageChangee(GtkStack* s, GParamSpec*, gpointer moi)
{
    auto* v = static_cast<VueNativeGtk*>(moi);
    if (v->miroir_) return;
    const char* nom = gtk_stack_get_visible_child_name(s);
    // The name is null when no page is visible, for instance in an emptied stack; the model's
    // choice is then left alone.
    if (nom != nullptr) static_cast<VueOnglets&>(v->vue_).ChoisisOnglet(std::string(nom));
    // Shows the tab the model ended up with, even if it differs from the one clicked.
    v->Synchronise();
    PairGtk::RedessineToutes();
}

}  // namespace plat::ui::gtk
