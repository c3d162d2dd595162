/*
 * Runs the script's calls on one shared proxy and serves that proxy to the application through
 * relay servers. Configure comes first, then InitialiseInterfaceProxy makes the proxy; from there
 * Appelle turns each message into a method call, and the answers that come in are stored in the
 * proxy and pushed on to the application. What depends on the application or on the mail checks
 * goes through the replaceable functions of mesServices, nearly all tested for being set before
 * use. The C functions at the end reach the same methods on Instance().
 */
#include "hostplugins/navigateur/BibliothequeScript.h"

#include <cctype>
#include <map>

#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/peers/ReponsePair.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/navigateur/AppelScript.h"
#include "hostplugins/navigateur/TexoMozillaInterface.h"
#include "hostplugins/navigateur/TexteurElvorinThunderbird.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/sys/Journal.h"
#include "settings/InfoMenuElvorin.h"

namespace navigateur {

namespace {

constexpr const char* kComposant = "elvorin-pair";
// The mail program's kind of the mail check's send states.
constexpr int kCourrielleurMozilla = 4;

UniChaine DeUtf8(const char* texte)
{
    // The null test comes first because a std::string must not be built from a null pointer.
    return texte != nullptr ? UniChaine(std::string(texte), UniChaine::kCodageUTF8) : UniChaine();
}

// The leading decimal digits of `s` from `debut` (none: -1).
long ChiffresEnTete(const std::string& s, std::size_t debut)
{
    // -1 keeps "no digit here" apart from a real 0.
    long n = -1;
    for (std::size_t i = debut; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        n = (n < 0 ? 0 : n) * 10 + (s[i] - '0');
        // Stops the growth well before a long could overflow: "12345678" ends as 1234567, which is
        // enough for comparing versions.
        if (n > 1'000'000) break;
    }
    return n;
}

// The connection to the application's server of late answers, made again
// when it went away.
void PousseVersElvorin(const plat::ValeurIPC& reponse, bool chaine)
{
    // Kept from one call to the next, so that answers share one connection until it is found dead.
    static std::unique_ptr<plat::ConnexionIPC> connexion;
    if (!connexion || connexion->EstMorte()) connexion = plat::ConnexionIPC::Connecte(ReponsePair::kNomServeur);
    // With no server to reach, the answer is dropped; the next call tries to connect again.
    if (!connexion) return;
    connexion->EnvoieSansReponse(chaine ? "envoieChaineVersElvorin:" : "envoieEntierVersElvorin:", {reponse});
}

}  // namespace

BibliothequeScript& BibliothequeScript::Instance()
{
    // Allocated and not deleted, so the destructor does not run at exit; Arrete is what releases
    // the servers.
    static BibliothequeScript* instance = new BibliothequeScript();
    return *instance;
}

BibliothequeScript::BibliothequeScript()
{
    // These functions build a new agent at each call instead of keeping one in the library.
    mesServices.versionElvorin = [] {
        InterfaceAgentElvorinMac agent;
        return InterfaceProxy::EnUtf8(agent.DonneVersionElvorin());
    };
    mesServices.enleveTexteRepris = [] {
        InterfaceAgentElvorinMac agent;
        return agent.DonneSiEnleveTexteRepris();
    };
    mesServices.lanceOutil = [](const char* titre, std::int32_t version, const char* outil, const char* texteur) {
        RoutinesConnexionElvorin::ParametresConnexion parametres;
        parametres.connaitCorrecteurCourriel = true;
        RoutinesConnexionElvorin::LanceOutil(titre, version, outil, texteur, parametres);
    };
    mesServices.pousse = PousseVersElvorin;
    mesServices.ulvaniActif = [] {
        InterfaceAgentElvorinMac agent;
        // Either of the two settings is enough to count as active.
        return agent.CorrectionAutomatiqueEstActivee() || agent.DetectionPiecesManquantesEstActivee();
    };
    mesServices.aviseAuDemarrage = [] { RoutinesCourrielleurs::VerifieUlvaniEtAviseAuDemarrage(); };
    mesServices.verifieAvantEnvoi = [] {
        return RoutinesCourrielleurs::VerifieUlvaniEtAviseAvantEnvoi(kCourrielleurMozilla);
    };
    mesServices.decide = [](InterfaceCourrielleur* courriel) {
        return RoutinesCourrielleurs::DonneSorteIntervention(courriel);
    };
    mesServices.oublie = [](const InterfaceCourrielleur* courriel) {
        RoutinesCourrielleurs::DesenregistreCourriel(courriel);
    };
}

BibliothequeScript::~BibliothequeScript() = default;

void BibliothequeScript::Configure(std::string nomServeur, std::string sorte, char lettre,
                                   InterfaceProxy::FluxSortie flux)
{
    // Only stores the values. The proxy receives the channel when it is created, so a later
    // Configure changes the channel of Rends but not that of an existing proxy.
    maLettre = lettre;
    monNomServeur = std::move(nomServeur);
    maSorte = std::move(sorte);
    monFlux = std::move(flux);
}

bool BibliothequeScript::VersionPermetOutil(const std::string& version)
{
    const std::size_t point = version.find('.');
    // Without a point the version is refused whatever its number: "8" fails where "8.0" passes.
    if (point == std::string::npos) return false;
    const long majeur = ChiffresEnTete(version, 0);
    const long mineur = ChiffresEnTete(version, point + 1);
    // Compared as numbers, not as text: "7.10" passes since 10 is at least 6, "7.5.9" fails on its
    // 5, and "8.0" passes on the major number alone.
    return majeur > 7 || (majeur == 7 && mineur >= 6);
}

bool BibliothequeScript::EstIdentifiantRelais(const std::string& identifiant, char lettre)
{
    // The lower bound also protects the reads of the first two characters below. A bare "C-" is
    // long enough and passes for the letter C.
    if (identifiant.size() > kTailleMaxIdentifiant || identifiant.size() < 2) return false;
    if (identifiant[0] != lettre || identifiant[1] != '-') return false;
    for (const char* nom : {"ElvorinGoogleChrome", "ElvorinThunderbird", "ElvorinFirefox"})
        if (identifiant.find(nom) != std::string::npos) return false;
    return true;
}

void BibliothequeScript::EnregistreServeur()
{
    // The function given to the root captures this library and asks the setting when it is called,
    // not now; the library must therefore live as long as the root can call it.
    auto racine =
        TexoMozillaInterface::CreeRelais(monProxy, [this] { return EstCourrielleur() && DonneSiTexteReprisExclus(); });
    auto service = plat::ServiceIPC::Enregistre(monNomServeur, racine);
    if (!service)
        plat::JournalF(kComposant, "the name %s is taken: this server is not reachable", monNomServeur.c_str());
    // Both lists grow together even when the service is null, so NbServeurs counts registrations
    // tried, not servers that can be reached.
    mesRacines.push_back(std::move(racine));
    mesServeurs.push_back(std::move(service));
}

void BibliothequeScript::Arrete()
{
    // The services go first, while the roots they were registered with are still held here.
    mesServeurs.clear();
    mesRacines.clear();
}

void* BibliothequeScript::InitialiseInterfaceProxy(const char* sorte)
{
    // Only the first call makes the proxy and looks at the kind; a later call with another kind
    // keeps the same proxy and channel and just registers one more server.
    if (!monProxy) {
        // This kind comes from the script and decides the channel only. EstCourrielleur goes by
        // the one given to Configure.
        const std::string demandee = sorte != nullptr ? sorte : "";
        monProxy = std::make_shared<InterfaceProxy>();
        // Only the two library kinds have a channel to the script.
        if (demandee == "navigateur" || demandee == "courrielleur") monProxy->monFluxSortie = monFlux;
    }
    EnregistreServeur();
    // The library keeps ownership of the service. The pointer is null when the name was already
    // taken, even though the proxy itself is ready.
    return mesServeurs.back().get();
}

std::int32_t BibliothequeScript::DonneSiUlvaniActif()
{
    if (!EstCourrielleur()) return 0;
    // Read before the notices are shown, so that nothing they lead to can alter this answer.
    const bool actif = mesServices.ulvaniActif && mesServices.ulvaniActif();
    // The start-up notices; their answer is not used here.
    if (mesServices.aviseAuDemarrage) mesServices.aviseAuDemarrage();
    return actif ? 1 : 0;
}

std::int32_t BibliothequeScript::DonneSiTexteReprisExclus()
{
    if (!EstCourrielleur()) return 0;
    return mesServices.enleveTexteRepris && mesServices.enleveTexteRepris() ? 1 : 0;
}

std::int32_t BibliothequeScript::DonneSorteIntervention(const char* texte, std::int32_t nombre)
{
    if (!EstCourrielleur()) return 0;
    // A check switched off must not stop a send.
    if (mesServices.verifieAvantEnvoi && !mesServices.verifieAvantEnvoi()) return 0;
    int sorte = 0;
    // Before the proxy nothing is checked: the send is only recorded as
    // finished.
    if (monProxy) {
        // Under way (false) must be recorded before decide runs, and finished (true) after it, so
        // that the state covers the whole time the alerts may be up.
        RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(kCourrielleurMozilla, false);
        // Lives only for this block: decide gets a pointer that must not be used once it has
        // returned.
        TexteurElvorinThunderbird courriel(IdentifiantCourriel(), DeUtf8(texte), nombre);
        sorte = mesServices.decide ? mesServices.decide(&courriel) : 0;
    }
    // Reached with or without a proxy, so a send recorded as under way is also recorded as
    // finished.
    RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(kCourrielleurMozilla, true);
    return sorte;
}

void BibliothequeScript::Desinitialise()
{
    if (!EstCourrielleur() || !monProxy) return;
    // Only the identifier matters here. It is made the same way as in DonneSorteIntervention, so
    // both calls present the message under the same one as long as the proxy's identifier has not
    // changed in between.
    TexteurElvorinThunderbird courriel(IdentifiantCourriel(), UniChaine(), 0);
    if (mesServices.oublie) mesServices.oublie(&courriel);
}

std::string BibliothequeScript::IdentifiantCourriel() const
{
    const char* octets = monProxy ? monProxy->monIdentifiant.PreteCString(UniChaine::kCodageMacRoman) : nullptr;
    // Copied into a string of its own, so the result does not depend on the bytes lent by the
    // proxy's text. No proxy, or no bytes from the conversion, gives an empty identifier.
    return octets != nullptr ? std::string(octets) : std::string();
}

void BibliothequeScript::InitialiseLanceOutil(const char* outil)
{
    // The request goes to the script through the proxy. Unlike LanceOutil, this neither checks the
    // application's version nor registers a server.
    if (!monProxy) return;
    plat::ValeurPref requete = InterfaceProxy::Requete("_d6u");
    requete.Ajoute("ouvrage", plat::ValeurPref::Chaine(outil != nullptr ? outil : ""));
    monProxy->Envoie(requete);
}

std::int32_t BibliothequeScript::InitialiseTitreEtID(const char* titre, const char* identifiant)
{
    if (!monProxy) return 0;
    // Checked before anything is written, so the title and the identifier change together or not
    // at all. A null identifier is tested as an empty one and refused for being too short.
    if (!EstIdentifiantRelais(identifiant != nullptr ? identifiant : "", maLettre)) {
        plat::JournalF(kComposant, "the editor identifier \"%s\" is refused",
                       identifiant != nullptr ? identifiant : "");
        return 0;
    }
    monProxy->monTitre = DeUtf8(titre);
    monProxy->monIdentifiant = DeUtf8(identifiant);
    return 1;
}

std::int32_t BibliothequeScript::LanceOutil(const char* code)
{
    if (!monProxy) return 0;
    // Without the service the version is empty, which VersionPermetOutil refuses because it has no
    // point.
    const std::string version = mesServices.versionElvorin ? mesServices.versionElvorin() : std::string();
    if (!VersionPermetOutil(version)) {
        plat::JournalF(kComposant, "the application's version \"%s\" is too old for the tools", version.c_str());
        return 0;
    }
    const char* outil = InfoMenuElvorin::DonneNomCmdElementMenu(code != nullptr ? code : "");
    const std::int32_t numero = EstCourrielleur() ? 300 : 100;
    // Held in a variable because lanceOutil takes a plain pointer, which must stay valid for the
    // whole call.
    const std::string hote = InterfaceProxy::EnUtf8(monProxy->monIdentifiant);
    if (mesServices.lanceOutil) mesServices.lanceOutil("", numero, outil, hote.c_str());
    EnregistreServeur();
    // lanceOutil returns nothing, so 1 says that the version was accepted and the request step
    // passed, not that the tool has opened.
    return 1;
}

void BibliothequeScript::ReponseSynchronisePositions(const char* texte, const char* selection, std::int32_t debut,
                                                     std::int32_t fin, std::int32_t finDoc)
{
    if (!monProxy) return;
    monProxy->monTexte = DeUtf8(texte);
    monProxy->monTexteSelection = DeUtf8(selection);
    monProxy->monDebutSel = debut;
    monProxy->maFinSel = fin;
    monProxy->maFinDoc = finDoc;
    // Raised after all five fields, so whoever sees the flag finds a complete answer; the push
    // that ends the application's wait comes later still.
    monProxy->maReponseRecue = true;
    // The application's wait for the synchronisation ends on an answer
    // pushed to it: 1, the synchronisation's own answer.
    if (mesServices.pousse) mesServices.pousse(plat::ValeurIPC::Entier32(1), false);
}

void BibliothequeScript::EnregistreReponseEntier(std::int32_t reponse)
{
    if (!monProxy) return;
    // Stored before the flag and the push, as in ReponseSynchronisePositions: the application may
    // turn to the proxy as soon as the push reaches it.
    monProxy->maReponseEntier = reponse;
    monProxy->maReponseRecue = true;
    if (mesServices.pousse) mesServices.pousse(plat::ValeurIPC::Entier32(reponse), false);
}

void BibliothequeScript::EnregistreReponseChaine(const char* reponse)
{
    if (!monProxy) return;
    monProxy->maReponseChaine = DeUtf8(reponse);
    monProxy->maReponseRecue = true;
    // The pushed text is made from the script's own bytes, not from the proxy's copy; true selects
    // the string message in PousseVersElvorin.
    if (mesServices.pousse) mesServices.pousse(plat::ValeurIPC::Utf8(reponse != nullptr ? reponse : ""), true);
}

void BibliothequeScript::Rends(const char* fonction, std::int32_t valeur)
{
    // Uses the library's own channel, not the proxy's, so a mail function can answer the script
    // before the proxy exists. Without a channel the answer is dropped.
    if (!monFlux) return;
    plat::ValeurPref message;
    message.Ajoute("message", plat::ValeurPref::Chaine("resultat"));
    message.Ajoute("fonction", plat::ValeurPref::Chaine(fonction));
    message.Ajoute("valeur", plat::ValeurPref::Entier(valeur));
    monFlux(message);
}

bool BibliothequeScript::Appelle(const plat::ValeurPref& message)
{
    const plat::ValeurPref* nom = message.Cherche("fonction");
    if (nom == nullptr || !nom->EstChaine()) return false;
    // An argument of the wrong kind or missing gives the default.
    auto chaine = [&](std::size_t i) { return AppelScript::Chaine(message, i); };
    auto entier = [&](std::size_t i) { return AppelScript::Entier(message, i); };
    using Fonction = std::function<void()>;
    // Built again at each call, since the entries capture this message's readers by reference;
    // they must not outlive the call. Only the three mail functions that return a number send it
    // back through Rends. The results of InitialiseTitreEtID and LanceOutil are dropped here, so
    // the script gets no message when they answer 0.
    const std::map<std::string, Fonction> fonctions = {
        {"InitialiseInterfaceProxy_c", [&] { InitialiseInterfaceProxy(chaine(0).c_str()); }},
        {"DonneSiUlvaniActif_c", [&] { Rends("DonneSiUlvaniActif_c", DonneSiUlvaniActif()); }},
        {"DonneSiTexteReprisExclus_c", [&] { Rends("DonneSiTexteReprisExclus_c", DonneSiTexteReprisExclus()); }},
        {"DonneSorteIntervention_c",
         [&] { Rends("DonneSorteIntervention_c", DonneSorteIntervention(chaine(0).c_str(), entier(1))); }},
        {"Desinitialise_c", [&] { Desinitialise(); }},
        {"InitialiseLanceOutil_c", [&] { InitialiseLanceOutil(chaine(0).c_str()); }},
        {"InitialiseTitreEtID_c", [&] { InitialiseTitreEtID(chaine(0).c_str(), chaine(1).c_str()); }},
        {"LanceOutil_c", [&] { LanceOutil(chaine(0).c_str()); }},
        {"ReponseSynchronisePositions_c",
         [&] { ReponseSynchronisePositions(chaine(0).c_str(), chaine(1).c_str(), entier(2), entier(3), entier(4)); }},
        {"EnregistreReponseEntier_c", [&] { EnregistreReponseEntier(entier(0)); }},
        {"EnregistreReponseChaine_c", [&] { EnregistreReponseChaine(chaine(0).c_str()); }},
    };
    // The name must match in full, with its "_c": "LanceOutil" alone is not found.
    auto it = fonctions.find(nom->DonneChaine());
    if (it == fonctions.end()) return false;
    it->second();
    // Says that the function was found and run, even if it did nothing for want of a proxy.
    return true;
}

}  // namespace navigateur

