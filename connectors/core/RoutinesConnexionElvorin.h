#pragma once
// The requests of the agent and of every connector to the application: the
// table that turns a tool name into a command index and a command index
// into the two codes of the request, the look-up of the running
// application of the current edition or its launch in the background, its
// installation state, and the requests 'TexQ'/'Modu' (open a tool on a
// host's text) and 'TexQ'/'FeMC' (close a mail's module).
//
// The application is known by its signature 'TeQX' (the look-up of the
// installed bundles, plat::RegistreApplications), its bundle identifier
// kIdentifiantElvorin and its edition: a bundle whose "CFBundleVersion"
// begins with "7.". A running process counts only when its program is the
// one its bundle declares ("CFBundleExecutable" in Contents/MacOS), the
// bundle's identifier is the application's and the bundle is of the
// current edition. What differs from one caller to another (the time-out,
// the mail corrector) is given as ParametresConnexion.
//
// The requests go without waiting for a reply, never interacting: no
// routine blocks on the application. Nothing throws out of these routines:
// a request that cannot go is dropped, with a line on the error stream when
// it was refused or an exception stopped it (a failed process walk, look-up
// or launch: the routine's failure value answers); the one thing the user sees is the notice of an
// application found only in the Trash, shown through the installed alert
// service (without one, a log line on the error stream). No state is kept
// but the access below; any thread.

#include <cstdint>
#include <functional>
#include <string>

#include "base/constants/NomsModules.h"
#include "base/io/DatesEtProcessus.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Processus.h"

namespace RoutinesConnexionElvorin {

using plat::OSStatus;
using plat::OSType;
// The statuses of the look-up and the launch.
using plat::kStatutApplicationDansCorbeille;
using plat::kStatutApplicationIntrouvable;
using plat::kStatutAucunProcessus;

inline constexpr OSType kSignatureElvorin = plat::CodeQuatreCar("TeQX");
// The application bundle's identifier (its Info.plist); the preferences
// domain is kIdentifiantApplication, another name.
inline constexpr const char* kIdentifiantElvorin = "org.elvorin.Vantor";
inline constexpr const char* kPrefixeVersionCompatible = "7.";
inline constexpr OSType kClasseRequete = plat::CodeQuatreCar("TexQ");
inline constexpr OSType kIdRequeteOutil = plat::CodeQuatreCar("Modu");
inline constexpr OSType kIdFermeModuleCourriel = plat::CodeQuatreCar("FeMC");
// The mail corrector, a tool outside the table.
inline constexpr const char* kOutilCorrecteurCourriel = CstApiElvorin::kCorrecteurAutomatiqueCourriel;
// The time-out of the requests, in ticks.
inline constexpr std::int32_t kDelaiConnecteurs = 400;
// The longest title and texteur name a request carries, in bytes (the
// application's request server keeps no more).
inline constexpr std::size_t kTailleMaxTexte = 255;

inline constexpr int kNbCommandes = 27;

// One row of the tool table: the request's direct object (the work to
// open) and its 'Ouvr' (the tool within it; 'null': no particular work,
// the work's last chosen).
struct InfoCommande {
    OSType objet;
    OSType ouvrage;
};
// By command index (the tags of the tools menu's items).
extern const InfoCommande gMenuInfoCommandes[kNbCommandes];
inline constexpr InfoCommande kCommandeCorrecteurCourriel{plat::CodeQuatreCar("OCor"), plat::CodeQuatreCar("TAut")};

// How one caller talks to the application.
struct ParametresConnexion {
    std::int32_t delaiTicks = kDelaiConnecteurs;
    // The caller opens the mail corrector (kOutilCorrecteurCourriel): the
    // agent and the browser, mail and office-suite connectors.
    bool connaitCorrecteurCourriel = false;
};

// Where the installed application is found, how it is started and how the
// running processes are walked. Each member starts as the real one (the
// registry of installed applications, the process table); a test replaces
// them, and an emptied member finds nothing or starts nothing.
struct AccesApplicationElvorin {
    // The first bundle of the signature: 0 and its folder in `paquet`;
    // kStatutApplicationIntrouvable, or kStatutApplicationDansCorbeille
    // (its folder given too) when only the Trash holds one.
    std::function<OSStatus(OSType signature, std::string& paquet)> trouvePaquet = TrouvePaquetInstalle;
    // Starts the bundle's program in the background: 0 once it runs.
    std::function<OSStatus(const std::string& paquet)> lanceEnArrierePlan = LanceEnArrierePlan;
    // The walk of the running processes: true at the first one the test
    // accepts.
    std::function<bool(const std::function<bool(const plat::DescriptionProcessus&)>& test,
                       plat::ProcessSerialNumber& psn)>
        trouveProcessus = TrouveProcessusDePaquet;

