#include "connectors/core/ServeurRequetesExternes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/FenetresCourrielleur.h"
#include "connectors/core/LienNavigateur.h"
#include "connectors/core/OutilsDemande.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TablePreparateurs.h"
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

namespace {

constexpr OSType kTePa = CodeQuatreCar("TePa");

bool EstRelais(OSType signature)
{
    return signature == kTePa || signature == CodeQuatreCar("TeQX") || signature == CodeQuatreCar("ToyS") ||
           signature == CodeQuatreCar("aplt") || signature == CodeQuatreCar("sevs");
}

bool Contient(const std::string& texte, const char* motif)
{
    return texte.find(motif) != std::string::npos;
}

UniChaine Utf8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

void AlerteTextes(TypesDialogue::typNiveauDlg niveau, const char* message, const char* explication,
                  TypesDialogue::typSorteDlg sorte = TypesDialogue::kSorteOK)
{
    MessageAlerteChaines(niveau, Utf8(message), Utf8(explication), sorte);
}

}  // namespace

ServeurRequetesExternes::~ServeurRequetesExternes()
{
    // Each closing takes the document out of the list; a closing that
    // leaves it there ends the walk.
    while (!mesDocsExternes.empty()) {
        const std::size_t avant = mesDocsExternes.size();
        LienCourriel* lien = mesDocsExternes.front();
        try {
            lien->FermeDocument();
        } catch (...) {
        }
        if (mesDocsExternes.size() == avant && !mesDocsExternes.empty() && mesDocsExternes.front() == lien) break;
    }
    OublieTexteurNeuf();
    delete monTexteurWS;
    monTexteurWS = nullptr;
}

void ServeurRequetesExternes::OublieTexteurNeuf()
{
    if (monTexteurEstNeuf) delete monTexteur;
    monTexteur = nullptr;
    monTexteurEstNeuf = false;
}

ContexteRequete ServeurRequetesExternes::DonneContexte(const AppleEvent* evenement) const
{
    ContexteRequete c;
    c.signature = maSignatureTexteur;
    c.signatureExpediteur = maSignature;
    c.sorte = maSorteCommande;
    c.sousCommande = maSousCommande;
    c.version = maVersion;
    c.accepteeParAgent = maRequeteAcceptee;
    c.nomHote = monNomHoteLu;
    c.titre = monTitre;
    c.psn = monPSNTexteur;
    c.evenement = evenement;
    return c;
}

