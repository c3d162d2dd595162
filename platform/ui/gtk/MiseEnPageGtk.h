#pragma once
// The page-layout panel on the desktop: the toolkit's page-setup dialogue
// over the model's window, started from the print information's paper
// and margins; once the person accepts it, the information takes the
// dialogue's paper (its orientation's width and height, in points) and
// keeps its margins. Main thread only.

namespace plat::ui::gtk {

// Installs the panel (once).
void InstalleMiseEnPage();
// The dialogue shown now (a `GtkWindow*`, null when none).
void* DialogueMiseEnPage();

}  // namespace plat::ui::gtk
