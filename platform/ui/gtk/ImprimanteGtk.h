#pragma once
// The receiver of a model print's pages on the desktop: a toolkit print
// operation of as many pages as the model made, each page the replay of its
// display list at the paper's size. Through the desktop's print dialogue,
// or straight into a PDF file when one is named (tests, exports).

#include <string>

namespace plat::ui::gtk {

// Installs the receiver (once; main thread).
void InstalleImprimante();
// A PDF file every print is written to without dialogue; empty: the
// dialogue.
void MetsFichierPDF(const std::string& chemin);
// The pages the last print handed to the toolkit (0 before any).
int NbPagesImprimees();

}  // namespace plat::ui::gtk
