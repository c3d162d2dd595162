// Another program's window for the browser tests, which speak no X
// protocol of their own:
//   fenetre-x capture NAME_START PICTURE.png
//   fenetre-x touche NAME_START KEY [controle]
// finds the first viewable top-level window whose name begins with
// NAME_START, raises it and either writes its picture once it has drawn,
// or gives it the focus and types the key (an X key name, "Right"), with
// Control or not, through the test extension. Exit 1 when there is no such
// window or it cannot be read, 2 on bad arguments.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/app/shell/gtk/FenetresX.h"

int main(int argc, char** argv)
{
    const bool capture = argc == 4 && std::strcmp(argv[1], "capture") == 0;
    const bool touche = (argc == 4 || argc == 5) && std::strcmp(argv[1], "touche") == 0;
    const KeySym code = touche ? XStringToKeysym(argv[3]) : NoSymbol;
    if ((!capture && !touche) || (touche && code == NoSymbol) || (argc == 5 && std::strcmp(argv[4], "controle") != 0)) {
        std::fprintf(stderr,
                     "usage : fenetre-x capture DEBUT_NOM IMAGE.png\n"
                     "        fenetre-x touche DEBUT_NOM TOUCHE [controle]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 1;
    const std::string debut = argv[2];
    Window fenetre = 0;
    for (const auto& [w, nom] : essai_ecran::FenetresNommees(d))
        if (fenetre == 0 && nom.rfind(debut, 0) == 0) fenetre = w;
    bool fait = false;
    if (fenetre != 0) {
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
