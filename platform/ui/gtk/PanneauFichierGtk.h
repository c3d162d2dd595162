#pragma once
// The file panels on the desktop: the toolkit's file chooser over the
// model's window, at the request's folder and, to save, with its proposed
// name; the chosen file's path answers the request, none when the person
// cancels or closes the chooser. Main thread only.

namespace plat::ui::gtk {

// Installs the panels (once).
void InstallePanneauFichier();
// The chooser shown now (a `GtkFileChooser*` that is a `GtkWindow*`, null
// when none).
void* DialogueFichier();

}  // namespace plat::ui::gtk
