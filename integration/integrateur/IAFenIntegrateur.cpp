#include "integration/integrateur/IAFenIntegrateur.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "integration/integrateur/BarreProgres.h"
#include "integration/integrateur/IAFenVueFond.h"
#include "integration/integrateur/IAListeApplicationsOutlineView.h"
#include "integration/integrateur/TexteIntegrateur.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IALog_.h"
#include "platform/runloop/Boucle.h"
#include "platform/strings/Collation.h"
#include "platform/ui/Images.h"

namespace integ {

namespace {

using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

constexpr double kLargeur = 600;
constexpr double kHauteur = 440;
constexpr double kHauteurMinimum = 240;

std::u16string Utf16(const std::string& s)
{
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    return std::u16string(u.getBuffer(), static_cast<size_t>(u.length()));
}

Controle& Etiquette(plat::ui::Vue& parent, Rect cadre, const std::string& identifiant, std::string texte = {})
{
    auto& c = parent.AjouteNouvelle<Controle>(GenreControle::Etiquette, cadre);
    c.MetsIdentifiant(identifiant);
    c.MetsTitre(std::move(texte));
    return c;
}

Controle& Bouton(plat::ui::Vue& parent, Rect cadre, const std::string& identifiant, std::string titre,
                 Controle::Action action)
{
    auto& c = parent.AjouteNouvelle<Controle>(GenreControle::Bouton, cadre);
    c.MetsIdentifiant(identifiant);
    c.MetsTitre(std::move(titre));
    c.MetsAction(std::move(action));
    return c;
}

}  // namespace

std::shared_ptr<IAFenIntegrateur> IAFenIntegrateur::FenPartagee()
{
    static const std::shared_ptr<IAFenIntegrateur> fen = AvecCatalogue(IAListeIntegrations::Liste());
    return fen;
}

std::shared_ptr<IAFenIntegrateur> IAFenIntegrateur::AvecCatalogue(Catalogue catalogue)
{
    std::shared_ptr<IAFenIntegrateur> fen(new IAFenIntegrateur(std::move(catalogue)));
    fen->maRechercheApplication->MetsDeleguay(fen);
    fen->InterfaceInstallation();
    return fen;
}

IAFenIntegrateur::IAFenIntegrateur(Catalogue catalogue)
    : maRechercheApplication(IARechercheApplications::RechercheApplications()),
      mesIntegrations(std::move(catalogue)),
      monExecuteurIntegration(std::make_shared<_IAExectueurIntegration>()),
      monQuitter([] { plat::Boucle::Principale().Arrete(); })
{
    InscritImages();
    ConstruitFenetres();
}

void IAFenIntegrateur::InscritImages()
{
    // The window's artwork, in the «Images» folder of the integration data;
    // the folder is added while its icons are not found (once in a
    // program; again after the images were forgotten or the data folder
    // moved).
    static std::mutex verrou;
    const std::lock_guard<std::mutex> garde(verrou);
    if (plat::ui::Images::Fichier("Icone-installation").empty())
        plat::ui::Images::AjouteDossier(IAGestionRessources::Partagee().CheminPourRessource("Images"));
}

IAFenIntegrateur::~IAFenIntegrateur()
{
    maRechercheApplication->AnnulerRecherche();
}

// What the interface file gave: the main window (icon, titles, the list in
// its scroll view, the switch, «Annuler» and the main button), the search
// sheet and the installation panel with its three tabs.
void IAFenIntegrateur::ConstruitFenetres()
{
    maFenetre = std::make_unique<plat::ui::Fenetre>(Rect{200, 200, kLargeur, kHauteur});
    maFenetre->MetsIdentifiant("Integrateur");
    maFenetre->MetsVueContenu(std::make_unique<IAFenVueFond>(Rect{0, 0, kLargeur, kHauteur}));
    plat::ui::Vue& contenu = maFenetre->VueContenu();
    // Top-down: the icon and the texts, the list, the buttons.
    maVueIcone = &Etiquette(contenu, {20, 20, 64, 64}, "maVueIcone");
    monTitrePrincipal = &Etiquette(contenu, {100, 20, kLargeur - 120, 24}, "monTitrePrincipal");
    monTextePrincipal = &Etiquette(contenu, {100, 48, kLargeur - 120, 72}, "monTextePrincipal");
    // The paragraph wraps at the window's width rather than running past it.
    monTextePrincipal->MetsRetourALaLigne(true);
    monDefilement = &contenu.AjouteNouvelle<plat::ui::VueDefilement>(Rect{20, 136, kLargeur - 40, kHauteur - 196});
    monDefilement->MetsIdentifiant("defilementListe");
    auto liste = std::make_unique<IAListeApplicationsOutlineView>(Rect{0, 0, kLargeur - 40, kHauteur - 196});
    maListeApp = liste.get();
    monDefilement->MetsVueDocument(std::move(liste));
    maListeApp->MetsSourceArbre(
        [this](plat::ui::VueArborescente::Item parent) -> long { return parent ? 0 : NombreLignes(); },
        [this](plat::ui::VueArborescente::Item, long i) -> plat::ui::VueArborescente::Item {
            const auto& l = ListeCourante();
            return i >= 0 && i < static_cast<long>(l.size()) ? l[static_cast<size_t>(i)].get() : nullptr;
        },
        [](plat::ui::VueArborescente::Item) { return false; },
        [this](plat::ui::VueArborescente::Item item, int colonne) -> std::string {
            const auto& l = ListeCourante();
            for (size_t i = 0; i < l.size(); ++i) {
                if (l[i].get() == item)
                    return ValeurColonne(IAListeApplicationsOutlineView::Colonnes().at(static_cast<size_t>(colonne)),
                                         static_cast<long>(i));
            }
            return {};
        });
    maListeApp->MetsQuandCoche([this](long ligne, bool coche) { MetsCoche(ligne, coche); });
    monBoutonAlterner = &Bouton(contenu, {20, kHauteur - 44, 180, 28}, "monBoutonAlterner", {},
                                [this](Controle&) { InterfaceAlternatif(); });
    Bouton(contenu, {kLargeur - 260, kHauteur - 44, 110, 28}, "boutonAnnuler", "Annuler",
           [this](Controle&) { Quitter(); });
    monBoutonIntegray = &Bouton(contenu, {kLargeur - 140, kHauteur - 44, 120, 28}, "monBoutonIntegray", {}, {});
    maFenetre->MetsQuandFerme([this] {
        // Closing the window quits; a search under way is cancelled first,
        // and what it may still deliver is dropped.
        maFenetreFermee = true;
        if (rechercheEnCours) maRechercheApplication->AnnulerRecherche();
        Quitter();
    });

    monPanneauAttenteRecherche = std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 360, 110}, "feuille");
    monPanneauAttenteRecherche->MetsIdentifiant("monPanneauAttenteRecherche");
    plat::ui::Vue& attente = monPanneauAttenteRecherche->VueContenu();
    monProgres = &attente.AjouteNouvelle<plat::ui::IndicateurAttente>(Rect{20, 20, 32, 32});
    monProgres->MetsIdentifiant("monProgres");
    Etiquette(attente, {64, 24, 276, 24}, "texteRecherche",
              TexteIntegrateur("RechercheLogiciels", "Recherche des logiciels installés…"));
    Bouton(attente, {240, 66, 100, 28}, "boutonAnnulerRecherche", TexteIntegrateur("Annuler", "Annuler"),
           [this](Controle&) { AnnulerRecherche(); });

    monPanneauInstallation = std::make_unique<plat::ui::Fenetre>(Rect{220, 260, 440, 200}, "panneau");
    monPanneauInstallation->MetsIdentifiant("monPanneauInstallation");
    plat::ui::Vue& panneau = monPanneauInstallation->VueContenu();
    monTitreInstallation = &Etiquette(panneau, {20, 16, 400, 24}, "monTitreInstallation");
    monTabInstallation = &panneau.AjouteNouvelle<plat::ui::VueOnglets>(Rect{20, 44, 400, 100});
    monTabInstallation->MetsIdentifiant("monTabInstallation");
    monTabInstallation->MetsOngletsVisibles(false);
    auto progres = std::make_unique<plat::ui::Vue>(Rect{0, 0, 400, 100});
    monApplicationInstallation = &Etiquette(*progres, {0, 16, 400, 24}, "monApplicationInstallation");
    monProgresInstallation = &progres->AjouteNouvelle<BarreProgres>(Rect{0, 48, 400, 14});
    monProgresInstallation->MetsIdentifiant("monProgresInstallation");
    monTabInstallation->AjouteOnglet("progres", "progres", std::move(progres));
    auto succes = std::make_unique<plat::ui::Vue>(Rect{0, 0, 400, 100});
    monIconeMessageSucces = &Etiquette(*succes, {0, 16, 48, 48}, "monIconeMessageSucces");
    monTitreSucces = &Etiquette(*succes, {60, 28, 340, 24}, "monTitreSucces");
    monTabInstallation->AjouteOnglet("succes", "succes", std::move(succes));
    auto erreurs = std::make_unique<plat::ui::Vue>(Rect{0, 0, 400, 100});
    monTexteErreur = &Etiquette(*erreurs, {0, 0, 400, 100}, "monTexteErreur");
    monTabInstallation->AjouteOnglet("erreurs", "erreurs", std::move(erreurs));
    Bouton(panneau, {200, 156, 100, 28}, "boutonQuitterApresInstallation", TexteIntegrateur("Quitter", "Quitter"),
           [this](Controle&) { QuitterApresInstallation(); });
    Bouton(panneau, {320, 156, 100, 28}, "boutonContinuerApresInstallation", "Continuer",
           [this](Controle&) { ContinuerApresInstallation(); });
}

