#include "hostplugins/cocoa/ModuleContextuel.h"

#include <unistd.h>

#include <cstring>
#include <optional>
#include <vector>

#include "app/shell/CtrlApp.h"
#include "app/shell/DTextView.h"
#include "base/io/DossierPreferences.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/UtilAE.h"
#include "hostplugins/cocoa/CommandesModule.h"
#include "hostplugins/cocoa/InfoMenuElvorinMC.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/cocoa/TexoInterfaceIWork.h"
#include "hostplugins/cocoa/TexoInterfaceNSTextView.h"
#include "hostplugins/cocoa/TexoMCConnectionCleaner.h"
#include "hostplugins/cocoa/VueDocumentMiseEnPage.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/foundation/Paquet.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"

using plat::CodeQuatreCar;
using plat::DescripteurAE;

namespace {

constexpr const char* kSuffixeDocumentEntier = " (document entier)";
// The request's time-out, in ticks.
constexpr std::int32_t kDelaiRequete = 400;

plat::ui::Fenetre* FenetreCle()
{
    for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles())
        if (f->EstCle()) return f;
    return nullptr;
}

// The selected text of a text view of the model, as UTF-8.
std::string SelectionDe(plat::ui::Vue* vue)
{
    plat::ui::VueTexte* t = vue != nullptr ? vue->CommeVueTexte() : nullptr;
    if (t == nullptr) return {};
    const std::string& tout = t->StockageVue().Texte();
    const long debut = t->DebutSelectionOctets();
    const long longueur = t->LongueurSelectionOctets();
    if (debut < 0 || longueur <= 0 || static_cast<std::size_t>(debut) >= tout.size()) return {};
    return tout.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
}

// Vends the adapter: the current one, registered under the connection
// name made from the responder (one served text at a time in a process:
// the new registration replaces the previous one).
void Vends(EtatModule& etat, std::shared_ptr<TexoProtoTexteur> adaptateur, const plat::ui::Vue* repondeur)
{
    etat.OublieAdaptateur();
    etat.adaptateurVendu = adaptateur;
    etat.adaptateurCourant = adaptateur.get();
    const std::string nom = NomConnexionModule(NomProcessusCourant(), ::getpid(), repondeur);
    etat.service = plat::ServiceIPC::Enregistre(nom, CreeServeurTexteur(*adaptateur), plat::Boucle::Courante());
    if (!etat.service) plat::Journal("Elvorin - MC", "connexion refusée : " + nom);
    etat.nomEnregistre = nom;
}

// Chooses the served text of the key window's first responder: 0 nothing,
// 1 words only, 2 a served text with a selection, 3 without.
int ChoisisTexte(EtatModule& etat)
{
    plat::ui::Fenetre* cle = FenetreCle();
    if (cle == nullptr) return 0;
    etat.nomEnregistre.clear();
    plat::ui::Vue* repondeur = cle->PremierRepondeur();
    if (repondeur == nullptr) return 0;

    // A page-layout document's view: the whole document when nothing is
    // selected in it.
    if (auto* vueDocument = dynamic_cast<VueDocumentMiseEnPage*>(repondeur)) {
        std::shared_ptr<DocumentMiseEnPage> document = vueDocument->DocumentDeLaVue();
        if (!document) return 1;
        auto adaptateur = std::make_shared<TexoInterfaceIWork>(std::move(document));
        const int r = adaptateur->useEntireDocument() ? 3 : 2;
        TexoProtoTexteur* p = adaptateur.get();
        adaptateur->setQuandArrete([p] { TexoMCConnectionCleaner::Donne().AdaptateurArrete(*p); });
        Vends(etat, std::move(adaptateur), repondeur);
        return r;
    }

    auto* vueTexte = dynamic_cast<DTextView*>(repondeur);
    if (vueTexte == nullptr) return SelectionDe(repondeur).empty() ? 0 : 1;
    auto adaptateur = std::make_shared<TexoInterfaceNSTextView>(vueTexte);
    if (adaptateur->EstArrete()) return 1;
    const int r = vueTexte->LongueurSelection() > 0 ? 2 : 3;
    adaptateur->setDelegate(&TexoMCConnectionCleaner::Donne());
    Vends(etat, std::move(adaptateur), repondeur);
    return r;
}

