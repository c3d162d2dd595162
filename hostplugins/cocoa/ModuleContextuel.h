#pragma once
// The three operations behind the module's context-menu interface, and the
// module's state in its host process.
//
// ExamineContext chooses the text of the host it can serve (the key
// window's first responder: a view of a page-layout document gets the
// document's adapter, the document's boxes served as one text; an editable
// text view of the window model gets a text-view adapter; either is vended
// under the module's connection name; another text view that holds a
// selection can only hand its words), sets the menu
// mode of the instance and fills the item list with the tools menu. Modes:
//   0 or less  nothing here: no items (status -10013);
//   1          no text served: the request carries the context's words and
//              the host's process serial number;
//   2          a served text with a selection: this system has no services
//              menu, so the request is mode 1's with the selection's words;
//   3          a served text (the request names the connection and the
//              window's title; the application reads the text through it);
//   4          as 3 without selection: the corrector's item reads
//              " (document entier)", then the mode is 3.
// HandleSelection runs the chosen item: the floating bar's item flips the
// agent's preference for this host and wakes the agent; a tool item sends
// the request 'TexQ'/'Modu' to the application (launched first when it is
// not running). PostMenuCleanup ends the cycle.
//
// Main thread only (the host's).

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/appleevents/DescripteurAE.h"
#include "platform/sys/Processus.h"

namespace plat {
class ServiceIPC;
}
class TexoProtoTexteur;

// The plug-in instance's state that the operations read and write.
struct EtatInstanceCM {
    std::int32_t mode = -1;
    plat::ProcessSerialNumber psn{0, 2};
    bool barreVisible = false;
    std::string cleBarre;
};

// The module's state in its host process.
struct EtatModule {
    static EtatModule& Donne();

    // The adapter last vended while it serves (cleared when it shuts down),
    // and what keeps it: the adapter and its registration, replaced at the
    // next examination that vends another.
    TexoProtoTexteur* adaptateurCourant = nullptr;
    std::shared_ptr<TexoProtoTexteur> adaptateurVendu;
    std::unique_ptr<plat::ServiceIPC> service;
    // The connection name registered by the last examination; empty once
    // released.
    std::string nomEnregistre;
    // The tool code of the last services request (0: none).
    std::uint32_t outilServices = 0;

    // What touches the system; a test replaces them. The request to the
    // application (launched first when needed): the sending's status.
    std::function<plat::OSErr(const plat::DescripteurAE& requete)> envoieRequete;
    // The reopen event to the agent application (started first when needed).
    std::function<plat::OSErr(const plat::DescripteurAE& evenement)> envoieAgent;
    // The folder of the agent's preferences.
    std::function<std::string()> dossierPreferences;
    // The host's information dictionary keys (its main bundle's).
    std::function<std::optional<std::string>(const std::string& cle)> infoHote;

    // Forgets the vended adapter and its registration.
    void OublieAdaptateur();
    // Back to the real system.
    void Reinitialise();
};

inline constexpr std::int32_t kStatutAucunElement = -10013;
inline constexpr std::int32_t kStatutSansContexte = -1701;
// The version the requests carry.
inline constexpr std::int32_t kVersionModule = 316;
// The longest window title a request carries, in bytes, "…" included.
inline constexpr std::size_t kTailleMaxTitre = 64;

std::int32_t ExamineContext(EtatInstanceCM& instance, const plat::DescripteurAE* contexte, plat::DescripteurAE& liste);
std::int32_t HandleSelection(EtatInstanceCM& instance, const plat::DescripteurAE* contexte, std::uint32_t commande);
void PostMenuCleanup(EtatInstanceCM& instance);

// The key window's title as a request carries it: whole when shorter than
// 65 bytes, else cut at a character and ended with "…", within 64 bytes.
std::string TitrePourRequete(const std::string& titre);
