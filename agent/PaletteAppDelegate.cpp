#include "agent/PaletteAppDelegate.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "agent/DecouverteModules.h"
#include "agent/DefautsAgent.h"
#include "agent/EntreesSession.h"
#include "base/io/DatesEtProcessus.h"
#include "base/text/UniChaine.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/FonctionsOffice.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/sys/Journal.h"
#include "platform/ui/Alerte.h"
#include "settings/InfoMenuElvorin.h"

namespace {

using plat::CodeQuatreCar;
using plat::DescripteurAE;
constexpr const char* kComposant = "elvorin-agent";
constexpr plat::OSType kClasseAgent = CodeQuatreCar("TePa");

bool EgauxSansCasse(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool MemePsn(const plat::ProcessSerialNumber& a, const plat::ProcessSerialNumber& b)
{
    return a.highLongOfPSN == b.highLongOfPSN && a.lowLongOfPSN == b.lowLongOfPSN;
}

// An event's identifier on the systems before 0x1060 ends in «x».
plat::OSType IdSelonSysteme(const char* id)
{
    const plat::OSType code = CodeQuatreCar(id);
    return DonneVersionSysteme() < 0x1060 ? ((code & 0xFFFFFF00u) | 'x') : code;
}

DescripteurAE Evenement(plat::OSType classe, plat::OSType id, const plat::ProcessSerialNumber& psn)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(psn, cible);
    return DescripteurAE::Evenement(classe, id, cible);
}

std::string Utf8DeMacRoman(const char* texte)
{
    return UniChaine(std::string(texte), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

// ---- The injections' threads

// The injections waiting and running: at most kMaxFilsInjection threads at
// once take the work in order. Shared with the threads, so that the
// delegate may go first.
struct PaletteAppDelegate::Injections {
    std::mutex verrou;
    std::condition_variable fini;
    std::deque<std::function<void()>> enAttente;
    std::size_t enCours = 0;

    void Ajoute(const std::shared_ptr<Injections>& soi, std::function<void()> travail)
    {
        std::lock_guard<std::mutex> garde(verrou);
        enAttente.push_back(std::move(travail));
        if (enCours >= kMaxFilsInjection) return;
        ++enCours;
        std::thread([soi] { soi->Sers(); }).detach();
    }
    void Sers()
    {
        std::unique_lock<std::mutex> garde(verrou);
        while (!enAttente.empty()) {
            std::function<void()> travail = std::move(enAttente.front());
            enAttente.pop_front();
            garde.unlock();
            try {
                travail();
            } catch (...) {
                // An injection that fails leaves the host alone.
            }
            garde.lock();
        }
        --enCours;
        fini.notify_all();
    }
};

ServicesAgent ServicesAgent::Reels()
{
    ServicesAgent s;
    s.envoie = [](const DescripteurAE& evenement, DescripteurAE* reponse) -> plat::OSErr {
        if (reponse != nullptr) return UtilAE::EnvoieSurFil(evenement, *reponse, plat::kAEDefaultTimeout);
        return plat::EnvoiAE::Envoie(evenement, nullptr, plat::kAENoReply | plat::kAENeverInteract,
                                     plat::kAEDefaultTimeout);
    };
    s.lanceOutil = [](std::int32_t version, int commande, const plat::ProcessSerialNumber& hote) {
        RoutinesConnexionElvorin::ParametresConnexion p;
        p.connaitCorrecteurCourriel = true;
        RoutinesConnexionElvorin::LanceOutilParIndex("", version, commande, hote, nullptr, p);
    };
    s.versionApplication = [](const std::string& paquet) -> std::optional<std::string> {
        std::string v = plat::RegistreApplications::ChaineInfo(paquet, "CFBundleShortVersionString");
        if (v.empty()) return std::nullopt;
        return v;
    };
    s.enDiaporama = DiaporamaEnCours;
    s.estWord2008 = EstOffice2008;
    s.nettoieMenus = NettoieMenusOffice;
    // Every process of this system runs on a 64-bit processor.
    s.typeProcesseur = [](pid_t) { return PaletteAppDelegate::kTypeProcesseur64Bits; };
    s.applications = [] { return agent::ReleveApplications(); };
    return s;
}

PaletteAppDelegate::PaletteAppDelegate() : maBoucle(&plat::Boucle::Principale()) {}

PaletteAppDelegate::PaletteAppDelegate(plat::PreferencesUtilisateur& preferences, ConfigurationAgent configuration,
                                       ServicesAgent services, plat::Boucle& boucle)
    : mesPreferences(&preferences),
      maConfiguration(std::move(configuration)),
      mesServices(std::move(services)),
      maBoucle(&boucle),
      maSurveillance(mesServices.applications),
      mesInjections(std::make_shared<Injections>())
{}

PaletteAppDelegate::~PaletteAppDelegate()
{
    // dealloc: the pending messages to the delegate are cancelled.
    *monVivant = false;
    AnnuleVerification();
    for (plat::Boucle::IdMinuterie id : mesMinuteriesNettoyage) maBoucle->AnnuleMinuterie(id);
    maSurveillance.Arrete();
    cleanupAntennePaletteElvorin();
}

void PaletteAppDelegate::monteAntennePaletteElvorin(plat::Boucle& boucle)
{
    cleanupAntennePaletteElvorin();
    monServeur = std::make_shared<PaletteElvorinInterface>();
    monServeur->initAvecID(this);
    maConnexion = plat::ServiceIPC::Enregistre(PaletteElvorinProto::kNomService,
                                               PaletteElvorinProto::CreeRacine(monServeur), boucle);
}

void PaletteAppDelegate::cleanupAntennePaletteElvorin()
{
    maConnexion.reset();
    if (monServeur) monServeur->__shutdown();
    monServeur.reset();
}

// ---- Start-up and end

std::string PaletteAppDelegate::LigneLancement(const std::string& nom, const std::string& versionCourte,
                                               const std::string& version, const std::string& paquet)
{
    const std::string courte = versionCourte.empty() ? std::string() : versionCourte + " ";
    return nom + " " + courte + "(" + version + ") lancé depuis " + paquet;
}

void PaletteAppDelegate::applicationWillFinishLaunching()
{
    plat::Journal(kComposant, LigneLancement(maConfiguration.nom, maConfiguration.versionCourte,
                                             maConfiguration.version, maConfiguration.paquet));
    dossiersApps.clear();
    const char* maison = std::getenv("HOME");
    for (std::string d : maConfiguration.dossiersApps) {
        if (!d.empty() && d.front() == '~' && maison != nullptr) d = maison + d.substr(1);
        dossiersApps.push_back(std::move(d));
    }
    cheminInjecteur = agent::TrouveInjecteur(maConfiguration.bibliotheque);
    cheminModuleMenu = agent::TrouveModule(maConfiguration.bibliotheque);
    if (!cheminModuleMenu) desactiverMC64Bits = true;
    idsAppsExclues = agent::IdentifiantsExclusParDefaut();
    if (mesPreferences != nullptr) agent::EnregistreDefautsAgent(*mesPreferences);
    partenaires.clear();
    std::weak_ptr<bool> vivant = monVivant;
    maSurveillance.MetsRappel([this, vivant](const InfoApplication& app, bool lancee) {
        if (vivant.lock()) appDidLaunchOrTerminate(app, lancee);
    });
}

void PaletteAppDelegate::applicationDidFinishLaunching()
{
    InscritElementOuverture(maConfiguration.programme);
    if (!maConfiguration.programme.empty() && !maConfiguration.dossierDonnees.empty() &&
        !agent::EcrisEntreeLanceur(maConfiguration.programme, maConfiguration.dossierDonnees, InfoMenuElvorin()))
        plat::Journal(kComposant, "l'entrée du lanceur n'a pas pu être écrite");
    lireAppsExcluesMCPrefs();
    monteAntennePaletteElvorin(*maBoucle);
    if (EstServi()) {
        plat::Journal(kComposant, "Initialisation du moteur linguistique");
        monServeur->contientLangueTraitee(UniChaine());
    }
    awakeFromNib();
    // The applications already running: the watch's first scan.
    maSurveillance.Releve();
    for (const InfoApplication& app : maSurveillance.Applications()) {
        if (appEstSupporteePourPalette(app)) ajoutePalette(true, app);
        injecteModules(app);
    }
    if (!partenaires.empty()) PrevoisVerification(std::chrono::seconds(0));
    maSurveillance.Demarre(*maBoucle);
}

bool PaletteAppDelegate::applicationShouldHandleReopen(bool)
{
    if (mesPreferences != nullptr) mesPreferences->Relis();
    lireAppsExcluesMCPrefs();
    AnnuleVerification();
    PrevoisVerification(std::chrono::seconds(0));
    return false;
}

void PaletteAppDelegate::applicationWillTerminate()
{
    enTerminaison = true;
    AnnuleVerification();
    maSurveillance.Arrete();
    cleanupAntennePaletteElvorin();
    InscritElementOuverture(maConfiguration.programme);
    for (plat::Boucle::IdMinuterie id : mesMinuteriesNettoyage) maBoucle->AnnuleMinuterie(id);
    mesMinuteriesNettoyage.clear();
    AttendsInjections(kAttenteFinInjections);
    AttendsNettoyages(kAttenteFinInjections);
    plat::Journal(kComposant, "on quitte");
}

bool PaletteAppDelegate::InscritElementOuverture(const std::string& programme)
{
    if (programme.empty() || maConfiguration.dossierConfiguration.empty()) return false;
    return agent::InscritElementOuverture(programme, maConfiguration.dossierConfiguration);
}

// ---- Partners

const plat::ValeurPref::Dictionnaire* PaletteAppDelegate::DictionnaireHote(const std::string& identifiant) const
{
    if (mesPreferences == nullptr || identifiant.empty()) return nullptr;
    return mesPreferences->DonneDictionnaire(identifiant);
}

bool PaletteAppDelegate::appEstSupporteePourPalette(const InfoApplication& app) const
{
    const plat::ValeurPref::Dictionnaire* hote = DictionnaireHote(app.identifiant);
    if (hote == nullptr || !mesServices.versionApplication) return false;
    const std::optional<std::string> version = mesServices.versionApplication(app.chemin);
    if (!version || version->empty()) return false;
    const auto versions = hote->find(agent::kCleVersionsSupportees);
    if (versions == hote->end()) return false;
    for (const plat::ValeurPref& entree : versions->second.DonneTableau()) {
        if (!entree.EstChaine()) continue;
        const std::string& prefixe = entree.DonneChaine();
        if (prefixe.size() > version->size()) continue;
        if (EgauxSansCasse(version->substr(0, prefixe.size()), prefixe)) return true;
    }
    return false;
}

void PaletteAppDelegate::ajoutePalette(bool ajoute, const InfoApplication& app)
{
    if (EgauxSansCasse(app.identifiant, agent::kHoteTraitementTexte) && !mesNettoyages->fait &&
        mesServices.estWord2008 && mesServices.estWord2008(app.psn)) {
        std::weak_ptr<bool> vivant = monVivant;
        auto id = std::make_shared<plat::Boucle::IdMinuterie>(0);
        *id = maBoucle->ExecuteApres(kDelaiNettoyageMenus, [this, vivant, app, id] {
            const auto encoreLa = vivant.lock();
            if (!encoreLa || !*encoreLa) return;
            std::erase(mesMinuteriesNettoyage, *id);
            verifieMenuWord(app);
        });
        mesMinuteriesNettoyage.push_back(*id);
    }
    if (ajoute) {
        partenaires.push_back(app.psn);
        return;
    }
    std::erase_if(partenaires, [&](const plat::ProcessSerialNumber& p) { return MemePsn(p, app.psn); });
}

bool PaletteAppDelegate::appUtilisePalette(const InfoApplication& app) const
{
    return std::any_of(partenaires.begin(), partenaires.end(),
                       [&](const plat::ProcessSerialNumber& p) { return MemePsn(p, app.psn); });
}

void PaletteAppDelegate::appDidLaunchOrTerminate(const InfoApplication& app, bool lancee)
{
    if (appEstSupporteePourPalette(app) || (!lancee && appUtilisePalette(app))) {
        AnnuleVerification();
        ajoutePalette(lancee, app);
        if (!partenaires.empty()) {
            PrevoisVerification(std::chrono::seconds(0));
        } else if (window) {
            window->Cache();
        }
    }
    if (lancee) injecteModules(app);
}

std::optional<InfoApplication> PaletteAppDelegate::ApplicationDe(const plat::ProcessSerialNumber& psn) const
{
    for (const InfoApplication& app : maSurveillance.Applications()) {
        if (MemePsn(app.psn, psn)) return app;
    }
    return std::nullopt;
}

// ---- The bar's check

void PaletteAppDelegate::verifieMenuWord(const InfoApplication& app)
{
    if (mesPreferences != nullptr && mesPreferences->DonneBooleen(agent::kCleNePlusNettoyerMenuWord) == true) return;
    if (!mesServices.nettoieMenus) return;
    {
        std::lock_guard<std::mutex> garde(mesNettoyages->verrou);
        ++mesNettoyages->enCours;
    }
    std::thread(lanceVerifieMenuWord, mesNettoyages, mesServices.nettoieMenus, app.psn).detach();
}

void PaletteAppDelegate::lanceVerifieMenuWord(std::shared_ptr<Nettoyages> etat,
                                              std::function<bool(const plat::ProcessSerialNumber&)> nettoie,
                                              plat::ProcessSerialNumber psn)
{
    bool lu = false;
    try {
        lu = nettoie(psn);
    } catch (...) {
    }
    if (lu) etat->fait = true;
    std::lock_guard<std::mutex> garde(etat->verrou);
    --etat->enCours;
    etat->fini.notify_all();
}

bool PaletteAppDelegate::AttendsNettoyages(std::chrono::milliseconds max)
{
    std::unique_lock<std::mutex> verrou(mesNettoyages->verrou);
    return mesNettoyages->fini.wait_for(verrou, max, [&] { return mesNettoyages->enCours == 0; });
}

void PaletteAppDelegate::AnnuleVerification()
{
    if (maVerification != 0) maBoucle->AnnuleMinuterie(maVerification);
    maVerification = 0;
}

void PaletteAppDelegate::PrevoisVerification(plat::Horloge::duration delai)
{
    AnnuleVerification();
    std::weak_ptr<bool> vivant = monVivant;
    maVerification = maBoucle->ExecuteApres(delai, [this, vivant] {
        if (!vivant.lock()) return;
        maVerification = 0;
        verifieApplicationActive();
    });
}

void PaletteAppDelegate::verifieApplicationActive()
{
    boutonsTraitesParElvorin = false;
    plat::ProcessSerialNumber devant;
    if (mesServices.processusDevant && mesServices.processusDevant(devant)) {
        monPsn = devant;
        const std::optional<InfoApplication> app = ApplicationDe(monPsn);
        if (!app || !appUtilisePalette(*app) || mesPreferences == nullptr) {
            if (window) window->Cache();
        } else {
            if (!window) awakeFromNib();
            window->MetsPropriete("autosave", app->identifiant);
            mesPreferences->Synchronise();
            const std::string cle = agent::kPrefixeVisibleDans + app->identifiant;
            const plat::ValeurPref* visible = mesPreferences->Donne(cle);
            if (visible == nullptr) {
                mesPreferences->Mets(cle, plat::ValeurPref::Booleen(false));
                mesPreferences->Synchronise();
                window->Cache();
            } else if (!visible->DonneBooleen()) {
                window->Cache();
            } else {
                const plat::ValeurPref::Dictionnaire* hote = DictionnaireHote(app->identifiant);
                if (hote != nullptr) {
                    const auto b = hote->find(agent::kCleBoutonsTraites);
                    boutonsTraitesParElvorin = b != hote->end() && b->second.DonneBooleen();
                }
                if (EgauxSansCasse(app->identifiant, agent::kHotePresentation) && mesServices.enDiaporama &&
                    mesServices.enDiaporama(monPsn)) {
                    window->Cache();
                } else {
                    window->OrdonneDevant();
                }
            }
        }
    }
    // A failing query skips the check but keeps the schedule.
    PrevoisVerification(kIntervalleBarre);
}

// ---- The bar window

void PaletteAppDelegate::awakeFromNib()
{
    if (window) return;
    window = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 180, 32}, "barre");
    window->MetsTitre("Elvorin");
    window->MetsNiveau(3);  // floating, in front of the host
    auto& contenu = window->VueContenu();
    auto correcteur =
        std::make_unique<plat::ui::Controle>(plat::ui::GenreControle::Bouton, plat::ui::Rect{4, 4, 60, 24});
    correcteur->MetsTitre("Correcteur");
    correcteur->MetsAction([this](plat::ui::Controle&) { doCmdCorrecteur(); });
    contenu.AjouteSousVue(std::move(correcteur));
    InfoMenuElvorin menu;
    const auto construis = [&](const char* groupe, plat::ui::Rect cadre, bool dictionnaires) {
        auto bouton = std::make_unique<plat::ui::BoutonDeroulant>(cadre);
        bouton->AjouteElement("");  // the pull-down's title
        for (const InfoElementMenuElvorin& e : menu.mesElements) {
            if (std::string(e.monGroupe) != groupe) continue;
            bouton->AjouteElement(Utf8DeMacRoman(e.monNomLong),
                                  InfoMenuElvorin::ConvertisCmdIdElementMenu(e.monCodeCommande));
        }
        plat::ui::BoutonDeroulant* b = bouton.get();
        bouton->MetsAction([this, b, dictionnaires](plat::ui::Controle&) {
            const auto* e = b->ElementChoisi();
            const long tag = e != nullptr ? e->tag : 0;
            if (dictionnaires) {
                doCmdDictionnaire(tag);
            } else {
                doCmdGuides(tag);
            }
        });
        contenu.AjouteSousVue(std::move(bouton));
        return b;
    };
    boutonMenuDicos = construis("Dictionnaires", plat::ui::Rect{68, 4, 52, 24}, true);
    boutonMenuGuides = construis("Guides", plat::ui::Rect{124, 4, 52, 24}, false);
    window->MetsPeutFermer([this] { return windowShouldClose(); });
    window->MetsQuandFerme([this] { windowWillClose(); });
}

bool PaletteAppDelegate::windowShouldClose()
{
    if (mesPreferences == nullptr) return true;
    const std::optional<bool> nePlus = mesPreferences->DonneBooleen(agent::kCleNePlusAfficher);
    if (nePlus && *nePlus) return true;
    // Kept until the next one: its completion runs from inside it.
    monAlerte = std::make_unique<plat::ui::Alerte>();
    plat::ui::Alerte* alerte = monAlerte.get();
    alerte->MetsStyle(plat::ui::StyleAlerte::Information);
    alerte->AjouteBouton("OK");
    alerte->AjouteBouton("Annuler");
    if (window->Propriete("autosave") == agent::kHoteNavigateur) {
        alerte->MetsMessage("Pour afficher de nouveau cette barre, utilisez le menu d’Elvorin dans le Dock.");
        alerte->MetsInformation(
            "Pour faire apparaître le menu, maintenez la touche Contrôle enfoncée et cliquez sur "
            "l’icône d’Elvorin dans le Dock.");
    } else {
        alerte->MetsMessage("Pour afficher de nouveau cette barre, utilisez le menu contextuel.");
        alerte->MetsInformation(
            "Pour faire apparaître le menu contextuel, maintenez la touche Contrôle enfoncée et "
            "cliquez dans votre document.");
    }
    alerte->MontreCaseSuppression(true, "Ne plus montrer ce dialogue");
    AnnuleVerification();
    std::weak_ptr<bool> vivant = monVivant;
    alerte->CommenceFeuilleAlerte(*window, [this, vivant, alerte](long position) {
        if (!vivant.lock()) return;
        const bool coche = alerte->CaseSuppression().Etat() == plat::ui::EtatControle::Allume;
        boutonFermerAlertDidEnd(position == 0 ? kRetourPremierBouton : kRetourPremierBouton + 1, coche);
    });
    return false;
}

void PaletteAppDelegate::boutonFermerAlertDidEnd(long codeRetour, bool caseCochee)
{
    mesPreferences->Mets(agent::kCleNePlusAfficher, plat::ValeurPref::Booleen(caseCochee));
    if (codeRetour == kRetourPremierBouton) window->Ferme();
    PrevoisVerification(kIntervalleBarre);
}

void PaletteAppDelegate::windowWillClose()
{
    if (enTerminaison || mesPreferences == nullptr) return;
    const std::string hote = window->Propriete("autosave");
    if (hote.empty()) return;
    mesPreferences->Mets(agent::kPrefixeVisibleDans + hote, plat::ValeurPref::Booleen(false));
    mesPreferences->Synchronise();
}

// ---- Commands

void PaletteAppDelegate::LanceOutilApplication(int commande, const plat::ProcessSerialNumber& hote)
{
    if (mesServices.lanceOutil) mesServices.lanceOutil(kVersionRequete, commande, hote);
}

// A tool command: to the application when it handles the front host's
// buttons, else first to the connector inside the host.
void PaletteAppDelegate::ExecuteCommande(int commande)
{
    if (boutonsTraitesParElvorin) {
        LanceOutilApplication(commande, monPsn);
    } else {
        doCmdParMenuContextuel(static_cast<std::uint32_t>(commande));
    }
}

void PaletteAppDelegate::doCmdCorrecteur()
{
    ExecuteCommande(InfoMenuElvorin::kIdCorrecteur);
}

void PaletteAppDelegate::doCmdDictionnaire(long tag)
{
    ExecuteCommande(tag == 0 ? InfoMenuElvorin::kIdDictionnaires : static_cast<int>(tag));
}

void PaletteAppDelegate::doCmdGuides(long tag)
{
    ExecuteCommande(tag == 0 ? InfoMenuElvorin::kIdGuides : static_cast<int>(tag));
}

void PaletteAppDelegate::doCmdParMenuContextuel(std::uint32_t commande)
{
    // Without a host in front (none known), the tool goes to the
    // application at once, for this process.
    if (monPsn.lowLongOfPSN != 0 && mesServices.envoie) {
        try {
            DescripteurAE evenement = Evenement(kClasseAgent, IdSelonSysteme("Ctxt"), monPsn);
            const std::uint32_t valeur = CodeQuatreCar("Texo") + commande;
            const std::uint8_t o[4] = {static_cast<std::uint8_t>(valeur >> 24), static_cast<std::uint8_t>(valeur >> 16),
                                       static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
            evenement.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("magn"), o, 4));
            DescripteurAE reponse;
            if (mesServices.envoie(evenement, &reponse) == plat::noErr) {
                const DescripteurAE* errn = reponse.Parametre(plat::keyErrorNumber);
                if (errn == nullptr || UtilAE::LisEntierDesc(*errn) == 0) return;
            }
        } catch (...) {
            // A reply that does not read: the fallback below.
        }
    }
    plat::ProcessSerialNumber moi{0, static_cast<std::uint32_t>(getpid())};
    LanceOutilApplication(static_cast<int>(commande), moi);
}