void ServeurRequetesExternes::AnalyseRequeteExterne(OSType id, const AppleEvent& evenement)
{
    // The request before, not served yet, is replaced.
    OublieTexteurNeuf();
    aRequete = true;
    monServiceArme = nullptr;
    aTexteDico = false;
    monTexteDico.clear();
    // A dictionary request whose whole content is one plain text: the
    // text up to its NUL, cut at its bound, and nothing else is read.
    if (const AEDesc* direct = evenement.Parametre(plat::keyDirectObject);
        direct != nullptr && direct->Type() == CodeQuatreCar("cstr")) {
        const std::vector<std::uint8_t>& octets = direct->Donnees();
        std::size_t n = 0;
        while (n < octets.size() && n < kTailleMaxTexteDico && octets[n] != 0) ++n;
        monTexteDico.assign(reinterpret_cast<const char*>(octets.data()), n);
        aTexteDico = true;
        maSorteCommande = 0;
        maSousCommande = 0;
        return;
    }
    try {
        // 1. The command.
        monNomHote.clear();
        monNomHoteLu.clear();
        monTitre.clear();
        monMotLu = UniChaine();
        maVersion = -1;
        int sorte = 0;
        int variante = 0;
        if (id == CodeQuatreCar("Corr")) {
            sorte = 1;
        } else if (id == CodeQuatreCar("Dico")) {
            sorte = 2;
            variante = 1;
        } else if (id == CodeQuatreCar("Syno")) {
            sorte = 2;
            variante = 2;
        } else if (id == CodeQuatreCar("Conj")) {
            sorte = 2;
            variante = 13;
        } else if (id == CodeQuatreCar("Gram")) {
            sorte = 3;
            variante = 3;
        } else if (id == CodeQuatreCar("Modu")) {
            // An unknown sub-tool keeps variant 0; an unknown module kind 0.
            DecodeOutilDemande(LisCode(evenement, plat::keyDirectObject), LisCode(evenement, kOuvrage), sorte,
                               variante);
        }
        maSorteCommande = static_cast<std::uint8_t>(sorte);
        maSousCommande = static_cast<std::uint32_t>(variante);
        // 2.
        maRequeteAcceptee = false;
        monTexteurReconnu = false;
        maSignatureTexteur = kSignatureInconnue;
        maSignature = kSignatureInconnue;
        try {
            UtilAE::DonneAdresseExpediteur(evenement, monExpediteur);
        } catch (...) {
            monExpediteur = ProcessSerialNumber{0, plat::kCurrentProcess};
        }
        try {
            maSignature = maSignatureDe ? maSignatureDe(monExpediteur) : DonneSignatureProcessus(monExpediteur);
        } catch (...) {
            maSignature = kSignatureInconnue;
        }
        if (maSignature == 0) maSignature = kSignatureInconnue;
        maSignatureTexteur = maSignature;
        if (sorte == 0) return;
        try {
            maVersion = UtilAE::LisVersionRequete(evenement);
        } catch (...) {
            maVersion = -1;
        }
        monTitre = LisTexte(evenement, CodeQuatreCar("titr"), kTailleMaxHote);
        // 3. The host name.
        // Read one byte further: a connection identifier longer than its
        // bound is refused rather than cut into another one.
        monNomHote = LisTexte(evenement, kHote, kTailleMaxHote + 1);
        const bool tropLong = monNomHote.size() > kTailleMaxHote;
        if (tropLong) monNomHote.resize(kTailleMaxHote);
        std::string& tampon = monNomHoteLu;
        tampon = monNomHote;
        if (!tampon.empty()) {
            static const char* const kOpenOffice[] = {"OpenOfficeWriter",
                                                      "OpenOfficeCalc",
                                                      "OpenOfficeImpress",
                                                      "OpenOfficeDraw",
                                                      "OpenOfficePaquetIncompatible",
                                                      "OpenOfficeAppPasSupportay"};
            const bool openOffice =
                std::any_of(std::begin(kOpenOffice), std::end(kOpenOffice), [&](const char* n) { return tampon == n; });
            if (tampon.size() > 50 || tampon.rfind(TableTexteursLocaux::kPrefixe, 0) == 0) {
                maSignatureTexteur = kFamilleTexteCocoa;
                if (tropLong) tampon.clear();
            } else if (tampon == "MSWX") {
                maSignatureTexteur = CodeQuatreCar("MSWD");
            } else if (openOffice) {
                if (maSignature != CodeQuatreCar("NO%F")) maSignatureTexteur = CodeQuatreCar("OOo2");
            } else if (Contient(tampon, "ElvorinThunderbird")) {
                maSignatureTexteur = CodeQuatreCar("MOZM");
            } else if (Contient(tampon, "ElvorinFirefox")) {
                maSignatureTexteur = CodeQuatreCar("MOZB");
            } else if (Contient(tampon, "ElvorinGoogleChrome")) {
                maSignatureTexteur = CodeQuatreCar("rimZ");
            } else {
                tampon.clear();
            }
        }
        // 4. The word of the dictionaries and the guides.
        monMot[0] = 0;
        if (sorte == 2 || sorte == 3) {
            const std::string mot = LisTexte(evenement, kMot, kTailleMaxMot);
            std::memcpy(monMot, mot.data(), std::min(mot.size(), kTailleMaxMot));
            monMot[std::min(mot.size(), kTailleMaxMot)] = 0;
            monMotLu = UniChaine(monMot, UniChaine::kCodageMacRoman);
        }
        // 5. Through the agent application.
        if (maSignatureTexteur == kTePa || maSignatureTexteur == kSignatureInconnue) {
            maSignatureTexteur = kTePa;
            maRequeteAcceptee = maVersion == 100 || (maVersion >= 200 && maVersion < 300);
        }
        // 6, 7. A relay names the real host.
        monPSNTexteur = monExpediteur;
        if (EstRelais(maSignatureTexteur)) {
            try {
                ProcessSerialNumber hote{0, 0};
                UtilAE::LisTexteur(evenement, hote);
                monPSNTexteur = hote;
                const OSType signature = maSignatureDe ? maSignatureDe(hote) : DonneSignatureProcessus(hote);
                maSignatureTexteur = signature != 0 ? signature : kSignatureInconnue;
            } catch (...) {
                maSignatureTexteur = kSignatureInconnue;
            }
        }
        // 8. The host preparer.
        PrepareTexteur(DonneContexte(&evenement));
    } catch (...) {
        // Whatever was read stays; the sender gets its reply.
    }
}

