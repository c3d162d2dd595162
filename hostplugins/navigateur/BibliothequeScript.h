#pragma once
// The functions the extension's script calls, one a message
// {"fonction": name, "arguments": [...]}: they start the relay, carry the
// script's answers into the proxy, and open a tool of the application on the
// editor the script works on. The program holds one library (Instance()),
// on the main thread; the eleven functions also exist under their names
// with C linkage, on that instance.
//
// Before InitialiseInterfaceProxy_c there is no proxy: every function that
// needs it does nothing and answers 0. Each InitialiseInterfaceProxy_c and
// each LanceOutil_c registers one more relay server on the proxy under the
// library's name; only the first registration can take the name, the
// others stay unreachable. Integer and string answers are also pushed to
// the application's server of late answers, when it is there, and so is
// the integer 1 when the positions come (the answer that ends the
// application's wait for a synchronisation).
//
// LanceOutil_c first checks the installed application's bundle version
// (major above 7, or 7 with a minor of at least 6, the numbers being the
// leading digits on each side of the first "."); an older one answers 0 and
// nothing goes. It then asks the application to open the tool of the menu
// code on the proxy's identifier, with an empty title and the library
// kind's version (100 for "navigateur", 300 for "courrielleur"), and
// answers 1.
//
// InitialiseTitreEtID_c refuses (answers 0, the proxy unchanged, a log
// line) an identifier that is not of the relay's form.
//
// Of the mail functions, the browser kind answers 0 and does nothing. The
// mail kind's DonneSorteIntervention_c checks the message before it goes:
// when the check is to be skipped (switched off for the session) it
// answers 0, the send going on unchecked; before the proxy it checks
// nothing, answers 0 and records the send as finished; otherwise it records
// a send under way, answers the intervention kind of the mail check on the
// message (the proxy's identifier, the text, the number of attachments;
// its alerts shown by this program) and records the send as finished.
// DonneSiUlvaniActif_c answers whether the check is on and then shows the
// start-up notices; Desinitialise_c forgets the closed message's records.
//
// Messages: an unknown function name is ignored (false), an argument
// missing or of the wrong kind gives the function's default (0 or an empty
// string); a function's result is not sent back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "hostplugins/courriel/InterfaceCourrielleur.h"
#include "hostplugins/navigateur/InterfaceProxy.h"
#include "platform/ipc/ServiceIPC.h"

namespace navigateur {

class BibliothequeScript {
public:
    // What the library asks outside itself; each starts as the real one.
    struct Services {
        // The installed application's bundle version (empty: none).
        std::function<std::string()> versionElvorin;
        // Quoted text to be left out of the mail checks.
        std::function<bool()> enleveTexteRepris;
        // The tool request (RoutinesConnexionElvorin::LanceOutil).
        std::function<void(const char* titre, std::int32_t version, const char* outil, const char* texteur)> lanceOutil;
        // Pushes an answer to the application's server of late answers.
        std::function<void(const plat::ValeurIPC& reponse, bool chaine)> pousse;
        // Automatic mail correction or missing-attachment detection is on.
        std::function<bool()> ulvaniActif;
        // The notices of the mail client's start.
        std::function<void()> aviseAuDemarrage;
        // Whether a send is checked (RoutinesCourrielleurs::
        // VerifieUlvaniEtAviseAvantEnvoi for the mail client).
        std::function<bool()> verifieAvantEnvoi;
        // The check before sending, with its alerts: the intervention kind.
        std::function<int(InterfaceCourrielleur* courriel)> decide;
        // Forgets a closed message's records.
        std::function<void(const InterfaceCourrielleur* courriel)> oublie;
    };

    static BibliothequeScript& Instance();
    BibliothequeScript();
    ~BibliothequeScript();

    Services& DonneServices() { return mesServices; }
    // The library's name ("ElvorinGoogleChrome", "ElvorinThunderbird"), its
    // kind ("navigateur", "courrielleur": the caller's, from the program's
    // arguments), the letter its editors' identifiers begin with and the
    // channel its proxy's requests go by; given before the first call.
    void Configure(std::string nomServeur, std::string sorte, char lettre, InterfaceProxy::FluxSortie flux);
    // Runs the function a message names; false when it names none of them.
    bool Appelle(const plat::ValeurPref& message);

    // Whether the check of the application's version lets a tool open.
    static bool VersionPermetOutil(const std::string& version);
    // Whether an editor's identifier is of the relay's form: "<letter>-"
    // first, at most kTailleMaxIdentifiant bytes, and none of the three
    // servers' names in it (the application would take a longer one for
    // another family of hosts, and one holding a server's name for that
    // server's).
    static constexpr std::size_t kTailleMaxIdentifiant = 50;
    static bool EstIdentifiantRelais(const std::string& identifiant, char lettre);

    // ---- The eleven functions.
    void* InitialiseInterfaceProxy(const char* sorte);
    std::int32_t DonneSiUlvaniActif();
    std::int32_t DonneSiTexteReprisExclus();
    std::int32_t DonneSorteIntervention(const char* texte, std::int32_t nombre);
    void Desinitialise();
    void InitialiseLanceOutil(const char* outil);
    std::int32_t InitialiseTitreEtID(const char* titre, const char* identifiant);
    std::int32_t LanceOutil(const char* code);
    void ReponseSynchronisePositions(const char* texte, const char* selection, std::int32_t debut, std::int32_t fin,
                                     std::int32_t finDoc);
    void EnregistreReponseEntier(std::int32_t reponse);
    void EnregistreReponseChaine(const char* reponse);

    const std::shared_ptr<InterfaceProxy>& DonneProxy() const { return monProxy; }
    bool EstCourrielleur() const { return maSorte == "courrielleur"; }
    // Sends a mail function's answer to the script, which decides on it
    // (whether the send goes on): {"message": "resultat", "fonction": name,
    // "valeur": answer}.
    void Rends(const char* fonction, std::int32_t valeur);
    std::size_t NbServeurs() const { return mesServeurs.size(); }
    // Unregisters every relay server (the program's end).
    void Arrete();

private:
    void EnregistreServeur();
    // The proxy's identifier as Mac Roman bytes: the message's identifier.
    std::string IdentifiantCourriel() const;

    Services mesServices;
    std::string monNomServeur;
    InterfaceProxy::FluxSortie monFlux;
    std::string maSorte;
    char maLettre = 'C';
    std::shared_ptr<InterfaceProxy> monProxy;
    // Every relay server made; a null one could not take the name.
    std::vector<std::unique_ptr<plat::ServiceIPC>> mesServeurs;
    std::vector<std::shared_ptr<plat::ObjetIPC>> mesRacines;
};

}  // namespace navigateur

extern "C" {
void* InitialiseInterfaceProxy_c(const char* sorte);
std::int32_t DonneSiUlvaniActif_c();
std::int32_t DonneSiTexteReprisExclus_c();
std::int32_t DonneSorteIntervention_c(const char* texte, std::int32_t nombre);
void Desinitialise_c();
void InitialiseLanceOutil_c(const char* outil);
std::int32_t InitialiseTitreEtID_c(const char* titre, const char* identifiant);
std::int32_t LanceOutil_c(const char* code);
void ReponseSynchronisePositions_c(const char* texte, const char* selection, std::int32_t debut, std::int32_t fin,
                                   std::int32_t finDoc);
void EnregistreReponseEntier_c(std::int32_t reponse);
void EnregistreReponseChaine_c(const char* reponse);
}