void IAFenIntegrateur::MetsMenusInterface(plat::ui::ElementMenu* installation, plat::ui::ElementMenu* desinstallation)
{
    monInterfaceInstallation = installation;
    monInterfaceDesinstallation = desinstallation;
    if (monInterfaceInstallation) monInterfaceInstallation->MetsCoche(!affichageDesinstallation);
    if (monInterfaceDesinstallation) monInterfaceDesinstallation->MetsCoche(affichageDesinstallation);
}

std::vector<std::shared_ptr<IAApplication>>& IAFenIntegrateur::ListeCourante()
{
    return affichageDesinstallation ? arbreDesinstallation : arbreInstallation;
}

const std::vector<std::shared_ptr<IAApplication>>& IAFenIntegrateur::ListeCourante() const
{
    return affichageDesinstallation ? arbreDesinstallation : arbreInstallation;
}

bool IAFenIntegrateur::EstCochee(const IAApplication& application) const
{
    return affichageDesinstallation ? application.UtilisateurVeutDesinstaller() : application.UtilisateurVeutIntegray();
}

void IAFenIntegrateur::Notifie(const std::string& propriete) const
{
    if (monObservateur) monObservateur(propriete);
}

// --- The search ---------------------------------------------------------

void IAFenIntegrateur::LanceRechercheComplete()
{
    rechercheEnCours = true;
    monPanneauAttenteRecherche->CommenceFeuille(*maFenetre, [](long) {});
    monProgres->Demarre();
    maRechercheApplication->TrouveApplicationsPourIntegrations(mesIntegrations);
}

