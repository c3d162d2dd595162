#pragma once
// What the gtk tests share: the back end installed once, waits that run
// GLib's context, and real input through the X server's test extension at
// the screen point of a point of a model window.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/x11/gdkx.h>
#include <gtk/gtk.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Fenetre.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"

extern char** environ;

namespace essai_ecran {

// Installs the back end (once); false without display.
inline void GardePiloteGL();
inline bool InstalleBackEnd()
{
    static bool ok = [] {
        GardePiloteGL();
        std::string cause;
        return plat::ui::gtk::FabriquePairsGtk::Installe(cause);
    }();
    return ok;
}

// Runs GLib's context until the condition holds or the time runs out.
inline bool AttendsQue(const std::function<bool()>& condition,
                       std::chrono::milliseconds max = std::chrono::milliseconds(5000))
{
    const auto fin = std::chrono::steady_clock::now() + max;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= fin) return false;
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return true;
}

// Lets the toolkit draw and handle what is pending for a moment.
inline void Laisse(std::chrono::milliseconds duree = std::chrono::milliseconds(100))
{
    AttendsQue([] { return false; }, duree);
}

// Mesa's software GL driver ("swrast_dri.so", the one the toolkit's
// renderer uses under Xvfb) loaded once for the whole process, before the
// toolkit probes GL. The probe loads the driver and unloads it again, and
// 128 bytes the driver allocated then and still pointed to from its own data
// look lost to the leak check at exit, in a module it can no longer name
// (every program of screen tests under the sanitizers). Kept loaded, that
// memory stays reachable. Nothing of ours is hidden: only that driver's
// reference count is raised; where it is not installed, nothing is done.
inline void GardePiloteGL()
{
    static const bool fait = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&gtk_init), &info) == 0 || info.dli_fname == nullptr) return false;
        std::string dossier = info.dli_fname;
        dossier.erase(dossier.find_last_of('/') + 1);
        return dlopen((dossier + "dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE) != nullptr;
    }();
    (void)fait;
}

// Whether the X server holds _NET_WM_STATE_ABOVE in the window's
// _NET_WM_STATE, read through a connection of the test's own.
inline bool AuDessusSurLeServeur(const plat::ui::Fenetre& f)
{
    auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
    GdkSurface* s = w != nullptr ? gtk_native_get_surface(GTK_NATIVE(w)) : nullptr;
    if (s == nullptr || !GDK_IS_X11_SURFACE(s)) return false;
    const Window xid = gdk_x11_surface_get_xid(s);
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return false;
    const Atom etat = XInternAtom(d, "_NET_WM_STATE", False);
    const Atom dessus = XInternAtom(d, "_NET_WM_STATE_ABOVE", False);
    Atom type = None;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    bool trouve = false;
    if (XGetWindowProperty(d, xid, etat, 0, 64, False, XA_ATOM, &type, &format, &n, &reste, &donnees) == Success &&
        donnees != nullptr) {
        const auto* a = reinterpret_cast<const Atom*>(donnees);
        for (unsigned long i = 0; type == XA_ATOM && format == 32 && i < n; ++i) trouve = trouve || a[i] == dessus;
        XFree(donnees);
    }
    XCloseDisplay(d);
    return trouve;
}

// The shown window's toolkit window is mapped and drawn.
inline bool AttendsFenetre(const plat::ui::Fenetre& f)
{
    const bool ok = AttendsQue([&] {
        auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
        return w != nullptr && gtk_widget_get_mapped(w) && gtk_widget_get_width(w) > 0;
    });
    Laisse();
    return ok;
}

// The picture of a window or of a toolkit widget, taken again until the
// toolkit has drawn it: a window or popover just mapped on a loaded machine
// may not have painted yet, and its snapshot is then empty.
inline bool Capture(const plat::ui::Fenetre& f, const std::string& chemin)
{
    return AttendsQue([&] { return plat::ui::gtk::CaptureFenetrePNG(f, chemin); });
}
inline bool Capture(GtkWidget* w, const std::string& chemin)
{
    return AttendsQue([&] { return plat::ui::gtk::CaptureWidgetPNG(w, chemin); });
}

