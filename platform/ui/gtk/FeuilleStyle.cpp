/*
 * Parses a CSS string into a provider and hands it to the default display.
 */
#include "platform/ui/gtk/FeuilleStyle.h"

#include <gtk/gtk.h>

namespace plat::ui::gtk {

void AjouteFeuilleStyle(bool& ajoutee, const char* css)
{
    GdkDisplay* d = gdk_display_get_default();
    if (ajoutee || d == nullptr) return;
    ajoutee = true;
    GtkCssProvider* feuille = gtk_css_provider_new();
    gtk_css_provider_load_from_data(feuille, css, -1);
    gtk_style_context_add_provider_for_display(d, GTK_STYLE_PROVIDER(feuille), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The display holds its own reference to the provider, so ours can go.
    g_object_unref(feuille);
}

}  // namespace plat::ui::gtk