void ServeurRequetesExternes::PrepareTexteur(const ContexteRequete& contexte)
{
    if (contexte.signature == kFamilleTexteCocoa) {
        PrepareTexteurCocoa(contexte);
        return;
    }
    EntreePreparateur entree;
    if (!TrouvePreparateur(contexte.signature, entree)) {
        // A host without an entry of its own: the shared entry, when it
        // takes the request.
        if (!TrouvePreparateur(kSignatureToutHote, entree) || !entree.regleVersion || !entree.regleVersion(contexte))
            return;
    }
    monTexteurReconnu = true;
    maRequeteAcceptee =
        entree.touteVersion || (entree.regleVersion ? entree.regleVersion(contexte) : contexte.accepteeParAgent);
    if (EstDiffere(entree, contexte)) {
        // The browser families open their link when the request is served.
        maVersionTexte = UniChaine(static_cast<int>(contexte.version));
        return;
    }
    if (maRequeteAcceptee && entree.arme) {
        if (entree.arme(contexte)) monServiceArme = entree.sersArme;
        return;
    }
    if (!maRequeteAcceptee || !entree.fabrique) return;
    std::string cle = contexte.titre;
    if (entree.cle && !entree.cle(contexte, cle)) {
        // The host has no document.
        if (contexte.sorte == 1) {
            const std::string message = "Vous devez appeler Elvorin à partir d’un document " + entree.nomAffiche + ".";
            AlerteTextes(TypesDialogue::kNiveauAvertissement, message.c_str(), "");
        }
        return;
    }
    TrouveOuFabrique(entree, contexte, cle);
}

void ServeurRequetesExternes::TrouveOuFabrique(const EntreePreparateur& entree, const ContexteRequete& contexte,
                                               const std::string& cle)
{
    const std::uint8_t code = entree.codeSelon ? entree.codeSelon(contexte) : entree.code;
    AgentTexteur* agent = nullptr;
    if (mesServices != nullptr && !entree.neufChaqueFois)
        agent = mesServices->TrouveTexteur(code, cle.c_str(), 0,
                                           contexte.nomHote.empty() ? nullptr : contexte.nomHote.c_str());
    if (agent != nullptr) {
        monTexteur = agent;
        monTexteurEstNeuf = false;
        return;
    }
    monTexteur = entree.fabrique(contexte, cle);
    monTexteurEstNeuf = monTexteur != nullptr;
}