// ---- Injection

bool PaletteAppDelegate::verifieSignatureInjecteur() const
{
    return cheminInjecteur && agent::VerifieSignatureInjecteur(*cheminInjecteur);
}

void PaletteAppDelegate::lireAppsExcluesMCPrefs()
{
    if (mesPreferences == nullptr) return;
    const std::optional<bool> desactiver = mesPreferences->DonneBooleen(agent::kCleDesactiverModule);
    if (desactiver && *desactiver) desactiverMC64Bits = true;
    // A value of another kind than an array excludes nothing.
    const plat::ValeurPref::Tableau* exclues = mesPreferences->DonneTableau(agent::kCleApplicationsExclues);
    infosAppsExcluesPrefs = exclues != nullptr ? *exclues : plat::ValeurPref::Tableau();
}

bool PaletteAppDelegate::appEstExcluePourInjection(const InfoApplication& app) const
{
    for (const std::string& id : idsAppsExclues) {
        if (EgauxSansCasse(id, app.identifiant)) return true;
    }
    for (const plat::ValeurPref& entree : infosAppsExcluesPrefs) {
        if (!entree.EstDictionnaire()) continue;
        const plat::ValeurPref* id = entree.Cherche("CFBundleIdentifier");
        if (id != nullptr && id->EstChaine() && EgauxSansCasse(id->DonneChaine(), app.identifiant)) return true;
    }
    return false;
}

