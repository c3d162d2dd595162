#include "platform/ui/gtk/FabriquePairsGtk.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#endif

#include "platform/runloop/Boucle.h"
#include "platform/runloop/PiloteModal.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/ImprimanteGtk.h"
#include "platform/ui/gtk/MiseEnPageGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/PanneauFichierGtk.h"
#include "platform/ui/gtk/PressePapiersGtk.h"
#include "platform/ui/gtk/RefG.h"
#include "platform/ui/gtk/SourceBoucle.h"

namespace plat::ui::gtk {

std::unique_ptr<Pair> FabriquePairsGtk::CreePair(const ObjetUI& objet)
{
    return std::make_unique<PairGtk>(&objet);
}

bool FabriquePairsGtk::Installe(std::string& cause)
{
    static SourceBoucle* source = nullptr;
    if (source != nullptr) return true;
    if (!gtk_init_check()) {
        const char* affichage = g_getenv("DISPLAY");
        const char* wayland = g_getenv("WAYLAND_DISPLAY");
        if ((affichage == nullptr || *affichage == 0) && (wayland == nullptr || *wayland == 0))
            cause = "aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY)";
        else
            cause = std::string("impossible d’ouvrir l’affichage ") + (affichage != nullptr ? affichage : wayland);
        return false;
    }
    // The screen's frame, as the model places its windows.
    if (GdkDisplay* d = gdk_display_get_default()) {
        GListModel* ecrans = gdk_display_get_monitors(d);
        if (g_list_model_get_n_items(ecrans) > 0) {
            auto* ecran = static_cast<GdkMonitor*>(g_list_model_get_item(ecrans, 0));
            GdkRectangle r;
            gdk_monitor_get_geometry(ecran, &r);
            Fenetre::MetsCadreEcran(Rect{static_cast<double>(r.x), static_cast<double>(r.y),
                                         static_cast<double>(r.width), static_cast<double>(r.height)});
            g_object_unref(ecran);
        }
    }
    // The model's text laid out by Pango in the toolkit's own context for
    // text views: its lines and glyph rectangles are those on screen.
    GeometrieTexte::Installe(GeometriePango::DesVuesTexte());
    source = new SourceBoucle(Boucle::Principale());
    PiloteModal::Installe(std::make_shared<PiloteModalGLib>());
    FabriquePairs::Installe(std::make_shared<FabriquePairsGtk>());
    // A model print's pages go to the desktop's print operation.
    InstalleImprimante();
    // The page-layout panel is the toolkit's page-setup dialogue.
    InstalleMiseEnPage();
    // The file panels are the toolkit's file chooser.
    InstallePanneauFichier();
    // The general pasteboard is the desktop's clipboard.
    InstallePressePapiersBureau();
    return true;
}

void FabriquePairsGtk::TraiteEnAttente()
{
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void* FenetreGtkDe(const Fenetre& fenetre)
{
    PairGtk* p = PairGtk::De(fenetre);
    return p != nullptr ? p->FenetreGtk() : nullptr;
}

void* WidgetGtkDe(const Fenetre& fenetre)
{
    PairGtk* p = PairGtk::De(fenetre);
    if (p == nullptr) return nullptr;
    if (p->FenetreGtk() != nullptr) return GTK_WIDGET(p->FenetreGtk());
    return p->Zone() != nullptr ? GTK_WIDGET(gtk_widget_get_native(p->Zone())) : nullptr;
}

bool PointEcran(const Fenetre& fenetre, Point p, int& x, int& y)
{
    PairGtk* pair = PairGtk::De(fenetre);
    return pair != nullptr && PointEcranDeWidget(pair->Zone(), p.x, p.y, x, y);
}

bool PointEcranDeWidget(GtkWidget* widget, double px, double py, int& x, int& y)
{
    if (widget == nullptr || !gtk_widget_get_mapped(widget)) return false;
    // The window's own surface, or its popover's.
    GtkNative* natif = gtk_widget_get_native(widget);
    if (natif == nullptr) return false;
    graphene_point_t dans = GRAPHENE_POINT_INIT(static_cast<float>(px), static_cast<float>(py)), surNatif;
    if (!gtk_widget_compute_point(widget, GTK_WIDGET(natif), &dans, &surNatif)) return false;
    double dx = 0, dy = 0;
    gtk_native_get_surface_transform(natif, &dx, &dy);
    GdkSurface* surface = gtk_native_get_surface(natif);
#ifdef GDK_WINDOWING_X11
    if (surface != nullptr && GDK_IS_X11_SURFACE(surface)) {
        Display* d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(surface));
        ::Window enfant;
        int rx = 0, ry = 0;
        XTranslateCoordinates(d, gdk_x11_surface_get_xid(surface), DefaultRootWindow(d),
                              static_cast<int>(surNatif.x + dx), static_cast<int>(surNatif.y + dy), &rx, &ry, &enfant);
        x = rx;
        y = ry;
        return true;
    }
#endif
    (void)surface;
    return false;
}

bool CaptureFenetrePNG(const Fenetre& fenetre, const std::string& chemin)
{
    // A window shown in a popover of its parent: the popover's drawing.
    return CaptureWidgetPNG(static_cast<GtkWidget*>(WidgetGtkDe(fenetre)), chemin);
}

bool CaptureWidgetPNG(GtkWidget* w, const std::string& chemin)
{
    if (w == nullptr || !gtk_widget_get_mapped(w)) return false;
    // The window's own drawing, as a paintable snapshot rendered to a
    // texture by the window's renderer. The paintable draws the widget's
    // bounds, which for a window with client-side decorations take in its
    // shadow: it is drawn at the bounds' own size (a smaller size would
    // shrink the picture and drop rows of pixels), and the widget's
    // rectangle is taken out of it.
    auto image = RefG<GdkPaintable>::Prends(gtk_widget_paintable_new(w));
    const int largeur = gtk_widget_get_width(w), hauteur = gtk_widget_get_height(w);
    if (largeur <= 0 || hauteur <= 0) return false;
    graphene_rect_t bornes;
    if (!gtk_widget_compute_bounds(w, w, &bornes) || bornes.size.width < largeur || bornes.size.height < hauteur)
        bornes = GRAPHENE_RECT_INIT(0, 0, static_cast<float>(largeur), static_cast<float>(hauteur));
    GtkSnapshot* instantane = gtk_snapshot_new();
    gdk_paintable_snapshot(image.get(), instantane, bornes.size.width, bornes.size.height);
    GskRenderNode* noeud = gtk_snapshot_free_to_node(instantane);
    if (noeud == nullptr) return false;
    GskRenderer* rendu = gtk_native_get_renderer(GTK_NATIVE(w));
    bool ok = false;
    if (rendu != nullptr) {
        graphene_rect_t zone = GRAPHENE_RECT_INIT(-bornes.origin.x, -bornes.origin.y, static_cast<float>(largeur),
                                                  static_cast<float>(hauteur));
        auto texture = RefG<GdkTexture>::Prends(gsk_renderer_render_texture(rendu, noeud, &zone));
        ok = texture && gdk_texture_save_to_png(texture.get(), chemin.c_str());
    }
    gsk_render_node_unref(noeud);
    return ok;
}

}  // namespace plat::ui::gtk
