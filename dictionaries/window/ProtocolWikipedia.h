#pragma once
// The URL protocol of the scheme "wikipedia:" in the application's web
// views: one object per request, made by the view through the factory.
//
// A request carrying an encyclopedia controller (property "CtrlWikipedia")
// whose address is internal is one of our own resources: the last component
// of its path, "name.extension", read from the "AffichageDictionnaires"
// resources (MIME type "text/html", never kept), else code 3. Any other
// request is fetched over HTTP (its "http" form) from the configured
// encyclopedia host only (another host, also by a redirect, fails with code
// 5): each request asked of the connection gets a 5 s time-out and the
// cached-data policy; a guard timer fails the load with code 1 (and cancels
// the connection) when neither a response, nor data, nor a failure came in
// its delay (10 s unless given); a failure of the connection fails with
// code 5, the request's page dropped from the shared cache. At the end an
// HTML page is decoded with the response's charset through ICU (UTF-8 when
// it has none or an unknown one; invalid bytes replaced), built by the page
// builder through the controller (the image page for a file address, else
// the head block; code 4 when it fails or there is no builder), encoded
// back the same way, and refused with code 2 by the adult-content filter
// when the settings turn it on. Another type of page, or a request without
// controller, is passed as it came. A request of a view browsing privately
// is loaded privately: the shared cache and cookies are neither read nor
// written.
//
// Everything runs on the thread that started the load, from its run loop;
// the controller is only read.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"
#include "platform/net/ChargementHTTP.h"
#include "platform/web/SchemaAsynchrone.h"

class CtrlWikipedia;

class ProtocolWikipedia final : public plat::web::ChargeurSchema, public plat::net::DelegueChargementHTTP {
public:
    // The protocol's error domain and codes.
    static constexpr const char* kDomaineErreur = "org.elvorin.wikipedia";
    enum CodeErreur : int {
        kErreurDelai = 1,
        kErreurContenuAdulte = 2,
        kErreurRessourceAbsente = 3,
        kErreurConstructionPage = 4,
        kErreurConnexion = 5,
    };
    // The key of the underlying error of code 5 in the error's information.
    static constexpr const char* kCleErreurConnexion = "NSURLConnectionError";
    static constexpr std::chrono::milliseconds kDelaiGarde{10000};

    static const char* protocolScheme() { return "wikipedia"; }
    static const char* ctrlWikipediaKey() { return "CtrlWikipedia"; }
    // The protocol's factory (a guard delay of its own for tests).
    static plat::web::FabriqueChargeurSchema Fabrique(std::chrono::milliseconds delaiGarde = kDelaiGarde);
    // Registers the scheme for every web view of the process, once.
    static void registerProtocol();
    static bool canInitWithRequest(const std::string& url);
    static const plat::web::RequeteSchema& canonicalRequestForRequest(const plat::web::RequeteSchema& requete)
    {
        return requete;
    }
    // Where our own resources are looked for before the application's
    // bundle (empty: the bundle's alone; tests give the sources' folder).
    static void MetsDossierRessources(const std::string& dossier);

    ProtocolWikipedia(const plat::web::RequeteSchema& requete, plat::web::ClientSchema& client,
                      std::chrono::milliseconds delaiGarde = kDelaiGarde);
    ~ProtocolWikipedia() override;

    void Commence() override { startLoading(); }
    void Arrete() override { stopLoading(); }

    void startLoading();
    void stopLoading();
    void clearTimeoutConnexionWiki();
    void timeoutConnexionWiki(const std::shared_ptr<bool>& timeout);

    // Under way on the network.
    bool EstConnecte() const { return maConnexion && maConnexion->EstEnCours(); }

    // The connection's calls.
    bool RequeteAEnvoyer(plat::net::RequeteHTTP& requete, const plat::net::ReponseHTTP* redirection) override;
    bool AccepteMiseEnCache(const plat::net::ReponseHTTP& reponse) override;
    void ReponseRecue(const plat::net::ReponseHTTP& reponse) override;
    void DonneesRecues(const char* octets, size_t taille) override;
    void ChargementEchoue(const plat::net::ErreurChargement& erreur) override;
    void ChargementTermine() override;

private:
    void Echoue(int code, const std::string& message, const std::string& sousJacente = {});
    void ServeRessource();

    plat::web::RequeteSchema maRequete;
    plat::web::ClientSchema& monClient;
    const std::chrono::milliseconds monDelaiGarde;
    std::optional<plat::net::ReponseHTTP> maReponse;
    std::shared_ptr<bool> monTimeout;
    std::string monData;
    std::unique_ptr<plat::net::ChargementHTTP> maConnexion;
    // Room kept past an announced length for what the builder adds.
    static constexpr size_t kPlaceEntete = 16u << 10;
    bool fini_ = false;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};

// The request's properties of the protocol.
void setCtrlWikipedia(plat::web::RequeteSchema& requete, CtrlWikipedia* ctrl);
CtrlWikipedia* ctrlWikipedia(const plat::web::RequeteSchema& requete);
// The request's URL with its scheme (before the first ":") replaced by
// "http"; the "wikipedia:" form has no "//", which is put back.
std::string wikipediaAsHttpRequest(const plat::web::RequeteSchema& requete);

// A page text decoded from the charset through ICU into UTF-8 (UTF-8 for a
// missing or unknown name; invalid bytes replaced), and back.
std::string DecodeTexteWeb(const std::string& octets, const std::string& codage);
std::string EncodeTexteWeb(const std::string& utf8, const std::string& codage);
