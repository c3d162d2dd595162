#pragma once
// The general pasteboard on the desktop: each change of the model's general
// pasteboard is put, on the next turn of GLib's loop, on the display's
// clipboard, its plain text as UTF-8 text ("text/plain;charset=utf-8",
// which the toolkit also offers as the X server's string targets) and its
// RTF as "text/rtf" and "application/rtf" beside it. An emptied pasteboard
// leaves the clipboard as it was. Main thread only (the changes of other
// threads reach it through the loop).

namespace plat::ui::gtk {

// Installs the mirror (once).
void InstallePressePapiersBureau();

}  // namespace plat::ui::gtk
