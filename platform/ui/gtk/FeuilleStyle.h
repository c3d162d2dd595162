// A style sheet of ours added to the display once per process.
#pragma once

namespace plat::ui::gtk {

// Adds `css` to the default display at the application's priority, once:
// `ajoutee` is the caller's own latch (one per sheet), set once it is added.
// Nothing is done without a display (the sheet is added at the next call).
void AjouteFeuilleStyle(bool& ajoutee, const char* css);

}  // namespace plat::ui::gtk
