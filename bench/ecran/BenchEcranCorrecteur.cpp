// The corrector on screen, beside a plain toolkit text view holding the
// same text (the peer): from the opening to the first frame that shows the
// underlines, and a keystroke's round trip, from the key the X server
// receives to the frame that shows the typed character.
//
// Needs a display: run it through scripts/lib/sous-ecran, for example
//   scripts/lib/sous-ecran build/release/bench/bench_ecrancorrecteur
// The times are wall-clock times of the whole round (manual timing), the
// toolkit drawing with cairo as in the gtk tests.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Runs GLib's context until the condition holds; false after `max`.
bool AttendsQue(const std::function<bool()>& condition, std::chrono::milliseconds max = std::chrono::seconds(20))
{
    // A steady clock, so a change of the system time during the wait neither shortens nor
    // lengthens it.
    const auto fin = Horloge::now() + max;
    // The condition is tested before any event is dispatched: if it already holds, the call
    // returns true without running the context at all.
    while (!condition()) {
        if (Horloge::now() >= fin) return false;
        // FALSE makes the iteration return at once when no source is ready. A blocking one could
        // sleep past the deadline, which is tested between iterations.
        g_main_context_iteration(nullptr, FALSE);
    }
    return true;
}

void Laisse(std::chrono::milliseconds duree)
{
    // The condition never holds, so the wait lasts the full duration while events and frames are
    // still served, which a plain sleep would not do.
    AttendsQue([] { return false; }, duree);
}

std::string Exemple()
{
    // Binary mode keeps the bytes as they are in the file; callers treat them as UTF-8. If the
    // file cannot be opened, the result is an empty string.
    std::ifstream f(std::string(ELVORIN_SOURCES_BANC) + "/exemples/texte.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The frames a toolkit window has painted, counted on its frame clock.
struct CompteurImages {
    unsigned long nombre = 0;
    GdkFrameClock* horloge = nullptr;
    gulong signal = 0;

    void Suis(GtkWidget* fenetre)
    {
        // Dropping the former clock first keeps at most one handler connected, so no frame is
        // counted twice. The count itself is not reset.
        Oublie();
        // A widget has no frame clock until it is realized; called too early, this follows nothing
        // and the count stays where it was.
        horloge = gtk_widget_get_frame_clock(fenetre);
        if (horloge == nullptr) return;
        // This reference keeps the clock valid until Oublie, even if the window is destroyed
        // first.
        g_object_ref(horloge);
        // "after-paint" comes at the end of a frame, so the count grows once the painting is done.
        // The handler holds the address of this object, which must therefore stay in place until
        // Oublie disconnects it.
        signal = g_signal_connect(
            horloge, "after-paint",
            G_CALLBACK(+[](GdkFrameClock*, gpointer moi) { ++static_cast<CompteurImages*>(moi)->nombre; }), this);
    }
    void Oublie()
    {
        if (horloge != nullptr) {
            g_signal_handler_disconnect(horloge, signal);
            g_object_unref(horloge);
        }
        // Null marks that nothing is followed, so the destructor does nothing after an explicit
        // Oublie.
        horloge = nullptr;
    }
    ~CompteurImages() { Oublie(); }
};

// Real keys through the X server's test extension.
struct Clavier {
    // A connection of its own, apart from the toolkit's. It is null without an X server, and
    // Frappe does not test it: the caller must.
    Display* d = XOpenDisplay(nullptr);
    ~Clavier()
    {
        if (d != nullptr) XCloseDisplay(d);
    }
    void Frappe(KeySym touche)
    {
        // The extension takes key codes, not symbols, hence the conversion through the server's
        // current keyboard map. The press and the release are sent with no delay.
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), True, 0);
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), False, 0);
        // Xlib buffers requests; without the flush the key could stay in this process while the
        // caller waits for its effect.
        XFlush(d);
    }
};

