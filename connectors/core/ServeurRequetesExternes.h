#pragma once
// The server of the requests that connectors, plug-ins and the agent
// application send as events of class 'TexQ': a request is analysed while
// its event is handled (the host identified, its protocol version checked,
// its host agent found or built through the host preparers of
// TablePreparateurs.h) and served on a later turn of the run loop, so that
// the sender gets its reply, which carries nothing, before any window
// opens. Refused versions, unknown hosts and failures show up only as the
// alerts of the deferred step. It also keeps the answers of the office
// add-ins, serves the Word Services batch checks, passes on the visual
// dictionary's requests and keeps the mail-program documents.
//
// Built in: the documents of this application, whose 'txtr' is their
// connection identifier ("!!local!!-" or any text longer than 50
// characters), reached through a TexteurPlugin (kind 26). Other hosts are
// the families' registered preparers.
//
// A mail client asks for the corrector on a message window with 'OuMC':
// the window's name in 'fene' and, in 'pusl' (boolean, false when absent),
// whether the client's public selection stands for the window's; the
// client is the event's sender.
//
// Readers never throw to the sender: an event without sender address, with
// texts too long (cut: 'txtr' and 'titr' 255 bytes, 'mot ' 100, 'idCo'
// 1023, 'fene' 255, the visual dictionary's text 2048) or with parameters
// that do not read is read as far as it goes (empty texts, version -1,
// signature '????'). A second request before the deferred step replaces the
// first, whose unused agent is deleted. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/core/RelaisCommande.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class AgentTexteur;
class ServicesRequetes;
struct EntreePreparateur;
struct ContexteRequete;

// A link to a mail-client message window (the application makes it): its
// window name and the opening of its working document.
class LienCourriel {
public:
    virtual ~LienCourriel();
    virtual const std::string& DonneNomFenetre() const = 0;
    virtual void OuvreDocDeTravail() = 0;
    // Closes the document (it leaves the server's list); base: deletes it.
    virtual void FermeDocument() { delete this; }
};

class ServeurRequetesExternes {
public:
    static constexpr plat::OSType kClasse = plat::CodeQuatreCar("TexQ");
    static constexpr std::size_t kTailleMaxHote = 255;
    static constexpr std::size_t kTailleMaxMot = 100;
    static constexpr std::size_t kTailleMaxIdCourriel = 1023;
    static constexpr std::size_t kTailleMaxDicoVisuel = 2048;
    // A request whose direct parameter is a C string ('cstr') is a
    // dictionary request in one plain text, cut at this bound and handed
    // whole to the application (ServicesRequetes::RequeteTexteDico).
    static constexpr std::size_t kTailleMaxTexteDico = 2048;
    static constexpr std::size_t kTailleMaxFenetreCourriel = 255;
    // The mail client's request for the corrector on a message window.
    static constexpr plat::OSType kIdRequeteCourriel = plat::CodeQuatreCar("OuMC");
    // The host family of the application's own documents.
    static constexpr plat::OSType kFamilleTexteCocoa = plat::CodeQuatreCar("ttxt");
    // The agent application, and an unknown sender.
    static constexpr plat::OSType kSignatureAgent = plat::CodeQuatreCar("TePa");
    static constexpr plat::OSType kSignatureInconnue = plat::CodeQuatreCar("????");

    ServeurRequetesExternes() = default;
    // Closes every mail-program document still known.
    ~ServeurRequetesExternes();
    ServeurRequetesExternes(const ServeurRequetesExternes&) = delete;
    ServeurRequetesExternes& operator=(const ServeurRequetesExternes&) = delete;

    // The application's services (null: none; the caller keeps them alive).
    void MetsServices(ServicesRequetes* services) { mesServices = services; }
    ServicesRequetes* DonneServices() const { return mesServices; }
    // How a sender's signature is found (empty: the process's bundle).
    using SignatureDe = std::function<plat::OSType(const plat::ProcessSerialNumber&)>;
    void MetsSignatureDe(SignatureDe f) { maSignatureDe = std::move(f); }

    // ---- Requests of the connectors ('TexQ')
    // First step (while the event is handled): the command, the host, the
    // version, the agent (Corr, Dico, Syno, Conj, Gram, Modu). An unknown
    // ID leaves kind 0: serving it does nothing.
    void AnalyseRequeteExterne(plat::OSType id, const AppleEvent& evenement);
    // Deferred step: carries out the command read last (once), with its
    // alerts; exceptions are swallowed; the kind and variant go back to 0.
    void SersRequeteExterne();
    // The same two steps under their first names.
    void LisRequete(plat::OSType id, const AppleEvent& evenement) { AnalyseRequeteExterne(id, evenement); }
    void SersRequete() { SersRequeteExterne(); }