// The mode of a host whose text cannot be served, from its signature.
int ModeParHote(EtatModule& etat, bool avecTexte)
{
    const std::optional<std::string> signature = etat.infoHote("CFBundleSignature");
    if (!signature || signature->size() != 4) return avecTexte ? 1 : 0;
    for (const char* s : {"CSOm", "R*ch", "!Rch", "BLTO", "Cmlt", "TBB6"})
        if (*signature == s) return 1;
    for (const char* s : {"MSWD", "XCEL", "PPT3"}) {
        if (*signature != s) continue;
        const std::string version = etat.infoHote("CFBundleShortVersionString").value_or("");
        return version.rfind("12.", 0) == 0 || version.rfind("14.", 0) == 0 ? 1 : 0;
    }
    return 0;
}

// Appends the suffix to the corrector's items, in the list and its
// submenus.
void MarqueDocumentEntier(DescripteurAE& liste)
{
    for (auto& [cle, item] : liste.Elements()) {
        (void)cle;
        if (!item.EstEnregistrement()) continue;
        if (DescripteurAE* sous = const_cast<DescripteurAE*>(item.Parametre(InfoMenuElvorinMC::kSousMenu));
            sous != nullptr && sous->EstListe())
            MarqueDocumentEntier(*sous);
        const DescripteurAE* commande = item.Parametre(InfoMenuElvorinMC::kCommande);
        if (commande == nullptr ||
            UtilAE::LisEntierDesc(*commande) != static_cast<std::int32_t>(module_cm::kBaseCommande))
            continue;
        std::u16string nom;
        if (!InfoMenuElvorinMC::NomItem(item, nom)) continue;
        for (const char* c = kSuffixeDocumentEntier; *c != 0; ++c) nom += static_cast<char16_t>(*c);
        DescripteurAE d;
        if (plat::CoercionsAE::DescDeTexte(nom, plat::typeUnicodeText, d))
            item.MetsParametre(InfoMenuElvorinMC::kNom, d);
    }
}

// The words of a context: none for a list or an alias; UTF-8, else the
// Mac Roman text read as it comes.
bool MotsDuContexte(const DescripteurAE& contexte, std::string& mots)
{
    if (contexte.Type() == plat::typeAEList || contexte.Type() == CodeQuatreCar("alis")) return false;
    DescripteurAE texte;
    if (plat::CoercionsAE::Coerce(contexte, plat::typeUTF8Text, texte) == 0 ||
        plat::CoercionsAE::Coerce(contexte, plat::typeChar, texte) == 0) {
        mots.assign(texte.Donnees().begin(), texte.Donnees().end());
        return true;
    }
    return false;
}

std::string CoupeUtf8(const std::string& s, std::size_t n)
{
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

plat::OSErr EnvoieRequeteReelle(const DescripteurAE& requete)
{
    DescripteurAE e = requete;
    plat::ProcessSerialNumber application;
    RoutinesConnexionElvorin::OSStatus statut = 0;
    // Sent whatever the launch gave (the application found in the Trash is
    // the one notice).
    if (RoutinesConnexionElvorin::LanceElvorin(application, statut)) {
        DescripteurAE cible;
        UtilAE::CreeAdresseClient(application, cible);
        e.MetsAttribut(plat::keyAddressAttr, cible);
    }
    return plat::EnvoiAE::Envoie(e, nullptr, plat::kAENoReply | plat::kAENeverInteract, kDelaiRequete);
}

plat::OSErr EnvoieAgentReel(const DescripteurAE& evenement)
{
    const std::int32_t mode = plat::kAENoReply | plat::kAENeverInteract;
    plat::OSErr err = plat::EnvoiAE::Envoie(evenement, nullptr, mode, kDelaiRequete);
    if (err != plat::procNotFound) return err;
    std::string paquet;
    auto& acces = RoutinesConnexionElvorin::Acces();
    if (!acces.trouvePaquet || acces.trouvePaquet(ServeurRequetesExternes::kSignatureAgent, paquet) != 0) return err;
    if (!acces.lanceEnArrierePlan || acces.lanceEnArrierePlan(paquet) != 0) return err;
    return plat::EnvoiAE::Envoie(evenement, nullptr, mode, kDelaiRequete);
}

}  // namespace

