/*
 * Shows a file request of the model as a GTK file chooser dialog and answers it through its
 * completion. Presente turns a second request away while a chooser is up; otherwise it builds the
 * dialog, keeps it in gDialogue and leaves the completion in a heap record for the response
 * handler. Reponse reads the chosen path, tears the dialog down and only then calls the
 * completion.
 */
#include "platform/ui/gtk/PanneauFichierGtk.h"

#include <gtk/gtk.h>

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Fenetre.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"

namespace plat::ui::gtk {

namespace {

// Set by Presente and cleared by Reponse; besides naming the dialog, it is what keeps choosers to
// one at a time.
GtkWidget* gDialogue = nullptr;

struct Attente {
    PanneauFichier::Completion fin;
};

void Reponse(GtkDialog* dialogue, int reponse, gpointer donnees)
{
    auto* a = static_cast<Attente*>(donnees);
    std::optional<std::string> chemin;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (reponse == GTK_RESPONSE_ACCEPT) {
        if (GFile* f = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialogue))) {
            // A chosen file without a local path gives null here, so it is answered with none, as
            // a cancel is.
            if (char* p = g_file_get_path(f)) {
                chemin = std::string(p);
                g_free(p);
            }
            g_object_unref(f);
        }
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    gDialogue = nullptr;
    // The completion is moved out before its record is freed and runs last, with gDialogue null
    // and the dialog destroyed, so it can present another panel itself.
    PanneauFichier::Completion fin = std::move(a->fin);
    delete a;
    gtk_window_destroy(GTK_WINDOW(dialogue));
    if (fin) fin(std::move(chemin));
}

void Presente(const PanneauFichier::Demande& demande, PanneauFichier::Completion fin)
{
    if (gDialogue != nullptr) {
        // One chooser at a time: the one shown comes forward.
        gtk_window_present(GTK_WINDOW(gDialogue));
        // The request turned away still gets its answer, so its caller is not left waiting.
        if (fin) fin(std::nullopt);
        return;
    }
    GtkWindow* parent = demande.parent != nullptr ? static_cast<GtkWindow*>(FenetreGtkDe(*demande.parent)) : nullptr;
    const bool enregistrer = demande.sorte == PanneauFichier::Sorte::Enregistrer;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* d = gtk_file_chooser_dialog_new(
        demande.titre.c_str(), parent, enregistrer ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        "_Annuler", GTK_RESPONSE_CANCEL, enregistrer ? "_Enregistrer" : "_Ouvrir", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    auto* chooser = GTK_FILE_CHOOSER(d);
    if (!demande.dossier.empty()) {
        GFile* dossier = g_file_new_for_path(demande.dossier.c_str());
        gtk_file_chooser_set_current_folder(chooser, dossier, nullptr);
        g_object_unref(dossier);
    }
    // Only the files of the types listed; the proposed name with the
    // required type.
    if (!demande.types.empty()) {
        GtkFileFilter* filtre = gtk_file_filter_new();
        std::string nom;
        // The types "png" and "jpg" give the filter the name "*.png, *.jpg".
        for (const std::string& t : demande.types) {
            gtk_file_filter_add_suffix(filtre, t.c_str());
            nom += (nom.empty() ? "" : ", ") + ("*." + t);
        }
        gtk_file_filter_set_name(filtre, nom.c_str());
        gtk_file_chooser_add_filter(chooser, filtre);
        gtk_file_chooser_set_filter(chooser, filtre);
        g_object_unref(filtre);
    }
    if (enregistrer && !demande.nom.empty()) {
        const std::string nom =
            demande.types.empty() ? demande.nom : PanneauFichier::AvecTypeRequis(demande.nom, demande.types.front());
        gtk_file_chooser_set_current_name(chooser, nom.c_str());
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_window_set_modal(GTK_WINDOW(d), TRUE);
    gDialogue = d;
    // Reponse frees this record, on any response and not only on acceptance.
    g_signal_connect(d, "response", G_CALLBACK(&Reponse), new Attente{std::move(fin)});
    gtk_window_present(GTK_WINDOW(d));
}

}  // namespace

void InstallePanneauFichier()
{
    static std::once_flag installe;
    std::call_once(installe, [] { PanneauFichier::InstallePresentateur(&Presente); });
}

void* DialogueFichier()
{
    return gDialogue;
}

}  // namespace plat::ui::gtk