void PaletteAppDelegate::injecteModules(const InfoApplication& app)
{
    if (!mesServices.envoie) return;
    // What the thread needs, copied: it never reads the delegate.
    struct Travail {
        InfoApplication app;
        bool exclue;
        std::vector<std::string> dossiers;
        std::optional<std::string> module;
        std::function<plat::OSErr(const DescripteurAE&, DescripteurAE*)> envoie;

        bool ChargeAdditions() const
        {
            DescripteurAE reponse;
            if (envoie(Evenement(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), app.psn), &reponse) != plat::noErr)
                return false;
            const DescripteurAE* errn = reponse.Parametre(plat::keyErrorNumber);
            return errn == nullptr || UtilAE::LisEntierDesc(*errn) == 0;
        }
        void InjecteMenu() const
        {
            if (exclue || !module) return;
            bool dans = false;
            for (const std::string& d : dossiers) {
                if (d.empty()) continue;
                const std::string dossier = d.back() == '/' ? d : d + "/";
                if (app.chemin.rfind(dossier, 0) == 0 && app.chemin.rfind(dossier + "Utilities/", 0) != 0) {
                    dans = true;
                    break;
                }
            }
            if (!dans) return;
            const std::string url = agent::OctetsURLFichier(*module);
            if (url.empty() || !ChargeAdditions()) return;
            DescripteurAE charge = Evenement(kClasseAgent, IdSelonSysteme("Load"), app.psn);
            charge.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("furl"), url.data(), url.size()));
            envoie(charge, nullptr);
        }
        void InjecteCourriel() const
        {
            if (ChargeAdditions()) envoie(Evenement(kClasseAgent, IdSelonSysteme("OPIM"), app.psn), nullptr);
            if (module) InjecteMenu();
        }
    };
    auto travail = std::make_shared<Travail>(
        Travail{app, appEstExcluePourInjection(app), dossiersApps, cheminModuleMenu, mesServices.envoie});
    if (app.identifiant == agent::kHoteCourrielSuite) {
        mesInjections->Ajoute(mesInjections, [travail] { travail->InjecteCourriel(); });
        return;
    }
    if (desactiverMC64Bits) return;
    bool boutonsTraites = false;
    if (const plat::ValeurPref::Dictionnaire* hote = DictionnaireHote(app.identifiant)) {
        const auto b = hote->find(agent::kCleBoutonsTraites);
        boutonsTraites = b != hote->end() && b->second.DonneBooleen();
    }
    if (!appUtilisePalette(app) || boutonsTraites) {
        const std::uint32_t type = mesServices.typeProcesseur ? mesServices.typeProcesseur(app.Pid()) : 0;
        if ((type & 0x01000000u) == 0) return;
    }
    mesInjections->Ajoute(mesInjections, [travail] { travail->InjecteMenu(); });
}

bool PaletteAppDelegate::AttendsInjections(std::chrono::milliseconds max)
{
    if (!mesInjections) return true;
    std::unique_lock<std::mutex> garde(mesInjections->verrou);
    return mesInjections->fini.wait_for(
        garde, max, [this] { return mesInjections->enCours == 0 && mesInjections->enAttente.empty(); });
}