EtatModule& EtatModule::Donne()
{
    static EtatModule etat = [] {
        EtatModule e;
        e.Reinitialise();
        return e;
    }();
    return etat;
}

void EtatModule::OublieAdaptateur()
{
    service.reset();
    adaptateurCourant = nullptr;
    adaptateurVendu.reset();
}

void EtatModule::Reinitialise()
{
    envoieRequete = EnvoieRequeteReelle;
    envoieAgent = EnvoieAgentReel;
    dossierPreferences = [] { return DonneCheminDossierPreferences(); };
    infoHote = [](const std::string& cle) { return plat::Paquet::Principal().ChaineInfo(cle); };
}

std::string TitrePourRequete(const std::string& titre)
{
    if (titre.size() <= kTailleMaxTitre) return titre;
    // Characters dropped from the end until "…" fits after them.
    return CoupeUtf8(titre, kTailleMaxTitre - 3) + "\xE2\x80\xA6";
}

std::int32_t ExamineContext(EtatInstanceCM& instance, const DescripteurAE* contexte, DescripteurAE& liste)
{
    try {
        EtatModule& etat = EtatModule::Donne();
        // The host is this process.
        instance.psn = {0, static_cast<std::uint32_t>(::getpid())};
        const int r = ChoisisTexte(etat);
        if (r > 0) {
            instance.mode = r + 1;
        } else if (contexte == nullptr) {
            instance.mode = 0;
        } else {
            std::string mots;
            const bool avecTexte = MotsDuContexte(*contexte, mots);
            instance.mode = ModeParHote(etat, avecTexte);
        }
        if (instance.mode <= 0) return kStatutAucunElement;
        if (!liste.EstListe()) liste = DescripteurAE::Liste();

        if (instance.mode == 1) liste.MetsItem(0, InfoMenuElvorinMC::Item("-", 0));
        InfoMenuElvorinMC menu(liste);
        menu.AjouteElementsMenuElvorin(&liste, true, false);
        if (instance.mode == 4) {
            MarqueDocumentEntier(liste);
            instance.mode = 3;
        }

        // The agent's floating bar, when the agent ever stored its state for
        // this host.
        const std::optional<std::string> identifiant = etat.infoHote("CFBundleIdentifier");
        if (identifiant && !identifiant->empty()) {
            instance.cleBarre = std::string(CtrlApp::kPrefixeVisibleDans) + *identifiant;
            plat::DomainePreferences agent(CtrlApp::kIdentifiantAgent, etat.dossierPreferences());
            agent.Synchronise();
            const plat::ValeurPref* valeur = agent.Donne(instance.cleBarre);
            if (valeur != nullptr && valeur->EstNombre()) {
                instance.barreVisible = valeur->DonneBooleen();
                liste.MetsItem(0, InfoMenuElvorinMC::Item(
                                      instance.barreVisible ? "Masquer la barre Elvorin" : "Afficher la barre Elvorin",
                                      module_cm::kCommandeBarre));
            }
        }
        return 0;
    } catch (...) {
        instance.mode = 0;
        return kStatutAucunElement;
    }
}