void IAFenIntegrateur::AnnulerRecherche()
{
    maRechercheApplication->AnnulerRecherche();
}

void IAFenIntegrateur::RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications&,
                                                                                 const std::vector<Element>& resultats)
{
    // The search thread: the results become records of the window's, which
    // the main thread alone touches from now on.
    std::vector<ElementRecherche> elements;
    for (const Element& element : resultats) {
        ElementRecherche e;
        const auto ajoute = [&e](const IAListeApplicationsIntegration& liste) {
            ResultatRecherche r{liste.Integration(), {}};
            for (const IAApplication& a : liste.ListeApplications())
                r.applications.push_back(std::make_shared<IAApplication>(a));
            e.listes.push_back(std::move(r));
        };
        if (const auto* famille = std::get_if<std::vector<Listes>>(&element)) {
            e.famille = true;
            for (const Listes& membre : *famille)
                for (const IAListeApplicationsIntegration& liste : membre) ajoute(liste);
        } else {
            ajoute(std::get<IAListeApplicationsIntegration>(element));
        }
        elements.push_back(std::move(e));
    }
    auto moi = shared_from_this();
    plat::Boucle::Principale().Poste(
        [moi, elements = std::move(elements)]() mutable { moi->RecoisResultats(std::move(elements)); });
}

void IAFenIntegrateur::RechercheApplicationsAnnulee(IARechercheApplications&)
{
    auto moi = shared_from_this();
    plat::Boucle::Principale().Poste([moi] {
        if (moi->maFenetreFermee) return;
        moi->RechercheIntegrationsExistantesTerminay();
        moi->Quitter();
    });
}

void IAFenIntegrateur::RecoisResultats(std::vector<ElementRecherche> resultats)
{
    if (maFenetreFermee) return;
    mesApplications = std::move(resultats);
    maRechercheFaite = true;
    RafraichirListesApplications();
    RechercheIntegrationsExistantesTerminay();
}

void IAFenIntegrateur::RechercheIntegrationsExistantesTerminay()
{
    for (const auto& a : arbreInstallation) a->MetsUtilisateurVeutIntegray(true);
    maListeApp->Recharge();
    MetsAJourBoutonPrincipal();
    MontreFinRecherche();
    AjusterFenetreSelonListeApplications();
    if (monQuandRechercheTerminee) monQuandRechercheTerminee();
}

void IAFenIntegrateur::MontreFinRecherche()
{
    rechercheEnCours = false;
    if (maFenetre->FeuilleAttachee() == monPanneauAttenteRecherche.get()) monPanneauAttenteRecherche->TermineFeuille(0);
    monPanneauAttenteRecherche->Cache();
    monProgres->Arrete();
    if (alerteAucuneIntegrationEnAttente) {
        alerteAucuneIntegrationEnAttente = false;
        AfficherPanneauAucuneIntegration();
    }
}

// --- The lists ----------------------------------------------------------

