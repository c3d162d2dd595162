#pragma once
// The drawing plug-in's entry point and its message handlers.
//
// Every message but the host's access messages ("SP Access") is handled
// with the twelve suites of the table acquired, in the table's order, at
// the outermost message only: a message the host sends while another is
// being handled (a dialog's own messages) finds them there, and they are
// released when the outermost one ends (a 16-bit count of the levels).
// When a suite cannot be acquired the message is not handled: the host's
// error alert names it, when the basic dialogs' suite is already there.
// A result other than 0, the host's "no such suite" and 1 is reported in
// the error dialog with its message from the plug-in's string list.
//
// "Startup" takes the 144-byte globals from the host and adds the tools
// menu; "AI Go" opens the tool of the chosen item (the request of version
// 100 on this host); "AI Update" changes nothing (every item stays
// enabled); "Shutdown" gives the globals back. Between "Unload" and
// "Reload" the host keeps the globals and the items' handles in them.
// Nothing throws out of the entry point.

#include "hostplugins/publication/GlobalesDessin.h"
#include "hostplugins/publication/HoteDessin.h"

namespace PluginDessin {

inline constexpr int kVersionRequete = 100;
inline constexpr int kNbSuites = 12;

struct SuiteRequise {
    const char* nom;
    std::int32_t version;
};
// In the order they are acquired.
extern const SuiteRequise kSuites[kNbSuites];
inline constexpr int kIndexSuiteMenu = 6;
inline constexpr int kIndexSuiteBaseADM = 7;
inline constexpr int kIndexSuiteDialogueADM = 8;

// The tool a command identifier opens; null for "A0" and any other text.
const char* OutilDeCommande(const char* code);

// The handlers, with the suites acquired.
dessin::ASErr AddMenu(GlobalesDessin* globales);
dessin::ASErr GoMenuItem(const dessin::MessageMenu& message);
dessin::ASErr UpdateMenuItem(const dessin::MessageMenu& message);
dessin::ASErr GoAbout();
// Shows the error dialog for the code (nothing without the dialog suite).
void ReportError(dessin::ASErr erreur);

// The globals the plug-in holds (null before "Startup" and after
// "Shutdown" or "Unload").
GlobalesDessin* Globales();

}  // namespace PluginDessin

extern "C" dessin::ASErr PluginMain(const char* appelant, const char* selecteur, void* message);