std::int32_t HandleSelection(EtatInstanceCM& instance, const DescripteurAE* contexte, std::uint32_t commande)
{
    try {
        EtatModule& etat = EtatModule::Donne();
        if (commande == module_cm::kCommandeBarre) {
            if (instance.cleBarre.empty()) return 0;
            plat::DomainePreferences agent(CtrlApp::kIdentifiantAgent, etat.dossierPreferences());
            agent.Synchronise();
            agent.Mets(instance.cleBarre, plat::ValeurPref::Booleen(!instance.barreVisible));
            agent.Synchronise();
            DescripteurAE cible =
                DescripteurAE::Code(plat::typeApplSignature, ServeurRequetesExternes::kSignatureAgent);
            etat.envoieAgent(DescripteurAE::Evenement(CodeQuatreCar("aevt"), CodeQuatreCar("rapp"), cible));
            return 0;
        }
        const std::int32_t index = module_cm::IndexDeCommande(commande);
        const module_cm::EntreeCommande entree = module_cm::Entree(index);
        const int mode = instance.mode;
        if (mode >= 2 && etat.adaptateurCourant != nullptr) {
            // A document's adapter lists its boxes now, as the command
            // reads them.
            if (auto* document = dynamic_cast<TexoInterfaceIWork*>(etat.adaptateurCourant))
                document->makeShadowDocument();
            if (index == 0) etat.adaptateurCourant->initPourCorrecteur();
        }

        std::string mots;
        bool avecMots = false;
        if (mode == 1 || mode == 2) {
            // No services menu here: the words go with the request.
            if (contexte != nullptr) {
                avecMots = MotsDuContexte(*contexte, mots);
            } else if (mode == 2) {
                plat::ui::Fenetre* cle = FenetreCle();
                mots = SelectionDe(cle != nullptr ? cle->PremierRepondeur() : nullptr);
                avecMots = !mots.empty();
            } else {
                return kStatutSansContexte;
            }
        } else if (mode != 3) {
            return 0;
        }

        DescripteurAE requete = DescripteurAE::Evenement(
            RoutinesConnexionElvorin::kClasseRequete, RoutinesConnexionElvorin::kIdRequeteOutil,
            DescripteurAE::Code(plat::typeApplSignature, RoutinesConnexionElvorin::kSignatureElvorin));
        requete.MetsParametre(plat::keyDirectObject, DescripteurAE::Code(plat::typeEnumerated, entree.module));
        requete.MetsParametre(CodeQuatreCar("Ouvr"), DescripteurAE::Code(plat::typeEnumerated, entree.outil));
        if (avecMots) requete.MetsParametre(CodeQuatreCar("mot "), DescripteurAE::Texte(plat::typeUTF8Text, mots));
        requete.MetsParametre(CodeQuatreCar("Vers"), DescripteurAE::Entier32(kVersionModule));
        if (mode == 3) {
            plat::ui::Fenetre* cle = FenetreCle();
            if (etat.nomEnregistre.empty() || cle == nullptr) return plat::errAEDescNotFound;
            requete.MetsParametre(CodeQuatreCar("txtr"),
                                  DescripteurAE::Texte(plat::typeUTF8Text, CoupeUtf8(etat.nomEnregistre, 64)));
            requete.MetsParametre(CodeQuatreCar("titr"),
                                  DescripteurAE::Texte(plat::typeUTF8Text, TitrePourRequete(cle->Titre())));
        } else {
            DescripteurAE hote;
            UtilAE::CreeAdresseClient(instance.psn, hote);
            requete.MetsParametre(CodeQuatreCar("txtr"), hote);
        }
        return etat.envoieRequete(requete);
    } catch (...) {
        return plat::errAEDescNotFound;
    }
}

void PostMenuCleanup(EtatInstanceCM& instance)
{
    EtatModule::Donne().nomEnregistre.clear();
    instance.cleBarre.clear();
}