void IAFenIntegrateur::RafraichirListesApplications()
{
    // 1. Both lists emptied.
    arbreInstallation.clear();
    arbreDesinstallation.clear();
    // 2. The working list: the lists of the descriptions alone as they
    // are; the hosts of a family's members merged by identifier, only the
    // highest version kept (all those of that version).
    std::vector<ResultatRecherche> travail;
    for (const ElementRecherche& element : mesApplications) {
        if (!element.famille) {
            travail.insert(travail.end(), element.listes.begin(), element.listes.end());
            continue;
        }
        std::vector<std::string> ordre;
        std::map<std::string, ResultatRecherche> parIdentifiant;
        for (const ResultatRecherche& liste : element.listes) {
            for (const auto& a : liste.applications) {
                const std::string id = a->Identificateur().value_or(a->Emplacement());
                auto [it, neuf] = parIdentifiant.try_emplace(id, ResultatRecherche{liste.integration, {}});
                if (neuf) ordre.push_back(id);
                auto& gardees = it->second.applications;
                const int compare = gardees.empty() ? 1 : a->CompareVersion(*gardees.front());
                if (compare > 0) {
                    gardees.assign(1, a);
                    it->second.integration = liste.integration;
                } else if (compare == 0) {
                    gardees.push_back(a);
                }
            }
        }
        for (const std::string& id : ordre) travail.push_back(parIdentifiant.at(id));
    }
    // 3. The log.
    std::string description = "(";
    for (const ResultatRecherche& r : travail) {
        description += description.size() > 1 ? ", " : "";
        description += IAListeApplicationsIntegration(r.integration, {}).Description();
        for (const auto& a : r.applications) description += " " + a->Description();
    }
    IALog_::Partagee().Log("Liste des applications d\u00E9tect\u00E9es: " + description + ")");
    // 4. Each host tested by its description.
    for (const ResultatRecherche& r : travail) {
        for (const auto& a : r.applications) {
            const auto integration = TrouveIntegrationPourApplication(a.get());
            if (!integration) continue;
            integration->RechercheIntegrationExistantePourApp(*a);
            a->Icone();
            if (a->EstIntegray()) arbreDesinstallation.push_back(a);
            if (!a->EstIntegray() || !a->IntegrationEstAJour() || afficherToutesLesIntegrations)
                arbreInstallation.push_back(a);
        }
    }
    // 5. Sorted by the name shown, reloaded.
    const auto parNom = [this](const std::shared_ptr<IAApplication>& x, const std::shared_ptr<IAApplication>& y) {
        const auto ix = TrouveIntegrationPourApplication(x.get());
        const auto iy = TrouveIntegrationPourApplication(y.get());
        const std::string nx = ix ? ix->NomAvecApplication(*x) : x->Nom();
        const std::string ny = iy ? iy->NomAvecApplication(*y) : y->Nom();
        return plat::CompareLocaliseSansCasse(Utf16(nx), Utf16(ny)) < 0;
    };
    std::stable_sort(arbreInstallation.begin(), arbreInstallation.end(), parNom);
    std::stable_sort(arbreDesinstallation.begin(), arbreDesinstallation.end(), parNom);
    maListeApp->RechargeArbre();
    MetsAJourBoutonPrincipal();
    Notifie("offrirIntegrationsInstallees");
    // 6. Nothing to install in the install view (once a search has said so).
    if (maRechercheFaite && !affichageDesinstallation && arbreInstallation.empty()) AfficherPanneauAucuneIntegration();
}

std::shared_ptr<const IAIntegration> IAFenIntegrateur::TrouveIntegrationPourApplication(
    const IAApplication* application) const
{
    for (const ElementRecherche& element : mesApplications)
        for (const ResultatRecherche& liste : element.listes)
            for (const auto& a : liste.applications)
                if (a.get() == application) return liste.integration;
    return nullptr;
}

long IAFenIntegrateur::NombreLignes() const
{
    return static_cast<long>(ListeCourante().size());
}

std::string IAFenIntegrateur::ValeurColonne(const std::string& colonne, long ligne) const
{
    const auto& liste = ListeCourante();
    if (ligne < 0 || ligne >= static_cast<long>(liste.size())) return {};
    IAApplication& a = *liste[static_cast<size_t>(ligne)];
    const auto integration = TrouveIntegrationPourApplication(&a);
    if (colonne == "Nom") return integration ? integration->NomAvecApplication(a) : a.Nom();
    if (colonne == "Version") {
        if (affichageDesinstallation) return a.VersionIntegrationInstallee().value_or("");
        return integration ? integration->Version() : std::string();
    }
    if (colonne == "DoitIntegray")
        return EstCochee(a) ? IAListeApplicationsOutlineView::kCoche : IAListeApplicationsOutlineView::kDecoche;
    if (colonne == "Emplacement") {
        // The folder that holds the program: a bundle's parent, else the
        // program's own folder.
        if (!a.Hote()) return std::filesystem::path(a.Emplacement()).parent_path().string();
        if (!a.Hote()->paquet.empty()) return std::filesystem::path(a.Hote()->paquet).parent_path().string();
        return a.Hote()->DossierProgramme();
    }
    if (colonne == "icone") return a.Icone();
    return a.Emplacement();
}