    // ---- 'FeMC': a mail message is being closed
    void AnalyseRequeteCourrielleur(plat::OSType id, const AppleEvent& evenement);
    void SersRequeteCourrielleur();
    void LisIdCourriel(plat::OSType id, const AppleEvent& evenement) { AnalyseRequeteCourrielleur(id, evenement); }
    void SersIdCourriel() { SersRequeteCourrielleur(); }

    // ---- The office add-ins' answers (RePP, Lfpp, erPP; erPP an error)
    void RecoisRequeteOffice(plat::OSType id, const AppleEvent& evenement);
    void GardeReponseComplement(plat::OSType id, const AppleEvent& evenement) { RecoisRequeteOffice(id, evenement); }
    bool AReponseComplement() const { return maReponseOffice != nullptr; }
    bool ReponseComplementEstErreur() const { return reponseComplementErreur; }
    const AppleEvent& DonneReponseComplement() const { return maRequeteOffice; }
    void OublieReponseComplement();

    // ---- Word Services
    // Hosts known not to work ('!Rch', 'BLTO', 'Cmlt', 'R*ch', 'TBB6') get
    // the warning 151/152 and nothing is prepared; others get their agent
    // from the factory (none: nothing). The reply is the short integer 0.
    void AnalyseRequeteWS(const AppleEvent& evenement, AEDesc& reponse);
    // The deferred step (once): the agent is asked for its command kind;
    // a command the relay carried out in this host's menus and still holds
    // is taken (its mark cleared) and, when the agent asks for nothing,
    // decides alone (2 the dictionaries, 3 the guides, with the relay's
    // variant; 1 the alert 90/89 and the host given back its focus;
    // another kind nothing), else its kind and variant replace the
    // agent's; without one the agent's kind runs with variant 0. For the
    // corrector, a known agent of the same host document that already
    // serves one is used in place of the new one.
    void SersRequeteWS();
    void PrepareVerificationLot(const AppleEvent& evenement, AEDesc& reponse) { AnalyseRequeteWS(evenement, reponse); }
    void SersVerificationLot() { SersRequeteWS(); }
    bool AVerificationLot() const { return maRequeteWSAcceptee; }
    // The Word Services host code of a signature (version: the packed
    // version record, for 'BOBO').
    static std::uint8_t CodeTexteurWS(plat::OSType signature, std::uint32_t version);
    // The Word Services agent of an event: the agent (null when it refused
    // the event), its command kind (0: none) and variant.
    using FabriqueTexteurWS =
        std::function<AgentTexteur*(const AppleEvent& evenement, std::uint8_t code, int& sorte, int& variante)>;
    void MetsFabriqueTexteurWS(FabriqueTexteurWS f) { maFabriqueWS = std::move(f); }
    // The command kind a batch's agent asks for, asked at the deferred
    // step: 0 nothing to check, 1 a text (the corrector), 2 one word (the
    // dictionaries). Unset: the kind and variant its factory gave.
    using SorteLotWS = std::function<int(AgentTexteur& agent)>;
    void MetsSorteLotWS(SorteLotWS f) { maSorteLotWS = std::move(f); }
    // The relay whose pending command a batch takes (null: none).
    using RelaisDe = std::function<RelaisCommande*()>;
    void MetsRelaisCommande(RelaisDe r) { monRelaisDe = std::move(r); }

    // ---- The visual dictionary
    // Hands the direct parameter's text to the bridge; answers 1.
    int32_t SersRequetePanorel(const AppleEvent& evenement);
    int32_t RequeteDicoVisuel(const AppleEvent& evenement) { return SersRequetePanorel(evenement); }

    // ---- Mail-program documents
    // Makes a link for the process, the window name and the public-selection
    // flag (registered with AjouteDocExterne by the link itself); null when
    // none can be made.
    using FabriqueLienCourriel =
        std::function<LienCourriel*(const plat::ProcessSerialNumber&, const std::string& fenetre, bool publique)>;
    void MetsFabriqueLienCourriel(FabriqueLienCourriel f) { maFabriqueLien = std::move(f); }
    void AjouteDocExterne(LienCourriel* lien);
    void EnleveDocExterne(LienCourriel* lien);
    // The link of that window name; null.
    LienCourriel* TrouveDocExterne(const std::string& fenetre) const;
    // Reads a mail client's request ('OuMC' only): the sender, the window
    // name and the public-selection flag.
    void LisRequeteCourriel(plat::OSType id, const AppleEvent& evenement);
    // Serves the request read last (once) through RequeteCourriel; false
    // when nothing opened.
    bool SersRequeteCourriel();
    bool ARequeteCourriel() const { return aRequeteCourriel; }
    const std::string& DonneFenetreCourriel() const { return maFenetreCourriel; }
    bool DonneSelectionPublique() const { return maSelectionPublique; }
    const plat::ProcessSerialNumber& DonneClientCourriel() const { return monClientCourriel; }
    // A mail client asks for the corrector on a message window: the link of
    // that window opens its working document (once), else a new link is
    // made and opens it. Errors are caught; false when nothing opened.
    bool RequeteCourriel(const plat::ProcessSerialNumber& client, const std::string& fenetre, bool publique);
    const std::vector<LienCourriel*>& DonneDocsExternes() const { return mesDocsExternes; }