// Every widget of a window drawn again at the next frame, and that frame let
// pass: a picture taken again after it is made of drawings of this moment,
// not of render nodes the toolkit kept from an earlier frame.
inline void RedessineTout(GtkWidget* w)
{
    const std::function<void(GtkWidget*)> invalide = [&](GtkWidget* x) {
        gtk_widget_queue_draw(x);
        for (GtkWidget* c = gtk_widget_get_first_child(x); c != nullptr; c = gtk_widget_get_next_sibling(c))
            invalide(c);
    };
    invalide(w);
    Laisse(std::chrono::milliseconds(50));
}

// The pixels the X server shows in a window's rectangle, what the person
// sees, saved as a PNG: beside a snapshot that does not show what a test
// expects, it tells the drawing from the picture. False where the window is
// not an X11 one or cannot be read.
inline bool CaptureServeurX(GtkWidget* w, const std::string& chemin)
{
    GdkSurface* s = w != nullptr ? gtk_native_get_surface(gtk_widget_get_native(w)) : nullptr;
    if (s == nullptr || !GDK_IS_X11_SURFACE(s)) return false;
    Display* d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(s));
    const ::Window xid = gdk_x11_surface_get_xid(s);
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, xid, &a) == 0 || a.width <= 0 || a.height <= 0) return false;
    XImage* image =
        XGetImage(d, xid, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    if (image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) {
        XDestroyImage(image);
        return false;
    }
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, a.width, a.height);
    const int pas = gdk_pixbuf_get_rowstride(p);
    guchar* octets = gdk_pixbuf_get_pixels(p);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long v = XGetPixel(image, x, y);
            guchar* q = octets + static_cast<size_t>(y) * pas + static_cast<size_t>(x) * 3;
            q[0] = static_cast<guchar>((v & image->red_mask) >> __builtin_ctzl(image->red_mask));
            q[1] = static_cast<guchar>((v & image->green_mask) >> __builtin_ctzl(image->green_mask));
            q[2] = static_cast<guchar>((v & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    XDestroyImage(image);
    const bool ok = gdk_pixbuf_save(p, chemin.c_str(), "png", nullptr, nullptr) != FALSE;
    g_object_unref(p);
    return ok;
}

// The dark pixels (the mean of the channels under 160: the black text and
// the blue of the headword and links on white) of a picture inside a
// rectangle of the window; -1 when the picture cannot be read.
inline long PixelsSombres(const std::string& png, const plat::ui::Rect& r)
{
    GError* erreur = nullptr;
    GdkPixbuf* p = gdk_pixbuf_new_from_file(png.c_str(), &erreur);
    if (p == nullptr) {
        if (erreur != nullptr) g_error_free(erreur);
        return -1;
    }
    const int l = gdk_pixbuf_get_width(p), h = gdk_pixbuf_get_height(p), n = gdk_pixbuf_get_n_channels(p);
    const int pas = gdk_pixbuf_get_rowstride(p);
    const guchar* px = gdk_pixbuf_get_pixels(p);
    long sombres = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.hauteur)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(l, static_cast<int>(r.x + r.largeur)); ++x) {
            const guchar* q = px + y * pas + x * n;
            if (q[0] + q[1] + q[2] < 3 * 160) ++sombres;
        }
    g_object_unref(p);
    return sombres;
}

// A rectangle of a model window's content in the picture Capture takes of
// that window: the picture is the whole toolkit window, its title bar (and
// whatever bar the window attaches there) included, so the content's origin
// lies below and beside the picture's by the content's offset on screen
// from the toolkit window's. False for a window without a toolkit window of
// its own (a popover) or not mapped.
inline bool DansLaCapture(const plat::ui::Fenetre& f, const plat::ui::Rect& r, plat::ui::Rect& image)
{
    auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
    int xc = 0, yc = 0, xf = 0, yf = 0;
    if (w == nullptr || !plat::ui::gtk::PointEcran(f, {0, 0}, xc, yc) ||
        !plat::ui::gtk::PointEcranDeWidget(w, 0, 0, xf, yf))
        return false;
    image = plat::ui::Rect{r.x + (xc - xf), r.y + (yc - yf), r.largeur, r.hauteur};
    return true;
}

