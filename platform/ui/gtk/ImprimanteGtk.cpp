/*
 * Turns a finished model print into a GTK print operation, through a function registered once with
 * OperationImpression. The operation runs to its end inside that call, asking back for each page
 * by number and replaying its recorded drawing on the page's Cairo context. The PDF path and the
 * page count are plain globals shared between calls, so the path must be set before the print it
 * is meant for.
 */
#include "platform/ui/gtk/ImprimanteGtk.h"

#include <gtk/gtk.h>

#include <mutex>

#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"

namespace plat::ui::gtk {

namespace {

// Main thread only.
std::string gFichierPDF;
int gNbPages = 0;

void Imprime(const OperationImpression& op)
{
    const auto& pages = op.Pages();
    // A print without pages shows no dialogue, writes no file and leaves the earlier page count as
    // it was.
    if (pages.empty()) return;
    GtkPrintOperation* impression = gtk_print_operation_new();
    const Taille papier = op.Info().papier;
    GtkPageSetup* page = gtk_page_setup_new();
    GtkPaperSize* format =
        gtk_paper_size_new_custom("elvorin", "Elvorin", papier.largeur, papier.hauteur, GTK_UNIT_POINTS);
    gtk_page_setup_set_paper_size(page, format);
    gtk_page_setup_set_top_margin(page, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(page, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(page, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(page, 0, GTK_UNIT_POINTS);
    gtk_print_operation_set_default_page_setup(impression, page);
    // Cairo's unit on the page becomes the point, as in the paper's size: on paper 595 wide, x =
    // 595 is the right edge.
    gtk_print_operation_set_unit(impression, GTK_UNIT_POINTS);
    gtk_print_operation_set_n_pages(impression, static_cast<int>(pages.size()));
    gtk_print_operation_set_job_name(impression, op.TitreTravail().c_str());
    // The model's pages are in paper coordinates: no margin of the toolkit.
    gtk_print_operation_set_use_full_page(impression, TRUE);
    // The handler borrows op without owning it, which holds because the run below is not
    // asynchronous. Page numbers start at 0: three pages are asked for as 0, 1 and 2.
    g_signal_connect(impression, "draw-page",
                     G_CALLBACK(+[](GtkPrintOperation*, GtkPrintContext* contexte, int n, gpointer donnees) {
                         const auto* op = static_cast<const OperationImpression*>(donnees);
                         if (n < 0 || static_cast<size_t>(n) >= op->Pages().size()) return;
                         RejoueSurCairo(gtk_print_context_get_cairo_context(contexte),
                                        op->Pages()[static_cast<size_t>(n)]);
                     }),
                     const_cast<OperationImpression*>(&op));
    GtkPrintOperationAction action = GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
    if (!gFichierPDF.empty()) {
        gtk_print_operation_set_export_filename(impression, gFichierPDF.c_str());
        action = GTK_PRINT_OPERATION_ACTION_EXPORT;
    }
    GtkWindow* parent = nullptr;
    if (Fenetre* f = op.VueImprimee().FenetreDeVue(); f != nullptr) parent = static_cast<GtkWindow*>(FenetreGtkDe(*f));
    GError* erreur = nullptr;
    const GtkPrintOperationResult r = gtk_print_operation_run(impression, action, parent, &erreur);
    // A cancelled or failed print keeps the previous count.
    if (r == GTK_PRINT_OPERATION_RESULT_APPLY) gNbPages = static_cast<int>(pages.size());
    if (erreur != nullptr) g_error_free(erreur);
    gtk_paper_size_free(format);
    g_object_unref(page);
    g_object_unref(impression);
}

}  // namespace

void InstalleImprimante()
{
    static std::once_flag installee;
    std::call_once(installee, [] { OperationImpression::InstalleImprimante(&Imprime); });
}

void MetsFichierPDF(const std::string& chemin)
{
    // The path stays in force for later prints until it is replaced or emptied.
    gFichierPDF = chemin;
}

int NbPagesImprimees()
{
    return gNbPages;
}

}  // namespace plat::ui::gtk
