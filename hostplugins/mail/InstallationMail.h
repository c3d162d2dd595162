#pragma once
// How each mail plug-in installs itself in its host's run time, once per
// host process: the hook's method "ElvorinPJ_send:" is added to the host's
// compose-controller class and its implementation exchanged with the
// host's send action, so the Send command runs the hook and
// "ElvorinPJ_send:" the host's own send. Until then, and when an
// installation stops early, the host sends normally; a second installation
// in the same process changes nothing (exchanging again would take the
// hook out).
//
// The system mail application's plug-in installs itself when its
// controller class is initialised (InitialiseClasseMail); the second mail
// program's plug-in exports InstalleUlvani, called once its bundle is
// loaded. Where a signed plug-in's code signature would be checked, its
// bundle passes the module's local policy instead (AdditionMC::VerifieBundle:
// an installed folder, owned by the user or root, writable by no one else).

#include "hostplugins/mail/ClasseHote.h"

// The controller's class in the host's run time, "ElvorinCourrielPJBundle",
// registered there on first use (the plug-in's class as the host sees it
// once loaded).
ClasseHote& ClasseControleurCourriel();

// The initialisation of a class of the system mail application's
// plug-in: acts only for the controller's class itself. Looks up the
// host's bundle base class "MVMailBundle" (missing: a log line, nothing
// hooked) and makes it the controller's superclass, the compose
// controller "MailDocumentEditor", else "WebMessageEditor" (neither:
// nothing hooked), registers the controller with the host ("registerBundle"),
// exchanges "send:" with the hook (an error is ignored) and shows the
// start-up notices.
void InitialiseClasseMail(ClasseHote& receveur);

// The second mail program's installation: 0 installed; -1 the plug-in's
// own bundle (fr.elvorin.AttacheOutlook) is not loaded; -2 it fails the
// local policy; -3 the host has no "MessageComposeViewController"; -4 the
// exchange with "sendMessage:" failed (logged "Ulvani: <reason>").
extern "C" int InstalleUlvani();

// Forgets that the plug-ins were installed (tests: each makes its own
// host run time).
void OublieInstallationsMail();