void ServeurRequetesExternes::PrepareTexteurCocoa(const ContexteRequete& contexte)
{
    monTexteurReconnu = true;
    maRequeteAcceptee =
        (contexte.sorte == 1 && contexte.sousCommande == 1) || (contexte.version >= 300 && contexte.version < 400);
    if (!maRequeteAcceptee || contexte.nomHote.empty()) return;
    AgentTexteur* agent = mesServices != nullptr
                              ? mesServices->TrouveTexteur(TexteurPlugin::kSorte, nullptr, 0, contexte.nomHote.c_str())
                              : nullptr;
    if (agent != nullptr) {
        monTexteur = agent;
        monTexteurEstNeuf = false;
        return;
    }
    auto* plugin = new TexteurPlugin(TexteurPlugin::kNomPlugin);
    plugin->MetsProcessus(ProcessSerialNumber{0, 0}, contexte.titre.c_str());
    plugin->MetsIdentConnexion(contexte.nomHote.c_str());
    plugin->monHoteSansDefilement =
        contexte.signatureExpediteur == CodeQuatreCar(TexteurPlugin::kSignatureSansDefilement);
    monTexteur = plugin;
    monTexteurEstNeuf = true;
}

void ServeurRequetesExternes::Execute(AgentTexteur* agent)
{
    if (agent == monTexteur) {
        monTexteur = nullptr;
        monTexteurEstNeuf = false;
    }
    mesServices->ExecuteCommande(agent, maSorteCommande, static_cast<int>(maSousCommande), monMotLu);
}

AgentTexteur* ServeurRequetesExternes::PrepareTexteurDiffere(const EntreePreparateur& entree,
                                                             const ContexteRequete& contexte)
{
    if (!entree.fabrique) return nullptr;
    // The host name as the request gave it (step 3 empties the buffer of a
    // name it does not know): the mail client's agent is built with it and
    // known by it.
    ContexteRequete demande = contexte;
    demande.nomHote = monNomHote;
    const std::uint8_t code = entree.codeSelon ? entree.codeSelon(demande) : entree.code;
    std::unique_ptr<AgentTexteur> neuf(entree.fabrique(demande, std::string()));
    auto* lien = dynamic_cast<LienNavigateur*>(neuf.get());
    if (lien == nullptr) return nullptr;
    const std::string titre = lien->DonneTitre();
    // The mail client is known by its host name, a browser by its title.
    AgentTexteur* connu = nullptr;
    if (code == 29)
        connu = mesServices->TrouveTexteur(code, nullptr, 0, demande.nomHote.c_str());
    else if (!titre.empty())
        connu = mesServices->TrouveTexteur(code, titre.c_str(), 0, nullptr);
    if (connu != nullptr) return connu;
    if (!lien->OuvreLien(maVersionTexte, contexte.sorte != 1)) return nullptr;
    lien->MetsInfosRequete(contexte.psn, titre, monNomHote);
    return neuf.release();
}

void ServeurRequetesExternes::AfficheAlerteRefus()
{
    using TD = TypesDialogue;
    if (monTexteurReconnu) {
        if (maSignatureTexteur == CodeQuatreCar("MOZB") || maSignatureTexteur == CodeQuatreCar("MOZM"))
            MessageAlerte(TD::kNiveauAvertissement, 172, 173);
        else if (maSignatureTexteur == CodeQuatreCar("PPT3") || maSignatureTexteur == CodeQuatreCar("XCEL"))
            MessageAlerte(TD::kNiveauCritique, 118, 119);
        else
            MessageAlerte(TD::kNiveauCritique, 114, 115);
    } else if (monNomHote == "AgentElvorin") {
        AlerteTextes(TD::kNiveauCritique, "Le correcteur n’a pas reçu de texte.",
                     "Veuillez sélectionner le texte à corriger, puis réessayer.");
    } else {
        AfficheAlerteApplication();
    }
}

void ServeurRequetesExternes::AfficheAlerteApplication()
{
    AlerteTextes(TypesDialogue::kNiveauCritique,
                 "Elvorin ne peut lancer le correcteur, car il n'y a pas d'application active ou l'application "
                 "active n'est pas supportée.\n\nVeuillez vous assurer d'utiliser la version la plus récente "
                 "d'Elvorin (menu Aide > Recherche de mise à jour), et que l'intégration dans votre logiciel "
                 "est correctement effectuée (menu Aide > Utilisation avec vos logiciels).",
                 "");
}

