#pragma once
// The Firefox windows' road: what the extension asks when the user picks a
// tool on a window or a window goes away, and the table of the windows'
// editors.
//
// A window is the extension's tab and frame, named by the extension's
// editor identifier «F-<tab>-<frame>» (two decimal numbers, at most 16
// digits each, no sign and no leading zero); the table (TrouveOuCreeTexteur)
// gives each window, the first time it is named, an EditeurDistant whose
// connection name is "ElvorinFirefox-<n>-0", n being the window's rank in
// the table from 1 (the "address" of the window in that name). Windows stay
// in the table as long as the program runs; looking one up goes through the
// table in order.
//
// LanceOutilSurFenetre first checks the installed application's version as
// the relay's tool request does (BibliothequeScript::VersionPermetOutil: an
// application older than 7.6, or none, opens no tool) and answers
// kEchecVersion without asking the content script anything. It then opens the window's editor (OuvreTexteur: the
// content script asked to open the editor for the tool, then, when it did, a direct server registered under the
// window's connection name, so that a window without a field leaves no server) unless it is open and alive already, and
// sends the application the tool request: the title, version 300, the tool name and the connection name as the texteur.
// An opening that fails answers the script's code and sends no request. Either failure is told to the extension, which
// forgets the window's editor:
//   {"message": "echecOutil", "ouvrage": tool, "code": code, "fenetre": window}
// Desinitialise only marks the window's editor not alive; a window the table does
// not hold is ignored.
//
// The extension calls both as messages of the script library's form:
//   {"fonction": "LanceOutilSurFenetre", "arguments": [title, window, host, tool]}
//   {"fonction": "Desinitialise", "arguments": [title, window, host]}
// the window being its identifier and the host object null (a browser
// window has none). A title or tool missing or of the wrong kind gives an
// empty text; a window identifier not of the form above makes the message
// ignored, with a log line, so that no request goes to a window the
// extension cannot route.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hostplugins/navigateur/CanalComposant.h"
#include "hostplugins/navigateur/EditeurDistant.h"
#include "platform/ipc/ServiceIPC.h"

namespace navigateur {

class ComposantMozilla {
public:
    // The tool request (RoutinesConnexionElvorin::LanceOutil).
    using LanceurOutil =
        std::function<void(const char* titre, std::int32_t version, const char* outil, const char* texteur)>;
    // The installed application's bundle version (empty: none).
    using VersionElvorin = std::function<std::string()>;
    static constexpr std::int32_t kVersionOutil = 300;
    // The failure of a tool whose application is missing or too old.
    static constexpr std::int32_t kEchecVersion = -3;

    ComposantMozilla(CanalComposant& canal, LanceurOutil lanceOutil, VersionElvorin versionElvorin);
    ~ComposantMozilla();

    // The window's key in the table: the identifier itself when it has the
    // form «F-<tab>-<frame>», else none.
    static std::optional<std::string> LisFenetre(const std::string& identifiant);
    static std::string NomConnexion(std::size_t rang);

    std::shared_ptr<EditeurDistant> TrouveOuCreeTexteur(const std::string& fenetre);
    // The window's editor; null when the table does not hold it.
    std::shared_ptr<EditeurDistant> Trouve(const std::string& fenetre) const;
    std::int32_t OuvreTexteur(EditeurDistant& texteur, const UniChaine& titre, const std::string& outil);

    std::int32_t LanceOutilSurFenetre(const UniChaine& titre, const std::string& fenetre, const std::string& outil);
    void Desinitialise(const std::string& fenetre);

    // Runs the message's function; false when it names neither.
    bool Appelle(const plat::ValeurPref& message);

    std::size_t NbFenetres() const { return mesTexteurs.size(); }
    // Unregisters every window's server (the program's end).
    void Arrete();

private:
    CanalComposant& monCanal;
    LanceurOutil monLanceOutil;
    VersionElvorin maVersionElvorin;
    std::vector<std::pair<std::string, std::shared_ptr<EditeurDistant>>> mesTexteurs;
    // Tells the extension the tool did not open on the window.
    void SignaleEchec(const std::string& fenetre, const std::string& outil, std::int32_t code);

    // Every server registered, the unreachable ones (null) included.
    std::vector<std::unique_ptr<plat::ServiceIPC>> mesServeurs;
    // The editors opened at least once.
    std::vector<const EditeurDistant*> mesOuverts;
};

}  // namespace navigateur
