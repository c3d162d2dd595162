/*
 * Mirrors the model's general pasteboard on the display's clipboard: an observer, installed once,
 * queues an idle callback that rereads the whole pasteboard and offers the texts it finds there.
 */
#include "platform/ui/gtk/PressePapiersGtk.h"

#include <gtk/gtk.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/PressePapiers.h"

namespace plat::ui::gtk {

namespace {

// True from the moment an update is queued until it starts to run; atomic because a change may
// come from another thread.
std::atomic<bool> gEnAttente{false};

GdkContentProvider* Fournisseur(const std::string& mime, const std::string& octets)
{
    GBytes* b = g_bytes_new(octets.data(), octets.size());
    GdkContentProvider* p = gdk_content_provider_new_for_bytes(mime.c_str(), b);
    // The provider holds its own reference to the bytes.
    g_bytes_unref(b);
    return p;
}

gboolean Applique(gpointer)
{
    // Cleared before the pasteboard is read, so that a change arriving during the read queues
    // another update.
    gEnAttente = false;
    GdkDisplay* d = gdk_display_get_default();
    if (d == nullptr) return G_SOURCE_REMOVE;
    const PressePapiers& pb = PressePapiers::General();
    std::vector<GdkContentProvider*> fournisseurs;
    if (auto texte = pb.Donnees(PressePapiers::kTypeTexte)) {
        fournisseurs.push_back(Fournisseur("text/plain;charset=utf-8", *texte));
        fournisseurs.push_back(Fournisseur("text/plain", *texte));
    }
    if (auto rtf = pb.Donnees(PressePapiers::kTypeRTF)) {
        fournisseurs.push_back(Fournisseur("text/rtf", *rtf));
        fournisseurs.push_back(Fournisseur("application/rtf", *rtf));
    }
    if (fournisseurs.empty()) return G_SOURCE_REMOVE;
    // The union takes over the providers' references, so the union alone is released here.
    GdkContentProvider* tout = gdk_content_provider_new_union(fournisseurs.data(), fournisseurs.size());
    gdk_clipboard_set_content(gdk_display_get_clipboard(d), tout);
    g_object_unref(tout);
    return G_SOURCE_REMOVE;
}

}  // namespace

void InstallePressePapiersBureau()
{
    static std::once_flag installe;
    std::call_once(installe, [] {
        PressePapiers::General().MetsObservateur([](PressePapiers&) {
            // One update for the changes of a turn (a copy declares its
            // types, then sets each).
            if (!gEnAttente.exchange(true)) g_idle_add(&Applique, nullptr);
        });
    });
}

}  // namespace plat::ui::gtk