void ServeurRequetesExternes::SersRequeteExterne()
{
    if (!aRequete) return;
    aRequete = false;
    if (monServiceArme) {
        // A host served by the service its family armed: no command, and
        // the application stays behind.
        const std::function<void()> service = std::move(monServiceArme);
        monServiceArme = nullptr;
        OublieTexteurNeuf();
        maSorteCommande = 0;
        maSousCommande = 0;
        try {
            service();
        } catch (...) {
        }
        return;
    }
    if (aTexteDico) {
        aTexteDico = false;
        const std::string texte = std::move(monTexteDico);
        monTexteDico.clear();
        if (mesServices == nullptr) return;
        try {
            mesServices->ActiveApplication();
            mesServices->RequeteTexteDico(texte);
        } catch (...) {
        }
        return;
    }
    try {
        if (mesServices == nullptr || maSorteCommande == 0) {
            OublieTexteurNeuf();
            maSorteCommande = 0;
            maSousCommande = 0;
            return;
        }
        // 1.
        mesServices->ActiveApplication();
        gApplicationSuspendue.store(false, std::memory_order_release);
        const ContexteRequete contexte = DonneContexte(nullptr);
        const int sorte = maSorteCommande;
        EntreePreparateur entree;
        const bool aEntree = TrouvePreparateur(maSignatureTexteur, entree);
        if (maRequeteAcceptee && maSignatureTexteur == CodeQuatreCar("OPIM") && monTexteur == nullptr) {
            // 2. The mail program: its message window.
            if (sorte == 1) {
                std::string nom;
                bool selection = false;
                if (TrouveMessageACorriger(monPSNTexteur, nom, selection))
                    RequeteCourriel(monPSNTexteur, nom, selection);
            } else {
                std::string nom;
                UniChaine texte;
                if (TrouveFenetreEtSelection(monPSNTexteur, nom, texte) && aEntree && entree.fabrique) {
                    ContexteRequete c = contexte;
                    c.titre = nom;
                    c.texte = texte.PreteCString(UniChaine::kCodageUTF8);
                    TrouveOuFabrique(entree, c, nom);
                }
                Execute(monTexteur);
            }
        } else if (aEntree && EstDiffere(entree, contexte) && maRequeteAcceptee) {
            // 3, 4. The browsers and the mail client: their agent now.
            AgentTexteur* agent = PrepareTexteurDiffere(entree, contexte);
            Execute(agent);
        } else if ((monTexteur == nullptr || maSignatureTexteur == CodeQuatreCar("TeQX")) &&
                   (sorte == 2 || sorte == 3)) {
            // 5. Without an agent: the request's word.
            OublieTexteurNeuf();
            Execute(nullptr);
        } else if (maRequeteAcceptee && monTexteurReconnu) {
            // 6.
            const bool openOffice =
                maSignatureTexteur == CodeQuatreCar("OOo2") || maSignatureTexteur == CodeQuatreCar("NO%F");
            if (openOffice && monNomHote == "OpenOfficePaquetIncompatible") {
                if (sorte == 1) {
                    const char* nom = maSignatureTexteur == CodeQuatreCar("NO%F") ? "NeoOffice." : "OpenOffice.org.";
                    const std::string message = std::string("Il y a une incompatibilité de version avec ") + nom;
                    const std::string detail = std::string("Veuillez réinstaller Elvorin dans ") + nom;
                    AlerteTextes(TypesDialogue::kNiveauCritique, message.c_str(), detail.c_str());
                }
                OublieTexteurNeuf();
            } else if (openOffice && monNomHote == "OpenOfficeAppPasSupportay") {
                if (sorte == 1) AfficheAlerteApplication();
                OublieTexteurNeuf();
            } else {
                AgentTexteur* agent = monTexteur;
                bool avecAgent = true;
                if (aEntree && entree.avantCommande && agent != nullptr) {
                    avecAgent = entree.avantCommande(agent, contexte);
                    if (agent != monTexteur) {
                        // The family replaced the agent (and deleted the old one).
                        monTexteur = agent;
                        monTexteurEstNeuf = agent != nullptr;
                    }
                }
                if (avecAgent && monTexteur == nullptr && sorte == 1) {
                    // No agent prepared (the host had no document): no
                    // corrector.
                } else if (avecAgent) {
                    Execute(monTexteur);
                } else {
                    OublieTexteurNeuf();
                    Execute(nullptr);
                }
            }
        } else if (!maRequeteAcceptee && !(sorte == 1 && maSousCommande == 1)) {
            // 7.
            OublieTexteurNeuf();
            AfficheAlerteRefus();
        }
    } catch (...) {
        // 8. Nothing reaches the run loop.
    }
    OublieTexteurNeuf();
    maSorteCommande = 0;
    maSousCommande = 0;
}