bool BackEnd()
{
    // The result of the first call is kept, a failure included: later calls do not try again.
    static const bool ok = [] {
        std::string cause;
        return plat::ui::gtk::FabriquePairsGtk::Installe(cause);
    }();
    return ok;
}

// The application started on a document holding the example text, the
// corrector opened on it at each round and closed after.
struct Programme {
    Programme()
    {
        const std::string dossier = std::filesystem::temp_directory_path().string() + "/elvorin-banc-ecran";
        std::filesystem::create_directories(dossier);
        // The environment is set before Lance so that the application starts with it. The two
        // folders replace the caller's, while ELVORIN_DATA, with a last argument of 0, keeps a
        // value already set.
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_BANC, 0);
        DDialogue::InstalleTableAlertes();
        FenCorrecteur::Installe();
        application = std::make_unique<CtrlApp>();
        application->Lance();
        document = std::make_unique<TexoDocument>();
        document->windowControllerDidLoadNib();
        const UniChaine u(Exemple().c_str(), UniChaine::kCodageUTF8);
        // The storage takes UTF-16, so the length passed is in 16-bit units, not in the bytes of
        // the file.
        document->textView->replaceCharactersInRange(
            0, 0,
            std::u16string(reinterpret_cast<const char16_t*>(u.PreteUniCString()), static_cast<size_t>(u.Longueur())));
        document->textView->MetsSelection(0, 0);
    }
    CtrlCorrecteur* Ctrl() const
    {
        // Looked up at each call and never kept, because each opening and closing changes which
        // corrector is there.
        AppliElvorin* a = application->DonneAppli();
        return a != nullptr ? a->DonneDernierCorrecteur() : nullptr;
    }
    plat::ui::Fenetre* Fenetre() const
    {
        CtrlCorrecteur* c = Ctrl();
        auto* m = c != nullptr ? dynamic_cast<FenModule*>(c->DonneFenetre()) : nullptr;
        return m != nullptr ? m->DonneFenetre() : nullptr;
    }
    bool Pret() const
    {
        CtrlCorrecteur* c = Ctrl();
        // An open window is not enough: one analysis must have ended, since the underlines come
        // from its results.
        return c != nullptr && Fenetre() != nullptr && c->DonneNbFinsAnalyse() > 0;
    }
    GtkWidget* Gtk() const
    {
        plat::ui::Fenetre* f = Fenetre();
        return f != nullptr ? static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(*f)) : nullptr;
    }
    void Ferme()
    {
        if (CtrlCorrecteur* c = Ctrl()) c->FermeCorrecteur(false);
        // Lets the events of the closing run now, outside the next round's timed part.
        Laisse(std::chrono::milliseconds(50));
    }

    std::unique_ptr<CtrlApp> application;
    std::unique_ptr<TexoDocument> document;
};

Programme& LeProgramme()
{
    // The first call builds it, so callers test BackEnd() first; its cost falls before their timed
    // loops.
    static Programme* p = new Programme;  // lives until the process ends, as the program's does
    return *p;
}

// The first text view of a window's tree.
plat::ui::Vue* VueTexteDe(plat::ui::Vue& v)
{
    // Depth first, a view before its subviews; null when the tree holds no text view.
    if (v.CommeVueTexte() != nullptr) return &v;
    for (const auto& s : v.SousVues())
        if (plat::ui::Vue* t = VueTexteDe(*s)) return t;
    return nullptr;
}

// The peer: a toolkit window with a text view holding the same text, the
// corrector's three flagged words underlined by tags.
struct VuePlate {
    GtkWidget* fenetre = nullptr;
    GtkTextView* vue = nullptr;