void IAFenIntegrateur::MetsCoche(long ligne, bool coche)
{
    auto& liste = ListeCourante();
    if (ligne < 0 || ligne >= static_cast<long>(liste.size())) return;
    IAApplication& a = *liste[static_cast<size_t>(ligne)];
    if (affichageDesinstallation)
        a.MetsUtilisateurVeutDesinstaller(coche);
    else
        a.MetsUtilisateurVeutIntegray(coche);
    MetsAJourBoutonPrincipal();
}

void IAFenIntegrateur::MetsAJourBoutonPrincipal()
{
    const auto& liste = ListeCourante();
    monBoutonIntegray->MetsActif(
        std::any_of(liste.begin(), liste.end(), [this](const auto& a) { return EstCochee(*a); }));
}

void IAFenIntegrateur::ToutCocher()
{
    for (const auto& a : ListeCourante())
        affichageDesinstallation ? a->MetsUtilisateurVeutDesinstaller(true) : a->MetsUtilisateurVeutIntegray(true);
    maListeApp->Recharge();
    MetsAJourBoutonPrincipal();
}

void IAFenIntegrateur::ToutDecocher()
{
    for (const auto& a : ListeCourante())
        affichageDesinstallation ? a->MetsUtilisateurVeutDesinstaller(false) : a->MetsUtilisateurVeutIntegray(false);
    maListeApp->Recharge();
    MetsAJourBoutonPrincipal();
}

void IAFenIntegrateur::InverserCasesACocher()
{
    for (const auto& a : ListeCourante()) {
        if (affichageDesinstallation)
            a->MetsUtilisateurVeutDesinstaller(!a->UtilisateurVeutDesinstaller());
        else
            a->MetsUtilisateurVeutIntegray(!a->UtilisateurVeutIntegray());
    }
    maListeApp->Recharge();
    MetsAJourBoutonPrincipal();
}

void IAFenIntegrateur::MetsAfficherToutesLesIntegrations(plat::ui::ElementMenu& envoyeur)
{
    envoyeur.MetsTag(envoyeur.Tag() == 0 ? 1 : 0);
    envoyeur.MetsTitre(envoyeur.Tag() == 1
                           ? TexteIntegrateur("MasquerToutesIntegrations", "Masquer toutes les intégrations")
                           : TexteIntegrateur("AfficherToutesIntegrations", "Afficher toutes les intégrations"));
    afficherToutesLesIntegrations = envoyeur.Tag() == 1;
    RafraichirListesApplications();
}

bool IAFenIntegrateur::ValideAction(const std::string& action) const
{
    const auto& liste = ListeCourante();
    const bool uneCochee = std::any_of(liste.begin(), liste.end(), [this](const auto& a) { return EstCochee(*a); });
    if (action == "toutCocher:")
        return !std::all_of(liste.begin(), liste.end(), [this](const auto& a) { return EstCochee(*a); });
    if (action == "integrer:" || action == "desinstaller:") return uneCochee && !monTravailEnCours;
    if (action == "toutDecocher:") return uneCochee;
    // Nothing reads the context-menu module's settings here.
    if (action == "parametresMenuContextuel:") return false;
    if (action == "metsAfficherToutesLesIntegrations:")
        return !affichageDesinstallation && !arbreDesinstallation.empty();
    if (action == "interfaceDesinstallation:") return !arbreDesinstallation.empty();
    if (action == "copy:") return maListeApp->PeutCopier();
    return true;
}

// --- The views ----------------------------------------------------------

void IAFenIntegrateur::InterfaceInstallation()
{
    affichageDesinstallation = false;
    RafraichirListesApplications();
    monBoutonIntegray->MetsTitre("Installer");
    monBoutonIntegray->MetsAction([this](Controle&) { Integrer(); });
    maFenetre->MetsTitre("Installer Elvorin dans les logiciels");
    monTitrePrincipal->MetsTitre(
        TexteIntegrateur("TitrePrincipalInstallation", "De nouvelles intégrations aux logiciels sont disponibles."));
    monTextePrincipal->MetsTitre(TexteIntegrateur(
        "TextePrincipalInstallation",
        "Sélectionnez les logiciels auxquels Elvorin doit s’intégrer, puis cliquez sur « Installer ».\n"
        "Cliquez sur « Annuler » pour ne pas procéder à l’installation maintenant. L’installation dans un logiciel "
        "est nécessaire pour utiliser Elvorin avec ce logiciel."));
    monBoutonAlterner->MetsTitre(TexteIntegrateur("IntegrationsInstallees", "Intégrations installées…"));
    maVueIcone->MetsNomImage("Icone-installation");
    if (monInterfaceInstallation) monInterfaceInstallation->MetsCoche(true);
    if (monInterfaceDesinstallation) monInterfaceDesinstallation->MetsCoche(false);
    Notifie("interfaceDesinstallation");
}

