#pragma once
// The application's alert service: stored messages from DDialogue's table,
// every alert shown through the alert model (DAlerte.h) and answered, inside
// its modal run, by an answerer. By default the answerer writes the alert to
// the log line on standard error and answers the default button of its
// kind; tests and headless tools install their own to script the answers. The alert
// functions themselves (MessageAlerte, MessageErreurGlobale...) are those of
// base/text/ServiceAlertes.h, which every layer calls.

#include <functional>
#include <vector>

#include "app/shell/DDialogue.h"
#include "base/text/ServiceAlertes.h"
#include "base/text/UniChaine.h"

using RepondeurAlerte = std::function<DDialogue::typBoutonDlg(const DemandeAlerte&)>;

// Installs the application's alert service as the service of every layer
// (once per process; DDialogue::InstalleTableAlertes and MetsRepondeurAlerte
// do it too).
void InstalleAlertesApplication();

// The answer of the installed answerer to an alert on screen (the log line
// and the kind's Return button when there is none).
DDialogue::typBoutonDlg RepondsAlerte(const DemandeAlerte& demande);

// Installs the answerer of every later alert (an empty one restores the
// default) and returns the previous one. Alerts may come from any thread.
// Installs the application's alert service when it is not yet.
RepondeurAlerte MetsRepondeurAlerte(RepondeurAlerte repondeur);
