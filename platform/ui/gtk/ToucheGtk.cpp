/*
 * Translates the toolkit's key values and modifier masks into the model's names and bits, a fixed
 * table of keys coming before the conversion to Unicode.
 */
#include "platform/ui/gtk/ToucheGtk.h"

#include "platform/ui/EvenementClavier.h"

namespace plat::ui::gtk {

std::string NomTouche(guint touche, bool pourTexte)
{
    switch (touche) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter: return pourTexte ? "\r" : "Return";
        case GDK_KEY_Escape: return "Escape";
        case GDK_KEY_Up: return kToucheHaut;
        case GDK_KEY_Down: return kToucheBas;
        case GDK_KEY_Left: return kToucheGauche;
        case GDK_KEY_Right: return kToucheDroite;
        case GDK_KEY_Home: return kToucheDebut;
        case GDK_KEY_End: return kToucheFin;
        case GDK_KEY_Tab: return pourTexte ? "\t" : "Tab";
        case GDK_KEY_BackSpace: return pourTexte ? "\x7f" : "BackSpace";
        case GDK_KEY_Delete: return "Delete";
        default: break;
    }
    if (pourTexte) return {};
    const gunichar c = gdk_keyval_to_unicode(touche);
    if (c == 0) return {};
    // The conversion writes at most six bytes, and the length it returns bounds the string: é
    // gives two.
    char utf8[8] = {};
    const int n = g_unichar_to_utf8(c, utf8);
    return std::string(utf8, static_cast<size_t>(n));
}

unsigned ModificateursModele(GdkModifierType m)
{
    // Bits not tested here are dropped: Shift with Caps Lock gives kModMajuscule alone.
    unsigned r = 0;
    if (m & GDK_SHIFT_MASK) r |= kModMajuscule;
    if (m & GDK_CONTROL_MASK) r |= kModCommande;
    if (m & GDK_ALT_MASK) r |= kModOption;
    return r;
}

}  // namespace plat::ui::gtk
