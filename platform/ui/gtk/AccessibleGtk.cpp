#include "platform/ui/gtk/AccessibleGtk.h"

#include "platform/ui/Controle.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/FeuilleStyle.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/RegistreNatifs.h"

namespace plat::ui::gtk {

namespace {

using Registre = RegistreNatifs<AccessibleGtk>;

// The stand-ins measure nothing of their own: their allocation is the
// control's frame (no padding, border or least size of the theme's).
void InstalleStyle()
{
    static bool ajoutee = false;
    AjouteFeuilleStyle(ajoutee,
                       "button.elvorin-accessible, label.elvorin-accessible {"
                       " min-width: 0; min-height: 0; padding: 0; margin: 0; border: none; }");
}

// The name a screen reader reads: the title, else (a button of an image
// alone) the identifier.
std::string Nom(const Controle& c)
{
    return c.Titre().empty() && c.Genre() == GenreControle::Bouton ? c.Identifiant() : c.Titre();
}

}  // namespace

bool AccessibleGtk::SorteDe(const Vue& vue, Sorte& sorte)
{
    const auto* c = dynamic_cast<const Controle*>(&vue);
    if (c == nullptr) return false;
    ControleGtk::Sorte native{};
    if (ControleGtk::SorteDe(vue, native)) return false;
    if (c->Genre() == GenreControle::Bouton) {
        sorte = Sorte::Bouton;
        return true;
    }
    if (c->Genre() == GenreControle::Etiquette) {
        sorte = Sorte::Etiquette;
        return true;
    }
    return false;
}

AccessibleGtk::AccessibleGtk(Controle& controle, Sorte sorte) : controle_(controle), sorte_(sorte)
{
    InstalleStyle();
    GtkWidget* w = nullptr;
    if (sorte_ == Sorte::Bouton) {
        // No child: the name is the accessible label alone.
        w = gtk_button_new();
        g_signal_connect(w, "clicked", G_CALLBACK(&AccessibleGtk::Clic), this);
    } else {
        w = gtk_label_new(nullptr);
        gtk_label_set_ellipsize(GTK_LABEL(w), PANGO_ELLIPSIZE_END);
    }
    gtk_widget_add_css_class(w, "elvorin-accessible");
    gtk_widget_set_opacity(w, 0);
    gtk_widget_set_can_target(w, FALSE);
    gtk_widget_set_focusable(w, FALSE);
    gtk_widget_set_focus_on_click(w, FALSE);
    widget_ = RefG<GtkWidget>::Prends(w);
    Synchronise();
    PairGtk::EnregistreWidgetNatif(controle_, widget_.get());
}

AccessibleGtk::~AccessibleGtk()
{
    g_signal_handlers_disconnect_by_data(widget_.get(), this);
    PairGtk::RetireWidgetNatif(controle_);
}

AccessibleGtk* AccessibleGtk::De(const Vue& vue)
{
    return Registre::De(vue);
}

void AccessibleGtk::AssurePour(Vue& racine)
{
    Registre::AssurePourControles(racine);
}

void AccessibleGtk::Oublie(const ObjetUI* objet)
{
    Registre::Oublie(objet);
}

void AccessibleGtk::SynchroniseBientot()
{
    Registre::SynchroniseBientot();
}

void AccessibleGtk::Synchronise()
{
    GtkWidget* w = widget_.get();
    gtk_widget_set_sensitive(w, controle_.EstActif());
    const std::string nom = Nom(controle_);
    if (nom == nomMontre_ && !nomMontre_.empty()) return;
    if (sorte_ == Sorte::Etiquette) gtk_label_set_text(GTK_LABEL(w), nom.c_str());
    gtk_accessible_update_property(GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_LABEL, nom.c_str(), -1);
    nomMontre_ = nom;
}

void AccessibleGtk::Clic(GtkButton*, gpointer moi)
{
    auto* a = static_cast<AccessibleGtk*>(moi);
    // Controle::Clique does nothing for a disabled control; the model may
    // close the window and forget this stand-in inside it.
    Controle& c = a->controle_;
    c.Clique();
    ControleGtk::SynchroniseBientot();
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

}  // namespace plat::ui::gtk