void IAFenIntegrateur::InterfaceDesinstallation()
{
    affichageDesinstallation = true;
    RafraichirListesApplications();
    monBoutonIntegray->MetsTitre(TexteIntegrateur("Desinstaller", "Désinstaller"));
    monBoutonIntegray->MetsAction([this](Controle&) { Desinstaller(); });
    maFenetre->MetsTitre(TexteIntegrateur("DesinstallerDansLesLogiciels", "Désinstaller Elvorin dans les logiciels"));
    monTitrePrincipal->MetsTitre(
        TexteIntegrateur("TitrePrincipalDesinstallation", "Des intégrations sont déjà installées sur cet ordinateur."));
    monTextePrincipal->MetsTitre(TexteIntegrateur(
        "TextePrincipalDesinstallation",
        "Pour effectuer une désinstallation, veuillez sélectionner les logiciels auxquels Elvorin ne doit plus "
        "s’intégrer puis appuyez sur « Désinstaller ». Cliquez sur « Annuler » pour ne pas procéder à la "
        "désinstallation."));
    monBoutonAlterner->MetsTitre(TexteIntegrateur("IntegrationsDisponibles", "Intégrations disponibles…"));
    maVueIcone->MetsNomImage("Icone-desinstallation");
    if (monInterfaceInstallation) monInterfaceInstallation->MetsCoche(false);
    if (monInterfaceDesinstallation) monInterfaceDesinstallation->MetsCoche(true);
    Notifie("interfaceDesinstallation");
}

void IAFenIntegrateur::InterfaceAlternatif()
{
    if (affichageDesinstallation)
        InterfaceInstallation();
    else
        InterfaceDesinstallation();
}

void IAFenIntegrateur::Quitter()
{
    if (monQuitter) monQuitter();
}

void IAFenIntegrateur::AfficherPanneauAucuneIntegration()
{
    // While the search sheet is up the alert waits for its end; one alert
    // at a time.
    if (maFenetre->FeuilleAttachee() == monPanneauAttenteRecherche.get()) {
        alerteAucuneIntegrationEnAttente = true;
        return;
    }
    if (monAlerte && maFenetre->FeuilleAttachee() == monAlerte.get()) return;
    ++monNbAlertesAucuneIntegration;
    monAlerte = std::make_unique<plat::ui::Alerte>();
    monAlerte->MetsIdentifiant("alerteAucuneIntegration");
    monAlerte->MetsMessage(TexteIntegrateur("AucuneIntegrationTitre", "Aucune intégration à installer"));
    monAlerte->MetsInformation(
        TexteIntegrateur("AucuneIntegrationMessage",
                         "Il n’y a aucune nouvelle intégration à installer sur cet ordinateur. Cliquez sur « "
                         "Continuer » si vous désirez effectuer d’autres opérations."));
    monAlerte->AjouteBouton(TexteIntegrateur("Quitter", "Quitter")).MetsTag(1);
    monAlerte->AjouteBouton("Continuer");
    auto moi = shared_from_this();
    monAlerte->CommenceFeuilleAlerte(*maFenetre, [moi](long reponse) {
        if (reponse == 0) moi->Quitter();
    });
}

void IAFenIntegrateur::AjusterFenetreSelonListeApplications()
{
    const double libre = monDefilement->Cadre().hauteur - maListeApp->BasDesLignes();
    const double d = libre - std::trunc(maListeApp->HauteurLigne() / 2);
    Rect cadre = maFenetre->Cadre();
    const double hauteur = cadre.hauteur - d;
    if (hauteur <= kHauteurMinimum) return;
    // The top edge stays where it is (the screen's frames run top-down);
    // the list's scroll view takes the change, the buttons below it follow.
    const Rect defilement = monDefilement->Cadre();
    for (const auto& vue : maFenetre->VueContenu().SousVues()) {
        Rect r = vue->Cadre();
        if (vue.get() != monDefilement && r.y >= defilement.y + defilement.hauteur) {
            r.y -= d;
            vue->MetsCadre(r);
        }
    }
    monDefilement->MetsCadre(Rect{defilement.x, defilement.y, defilement.largeur, defilement.hauteur - d});
    Rect fond = maFenetre->VueContenu().Cadre();
    fond.hauteur = hauteur;
    maFenetre->VueContenu().MetsCadre(fond);
    cadre.hauteur = hauteur;
    maFenetre->MetsCadre(cadre);
}

// --- Runs ---------------------------------------------------------------

void IAFenIntegrateur::Integrer()
{
    EffectueIntegrationDansListes(arbreInstallation, true);
}

void IAFenIntegrateur::Desinstaller()
{
    EffectueIntegrationDansListes(arbreDesinstallation, false);
}

