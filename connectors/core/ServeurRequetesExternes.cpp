#include "connectors/core/ServeurRequetesExternes.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/OutilsDemande.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "connectors/core/TexteurPlugin.h"
#include "connectors/core/UtilAE.h"

using plat::CodeQuatreCar;
using plat::OSType;

namespace {

constexpr OSType kVersion = CodeQuatreCar("Vers");
constexpr OSType kHote = CodeQuatreCar("txtr");
constexpr OSType kMot = CodeQuatreCar("mot ");
constexpr OSType kOuvrage = CodeQuatreCar("Ouvr");
constexpr OSType kIdCourriel = CodeQuatreCar("idCo");
constexpr OSType kFenetreCourriel = CodeQuatreCar("fene");
constexpr OSType kSelectionPublique = CodeQuatreCar("pusl");

// A text parameter cut to `taille` bytes; empty when missing or unreadable.
std::string LisTexte(const AppleEvent& evenement, OSType motCle, std::size_t taille)
{
    std::vector<char> tampon(taille + 1, '\0');
    try {
        if (!UtilAE::LisTexteParametre(evenement, tampon.data(), tampon.size(), motCle)) return {};
    } catch (...) {
        return {};
    }
    return std::string(tampon.data());
}

// The code of an enumerated (or type) parameter; 'null' when missing.
OSType LisCode(const AppleEvent& evenement, OSType motCle)
{
    const AEDesc* p = evenement.Parametre(motCle);
    if (p == nullptr || p->Donnees().size() != 4) return plat::typeNull;
    return plat::CodeDesDonnees(p->Donnees());
}

}  // namespace

void ServeurRequetesExternes::LisRequete(OSType id, const AppleEvent& evenement)
{
    try {
        aRequete = true;
        maSorte = 0;
        monNumero = 0;
        monNomHote.clear();
        monTitre.clear();
        monMot = UniChaine();
        maFamille = 0;
        maRequeteAcceptee = false;
        // 1. The command.
        if (id == CodeQuatreCar("Corr")) {
            maSorte = 1;
        } else if (id == CodeQuatreCar("Dico")) {
            maSorte = 2;
            monNumero = 1;
        } else if (id == CodeQuatreCar("Syno")) {
            maSorte = 2;
            monNumero = 2;
        } else if (id == CodeQuatreCar("Conj")) {
            maSorte = 2;
            monNumero = 13;
        } else if (id == CodeQuatreCar("Gram")) {
            maSorte = 3;
            monNumero = 3;
        } else if (id == CodeQuatreCar("Modu")) {
            // An unknown sub-tool keeps number 0 (the saved tab, the guides'
            // start).
            DecodeOutilDemande(LisCode(evenement, plat::keyDirectObject), LisCode(evenement, kOuvrage), maSorte,
                               monNumero);
        } else {
            return;
        }
        // 2. The sender (this process when it has no address).
        try {
            UtilAE::DonneAdresseExpediteur(evenement, monExpediteur);
        } catch (...) {
            monExpediteur = ProcessSerialNumber{0, plat::kCurrentProcess};
        }
        maSignature = 0;
        try {
            maSignature = maSignatureDe ? maSignatureDe(monExpediteur) : DonneSignatureProcessus(monExpediteur);
        } catch (...) {
        }
        // 3. The host and its family.
        monNomHote = LisTexte(evenement, kHote, kTailleMaxHote);
        monTitre = LisTexte(evenement, CodeQuatreCar("titr"), kTailleMaxHote);
        if (monNomHote.size() > 50 || monNomHote.rfind(TableTexteursLocaux::kPrefixe, 0) == 0) {
            maFamille = kFamilleTexteCocoa;
            const long version = UtilAE::LisVersionRequete(evenement);
            maRequeteAcceptee = (maSorte == 1 && monNumero == 1) || (version >= 300 && version < 400);
        } else {
            monNomHote.clear();
        }
        // 4. The word of the dictionaries and the guides.
        if (maSorte == 2 || maSorte == 3) {
            const std::string mot = LisTexte(evenement, kMot, kTailleMaxMot);
            monMot = UniChaine(mot.c_str(), UniChaine::kCodageMacRoman);
        }
    } catch (...) {
        // Whatever was read stays; the sender gets its reply.
    }
}

void ServeurRequetesExternes::SersRequete()
{
    if (!aRequete) return;
    aRequete = false;
    if (mesServices == nullptr || maSorte == 0) return;
    try {
        AgentTexteur* agent = nullptr;
        if (maFamille == kFamilleTexteCocoa && maRequeteAcceptee) {
            agent = mesServices->TrouveTexteur(TexteurPlugin::kSorte, nullptr, 0, monNomHote.c_str());
            if (agent == nullptr) {
                auto* plugin = new TexteurPlugin(TexteurPlugin::kNomPlugin);
                plugin->Initialise(monTitre.c_str());
                plugin->MetsIdentifiant(monNomHote);
                agent = plugin;
            }
        }
        mesServices->ActiveApplication();
        mesServices->ExecuteCommande(agent, maSorte, monNumero, monMot);
    } catch (...) {
        // A failed command leaves the server ready for the next request.
    }
}

void ServeurRequetesExternes::LisIdCourriel(OSType id, const AppleEvent& evenement)
{
    if (id != CodeQuatreCar("FeMC")) return;
    aIdCourriel = true;
    monIdCourriel = LisTexte(evenement, kIdCourriel, kTailleMaxIdCourriel);
}

