// Another program's window for the browser tests, which speak no X
// protocol of their own:
//   fenetre-x capture NAME_START PICTURE.png
//   fenetre-x touche NAME_START KEY [controle]
//   fenetre-x ferme NAME_START
// finds the first viewable top-level window whose name begins with
// NAME_START, raises it and either writes its picture once it has drawn,
// gives it the focus and types the key (an X key name, "Right"), with
// Control or not, through the test extension, or asks it to close as a
// window manager's close button does (the WM_DELETE_WINDOW message, which
// the window may refuse). Exit 1 when there is no such window or it cannot
// be read, 2 on bad arguments.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/app/shell/gtk/FenetresX.h"

int main(int argc, char** argv)
{
    const bool capture = argc == 4 && std::strcmp(argv[1], "capture") == 0;
    const bool touche = (argc == 4 || argc == 5) && std::strcmp(argv[1], "touche") == 0;
    const bool ferme = argc == 3 && std::strcmp(argv[1], "ferme") == 0;
    const KeySym code = touche ? XStringToKeysym(argv[3]) : NoSymbol;
    if ((!capture && !touche && !ferme) || (touche && code == NoSymbol) ||
        (argc == 5 && std::strcmp(argv[4], "controle") != 0)) {
        std::fprintf(stderr,
                     "usage : fenetre-x capture DEBUT_NOM IMAGE.png\n"
                     "        fenetre-x touche DEBUT_NOM TOUCHE [controle]\n"
                     "        fenetre-x ferme DEBUT_NOM\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 1;
    const std::string debut = argv[2];
    Window fenetre = 0;
    for (const auto& [w, nom] : essai_ecran::FenetresNommees(d))
        if (fenetre == 0 && nom.rfind(debut, 0) == 0) fenetre = w;
    bool fait = false;
    if (fenetre != 0 && ferme) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenetre;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        fait = XSendEvent(d, fenetre, False, NoEventMask, &e) != 0;
        XFlush(d);
    } else if (fenetre != 0) {
        XRaiseWindow(d, fenetre);
        if (touche) XSetInputFocus(d, fenetre, RevertToParent, CurrentTime);
        XFlush(d);
        usleep(capture ? 1000000 : 300000);
        if (capture) {
            fait = essai_ecran::CaptureX(d, fenetre, argv[3]);
        } else {
            essai_ecran::Tape(d, code, argc == 5);
            fait = true;
        }
    }
    XCloseDisplay(d);
    return fait ? 0 : 1;
}