void ServeurRequetesExternes::AnalyseRequeteCourrielleur(OSType id, const AppleEvent& evenement)
{
    if (id != CodeQuatreCar("FeMC")) return;
    aIdCourriel = true;
    monIdentCourriel = LisTexte(evenement, kIdCourriel, kTailleMaxIdCourriel);
}

void ServeurRequetesExternes::SersRequeteCourrielleur()
{
    if (!aIdCourriel) return;
    aIdCourriel = false;
    if (monIdentCourriel.empty() || mesServices == nullptr) return;
    try {
        mesServices->FermeCorrecteurDuCourriel(UniChaine(monIdentCourriel.c_str(), UniChaine::kCodageMacRoman));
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

void ServeurRequetesExternes::RecoisRequeteOffice(OSType id, const AppleEvent& evenement)
{
    maRequeteOffice = evenement;
    reponseComplementErreur = id == CodeQuatreCar("erPP");
    maReponseOffice = &maRequeteOffice;
}

void ServeurRequetesExternes::OublieReponseComplement()
{
    maRequeteOffice = AppleEvent();
    maReponseOffice = nullptr;
    reponseComplementErreur = false;
}

std::uint8_t ServeurRequetesExternes::CodeTexteurWS(OSType signature, std::uint32_t version)
{
    if (signature == CodeQuatreCar("BLTO")) return 15;
    if (signature == CodeQuatreCar("CSOm")) return 7;
    if (signature == CodeQuatreCar("Cmlt")) return 14;
    if (signature == CodeQuatreCar("MiKe")) return 5;
    if (signature == CodeQuatreCar("NISI")) return 6;
    if (signature == CodeQuatreCar("R*ch")) return 11;
    if (signature == CodeQuatreCar("TBB6")) return 12;
    if (signature == CodeQuatreCar("BOBO")) {
        const std::uint32_t majeure = (version >> 24) & 0xFF;
        const std::uint32_t seconde = (version >> 16) & 0xFF;
        if (version == 0 || majeure < 5) return 3;
        if (majeure != 5) return 13;
        if (seconde > 2) return 10;
        if (seconde == 2) return 9;
        return 4;
    }
    return 3;
}

void ServeurRequetesExternes::AnalyseRequeteWS(const AppleEvent& evenement, AEDesc& reponse)
{
    reponse = AEDesc::Entier16(0);
    maRequeteWSAcceptee = false;
    delete monTexteurWS;
    monTexteurWS = nullptr;
    try {
        ProcessSerialNumber psn{0, plat::kCurrentProcess};
        try {
            UtilAE::DonneAdresseExpediteur(evenement, psn);
        } catch (...) {
        }
        OSType signature = kSignatureInconnue;
        try {
            signature = maSignatureDe ? maSignatureDe(psn) : DonneSignatureProcessus(psn);
        } catch (...) {
        }
        static constexpr OSType kRefuses[] = {CodeQuatreCar("!Rch"), CodeQuatreCar("BLTO"), CodeQuatreCar("Cmlt"),
                                              CodeQuatreCar("R*ch"), CodeQuatreCar("TBB6")};
        for (OSType refuse : kRefuses) {
            if (signature == refuse) {
                // These hosts are served through 'TexQ'.
                MessageAlerte(TypesDialogue::kNiveauAvertissement, 151, 152);
                return;
            }
        }
        if (!maFabriqueWS) return;
        std::uint32_t version = 0;
        if (signature == CodeQuatreCar("BOBO")) {
            try {
                AEDesc cible;
                UtilAE::CreeAdresseClient(psn, cible);
                version = UtilAE::DonneVersionApplication(cible);
            } catch (...) {
                version = 0;
            }
        }
        maSorteWS = 0;
        maVarianteWS = 0;
        monTexteurWS = maFabriqueWS(evenement, CodeTexteurWS(signature, version), maSorteWS, maVarianteWS);
        maRequeteWSAcceptee = monTexteurWS != nullptr;
    } catch (...) {
        maRequeteWSAcceptee = false;
    }
}

void ServeurRequetesExternes::SersRequeteWS()
{
    if (!maRequeteWSAcceptee) return;
    maRequeteWSAcceptee = false;
    AgentTexteur* agent = monTexteurWS;
    monTexteurWS = nullptr;
    try {
        if (mesServices == nullptr || agent == nullptr) {
            delete agent;
            return;
        }
        // The relay's command is read before the agent takes its batch (an
        // empty batch takes the mark for itself, to tell no error).
        RelaisCommande* relais = monRelaisDe ? monRelaisDe() : nullptr;
        RelaisCommande::Commande relayee;
        bool enAttente = false;
        if (relais != nullptr)
            if (const auto attente = relais->CommandeEnAttente(agent->monPSN); attente.has_value()) {
                relayee = *attente;
                enAttente = true;
            }
        int sorte = maSorteWS;
        int variante = maVarianteWS;
        if (maSorteLotWS) {
            sorte = maSorteLotWS(*agent);
            variante = 0;
        }
        if (enAttente) {
            relais->OublieCommandeEnAttente();
            if (sorte != 0 || relayee.sorte == 2 || relayee.sorte == 3) {
                sorte = relayee.sorte;
                variante = relayee.variante;
            } else {
                // The corrector was asked in the host's menu and the batch
                // brought no text.
                if (relayee.sorte == 1) {
                    MessageAlerte(TypesDialogue::kNiveauAvertissement, 90, 89);
                    agent->RetourneAuTexteur();
                }
                delete agent;
                return;
            }
        }
        if (sorte == 0) {
            delete agent;
            return;
        }
        if (sorte == 1) {
            // A known agent of the same host document serving a corrector.
            AgentTexteur* connu =
                mesServices->TrouveTexteur(agent->monCodeTexteur, agent->monNomDocument.c_str(), 0, nullptr);
            if (connu != nullptr && connu != agent && connu->DonneCorrecteur() != nullptr) {
                delete agent;
                agent = connu;
            }
        }
        mesServices->ExecuteCommande(agent, sorte, variante, UniChaine());
    } catch (...) {
    }
}

int32_t ServeurRequetesExternes::SersRequetePanorel(const AppleEvent& evenement)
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
    if (lien != nullptr && std::find(mesDocsExternes.begin(), mesDocsExternes.end(), lien) == mesDocsExternes.end())
        mesDocsExternes.push_back(lien);
}

void ServeurRequetesExternes::EnleveDocExterne(LienCourriel* lien)
{
    std::erase(mesDocsExternes, lien);
}

LienCourriel* ServeurRequetesExternes::TrouveDocExterne(const std::string& fenetre) const
{
    for (LienCourriel* lien : mesDocsExternes)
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
