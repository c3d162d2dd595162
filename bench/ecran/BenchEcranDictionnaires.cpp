// The dictionaries window on screen, on the compiled lexicon, with the
// toolkit back end: a letter typed into the search field (a real key
// through the X server's test extension) to the first frame of the
// proposals' pop-up showing the proposals of the new text, and a
// consultation (the window's search of a word, the definitions tab active)
// to the first frame painted once the web view has loaded the word's
// article. The times are wall-clock times of the whole round (manual
// timing), reported as counters in milliseconds.
//
// Needs a display: run it through scripts/lib/sous-ecran, for example
//   scripts/lib/sous-ecran build/release/bench/bench_ecrandictionnaires

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/FenBorderLessProposition.h"
#include "app/shell/FenModule.h"
#include "app/shell/FenProposition.h"
#include "app/shell/TexoSearchField.h"
#include "bench/ecran/BancEcran.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"

namespace {

using banc_ecran::AttendsQue;
using banc_ecran::BackEnd;
using banc_ecran::CompteurImages;
using banc_ecran::Horloge;
using banc_ecran::ImageApres;
using banc_ecran::Laisse;
using banc_ecran::Ms;

// Real keys and clicks through the X server's test extension.
struct ServeurX {
    Display* d = XOpenDisplay(nullptr);
    ~ServeurX()
    {
        if (d != nullptr) XCloseDisplay(d);
    }
    void Frappe(KeySym touche)
    {
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), True, 0);
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), False, 0);
        XFlush(d);
    }
    // What a window manager does when the person picks a window: raised
    // and given the server's keyboard focus.
    bool DonneClavier(const plat::ui::Fenetre& f)
    {
        auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
        GtkNative* n = w != nullptr ? gtk_widget_get_native(w) : nullptr;
        GdkSurface* s = n != nullptr ? gtk_native_get_surface(n) : nullptr;
        if (d == nullptr || s == nullptr || !GDK_IS_X11_SURFACE(s)) return false;
        const Window xid = gdk_x11_surface_get_xid(s);
        XRaiseWindow(d, xid);
        XSetInputFocus(d, xid, RevertToParent, CurrentTime);
        XFlush(d);
        return AttendsQue([&] {
            Window focus = 0;
            int retour = 0;
            XGetInputFocus(d, &focus, &retour);
            return focus == xid;
        });
    }
    bool Clique(const plat::ui::Fenetre& f, plat::ui::Point p)
    {
        int x = 0, y = 0;
        if (d == nullptr || !plat::ui::gtk::PointEcran(f, p, x, y)) return false;
        XTestFakeMotionEvent(d, -1, x, y, 0);
        XFlush(d);
        Laisse(std::chrono::milliseconds(30));
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        Laisse(std::chrono::milliseconds(20));
        return true;
    }
};

// The mapped editable widget of a toolkit window (its title bar
// included) showing a text; null when none does.
GtkWidget* EditableDeTexte(GtkWidget* w, const char* texte)
{
    if (w == nullptr || !gtk_widget_get_mapped(w)) return nullptr;
    if (GTK_IS_EDITABLE(w) && std::string(gtk_editable_get_text(GTK_EDITABLE(w))) == texte) return w;
    if (GTK_IS_WINDOW(w))
        if (GtkWidget* t = EditableDeTexte(gtk_window_get_titlebar(GTK_WINDOW(w)), texte)) return t;
    for (GtkWidget* e = gtk_widget_get_first_child(w); e != nullptr; e = gtk_widget_get_next_sibling(e))
        if (GtkWidget* t = EditableDeTexte(e, texte)) return t;
    return nullptr;
}

// The application, the dictionaries window opened on «maison» in the
// definitions; it lives until the process ends, as the program's does.
struct Programme {
    Programme()
    {
        const std::string dossier = std::filesystem::temp_directory_path().string() + "/elvorin-banc-dictionnaires";
        std::filesystem::create_directories(dossier);
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_BANC, 0);
        plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
        FenBibliotheque::Installe();
        application = std::make_unique<CtrlApp>();
        application->Lance();
        AppliElvorin* appli = application->DonneAppli();
        if (appli == nullptr) return;
        appli->OuvreDictionnaires(TexoDefs::kDefinitions, UniChaine("maison", UniChaine::kCodageUTF8),
                                  static_cast<IAgentTexteur*>(nullptr),
                                  static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
        fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
        if (fen == nullptr) return;
        pret = AttendsQue([&] {
            GtkWidget* w = Gtk();
            return w != nullptr && gtk_widget_get_mapped(w) && gtk_widget_get_width(w) > 0;
        });
        Laisse(std::chrono::milliseconds(1000));
    }
    FenDictionnairesCocoa& Cocoa() const { return *fen->DonneFenCocoa(); }
    GtkWidget* Gtk() const { return static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(*fen->DonneFenetre())); }
    TabDefinitions* Definitions() const
    {
        return dynamic_cast<TabDefinitions*>(Cocoa().pileArticles()->pile().tabDefs());
    }

    std::unique_ptr<CtrlApp> application;
    FenBibliotheque* fen = nullptr;
    bool pret = false;
};

Programme& LeProgramme()
{
    static Programme* p = new Programme;
    return *p;
}