#ifdef ELVORIN_CADRES_ATSPI
// The output of the AT-SPI helper program (atspi/CadresAtspi.cpp) run with
// `options`, read from a process of its own while this one's loop answers
// it, run again until its output holds the line `attendu` or `max` has
// passed. The loop runs while the helper reads (it asks this process,
// which must answer), and its output is drained as it comes; a helper
// still running at the end is stopped. On a loaded machine the bus and the
// toolkit's accessibility tree may be slow to show a frame just mapped:
// what is waited on is the line itself, not a number of tries.
inline std::string SortieAtspi(const std::vector<const char*>& options, const std::string& attendu,
                               std::chrono::milliseconds max = std::chrono::milliseconds(60000))
{
    const auto fin = std::chrono::steady_clock::now() + max;
    std::string sortie;
    while (true) {
        int tube[2];
        if (pipe(tube) != 0) return sortie;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        std::vector<char*> argv{const_cast<char*>(ELVORIN_CADRES_ATSPI)};
        for (const char* o : options)
            if (o != nullptr) argv.push_back(const_cast<char*>(o));
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int r = posix_spawn(&pid, ELVORIN_CADRES_ATSPI, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        if (r != 0) {
            close(tube[0]);
            return sortie;
        }
        fcntl(tube[0], F_SETFL, fcntl(tube[0], F_GETFL) | O_NONBLOCK);
        std::string lu;
        auto draine = [&] {
            char tampon[512];
            ssize_t n;
            while ((n = read(tube[0], tampon, sizeof tampon)) > 0) lu.append(tampon, static_cast<size_t>(n));
        };
        int statut = 0;
        const bool fini = AttendsQue(
            [&] {
                draine();
                return waitpid(pid, &statut, WNOHANG) == pid;
            },
            std::chrono::duration_cast<std::chrono::milliseconds>(
                std::max(fin - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero())));
        if (!fini) {
            kill(pid, SIGKILL);
            waitpid(pid, &statut, 0);
        }
        draine();
        close(tube[0]);
        // The last complete answer is the one shown on failure.
        if (fini || sortie.empty()) sortie = lu;
        if (sortie.find(attendu) != std::string::npos || std::chrono::steady_clock::now() >= fin) return sortie;
        Laisse(std::chrono::milliseconds(200));
    }
}

// The frames AT-SPI shows ("application<TAB>frame" lines; with
// "--boutons" the controls under each too), asked again until one is named
// `titre` or `max` has passed.
inline std::string CadresAtspi(const std::string& titre, const char* option = nullptr,
                               std::chrono::milliseconds max = std::chrono::milliseconds(60000))
{
    return SortieAtspi({option}, "\t" + titre + "\n", max);
}

// Presses, through its accessible action, the push button named `nom` in
// a frame of this process, as a screen reader's user does; tried again
// until done or `max` has passed. The press reaches the toolkit's widget
// from the bus, through this process's loop, which keeps running.
inline bool PresseAtspi(const std::string& nom, std::chrono::milliseconds max = std::chrono::milliseconds(60000))
{
    const std::string fait = "presse\t" + nom + "\n";
    return SortieAtspi({"--presse", nom.c_str()}, fait, max).find(fait) != std::string::npos;
}
#endif

// The toolkit button of a toolbar item, found by the item's identifier
// under a widget (a window's title bar); null when none shows it.
inline GtkWidget* BoutonOutil(GtkWidget* w, const std::string& id)
{
    if (w == nullptr) return nullptr;
    const auto* e = static_cast<const char*>(g_object_get_data(G_OBJECT(w), "elvorin-element"));
    if (e != nullptr && id == e) return w;
    for (GtkWidget* c = gtk_widget_get_first_child(w); c != nullptr; c = gtk_widget_get_next_sibling(c))
        if (GtkWidget* b = BoutonOutil(c, id)) return b;
    return nullptr;
}

// Whether a table in a scroll view is shown on screen from the model's
// scroll position: the position its list shows is the model's, and the row
// at the top of the list on screen is the model's row at that height.
inline bool CommeLeDefilement(const plat::ui::VueTable& table)
{
    const auto* d = plat::ui::VueDefilement::Englobante(table);
    const auto* liste = plat::ui::gtk::VueListeGtk::De(table);
    if (d == nullptr || liste == nullptr) return false;
    const double y = d->Position().y;
    if (std::abs(liste->PositionAffichee() - y) >= 0.5) return false;
    return liste->RangeeAffichee(1) == table.LigneEnPoint(plat::ui::Point{1, y + 1});
}

class ServeurX {
public:
    ServeurX() : d_(XOpenDisplay(nullptr)) {}
    ~ServeurX()
    {
        if (d_ != nullptr) XCloseDisplay(d_);
    }
    bool Ouvert() const { return d_ != nullptr; }

    // Clicks `nombre` times at a point of a model window's content.
    bool Clique(const plat::ui::Fenetre& f, plat::ui::Point p, int nombre = 1, unsigned bouton = 1)
    {
        int x = 0, y = 0;
        if (d_ == nullptr || !plat::ui::gtk::PointEcran(f, p, x, y)) return false;
        XTestFakeMotionEvent(d_, -1, x, y, 0);
        XFlush(d_);
        Laisse(std::chrono::milliseconds(30));
        for (int i = 0; i < nombre; ++i) {
            XTestFakeButtonEvent(d_, bouton, True, 0);
            XTestFakeButtonEvent(d_, bouton, False, 0);
            XFlush(d_);
            Laisse(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Clicks the middle of a mapped toolkit widget (a button of a bar) with
    // a mouse button (1 the primary, 3 the secondary).
    bool CliqueWidget(GtkWidget* w, unsigned bouton = 1)
    {
        int x = 0, y = 0;
        if (d_ == nullptr || w == nullptr ||
            !plat::ui::gtk::PointEcranDeWidget(w, gtk_widget_get_width(w) / 2.0, gtk_widget_get_height(w) / 2.0, x, y))
            return false;
        XTestFakeMotionEvent(d_, -1, x, y, 0);
        XFlush(d_);
        Laisse(std::chrono::milliseconds(30));
        XTestFakeButtonEvent(d_, bouton, True, 0);
        XTestFakeButtonEvent(d_, bouton, False, 0);
        XFlush(d_);
        Laisse(std::chrono::milliseconds(20));
        return true;
    }
    // What a window manager does when the person picks a window: the model
    // window's toolkit window raised and given the X server's keyboard
    // focus (without a manager nothing gives it); true once the server
    // says the window has it. (The toolkit does not count a window active
    // without a manager; its focus widget gets the keys all the same.)
    bool DonneClavier(const plat::ui::Fenetre& f)
    {
        auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
        GtkNative* n = w != nullptr ? gtk_widget_get_native(w) : nullptr;
        GdkSurface* s = n != nullptr ? gtk_native_get_surface(n) : nullptr;
        if (d_ == nullptr || s == nullptr || !GDK_IS_X11_SURFACE(s)) return false;
        const Window xid = gdk_x11_surface_get_xid(s);
        XRaiseWindow(d_, xid);
        XSetInputFocus(d_, xid, RevertToParent, CurrentTime);
        XFlush(d_);
        return AttendsQue([&] {
            Window focus = 0;
            int retour = 0;
            XGetInputFocus(d_, &focus, &retour);
            return focus == xid;
        });
    }
    // Moves the pointer to a point of the screen.
    void Bouge(int x, int y)
    {
        if (d_ == nullptr) return;
        XTestFakeMotionEvent(d_, -1, x, y, 0);
        XFlush(d_);
    }
    // The pointer moved to a point of a model window's content.
    bool Bouge(const plat::ui::Fenetre& f, plat::ui::Point p)
    {
        int x = 0, y = 0;
        if (d_ == nullptr || !plat::ui::gtk::PointEcran(f, p, x, y)) return false;
        XTestFakeMotionEvent(d_, -1, x, y, 0);
        XFlush(d_);
        Laisse(std::chrono::milliseconds(30));
        return true;
    }
    // A key pressed and released, sent at once without running the loop
    // (the caller times its echo).
    void Frappe(KeySym touche)
    {
        if (d_ == nullptr) return;
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, touche), True, 0);
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, touche), False, 0);
        XFlush(d_);
    }
    // A key with its modifiers held (XK_Control_L, XK_Shift_L...).
    void Touche(KeySym touche, std::initializer_list<KeySym> modificateurs = {})
    {
        if (d_ == nullptr) return;
        for (KeySym m : modificateurs) XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, m), True, 0);
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, touche), True, 0);
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, touche), False, 0);
        for (KeySym m : modificateurs) XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, m), False, 0);
        XFlush(d_);
        Laisse(std::chrono::milliseconds(30));
    }

private:
    Display* d_;
};

}  // namespace essai_ecran