    // The walk of the running processes whose program lies in a bundle
    // (".../Contents/MacOS/program"), described without their type and
    // creator codes: no other process can be the application, and of those
    // the walk reads only the program's link (a description of every
    // process of a busy machine costs milliseconds).
    static bool TrouveProcessusDePaquet(const std::function<bool(const plat::DescriptionProcessus&)>& test,
                                        plat::ProcessSerialNumber& psn);
    // The registry's look-up, the Trash included.
    static OSStatus TrouvePaquetInstalle(OSType signature, std::string& paquet);
    // The registry's launch with the launch parameter 'prdt' = 'svit'.
    static OSStatus LanceEnArrierePlan(const std::string& paquet);
};
AccesApplicationElvorin& Acces();

// The command index of a tool name (compared exactly); 0, the corrector,
// for any other name and for null.
int ConvertisOutilAIndexCommande(const char* outil);
// The request's codes for a tool name: its row, or with
// `parametres.connaitCorrecteurCourriel` the mail corrector's for its name.
InfoCommande DonneCommande(const char* outil, const ParametresConnexion& parametres);

// The bundle's "CFBundleVersion" begins with "7."; false when the bundle,
// its information or the key is missing.
bool EstVersionElvorinCompatible(const std::string& paquet);
// The process runs the program its bundle declares, the bundle's
// identifier is the application's and the bundle's version is compatible.
bool EstProcessusElvorin(const plat::DescriptionProcessus& processus);
bool ElvorinEstLance();
// Finds the running application or launches the installed one in the
// background: true and its serial number; `statut` receives the last
// status (kStatutAucunProcessus when no application of the current edition
// runs after it, a bundle of another edition being never launched;
// kStatutApplicationDansCorbeille with the notice).
bool LanceElvorin(plat::ProcessSerialNumber& psn, OSStatus& statut);
// 0 running or installed with a compatible version, 1 installed with
// another version, 3 not found; `statut` receives the last look-up's. No
// notice.
int CalculeEtatInstallationElvorin(OSStatus& statut);
// Opens the tool on the host's text: the texteur's name, or without one
// (null or empty) this process, so that the application attaches the tool
// to the host that asked. A texteur name over kTailleMaxTexte bytes is
// refused (nothing sent); the title is cut to kTailleMaxTexte bytes at a
// character's boundary. Always 0.
int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur,
               const ParametresConnexion& parametres = ParametresConnexion());
// Opens the tool of the command index (one outside the table: the
// corrector) with the word (null: none) on behalf of the host process; the
// title cut as above. Always 0.
int LanceOutilParIndex(const char* titre, std::int32_t version, int index, const plat::ProcessSerialNumber& hote,
                       const char* mot, const ParametresConnexion& parametres = ParametresConnexion());
// Asks the running application to close the mail's module; nothing when it
// is not running.
void EnvoieFermeModuleDuCourriel(const char* idCourriel, const ParametresConnexion& parametres = ParametresConnexion());

}  // namespace RoutinesConnexionElvorin