    void Ouvre()
    {
        fenetre = gtk_window_new();
        gtk_window_set_default_size(GTK_WINDOW(fenetre), 800, 500);
        vue = GTK_TEXT_VIEW(gtk_text_view_new());
        GtkTextBuffer* b = gtk_text_view_get_buffer(vue);
        const std::string texte = Exemple();
        gtk_text_buffer_set_text(b, texte.c_str(), static_cast<int>(texte.size()));
        GtkTextTag* tag = gtk_text_buffer_create_tag(b, nullptr, "underline", PANGO_UNDERLINE_ERROR, nullptr);
        for (const char* mot : {"10 pm", "19\u00e8me", "zibroulettes"}) {
            const size_t p = texte.find(mot);
            // Only the first occurrence is underlined, and a word absent from the text is skipped.
            if (p == std::string::npos) continue;
            GtkTextIter d, f;
            // find gives a position in bytes while the buffer counts characters: each «è» before
            // the word takes two bytes but one character. Likewise «19ème» is 6 bytes long, and
            // the iterator must move forward by 5.
            gtk_text_buffer_get_iter_at_offset(
                b, &d, static_cast<int>(g_utf8_pointer_to_offset(texte.c_str(), texte.c_str() + p)));
            f = d;
            gtk_text_iter_forward_chars(&f, static_cast<int>(g_utf8_strlen(mot, -1)));
            gtk_text_buffer_apply_tag(b, tag, &d, &f);
        }
        gtk_window_set_child(GTK_WINDOW(fenetre), GTK_WIDGET(vue));
        gtk_window_present(GTK_WINDOW(fenetre));
    }
    void Ferme()
    {
        if (fenetre != nullptr) gtk_window_destroy(GTK_WINDOW(fenetre));
        fenetre = nullptr;
        vue = nullptr;
        Laisse(std::chrono::milliseconds(50));
    }
    // In characters; valid only between Ouvre and Ferme, while vue is set.
    int Longueur() const { return gtk_text_buffer_get_char_count(gtk_text_view_get_buffer(vue)); }
};

// Waits for the first frame the window paints once `condition` holds.
bool ImageApres(const std::function<GtkWidget*()>& fenetre, const std::function<bool()>& condition,
                CompteurImages& images)
{
    unsigned long vues = 0;
    bool suivi = false;
    return AttendsQue([&] {
        GtkWidget* w = fenetre();
        // The frame clock exists only from realization on, so following starts there, and once
        // only.
        if (w == nullptr || !gtk_widget_get_realized(w)) return false;
        if (!suivi) {
            images.Suis(w);
            suivi = true;
        }
        if (!condition()) {
            // The mark moves on while the condition fails, so frames painted before it holds do
            // not count. If 3 frames were seen at the last failure, the wait ends at the fourth.
            // If the condition holds at the first look, the mark stays 0 and the first counted
            // frame ends it.
            vues = images.nombre;
            return false;
        }
        return images.nombre > vues;
    });
}

