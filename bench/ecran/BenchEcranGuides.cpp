// The guides window on screen, over the guides the build compiles, with the
// toolkit back end and WebKit: the article «Nombres_Heure» loaded by the
// window (chargeFichier: the file read, its history item made, its HTML
// given to WebKit with its base URL, the outline and the history brought
// up to date) to the end of the load as the web view tells it, beside the same file loaded by WebKit's own load_uri in
// a plain web view of the same size in the same run (goal: at most 1.2 times), and by WebKit's load_html with its base
// URL (the window's way, without the window). Between two timed loads another article of the same guide is shown,
// outside the time, so that each load is a real one, as a click in the outline makes it, and the web process is left to
// finish that page (a script the window runs at once, such as reading the scroll point, waits for it: 30 to 70 ms under
// Xvfb). Wall-clock times of the whole round (manual timing); the counter `appel_ms` is the part the window's call
// takes.
//
// Needs a display: run it through scripts/lib/sous-ecran, for example
//   scripts/lib/sous-ecran build/release/bench/bench_ecranguides

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/RapportRatio.h"
#include "bench/ecran/BancEcran.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/PrefsEnMemoire.h"

namespace {

using banc_ecran::AttendsQue;
using banc_ecran::BackEnd;
using banc_ecran::Horloge;

const char* const kArticle = "Nombres_Heure.html";

std::string Dossier()
{
    return std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire";
}

void BM_ChargeFichierFenetreWebKit(benchmark::State& etat)
{
    if (!BackEnd()) {
        etat.SkipWithError("no display");
        return;
    }
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    LibereGuides();
    PrefsEnMemoire prefs;
    std::unique_ptr<FenGuides> fen = FenGuides::Cree(Dossier(), &prefs);
    if (fen == nullptr) {
        etat.SkipWithError("no compiled guides");
        return;
    }
    fen->Montre();
    // The other article: the first one of the same guide in another file,
    // as a click in the outline would load it (the guide list stays).
    int guide = -1;
    ItemGrammaire::trouveNoRegle(716, &guide);
    int regleAutre = 0;
    std::string autre;
    std::function<void(const ItemGrammaire&)> cherche = [&](const ItemGrammaire& i) {
        for (long k = 0; k < i.numberOfChildren() && autre.empty(); ++k) {
            const ItemGrammaire& e = *i.childAtIndex(k);
            const std::string f = e.noRegle() > 0 ? fen->ctrl().DonneNomFichierArticle(e.noRegle()) : std::string();
            if (!f.empty() && f != kArticle && e.numberOfChildren() == 0) {
                regleAutre = e.noRegle();
                autre = f;
            }
            cherche(e);
        }
    };
    if (guide >= 0 && guide < static_cast<int>(ItemGrammaire::Racines().size()))
        cherche(*ItemGrammaire::Racines()[static_cast<size_t>(guide)]);
    if (autre.empty()) {
        etat.SkipWithError("no other article in the guide");
        return;
    }
    const std::string titre = fen->ctrl().DonneTitreArticle(716);
    auto charge = [&](const std::string& fichier, const std::string& attendu) {
        fen->chargeFichier(fichier, {});
        return AttendsQue([&] { return !fen->webView().EstEnChargement() && fen->webView().TitrePage() == attendu; });
    };
    double appel = 0;
    int tours = 0;
    for (auto _ : etat) {
        if (!charge(autre, fen->ctrl().DonneTitreArticle(regleAutre))) {
            etat.SkipWithError("the other article did not load");
            break;
        }
        // The web process done with that page (its layout and painting),
        // as it is by the time a person clicks again.
        banc_ecran::Laisse(std::chrono::milliseconds(300));
        const auto debut = Horloge::now();
        fen->chargeFichier(kArticle, {});
        appel += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        const bool fini = AttendsQue([&] { return !fen->webView().EstEnChargement(); });
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
        // The page shown is the article (outside the time).
        if (!fini || !AttendsQue([&] { return fen->webView().TitrePage() == titre; })) {
            etat.SkipWithError("the article did not load");
            break;
        }
        ++tours;
    }
    // The part of the round the call itself takes (the window's work and
    // WebKit's load, which it waits for).
    etat.counters["appel_ms"] = tours > 0 ? appel / tours : 0;
    fen.reset();
    LibereGuides();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}
BENCHMARK(BM_ChargeFichierFenetreWebKit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// WebKit's own load of the file, in a plain web view of the article's size
// (by its URI; with `html`, its text given with its base URL).
void ChargeVueSimple(benchmark::State& etat, bool html)
{
    if (!BackEnd()) {
        etat.SkipWithError("no display");
        return;
    }
    GtkWidget* fenetre = gtk_window_new();
    gtk_window_set_default_size(GTK_WINDOW(fenetre), 660, 600);
    auto* vue = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_window_set_child(GTK_WINDOW(fenetre), GTK_WIDGET(vue));
    gtk_window_present(GTK_WINDOW(fenetre));
    bool fini = false;
    const gulong signal =
        g_signal_connect(vue, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer f) {
                             if (e == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(f) = true;
                         }),
                         &fini);
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    LibereGuides();
    PrefsEnMemoire prefs;
    std::string autre;
    if (std::unique_ptr<FenGuides> fen = FenGuides::Cree(Dossier(), &prefs); fen != nullptr)
        autre = fen->ctrl().DonneNomFichierArticle(136);
    auto charge = [&](const std::string& fichier) {
        fini = false;
        const std::string uri = "file://" + Dossier() + "/" + fichier;
        if (html) {
            gchar* texte = nullptr;
            if (!g_file_get_contents((Dossier() + "/" + fichier).c_str(), &texte, nullptr, nullptr)) return false;
            webkit_web_view_load_html(vue, texte, uri.c_str());
            g_free(texte);
        } else {
            webkit_web_view_load_uri(vue, uri.c_str());
        }
        return AttendsQue([&] { return fini; });
    };
    for (auto _ : etat) {
        if (autre.empty() || !charge(autre)) {
            etat.SkipWithError("the other article did not load");
            break;
        }
        // The web process done with that page (its layout and painting),
        // as it is by the time a person clicks again.
        banc_ecran::Laisse(std::chrono::milliseconds(300));
        const auto debut = Horloge::now();
        if (!charge(kArticle)) {
            etat.SkipWithError("the article did not load");
            break;
        }
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
    }
    g_signal_handler_disconnect(vue, signal);
    gtk_window_destroy(GTK_WINDOW(fenetre));
    LibereGuides();
}
void BM_LoadUriWebKit(benchmark::State& etat)
{
    ChargeVueSimple(etat, false);
}
BENCHMARK(BM_LoadUriWebKit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LoadHtmlWebKit(benchmark::State& etat)
{
    ChargeVueSimple(etat, true);
}
BENCHMARK(BM_LoadHtmlWebKit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto fenetre = rapporteur.TempsFonction("BM_ChargeFichierFenetreWebKit");
    if (fenetre) std::printf("Nombres_Heure loaded by the window with WebKit: %.2f ms\n", *fenetre);
    if (const auto r = rapport_ratio::Ratio(fenetre, rapporteur.TempsFonction("BM_LoadUriWebKit")))
        std::printf("Ratio window / WebKit's load_uri: %.2f (goal: at most 1.2)\n", *r);
    return 0;
}