// A letter typed into the search field holding «mai»: «s»; then (not
// timed) the entry is set back to «mai».
void BM_LettreAuxPropositions(benchmark::State& etat)
{
    if (!BackEnd()) {
        etat.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    Programme& p = LeProgramme();
    if (!p.pret) {
        etat.SkipWithError(p.fen == nullptr ? "the dictionaries window did not open (compiled lexicon missing?)"
                                            : "the dictionaries window was not mapped");
        return;
    }
    FenDictionnairesCocoa& cocoa = p.Cocoa();
    FenProposition* propositions = cocoa.fenProposition();
    if (propositions == nullptr) {
        etat.SkipWithError("the search field has no proposals' pop-up");
        return;
    }
    ServeurX x;
    if (x.d == nullptr || !x.DonneClavier(*p.fen->DonneFenetre())) {
        etat.SkipWithError("the dictionaries window did not get the keyboard");
        return;
    }
    // The search field's entry takes the toolkit's focus (found by a text
    // of its own), then «mai» is typed there.
    cocoa.vedette()->setStringValue("repère du banc");
    GtkWidget* entree = nullptr;
    AttendsQue([&] { return (entree = EditableDeTexte(p.Gtk(), "repère du banc")) != nullptr; });
    if (entree == nullptr) {
        etat.SkipWithError("the search field's entry was not found");
        return;
    }
    cocoa.vedette()->setStringValue("");
    gtk_widget_grab_focus(entree);
    Laisse(std::chrono::milliseconds(300));
    for (KeySym k : {XK_m, XK_a, XK_i}) {
        x.Frappe(k);
        Laisse(std::chrono::milliseconds(30));
    }
    // The field's model follows the entry's text as it is typed.
    auto texte = [&] { return std::string(gtk_editable_get_text(GTK_EDITABLE(entree))); };
    if (!AttendsQue([&] { return texte() == "mai" && cocoa.vedette()->stringValue() == "mai"; })) {
        etat.SkipWithError(("the search field holds «" + cocoa.vedette()->stringValue() + "» (its entry «" +
                            gtk_editable_get_text(GTK_EDITABLE(entree)) + "»), not «mai»")
                               .c_str());
        return;
    }
    // The pop-up shows in a popover under the field.
    auto popup = [&] { return static_cast<GtkWidget*>(plat::ui::gtk::WidgetGtkDe(propositions->fenetre())); };
    CompteurImages images;
    double total = 0;
    long tours = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        x.Frappe(XK_s);
        const bool vu = ImageApres(
            popup,
            [&] {
                return texte() == "mais" && propositions->vedetteTapee() == "mais" &&
                       propositions->numberOfRowsInTableView() > 0;
            },
            images);
        const double ms = Ms(Horloge::now() - debut);
        if (!vu) {
            etat.SkipWithError(("no proposals shown for «" + texte() + "» (the pop-up's «" +
                                propositions->vedetteTapee() + "», " +
                                std::to_string(propositions->numberOfRowsInTableView()) + " rows)")
                                   .c_str());
            return;
        }
        etat.SetIterationTime(ms / 1000.0);
        total += ms;
        ++tours;
        // The letter taken back (Delete, typed as the «s» was): «mai» again,
        // its proposals asked again; the keyboard stays with the window.
        x.Frappe(XK_BackSpace);
        if (!AttendsQue([&] { return texte() == "mai" && propositions->vedetteTapee() == "mai"; })) {
            etat.SkipWithError(("the entry holds «" + texte() + "», not «mai» again").c_str());
            return;
        }
        Laisse(std::chrono::milliseconds(200));
    }
    etat.counters["lettre_aux_propositions_ms"] = tours > 0 ? total / static_cast<double>(tours) : 0;
    etat.counters["propositions"] = static_cast<double>(propositions->numberOfRowsInTableView());
    x.Frappe(XK_Escape);
    Laisse(std::chrono::milliseconds(100));
}
BENCHMARK(BM_LettreAuxPropositions)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A consultation of «chat» and «maison» in turn, the definitions tab
// active: the window's search to the first frame painted once the web view
// has loaded the word's article.
void BM_ConsultationArticlePeint(benchmark::State& etat)
{
    if (!BackEnd()) {
        etat.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    Programme& p = LeProgramme();
    TabDefinitions* tab = p.pret ? p.Definitions() : nullptr;
    if (tab == nullptr || tab->monWebView == nullptr) {
        etat.SkipWithError("the dictionaries window did not open on the definitions");
        return;
    }
    FenDictionnairesCocoa& cocoa = p.Cocoa();
    plat::web::VueWeb& vue = *tab->monWebView;
    const std::string kVedette =
        "(() => { const e = document.querySelector('.formecanonique'); return e ? e.textContent.trim() : ''; })()";
    const char* const mots[] = {"chat", "maison"};
    CompteurImages images;
    double total = 0;
    long tours = 0;
    std::size_t n = 0;
    for (auto _ : etat) {
        const std::string mot = mots[n++ % 2];
        const auto debut = Horloge::now();
        cocoa.lanceNouvelleRecherche(mot, nullptr);
        const bool vu = ImageApres([&] { return p.Gtk(); },
                                   [&] {
                                       return cocoa.pileArticles()->pile().selectedTabViewItem() == tab &&
                                              !vue.EstEnChargement() && vue.EvalueScript(kVedette) == mot;
                                   },
                                   images);
        const double ms = Ms(Horloge::now() - debut);
        if (!vu) {
            etat.SkipWithError(
                ("the article of «" + mot + "» was not painted (headword «" + vue.EvalueScript(kVedette) + "»)")
                    .c_str());
            return;
        }
        etat.SetIterationTime(ms / 1000.0);
        total += ms;
        ++tours;
        Laisse(std::chrono::milliseconds(50));
    }
    etat.counters["consultation_article_peint_ms"] = tours > 0 ? total / static_cast<double>(tours) : 0;
}
BENCHMARK(BM_ConsultationArticlePeint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
