#include "platform/ui/gtk/MiseEnPageGtk.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"

namespace plat::ui::gtk {

namespace {

struct Demande {
    InfoImpression* info;
    PanneauMiseEnPage::Fin fin;
    GtkPageSetup* depart;
};

GtkWindow* gDialogue = nullptr;

GtkPageSetup* DepuisInfo(const InfoImpression& info)
{
    GtkPageSetup* page = gtk_page_setup_new();
    const bool paysage = info.papier.largeur > info.papier.hauteur;
    const double l = paysage ? info.papier.hauteur : info.papier.largeur;
    const double h = paysage ? info.papier.largeur : info.papier.hauteur;
    GtkPaperSize* format = gtk_paper_size_new_custom("elvorin", "Elvorin", l, h, GTK_UNIT_POINTS);
    gtk_page_setup_set_paper_size(page, format);
    gtk_paper_size_free(format);
    gtk_page_setup_set_orientation(page, paysage ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_top_margin(page, info.margeHaut, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(page, info.margeBas, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(page, info.margeGauche, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(page, info.margeDroite, GTK_UNIT_POINTS);
    return page;
}

void VersInfo(GtkPageSetup* page, InfoImpression& info)
{
    const double l = gtk_page_setup_get_paper_width(page, GTK_UNIT_POINTS);
    const double h = gtk_page_setup_get_paper_height(page, GTK_UNIT_POINTS);
    if (l <= 0 || h <= 0) return;
    info.papier = Taille{l, h};
    // The dialogue chooses a paper and its orientation; its margins are
    // the paper's defaults, not the person's: the model's stay.
    // The printer's unprintable edges are not known here: the paper inside
    // the same edges as before, within the paper.
    const Rect& z = info.zoneImprimable;
    const double bord = std::clamp(std::min(z.x, z.y), 0.0, std::min(l, h) / 4);
    info.zoneImprimable = Rect{bord, bord, l - 2 * bord, h - 2 * bord};
}

void Presente(InfoImpression& info, const Fenetre* fenetre, PanneauMiseEnPage::Fin fin)
{
    if (gDialogue != nullptr) {
        // One panel at a time: the one shown comes forward.
        gtk_window_present(gDialogue);
        if (fin) fin(false);
        return;
    }
    GtkWindow* parent = fenetre != nullptr ? static_cast<GtkWindow*>(FenetreGtkDe(*fenetre)) : nullptr;
    // The dialogue is the toplevel the call adds.
    std::vector<GtkWindow*> avant;
    GListModel* tous = gtk_window_get_toplevels();
    for (guint i = 0; i < g_list_model_get_n_items(tous); ++i) {
        auto* w = GTK_WINDOW(g_list_model_get_item(tous, i));
        avant.push_back(w);
        g_object_unref(w);
    }
    auto* d = new Demande{&info, std::move(fin), DepuisInfo(info)};
    GtkPrintSettings* reglages = gtk_print_settings_new();
    gtk_print_run_page_setup_dialog_async(
        parent, d->depart, reglages,
        +[](GtkPageSetup* page, gpointer donnees) {
            auto* d = static_cast<Demande*>(donnees);
            gDialogue = nullptr;
            // The toolkit answers the page it was given when the person
            // cancels.
            const bool accepte = page != nullptr && page != d->depart;
            if (accepte) VersInfo(page, *d->info);
            g_object_unref(d->depart);
            PanneauMiseEnPage::Fin fin = std::move(d->fin);
            delete d;
            if (fin) fin(accepte);
        },
        d);
    g_object_unref(reglages);
    for (guint i = 0; i < g_list_model_get_n_items(tous); ++i) {
        auto* w = GTK_WINDOW(g_list_model_get_item(tous, i));
        g_object_unref(w);
        // Its own inner dialogues are transient for it.
        if (gDialogue == nullptr && GTK_IS_DIALOG(w) && gtk_window_get_transient_for(w) == parent &&
            std::find(avant.begin(), avant.end(), w) == avant.end())
            gDialogue = w;
    }
}

}  // namespace

void InstalleMiseEnPage()
{
    static std::once_flag installee;
    std::call_once(installee, [] { PanneauMiseEnPage::Installe(&Presente); });
}

void* DialogueMiseEnPage()
{
    return gDialogue;
}

}  // namespace plat::ui::gtk
