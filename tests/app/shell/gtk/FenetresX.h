#pragma once
// Another program's windows on the X server, as the screen tests meet them:
// a top-level window found by its name, keys typed through the test
// extension, its picture read back from the server.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>
#include <utility>
#include <vector>

namespace essai_ecran {

// The viewable top-level windows of the display with their UTF-8 names,
// as the toolkit sets them (a window without one is left out).
inline std::vector<std::pair<Window, std::string>> FenetresNommees(Display* d)
{
    Window racine = 0, parent = 0;
    Window* enfants = nullptr;
    unsigned n = 0;
    std::vector<std::pair<Window, std::string>> fenetres;
    if (XQueryTree(d, DefaultRootWindow(d), &racine, &parent, &enfants, &n) == 0) return fenetres;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(d, enfants[i], &a) == 0 || a.map_state != IsViewable) continue;
        Atom type = 0;
        int format = 0;
        unsigned long nombre = 0, reste = 0;
        unsigned char* octets = nullptr;
        if (XGetWindowProperty(d, enfants[i], XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                               XInternAtom(d, "UTF8_STRING", False), &type, &format, &nombre, &reste,
                               &octets) != Success ||
            octets == nullptr)
            continue;
        fenetres.emplace_back(enfants[i], std::string(reinterpret_cast<const char*>(octets), nombre));
        XFree(octets);
    }
    if (enfants != nullptr) XFree(enfants);
    return fenetres;
}

// The top-level window of the display named `nom` (or, with `fin`, whose
// name ends with it) and viewable; 0.
inline Window FenetreX(Display* d, const std::string& nom, bool fin = false)
{
    for (const auto& [w, t] : FenetresNommees(d))
        if (t == nom || (fin && t.size() >= nom.size() && t.compare(t.size() - nom.size(), nom.size(), nom) == 0))
            return w;
    return 0;
}

// A key with Control or not, typed through the test extension.
inline void Tape(Display* d, KeySym touche, bool controle = false)
{
    const KeyCode c = XKeysymToKeycode(d, XK_Control_L);
    if (controle) XTestFakeKeyEvent(d, c, True, 0);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), True, 0);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, touche), False, 0);
    if (controle) XTestFakeKeyEvent(d, c, False, 0);
    XFlush(d);
}

// The window's close box, as a window manager asks it.
inline void DemandeFermeture(Display* d, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// The picture of another program's window, read from the X server.
inline bool CaptureX(Display* d, Window w, const std::string& chemin)
{
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, w, &a) == 0 || a.width <= 0 || a.height <= 0) return false;
    XImage* image =
        XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, a.width, a.height);
    guchar* px = gdk_pixbuf_get_pixels(p);
    const int pas = gdk_pixbuf_get_rowstride(p);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long v = XGetPixel(image, x, y);
            guchar* q = px + y * pas + x * 3;
            q[0] = static_cast<guchar>((v >> 16) & 0xff);
            q[1] = static_cast<guchar>((v >> 8) & 0xff);
            q[2] = static_cast<guchar>(v & 0xff);
        }
    XDestroyImage(image);
    const bool ok = gdk_pixbuf_save(p, chemin.c_str(), "png", nullptr, nullptr) != FALSE;
    g_object_unref(p);
    return ok;
}

}  // namespace essai_ecran
