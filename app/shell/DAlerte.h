#pragma once
// The kind-driven alerts of the application shell, shown through the alert
// model of the window layer: the general DAlerte, the forms with a parent
// window of the alert functions, the coded messages, the alert that quits
// and the informative alert that the user can silence for good. They may
// be called from any thread: the alert is shown on the main thread, which
// keeps running its loop, and only the calling thread waits for the answer.

#include "app/shell/DDialogue.h"
#include "base/text/UniChaine.h"

#include <vector>

class FenAlerte;

// The title of a button of a kind-driven alert (empty above 11).
UniChaine TitreBoutonDlg(DDialogue::typBoutonDlg bouton);
// The Escape button of a kind (the second caller button for kind 8,
// kBoutonAucun for a kind without buttons of its own).
DDialogue::typBoutonDlg BoutonEchappement(DDialogue::typSorteDlg sorte);

// The buttons of a kind, in its order (none for the caller's kind and the
// kinds above it).
std::vector<DDialogue::typBoutonDlg> BoutonsDeLaSorte(DDialogue::typSorteDlg sorte);

// Shows an alert of the service (every layer's alerts come here) with its
// kind's Return and Escape buttons.
DDialogue::typBoutonDlg MontreDemandeAlerte(const DemandeAlerte& demande);
// Makes the alert model's modal runs answer through the service's answerer
// (done once by InstalleAlertesApplication).
void InstalleRepondeurDuService();

// The general alert: parent (may be null), level, message, information,
// kind, default and cancel buttons (replaced by the kind's Return and Escape
// buttons when they do not fit it), a preference key and a flag (not used),
// and the three caller titles of kind 8 (each may be null). Returns the
// button chosen; 12 for a kind above 8.
DDialogue::typBoutonDlg DAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, const UniChaine& message,
                                const UniChaine& information, DDialogue::typSorteDlg sorte,
                                DDialogue::typBoutonDlg boutonDefaut, DDialogue::typBoutonDlg boutonAnnuler,
                                const char* clePref = nullptr, bool drapeau = false, const UniChaine* titre1 = nullptr,
                                const UniChaine* titre2 = nullptr, const UniChaine* titre3 = nullptr);
DDialogue::typBoutonDlg DAlerte(DDialogue::typNiveauDlg niveau, const UniChaine& message, const UniChaine& information,
                                DDialogue::typSorteDlg sorte, DDialogue::typBoutonDlg boutonDefaut,
                                DDialogue::typBoutonDlg boutonAnnuler, const char* clePref = nullptr,
                                bool drapeau = false, const UniChaine* titre1 = nullptr,
                                const UniChaine* titre2 = nullptr, const UniChaine* titre3 = nullptr);
// The same with the stored messages of a group and a number (empty
// information for a negative number).
DDialogue::typBoutonDlg DAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, int groupe, int numero,
                                DDialogue::typSorteDlg sorte, DDialogue::typBoutonDlg boutonDefaut,
                                DDialogue::typBoutonDlg boutonAnnuler, const char* clePref = nullptr,
                                bool drapeau = false, const UniChaine* titre1 = nullptr,
                                const UniChaine* titre2 = nullptr, const UniChaine* titre3 = nullptr);
DDialogue::typBoutonDlg DAlerte(DDialogue::typNiveauDlg niveau, int groupe, int numero, DDialogue::typSorteDlg sorte,
                                DDialogue::typBoutonDlg boutonDefaut, DDialogue::typBoutonDlg boutonAnnuler,
                                const char* clePref = nullptr, bool drapeau = false, const UniChaine* titre1 = nullptr,
                                const UniChaine* titre2 = nullptr, const UniChaine* titre3 = nullptr);

// The forms with a parent of the alert functions (base/text/ServiceAlertes.h
// has those without).
DDialogue::typBoutonDlg MessageAlerte(const FenAlerte* parent, DDialogue::typNiveauDlg niveau, int groupe, int numero);
DDialogue::typBoutonDlg MessageAlerteChaines(const FenAlerte* parent, DDialogue::typNiveauDlg niveau,
                                             const UniChaine& message);
DDialogue::typBoutonDlg MessageAlerteChaines(DDialogue::typNiveauDlg niveau, const UniChaine& message);
DDialogue::typBoutonDlg MessageAlerteChaines(const FenAlerte* parent, DDialogue::typNiveauDlg niveau,
                                             const UniChaine& message, const UniChaine& information,
                                             DDialogue::typSorteDlg sorte);

// The critical (level 2) and warning (level 3) alerts of a group's text with
// "Code: %1ld"; the error pair is not cleared.
void MessageCritiqueCode(int groupe, int code);
void MessageAvertissementCode(int groupe, int code);

// Shows the critical alert of the group's text when the group is above 0,
// then asks the application to end (the main loop stops).
void AlerteEtQuitte(int groupe);

// An informative alert with "OK" and the check box "Ne plus montrer ce
// dialogue"; never shown again once the box was ticked for the key. The
// level is not used.
void MessageAlerteChainesAffichaySelonPref(DDialogue::typNiveauDlg niveau, const UniChaine& titre,
                                           const UniChaine& texte, const UniChaine& cle);