void ServeurRequetesExternes::SersIdCourriel()
{
    if (!aIdCourriel) return;
    aIdCourriel = false;
    if (monIdCourriel.empty() || mesServices == nullptr) return;
    try {
        mesServices->FermeCorrecteurDuCourriel(UniChaine(monIdCourriel.c_str(), UniChaine::kCodageMacRoman));
    } catch (...) {
    }
}

void ServeurRequetesExternes::LisRequeteCourriel(OSType id, const AppleEvent& evenement)
{
    if (id != kIdRequeteCourriel) return;
    aRequeteCourriel = false;
    monClientCourriel = ProcessSerialNumber{0, 0};
    maFenetreCourriel.clear();
    maSelectionPublique = false;
    try {
        // Without the sender there is no client to read the message from.
        ProcessSerialNumber client{0, 0};
        try {
            UtilAE::DonneAdresseExpediteur(evenement, client);
        } catch (...) {
            return;
        }
        maFenetreCourriel = LisTexte(evenement, kFenetreCourriel, kTailleMaxFenetreCourriel);
        if (maFenetreCourriel.empty()) return;
        monClientCourriel = client;
        if (const AEDesc* p = evenement.Parametre(kSelectionPublique)) {
            try {
                maSelectionPublique = UtilAE::LisBooleenDesc(*p);
            } catch (...) {
                maSelectionPublique = false;
            }
        }
        aRequeteCourriel = true;
    } catch (...) {
        aRequeteCourriel = false;
    }
}

bool ServeurRequetesExternes::SersRequeteCourriel()
{
    if (!aRequeteCourriel) return false;
    aRequeteCourriel = false;
    return RequeteCourriel(monClientCourriel, maFenetreCourriel, maSelectionPublique);
}

void ServeurRequetesExternes::GardeReponseComplement(OSType id, const AppleEvent& evenement)
{
    maReponseComplement = evenement;
    aReponseComplement = true;
    reponseComplementErreur = id == CodeQuatreCar("erPP");
}

void ServeurRequetesExternes::OublieReponseComplement()
{
    maReponseComplement = AppleEvent();
    aReponseComplement = false;
    reponseComplementErreur = false;
}

void ServeurRequetesExternes::PrepareVerificationLot(const AppleEvent& evenement, AEDesc& reponse)
{
    reponse = AEDesc::Entier16(0);
    aVerificationLot = false;
    ProcessSerialNumber psn{0, plat::kCurrentProcess};
    try {
        UtilAE::DonneAdresseExpediteur(evenement, psn);
    } catch (...) {
    }
    const OSType signature = maSignatureDe ? maSignatureDe(psn) : DonneSignatureProcessus(psn);
    static constexpr OSType kRefuses[] = {CodeQuatreCar("!Rch"), CodeQuatreCar("BLTO"), CodeQuatreCar("Cmlt"),
                                          CodeQuatreCar("R*ch"), CodeQuatreCar("TBB6")};
    for (OSType refuse : kRefuses) {
        if (signature == refuse) {
            MessageAlerte(TypesDialogue::kNiveauAvertissement, 151, 152);
            return;
        }
    }
    maVerificationLot = evenement;
    aVerificationLot = true;
}

void ServeurRequetesExternes::SersVerificationLot()
{
    // The Word Services agent that runs the check is not built yet: the
    // prepared request is dropped.
    aVerificationLot = false;
    maVerificationLot = AppleEvent();
}

int32_t ServeurRequetesExternes::RequeteDicoVisuel(const AppleEvent& evenement)
{
    const std::string texte = LisTexte(evenement, plat::keyDirectObject, kTailleMaxDicoVisuel);
    if (mesServices != nullptr) {
        try {
            mesServices->RequeteDicoVisuel(texte);
        } catch (...) {
        }
    }
    return 1;
}

ServeurRequetesExternes& DonneServeurRequetesExternes()
{
    static auto* serveur = new ServeurRequetesExternes();
    return *serveur;
}

// ---- Links to mail-client messages

LienCourriel::~LienCourriel() = default;

void ServeurRequetesExternes::AjouteDocExterne(LienCourriel* lien)
{
    if (lien != nullptr && std::find(mesLiens.begin(), mesLiens.end(), lien) == mesLiens.end())
        mesLiens.push_back(lien);
}

void ServeurRequetesExternes::EnleveDocExterne(LienCourriel* lien)
{
    std::erase(mesLiens, lien);
}

LienCourriel* ServeurRequetesExternes::TrouveDocExterne(const std::string& fenetre) const
{
    for (LienCourriel* lien : mesLiens)
        if (lien->DonneNomFenetre() == fenetre) return lien;
    return nullptr;
}

bool ServeurRequetesExternes::RequeteCourriel(const ProcessSerialNumber& client, const std::string& fenetre,
                                              bool publique)
{
    try {
        if (LienCourriel* lien = TrouveDocExterne(fenetre)) {
            lien->OuvreDocDeTravail();
            return true;
        }
        if (!maFabriqueLien) return false;
        LienCourriel* lien = maFabriqueLien(client, fenetre, publique);
        if (lien == nullptr) return false;
        try {
            lien->OuvreDocDeTravail();
        } catch (...) {
            // A link that could not read its message goes at once.
            delete lien;
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}