    // ---- What was read last
    int DonneSorte() const { return maSorteCommande; }
    int DonneNumero() const { return static_cast<int>(maSousCommande); }
    const std::string& DonneNomHote() const { return monNomHote; }
    const std::string& DonneTitre() const { return monTitre; }
    const UniChaine& DonneMot() const { return monMotLu; }
    const std::string& DonneIdCourriel() const { return monIdentCourriel; }
    // The host's signature as identified.
    plat::OSType DonneFamille() const { return maSignatureTexteur; }
    plat::OSType DonneSignatureExpediteur() const { return maSignature; }
    const plat::ProcessSerialNumber& DonneExpediteur() const { return monExpediteur; }
    const plat::ProcessSerialNumber& DonneProcessusTexteur() const { return monPSNTexteur; }
    long DonneVersion() const { return maVersion; }
    bool RequeteAcceptee() const { return maRequeteAcceptee; }
    bool TexteurReconnu() const { return monTexteurReconnu; }
    bool ARequete() const { return aRequete; }
    // The agent prepared for the request, null when none.
    AgentTexteur* DonneTexteurPrepare() const { return monTexteur; }
    const UniChaine& DonneVersionTexte() const { return maVersionTexte; }

    // ---- Fields, in order
    bool maRequeteWSAcceptee = false;
    std::string monIdentCourriel;
    AgentTexteur* monTexteurWS = nullptr;
    AgentTexteur* monTexteur = nullptr;
    LienCourriel* monDocExterne = nullptr;
    std::uint8_t maSorteCommande = 0;
    std::uint32_t maSousCommande = 0;
    plat::OSType maSignatureTexteur = 0;
    bool maRequeteAcceptee = false;
    bool monTexteurReconnu = false;
    plat::ProcessSerialNumber monPSNTexteur{0, 0};
    AppleEvent maRequeteOffice;
    const AppleEvent* maReponseOffice = nullptr;
    std::vector<LienCourriel*> mesDocsExternes;
    char monMot[101] = {0};
    std::string monNomHote;
    UniChaine maVersionTexte;

private:
    // Step 8: the host preparer of the signature.
    void PrepareTexteur(const ContexteRequete& contexte);
    // The built-in preparer of the application's documents ('ttxt').
    void PrepareTexteurCocoa(const ContexteRequete& contexte);
    // The agent of an entry for the request: an existing one of that kind
    // and key, else a new one.
    void TrouveOuFabrique(const EntreePreparateur& entree, const ContexteRequete& contexte, const std::string& cle);
    // Deletes the agent prepared when it is new and was not handed over.
    void OublieTexteurNeuf();
    // Steps 3 and 4 of the deferred step: an agent built now.
    AgentTexteur* PrepareTexteurDiffere(const EntreePreparateur& entree, const ContexteRequete& contexte);
    // The alerts of step 7.
    void AfficheAlerteRefus();
    // The alert of a host that is not active or not supported.
    void AfficheAlerteApplication();
    // Hands the command to the application (the agent is then its own).
    void Execute(AgentTexteur* agent);
    ContexteRequete DonneContexte(const AppleEvent* evenement) const;

    ServicesRequetes* mesServices = nullptr;
    SignatureDe maSignatureDe;
    FabriqueTexteurWS maFabriqueWS;
    SorteLotWS maSorteLotWS;
    RelaisDe monRelaisDe;
    bool aRequete = false;
    bool aTexteDico = false;
    std::string monTexteDico;
    // The service a family armed for the request (PrepareTexteur).
    std::function<void()> monServiceArme;
    bool monTexteurEstNeuf = false;
    std::string monTitre;
    std::string monNomHoteLu;
    UniChaine monMotLu;
    plat::OSType maSignature = 0;
    plat::ProcessSerialNumber monExpediteur{0, 2};
    long maVersion = -1;
    bool aIdCourriel = false;
    bool reponseComplementErreur = false;
    // The Word Services request: its kind and variant.
    int maSorteWS = 0;
    int maVarianteWS = 0;
    // Links to mail-client messages.
    FabriqueLienCourriel maFabriqueLien;
    bool aRequeteCourriel = false;
    plat::ProcessSerialNumber monClientCourriel{0, 0};
    std::string maFenetreCourriel;
    bool maSelectionPublique = false;
};

// The server, made on first call (main thread).
ServeurRequetesExternes& DonneServeurRequetesExternes();