void IAFenIntegrateur::EffectueIntegrationDansListes(const std::vector<std::shared_ptr<IAApplication>>& liste,
                                                     bool onIntegre)
{
    // One run at a time: the worker's hosts are its thread's until the run
    // ends (the alert answered, or the panel closed).
    if (monTravailEnCours) return;
    monTravailEnCours = true;
    maDerniereActionIntegration = onIntegre;
    std::vector<HoteAIntegrer> hotes;
    long n = 0;
    for (const auto& a : liste) {
        const bool coche = onIntegre ? a->UtilisateurVeutIntegray() : a->UtilisateurVeutDesinstaller();
        n += coche;
        hotes.push_back(HoteAIntegrer{a, *a, TrouveIntegrationPourApplication(a.get()), coche});
    }
    monTitreInstallation->MetsTitre(
        onIntegre
            ? TexteAvecNombre(TexteIntegrateur("InstallationNElements", "Installation de %d élément%s"), n)
            : TexteAvecNombre(TexteIntegrateur("DesinstallationNElements", "Désinstallation de %d élément%s"), n));
    monIconeMessageSucces->MetsNomImage(onIntegre ? "Icone-installation" : "Icone-desinstallation");
    monExecuteurIntegration->MetsFenIntegrateur(this);
    monExecuteurIntegration->MetsProgresInstallation(monProgresInstallation);
    monExecuteurIntegration->MetsApplicationInstallation(monApplicationInstallation);
    monExecuteurIntegration->MetsListes(std::move(hotes));
    monExecuteurIntegration->MetsOnIntegre(onIntegre);
    monBoutonIntegray->MetsActif(false);
    monExecuteurIntegration->LanceVerifieLesConditions(shared_from_this());
}

void IAFenIntegrateur::VerifieLesConditionsTerminay(std::vector<ErreurIntegration> erreurs)
{
    if (!erreurs.empty()) {
        monTravailEnCours = false;
        if (maFenetre->FeuilleAttachee() == monPanneauAttenteRecherche.get()) MontreFinRecherche();
        // «Poursuivre» runs the same run again on the worker's hosts, so
        // their conditions are checked again.
        std::vector<std::shared_ptr<IAApplication>> liste;
        for (const HoteAIntegrer& h : *monExecuteurIntegration->ListesPtr()) liste.push_back(h.application);
        const bool onIntegre = *monExecuteurIntegration->OnIntegrePtr();
        auto moi = shared_from_this();
        AfficheMessagePourErreurs(erreurs,
                                  [moi, liste, onIntegre] { moi->EffectueIntegrationDansListes(liste, onIntegre); });
        return;
    }
    monProgresInstallation->MetsBornes(0, static_cast<double>(monExecuteurIntegration->ListesPtr()->size()));
    monProgresInstallation->MetsValeur(0);
    monApplicationInstallation->MetsTitre({});
    monTabInstallation->ChoisisOnglet(0);
    monExecuteurIntegration->LanceEffectueIntegration(shared_from_this());
    maFenetre->Cache();
    const long code = monPanneauInstallation->LanceModal();
    monTravailEnCours = false;
    if (code == 2) {
        Quitter();
        return;
    }
    monPanneauInstallation->Cache();
    maFenetre->OrdonneDevant();
    RafraichirListesApplications();
}

void IAFenIntegrateur::EffectueIntegrationTerminay(std::vector<ErreurIntegration> erreurs)
{
    if (!erreurs.empty()) {
        monTexteErreur->MetsTitre(MessagePourErreurs(erreurs, nullptr));
        monTabInstallation->ChoisisOnglet(2);
    } else {
        monTitreSucces->MetsTitre(
            maDerniereActionIntegration
                ? TexteIntegrateur("InstallationReussie", "Les intégrations ont été installées avec succès")
                : TexteIntegrateur("DesinstallationReussie", "Les intégrations ont été désinstallées avec succès"));
        monTabInstallation->ChoisisOnglet(1);
    }
    if (monQuandFinInstallation) monQuandFinInstallation();
}

void IAFenIntegrateur::ContinuerApresInstallation()
{
    monPanneauInstallation->ArreteModal(1);
}

void IAFenIntegrateur::QuitterApresInstallation()
{
    monPanneauInstallation->ArreteModal(2);
}

std::string IAFenIntegrateur::ContruitChaineListeApplication(const std::vector<std::shared_ptr<IAApplication>>& hotes)
{
    std::string texte;
    for (size_t i = 0; i < hotes.size(); ++i) {
        if (i > 0) texte += i + 1 == hotes.size() ? TexteIntegrateur(" et ", " et ") : TexteIntegrateur(", ", ", ");
        texte += hotes[i]->NomAvecVersion();
    }
    return texte;
}

