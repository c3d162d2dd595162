#pragma once
// The mail plug-ins' controller: what the two mail hosts' plug-ins share
// between the user's Send command and the host's own sending. The send
// hook gathers a send context and hands it to ElvorinPJ_intervenir, which
// asks the mail check (RoutinesCourrielleurs) what is due and carries it
// out: the host's send, a sheet on the compose window (an attachment
// seemingly missing, the message changed since its correction, the agent
// or the application unavailable), a short translucent notice then the
// send, or no send and the automatic mail corrector opened on the message.
//
// The send context is a dictionary of literal keys:
//   "editor"      the compose controller (host object) the message is sent
//                 again through, by its "ElvorinPJ_send:" method
//   "interface"   the text adapter over the compose view
//   "idTexteur"   the adapter's connection name, which names the message
//   "texte"       the whole message text
//   "titre"       the compose window's miniaturised title
//   "nbPJ"        the attachment count
//   "window"      the compose window (optional: else the editor's "window")
//   "idCourriel"  added by the check: the message's identifier
//   "PJSeulement" added when the user sends a message changed since its
//                 correction: the next check looks for a missing
//                 attachment only
//
// A sheet holds its context (a shared reference) until its end handler has
// run, and lets it go on every way out of it. The host's send never runs
// inside the check's or a sheet's code: it is always deferred to the next
// turn of the main loop. The correction is launched on a secondary thread,
// which touches no window and hands back to the main loop without waiting;
// a waiting sheet shows on the compose window only when the launch has not
// answered within 1.5 s.
//
// The controller keeps no instance state: the waiting sheet and the
// application-missing flag (set when a check ends with the application not
// found, cleared when a correction launch is asked; while it is set the
// changed-message sheet's "Corriger" is disabled) are the process's.
// Everything but ElvorinPJ_lanceElvorin runs on the host's main thread.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "hostplugins/mail/ObjetHote.h"

namespace plat::ui {
class Alerte;
class Fenetre;
}  // namespace plat::ui

using ContexteEnvoi = std::map<std::string, ValeurHote>;
using ContexteEnvoiPartage = std::shared_ptr<ContexteEnvoi>;

// The sheets' return codes: the first button, the second, the third.
inline constexpr long kReponseBouton1 = 1000;
inline constexpr long kReponseBouton2 = 1001;
inline constexpr long kReponseBouton3 = 1002;

class ElvorinCourrielPJBundle {
public:
    // The delay before the waiting sheet of a correction launch.
    static constexpr std::chrono::milliseconds kDelaiPatience{1500};
    // The version the correction launch carries to the application.
    static constexpr std::int32_t kVersionLancement = 316;
    // The plug-ins' bundle identifiers (the sheets' icon "Ulvani" is a
    // resource of the plug-in's own bundle).
    static constexpr const char* kIdentifiantPaquetMail = "fr.elvorin.AttacheMail";
    static constexpr const char* kIdentifiantPaquetOutlook = "fr.elvorin.AttacheOutlook";

    // The one controller of the process, made on first use and kept.
    static ElvorinCourrielPJBundle& sharedInstance();

    // The host kind the mail check keys its records by, from the
    // connection name's prefix: 0 "Mail-", 1 "Microsoft Outlook-", else -1.
    static int TypeCourrielleur(const std::string& idTexteur);

    // The start-up notices of the mail check.
    static void ElvorinPJ_demarrage();
    // Automatic mail correction or the missing-attachment detection is on.
    bool ElvorinPJ_detectionsActivees();
    // Quoted text is to be left out of the text read.
    bool ElvorinPJ_texteReprisEstExclu();

    // The check and its intervention.
    void ElvorinPJ_intervenir(const ContexteEnvoi& contexte);
    // The intervention of a kind the check answered, for the message of
    // that identifier (its attachment mention for the attachment sheet):
    // 1 the attachment sheet, 2 the correction launched and nothing sent,
    // 3 the changed-message sheet, 5 the notice then the send, -2 and -1
    // the agent's and the application's sheets, any other kind the send.
    void AgisSelonSorte(int sorte, const ContexteEnvoi& contexte, const std::string& idCourriel,
                        const std::string& mention);
    // Serves the message to the application and starts the correction.
    void ElvorinPJ_lanceElvorinSurFilSecondaire(const ContexteEnvoi& contexte);
    // The launch's body (on the secondary thread when there is one).
    void ElvorinPJ_lanceElvorin(const ContexteEnvoi& contexte);
    // Shows the waiting sheet on the window; removes it (and cancels one
    // still to come for that window).
    void ElvorinPJ_patience(plat::ui::Fenetre* fenetre);
    void ElvorinPJ_finPatience(plat::ui::Fenetre* fenetre);

    // The sheets' end handlers.
    void alertPJDidEnd(plat::ui::Alerte* alerte, long code, ContexteEnvoiPartage contexte);
    void alertCorrDidEnd(plat::ui::Alerte* alerte, long code, ContexteEnvoiPartage contexte);
    void alertPatienceDidEnd(plat::ui::Alerte* alerte, long code);
    // The text adapter's shutdown notice: nothing to do.
    void interfaceTexteurWillShutDownForResponder() {}

    // ---- The process's state.
    static bool ApplicationManquante();
    static plat::ui::Alerte* FeuillePatience();
    // The bundle whose "Ulvani" image the sheets show (by identifier).
    static void MetsIdentifiantPaquet(const std::string& identifiant);
    // Whether launches run on a secondary thread (a host without threads
    // runs them in place).
    static void MetsLancementSurFilSecondaire(bool oui);
    // The launches whose secondary thread has not ended.
    static int LancementsEnCours();
    // The name the correction's adapter is served under; empty when none.
    static std::string NomServi();
    // Back to the state at load: no flag, no waiting sheet, no service
    // (tests).
    static void Reinitialise();

private:
    ElvorinCourrielPJBundle() = default;

    // The sheet window of a context: "window", else the editor's window.
    static plat::ui::Fenetre* FenetreFeuille(const ContexteEnvoi& contexte);
    // Sends the message through the editor's "ElvorinPJ_send:", deferred to
    // the next turn of the main loop.
    static void EnvoieAuTourSuivant(const ContexteEnvoi& contexte);
    // The application closes what it opened on the message.
    static void FermeModule(const std::string& idCourriel);
    // A sheet of these texts and buttons on the context's window; the end handler
    // gets the return code and the context, held until then.
    void MontreFeuille(const std::string& message, const std::string& information,
                       std::initializer_list<const char*> boutons, bool troisiemeActif,
                       void (ElvorinCourrielPJBundle::*fin)(plat::ui::Alerte*, long, ContexteEnvoiPartage),
                       ContexteEnvoiPartage contexte);
};
