#pragma once
// The toolkit's keys and modifiers as the model names them.

#include <gdk/gdk.h>

#include <string>

namespace plat::ui::gtk {

// The model's name of a key: a function key's name ("Return", "Escape",
// the arrows, Home, End...), else its character; for a text view
// (`pourTexte`) Return, Tab and BackSpace are the characters "\r", "\t" and
// "\x7f" its key handling reads, and a character key is empty (typed text
// comes through the input method).
std::string NomTouche(guint touche, bool pourTexte);

// Shift, Control (the model's Command) and Alt (its Option).
unsigned ModificateursModele(GdkModifierType m);

}  // namespace plat::ui::gtk
