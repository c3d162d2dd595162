#pragma once
// The agent's requests to the application: the table that turns a tool
// name into a command index and a command index into the two codes of the
// request, the look-up and the launch of the application, its installation
// state, and the requests 'TexQ'/'Modu' (open a tool on a host's text) and
// 'TexQ'/'FeMC' (close a mail's module).
//
// The application is known by its signature 'TeQX' (the look-up of the
// installed bundles, RegistreApplications, and the event address), its
// bundle identifier kIdentifiantElvorin (the running processes) and its
// major version: a "CFBundleVersion" that begins with "7.".
//
// The requests go without waiting for a reply, never interacting, at high
// priority: no routine blocks on the application. Every routine catches
// every failure; a request that cannot go is dropped without a word, but
// for the notice of an application found only in the Trash (an alert of
// level information: without an alert service, a log line on the error
// stream). No state is kept; any thread.

#include <cstdint>
#include <string>

#include "app/shell/RoutinesGeneralesMac.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Processus.h"

namespace RoutinesConnexionElvorin {

using plat::OSStatus;
using plat::OSType;

inline constexpr OSType kSignatureElvorin = plat::CodeQuatreCar("TeQX");
inline constexpr const char* kIdentifiantElvorin = "org.elvorin.Vantor";
inline constexpr const char* kPrefixeVersionCompatible = "7.";
inline constexpr OSType kClasseRequete = plat::CodeQuatreCar("TexQ");
inline constexpr OSType kIdRequeteOutil = plat::CodeQuatreCar("Modu");
inline constexpr OSType kIdFermeModuleCourriel = plat::CodeQuatreCar("FeMC");
// The mail corrector, a tool outside the table.
inline constexpr const char* kOutilCorrecteurCourriel = "CorrecteurAutomatiqueCourriel";
inline constexpr int kNbCommandes = 27;
// kAEHighPriority.
inline constexpr int kPrioriteHaute = 1;

// One row: the request's direct object and its 'Ouvr' ('null': no
// particular work).
struct InfoCommande {
    OSType objet;
    OSType ouvrage;
};
// By command index (the tags of the tools menu's items).
extern const InfoCommande gMenuInfoCommandes[kNbCommandes];

// The command index of a tool name (compared exactly); 0, the corrector,
// for any other name and for null.
int ConvertisOutilAIndexCommande(const char* outil);
// The bundle's "CFBundleVersion" begins with "7."; false without bundle,
// information or key.
bool EstVersionElvorinCompatible(const std::string& paquet);
// The process's bundle identifier is the application's, it has a bundle and
// that bundle's version is compatible.
bool EstProcessusElvorin(const InfoProcessus& info);
bool ElvorinEstLance();
// Finds the running application or launches the installed one in the
// background (its launch parameter 'prdt' = 'svit'): true and its serial
// number; `statut` receives the last status (kStatutAucunProcessus when
// the launch left no application running, an incompatible bundle being
// never launched; kStatutApplicationDansCorbeille with the notice).
bool LanceElvorin(plat::ProcessSerialNumber& psn, OSStatus& statut);
// 0 running or installed with a compatible version, 1 installed with
// another version, 3 not found; `statut` receives the last look-up's.
int CalculeEtatInstallationElvorin(OSStatus& statut);
// Opens the tool on the text of the text server `texteur` (null or empty:
// on behalf of this process). Always 0.
int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur);
// Opens the tool of the command index (one outside the table: the
// corrector) with the word (null: none) on behalf of the host process.
// Always 0.
int LanceOutilParIndex(const char* titre, std::int32_t version, int index, const plat::ProcessSerialNumber& hote,
                       const char* mot);
// Asks the running application to close the mail's module; nothing when it
// is not running.
void EnvoieFermeModuleDuCourriel(const char* idCourriel);

}  // namespace RoutinesConnexionElvorin
