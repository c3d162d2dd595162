#pragma once
// A connector's request to the application to open one of its tools (the
// corrector, a dictionary, a guide) on the host's text: the table that
// turns a tool name into the two codes of the request, the look-up of the
// running application of the current edition or its launch in the
// background, and the request 'TexQ'/'Modu' itself.
//
// The application is known by its signature 'TeQX', its bundle identifier
// kIdentifiantElvorin and its edition: a bundle whose "CFBundleVersion"
// begins with "7.". A running process counts only when its program is the
// one its bundle declares ("CFBundleExecutable" in Contents/MacOS), the
// bundle's identifier is the application's and the bundle is of the
// current edition. The installed bundle is found and started through
// AccesApplicationElvorin, which the registry of installed applications
// fills at start-up; without it the application counts as not installed
// and nothing is sent.
//
// Nothing throws out of these routines: a request that cannot go is
// dropped, with a line on the error stream when it was refused; the one
// thing the user sees is the notice of an application found only in the
// Trash, shown through the installed alert service.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/defaults/IdentifiantApplication.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Processus.h"

namespace RoutinesConnexionElvorin {

using OSStatus = std::int32_t;
using plat::OSType;

inline constexpr OSType kSignatureElvorin = plat::CodeQuatreCar("TeQX");
// The application's bundle identifier is its identifier.
inline constexpr const char* kIdentifiantElvorin = kIdentifiantApplication;
inline constexpr const char* kPrefixeEditionCourante = "7.";
inline constexpr OSType kClasseRequete = plat::CodeQuatreCar("TexQ");
inline constexpr OSType kIdRequeteOutil = plat::CodeQuatreCar("Modu");
// The time-out of the connectors' requests, in ticks.
inline constexpr std::int32_t kDelaiConnecteurs = 400;
// The longest title and texteur name a request carries, in bytes (the
// application's request server keeps no more).
inline constexpr std::size_t kTailleMaxTexte = 255;

// The statuses of the look-up and the launch.
inline constexpr OSStatus kStatutApplicationIntrouvable = -10814;
inline constexpr OSStatus kStatutApplicationDansCorbeille = -10660;
inline constexpr OSStatus kStatutAucunProcessus = -10661;

inline constexpr int kNbCommandes = 27;

// One row of the tool table: the work the request opens (its direct
// object) and the tool within it ('Ouvr'; 'null': the work's last chosen).
struct InfoCommande {
    OSType ouvrage;
    OSType outil;
};
// By tool index.
extern const InfoCommande gMenuInfoCommandes[kNbCommandes];
// The mail corrector, a tool outside the table that the browser, mail and
// office-suite connectors also open.
inline constexpr InfoCommande kCommandeCorrecteurCourriel{plat::CodeQuatreCar("OCor"), plat::CodeQuatreCar("TAut")};

// How one connector talks to the application.
struct ParametresConnexion {
    std::int32_t delaiTicks = kDelaiConnecteurs;
    // The connector opens the mail corrector ("CorrecteurAutomatiqueCourriel").
    bool connaitCorrecteurCourriel = false;
};

// Where the installed application is found and how it is started: filled
// by the registry of installed applications when the program starts.
struct AccesApplicationElvorin {
    // The first bundle of the signature: 0 and its folder in `paquet`;
    // kStatutApplicationIntrouvable, or kStatutApplicationDansCorbeille
    // (its folder given too) when only the Trash holds one.
    std::function<OSStatus(OSType signature, std::string& paquet)> trouvePaquet;
    // Starts the bundle's program in the background: 0 once it runs.
    std::function<OSStatus(const std::string& paquet)> lanceEnArrierePlan;
    // The walk of the running processes: true at the first one the test
    // accepts (TrouveProcessusSelon unless replaced).
    std::function<bool(const std::function<bool(const plat::DescriptionProcessus&)>& test,
                       plat::ProcessSerialNumber& psn)>
        trouveProcessus;
};
AccesApplicationElvorin& Acces();

// The tool index of a tool name (compared exactly); 0, the corrector, for
// any other name and for null.
int ConvertisOutilAIndexCommande(const char* outil);
// The request's codes for a tool name: its row, or with
// `parametres.connaitCorrecteurCourriel` the mail corrector's for its name.
InfoCommande DonneCommande(const char* outil, const ParametresConnexion& parametres);

// The bundle's "CFBundleVersion" begins with "7."; false when the bundle,
// its information or the key is missing.
bool EstEditionCourante(const std::string& paquet);
// The process runs the program its bundle declares, the bundle's
// identifier is the application's and the bundle is of the current
// edition.
bool EstProcessusElvorinCourant(const plat::DescriptionProcessus& processus);

// True and the serial number when a process of the current edition of the
// application runs, found or launched in the background; the notice of the
// Trash when only the Trash holds the application.
bool LanceElvorin(plat::ProcessSerialNumber& psn);
// Opens the tool on the host's text: the texteur's name, or without one
// (null or empty) this process, so that the application attaches the tool
// to the host that asked. A texteur name over kTailleMaxTexte bytes is
// refused (nothing sent); the title is cut to kTailleMaxTexte bytes at a
// character's boundary. Always 0.
int LanceOutil(const char* titre, std::int32_t version, const char* outil, const char* texteur,
               const ParametresConnexion& parametres = ParametresConnexion());

}  // namespace RoutinesConnexionElvorin