void BM_CorrecteurPremiereImageSoulignee(benchmark::State& state)
{
    if (!BackEnd()) {
        state.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    Programme& p = LeProgramme();
    for (auto _ : state) {
        // A new counter for each round, as ImageApres relies on a count starting at 0 and the
        // window is new each time.
        CompteurImages images;
        const auto debut = Horloge::now();
        p.document->doCmdCorrecteur();
        if (!ImageApres([&] { return p.Gtk(); }, [&] { return p.Pret(); }, images)) {
            state.SkipWithError("the corrector drew no frame with its underlines");
            return;
        }
        // Taken before the closing, which is thus left out of the time.
        state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
        images.Oublie();
        p.Ferme();
    }
}
BENCHMARK(BM_CorrecteurPremiereImageSoulignee)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PairPremiereImageSoulignee(benchmark::State& state)
{
    if (!BackEnd()) {
        state.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    for (auto _ : state) {
        VuePlate v;
        CompteurImages images;
        const auto debut = Horloge::now();
        v.Ouvre();
        // No condition is needed here: Ouvre applies the tags before presenting the window, so its
        // first frame already has the underlines.
        if (!ImageApres([&] { return v.fenetre; }, [] { return true; }, images)) {
            state.SkipWithError("the plain view drew no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
        images.Oublie();
        v.Ferme();
    }
}
BENCHMARK(BM_PairPremiereImageSoulignee)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One round: a letter typed at the caret, then erased (two round trips,
// each from the key to the frame that shows its effect).
template <class Fenetre, class Longueur>
void Frappes(benchmark::State& state, Fenetre fenetre, Longueur longueur)
{
    Clavier clavier;
    if (clavier.d == nullptr) {
        state.SkipWithError("no X server");
        return;
    }
    CompteurImages images;
    images.Suis(fenetre());
    for (auto _ : state) {
        double total = 0;
        // The erasure restores the text, so each round starts from the same length.
        for (KeySym touche : {KeySym(XK_a), KeySym(XK_BackSpace)}) {
            const int avant = longueur();
            const auto debut = Horloge::now();
            // The key goes to whichever window has the keyboard focus; the callers set it before
            // calling.
            clavier.Frappe(touche);
            // 0 means that the text has not changed yet; the value stored later is at least 1.
            unsigned long apresTexte = 0;
            const bool ok = AttendsQue([&] {
                if (apresTexte == 0) {
                    if (longueur() == avant) return false;
                    // The frame must come after the change is seen: if 12 frames are counted at
                    // that moment, the wait ends at 13.
                    apresTexte = images.nombre + 1;
                }
                return images.nombre >= apresTexte;
            });
            if (!ok) {
                state.SkipWithError("the typed key never showed");
                return;
            }
            total += std::chrono::duration<double>(Horloge::now() - debut).count();
        }
        // The mean of the two keys: 18 ms and 14 ms are reported as 16 ms.
        state.SetIterationTime(total / 2);
    }
}

void BM_CorrecteurAllerRetourTouche(benchmark::State& state)
{
    if (!BackEnd()) {
        state.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    Programme& p = LeProgramme();
    p.document->doCmdCorrecteur();
    if (!AttendsQue([&] { return p.Pret() && p.Gtk() != nullptr && gtk_widget_get_mapped(p.Gtk()); })) {
        state.SkipWithError("the corrector did not open");
        return;
    }
    // Lets the frames of the opening pass, so that they are not taken for the effect of a key.
    Laisse(std::chrono::milliseconds(300));
    plat::ui::Vue* vue = VueTexteDe(p.Fenetre()->VueContenu());
    plat::ui::gtk::VueTexteGtk* tv = vue != nullptr ? plat::ui::gtk::VueTexteGtk::De(*vue) : nullptr;
    if (tv == nullptr) {
        state.SkipWithError("the corrector has no toolkit text view");
        return;
    }
    gtk_window_present(GTK_WINDOW(p.Gtk()));
    gtk_widget_grab_focus(GTK_WIDGET(tv->Widget()));
    Laisse(std::chrono::milliseconds(200));
    plat::ui::VueTexte& modele = *vue->CommeVueTexte();
    // The length comes from the application's own text storage, not from the toolkit's widget, so
    // the time includes the key reaching the model.
    Frappes(
        state, [&] { return p.Gtk(); }, [&] { return static_cast<int>(modele.StockageVue().Texte().size()); });
    p.Ferme();
}
BENCHMARK(BM_CorrecteurAllerRetourTouche)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PairAllerRetourTouche(benchmark::State& state)
{
    if (!BackEnd()) {
        state.SkipWithError("no display: run through scripts/lib/sous-ecran");
        return;
    }
    VuePlate v;
    v.Ouvre();
    AttendsQue([&] { return gtk_widget_get_mapped(v.fenetre); });
    gtk_widget_grab_focus(GTK_WIDGET(v.vue));
    Laisse(std::chrono::milliseconds(200));
    // The same measure as for the corrector, with the length read from the toolkit's buffer.
    Frappes(
        state, [&] { return v.fenetre; }, [&] { return v.Longueur(); });
    v.Ferme();
}
BENCHMARK(BM_PairAllerRetourTouche)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Kept outside the unnamed namespace, because the main it defines must be the program's global
// one.
BENCHMARK_MAIN();