using navigateur::BibliothequeScript;

// The C functions only forward to the single instance. The pointer returned here still belongs to
// the library, so the caller must not free it, and it ends with Arrete.
void* InitialiseInterfaceProxy_c(const char* sorte)
{
    return BibliothequeScript::Instance().InitialiseInterfaceProxy(sorte);
}
std::int32_t DonneSiUlvaniActif_c()
{
    return BibliothequeScript::Instance().DonneSiUlvaniActif();
}
std::int32_t DonneSiTexteReprisExclus_c()
{
    return BibliothequeScript::Instance().DonneSiTexteReprisExclus();
}
// Called this way, the answer comes back as the return value and no "resultat" message is sent;
// that step belongs to Appelle.
std::int32_t DonneSorteIntervention_c(const char* texte, std::int32_t nombre)
{
    return BibliothequeScript::Instance().DonneSorteIntervention(texte, nombre);
}
void Desinitialise_c()
{
    BibliothequeScript::Instance().Desinitialise();
}
void InitialiseLanceOutil_c(const char* outil)
{
    BibliothequeScript::Instance().InitialiseLanceOutil(outil);
}
std::int32_t InitialiseTitreEtID_c(const char* titre, const char* identifiant)
{
    return BibliothequeScript::Instance().InitialiseTitreEtID(titre, identifiant);
}
std::int32_t LanceOutil_c(const char* code)
{
    return BibliothequeScript::Instance().LanceOutil(code);
}
void ReponseSynchronisePositions_c(const char* texte, const char* selection, std::int32_t debut, std::int32_t fin,
                                   std::int32_t finDoc)
{
    BibliothequeScript::Instance().ReponseSynchronisePositions(texte, selection, debut, fin, finDoc);
}
void EnregistreReponseEntier_c(std::int32_t reponse)
{
    BibliothequeScript::Instance().EnregistreReponseEntier(reponse);
}
// A null text is allowed: it is stored and pushed as an empty one.
void EnregistreReponseChaine_c(const char* reponse)
{
    BibliothequeScript::Instance().EnregistreReponseChaine(reponse);
}
