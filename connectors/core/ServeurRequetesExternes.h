#pragma once
// The server of the requests that connectors send as events of class
// 'TexQ': a request is read when its event arrives (the handler returns at
// once) and served on a later turn of the run loop, so that the sender's
// reply is never held while a tool opens. It also keeps the answers of the
// presentation program's add-in, prepares the batch checks of the Word
// Services protocol and passes on the visual dictionary's requests.
//
// This first form knows one host family: the documents of this
// application, whose 'txtr' is their connection identifier ("!!local!!-"
// or any text longer than 50 characters), reached through a TexteurPlugin
// (kind 26). Requests of other hosts open their tool without an agent.
//
// A mail client asks for the corrector on a message window with 'OuMC':
// the window's name in 'fene' and, in 'pusl' (boolean, false when absent),
// whether the client's public selection stands for the window's; the
// client is the event's sender.
//
// Readers never throw to the sender: an event without sender address, with
// texts too long (cut: 'txtr' 255 bytes, 'mot ' 100, 'idCo' 1023, 'fene'
// 255, the visual dictionary's text 2048) or with parameters that do not
// read is read as far as it goes; a mail-client request without sender or
// window name is not served. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class ServicesRequetes;

// A link to a mail-client message window (the application makes it): its
// window name and the opening of its working document.
class LienCourriel {
public:
    virtual ~LienCourriel();
    virtual const std::string& DonneNomFenetre() const = 0;
    virtual void OuvreDocDeTravail() = 0;
};

class ServeurRequetesExternes {
public:
    static constexpr plat::OSType kClasse = plat::CodeQuatreCar("TexQ");
    static constexpr std::size_t kTailleMaxHote = 255;
    static constexpr std::size_t kTailleMaxMot = 100;
    static constexpr std::size_t kTailleMaxIdCourriel = 1023;
    static constexpr std::size_t kTailleMaxDicoVisuel = 2048;
    static constexpr std::size_t kTailleMaxFenetreCourriel = 255;
    // The mail client's request for the corrector on a message window.
    static constexpr plat::OSType kIdRequeteCourriel = plat::CodeQuatreCar("OuMC");
    // The host family of the application's own documents.
    static constexpr plat::OSType kFamilleTexteCocoa = plat::CodeQuatreCar("ttxt");

    ServeurRequetesExternes() = default;
    ServeurRequetesExternes(const ServeurRequetesExternes&) = delete;
    ServeurRequetesExternes& operator=(const ServeurRequetesExternes&) = delete;

    // The application's services (null: none; the caller keeps them alive).
    void MetsServices(ServicesRequetes* services) { mesServices = services; }
    ServicesRequetes* DonneServices() const { return mesServices; }
    // How a sender's signature is found (empty: the process's bundle).
    using SignatureDe = std::function<plat::OSType(const plat::ProcessSerialNumber&)>;
    void MetsSignatureDe(SignatureDe f) { maSignatureDe = std::move(f); }

    // ---- Requests of the connectors
    // Reads the request of the event (Corr, Dico, Syno, Conj, Gram, Modu).
    // An unknown ID leaves kind 0: serving it does nothing.
    void LisRequete(plat::OSType id, const AppleEvent& evenement);
    // Serves the request read last (once): finds or builds the host agent,
    // brings the application forward and hands the command over.
    void SersRequete();

    // ---- The mail plug-in's request to close a corrector
    void LisIdCourriel(plat::OSType id, const AppleEvent& evenement);
    void SersIdCourriel();

    // ---- The presentation program's add-in
    // Keeps a copy of the answer (RePP, Lfpp, erPP; erPP marks an error).
    void GardeReponseComplement(plat::OSType id, const AppleEvent& evenement);
    bool AReponseComplement() const { return aReponseComplement; }
    bool ReponseComplementEstErreur() const { return reponseComplementErreur; }
    const AppleEvent& DonneReponseComplement() const { return maReponseComplement; }
    void OublieReponseComplement();

    // ---- Word Services batch checks
    // Hosts known not to work ('!Rch', 'BLTO', 'Cmlt', 'R*ch', 'TBB6') get
    // the warning 151/152 and nothing is prepared; the reply is the short
    // integer 0.
    void PrepareVerificationLot(const AppleEvent& evenement, AEDesc& reponse);
    // Runs the check prepared (once).
    void SersVerificationLot();
    bool AVerificationLot() const { return aVerificationLot; }

    // ---- The visual dictionary
    // Hands the direct parameter's text to the bridge; answers 1.
    int32_t RequeteDicoVisuel(const AppleEvent& evenement);

    // ---- Links to mail-client messages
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
    const std::vector<LienCourriel*>& DonneDocsExternes() const { return mesLiens; }

    // ---- What was read last
    int DonneSorte() const { return maSorte; }
    int DonneNumero() const { return monNumero; }
    const std::string& DonneNomHote() const { return monNomHote; }
    const std::string& DonneTitre() const { return monTitre; }
    const UniChaine& DonneMot() const { return monMot; }
    const std::string& DonneIdCourriel() const { return monIdCourriel; }
    plat::OSType DonneFamille() const { return maFamille; }
    plat::OSType DonneSignatureExpediteur() const { return maSignature; }
    const plat::ProcessSerialNumber& DonneExpediteur() const { return monExpediteur; }
    bool RequeteAcceptee() const { return maRequeteAcceptee; }
    bool ARequete() const { return aRequete; }

private:
    ServicesRequetes* mesServices = nullptr;
    SignatureDe maSignatureDe;
    bool aRequete = false;
    int maSorte = 0;
    int monNumero = 0;
    std::string monNomHote;
    std::string monTitre;
    UniChaine monMot;
    plat::OSType maFamille = 0;
    plat::OSType maSignature = 0;
    plat::ProcessSerialNumber monExpediteur{0, 2};
    bool maRequeteAcceptee = false;
    std::string monIdCourriel;
    bool aIdCourriel = false;
    AppleEvent maReponseComplement;
    bool aReponseComplement = false;
    bool reponseComplementErreur = false;
    bool aVerificationLot = false;
    AppleEvent maVerificationLot;
    // Links to mail-client messages.
    FabriqueLienCourriel maFabriqueLien;
    std::vector<LienCourriel*> mesLiens;
    bool aRequeteCourriel = false;
    plat::ProcessSerialNumber monClientCourriel{0, 0};
    std::string maFenetreCourriel;
    bool maSelectionPublique = false;
};

// The server, made on first call (main thread).
ServeurRequetesExternes& DonneServeurRequetesExternes();