std::string IAFenIntegrateur::MessagePourErreurs(const std::vector<ErreurIntegration>& erreurs, int* nbErreurs) const
{
    struct Textes {
        const char* cleUne;
        const char* texteUne;
        const char* clePlusieurs;
        const char* textePlusieurs;
    };
    static const std::map<int, Textes> kTextes{
        {IAErreur::kApplicationOuverte,
         {"L'application %@ est en execution. Elle doit etre quittee.",
          "L’application %@ est en exécution. Elle doit être quittée.",
          "Les applications %@ sont en execution. Elles doivent etre quittees.",
          "Les applications %@ sont en exécution. Elles doivent être quittées."}},
        {IAErreur::kJamaisLancee,
         {"L'application %@ ne semble pas avoir ete demarree une premiere fois. Veuillez demarrer et ensuite quitter "
          "l'application.",
          "L’application %@ ne semble pas avoir été démarrée une première fois. Veuillez démarrer et ensuite quitter "
          "l’application.",
          "Les applications %@ ne semblent pas avoir ete demarrees une premiere fois. Veuillez demarrer et ensuite "
          "quitter les applications.",
          "Les applications %@ ne semblent pas avoir été démarrées une première fois. Veuillez démarrer et ensuite "
          "quitter les applications."}},
        {IAErreur::kEchecInstallation,
         {"L'installation pour l'application %@ a echouee. Veuillez effectuer l'installation manuellement.",
          "L’installation pour l’application %@ a echoué. Veuillez effectuer l’installation manuellement.",
          "L'installation pour les applications %@ a echoue. Veuillez effectuer l'installation manuellement pour "
          "chacune des applications.",
          "L’installation pour les applications %@ a echoué. Veuillez effectuer l’installation manuellement pour "
          "chacune des applications."}},
        {IAErreur::kDroitsAdministrateur,
         {"Vous devez posseder les droits d'administrateur pour effectuer l'installation.",
          "Vous devez posséder les droits d’administrateur pour effectuer l’installation.",
          "Vous devez posseder les droits d'administrateur pour effectuer l'installation.",
          "Vous devez posséder les droits d’administrateur pour effectuer l’installation."}},
    };
    // Gathered per number, in the numbers' order.
    std::map<int, std::vector<std::shared_ptr<IAApplication>>> parNumero;
    for (const ErreurIntegration& e : erreurs) parNumero[e.erreur.No()].push_back(e.application);
    std::string message;
    for (const auto& [no, hotes] : parNumero) {
        const auto t = kTextes.find(no);
        if (t == kTextes.end()) continue;
        std::string paragraphe = hotes.size() == 1 ? TexteIntegrateur(t->second.cleUne, t->second.texteUne)
                                                   : TexteIntegrateur(t->second.clePlusieurs, t->second.textePlusieurs);
        if (const auto p = paragraphe.find("%@"); p != std::string::npos)
            paragraphe.replace(p, 2, ContruitChaineListeApplication(hotes));
        if (!message.empty()) message += "\n";
        message += paragraphe;
    }
    if (nbErreurs) *nbErreurs = static_cast<int>(parNumero.size());
    return message;
}

void IAFenIntegrateur::AfficheMessagePourErreurs(const std::vector<ErreurIntegration>& erreurs,
                                                 std::function<void()> continuer)
{
    std::string information = MessagePourErreurs(erreurs, nullptr);
    if (!information.empty()) information += TexteIntegrateur("\n\n", "\n\n");
    information += TexteIntegrateur(
        "Veuillez appuyer sur Poursuivre lorsque cette situation sera corrigee ou Arreter pour arreter le "
        "processus d'installation.",
        "Veuillez appuyer sur « Poursuivre » lorsque cette situation sera corrigée ou « Arrêter » pour arrêter "
        "le processus d’installation.");
    monAlerte = std::make_unique<plat::ui::Alerte>();
    monAlerte->MetsIdentifiant("alerteConditions");
    monAlerte->MetsMessage(
        TexteIntegrateur("L'installation ne peut etre effectuee", "L’installation ne peut être effectuée"));
    monAlerte->MetsInformation(information);
    monAlerte->AjouteBouton(TexteIntegrateur("Poursuivre", "Poursuivre"));
    monAlerte->AjouteBouton(TexteIntegrateur("Arreter", "Arrêter"));
    auto moi = shared_from_this();
    monAlerte->CommenceFeuilleAlerte(*maFenetre, [moi, continuer = std::move(continuer)](long reponse) {
        if (reponse == 0)
            plat::Boucle::Principale().Poste(continuer);
        else
            moi->MetsAJourBoutonPrincipal();
    });
}

void IAFenIntegrateur::MontreApplicationInstallation(const std::string& nom)
{
    monApplicationInstallation->MetsTitre(nom);
}

void IAFenIntegrateur::AvanceProgres()
{
    monProgresInstallation->Avance(1);
}

void IAFenIntegrateur::DecocheApplication(const std::shared_ptr<IAApplication>& application, bool onIntegre)
{
    if (onIntegre)
        application->MetsUtilisateurVeutIntegray(false);
    else
        application->MetsUtilisateurVeutDesinstaller(false);
}

}  // namespace integ
