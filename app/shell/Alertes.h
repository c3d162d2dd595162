#pragma once
// Alert and message services of the application shell that the base library
// calls. Alerts go to an answerer: by default it writes the alert to standard
// error and answers the default button of its kind; tests and headless tools
// install their own to script the answers.

#include <functional>
#include <vector>

#include "app/shell/DDialogue.h"
#include "base/text/UniChaine.h"

// What an alert shows.
struct DemandeAlerte {
  DDialogue::typNiveauDlg niveau;
  DDialogue::typSorteDlg sorte;
  UniChaine message;
  UniChaine explication;
  // The caller's button titles, in order, for kSorteBoutonsAppelant: the
  // first is answered by kBoutonAppelant1, and so on. Empty for other kinds.
  std::vector<UniChaine> boutons{};
};

using RepondeurAlerte = std::function<DDialogue::typBoutonDlg(const DemandeAlerte&)>;

// Installs the answerer of every later alert (an empty one restores the
// default) and returns the previous one. Alerts may come from any thread.
RepondeurAlerte MetsRepondeurAlerte(RepondeurAlerte repondeur);

// Clears gNoErr and gNoSousErr, then shows a level 2 alert whose message is
// the stored message of noErr and whose explanation is "Code: %1ld" with the
// code; returns when the alert is dismissed.
void MessageErreurGlobale(int noErr, int code);

// An alert of the level whose message is the stored message of noMessage and
// whose explanation is the stored message of noExplication (empty when it is
// negative); kind 2. Returns the button chosen.
DDialogue::typBoutonDlg MessageAlerte(DDialogue::typNiveauDlg niveau, int noMessage, int noExplication);

// An alert of the level with the stored messages as for MessageAlerte and
// the caller's three button titles (kind kSorteBoutonsAppelant, the first
// button being the default one). Returns kBoutonAppelant1, kBoutonAppelant2
// or kBoutonAppelant3 for the button chosen.
DDialogue::typBoutonDlg MessageAlerte(DDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                      const UniChaine& bouton1, const UniChaine& bouton2,
                                      const UniChaine& bouton3);

// An alert with the caller's texts, level and kind. Returns the button chosen.
DDialogue::typBoutonDlg MessageAlerteChaines(DDialogue::typNiveauDlg niveau, const UniChaine& message,
                                             const UniChaine& explication, DDialogue::typSorteDlg sorte);

// The application's short version reduced to "v" followed by everything after
// its first "." (the whole text when it has none; empty when the application
// has no short version).
UniChaine DonneSousVersionApplication();

// The application's short version ("CFBundleShortVersionString" of its
// information); empty (the default) means that it has none.
void MetsVersionCourteApplication(const UniChaine& version);
