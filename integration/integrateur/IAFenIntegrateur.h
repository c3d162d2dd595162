#pragma once
// The integrator's window: the hosts of this machine whose connector is
// missing or outdated (the install view), or that have one (the removal
// view), a check box each, and the main button that installs into or
// removes from the checked ones.
//
// At the start the search of the catalogue's hosts runs on its own thread
// under a sheet with a spinning indicator; its results are posted to the
// main thread, which alone changes the lists: the members of a family are
// merged by identifier (the highest version kept), each host is tested by
// its description and goes into the install list (no connector, an old
// one; a current one too when every integration is shown) and into the
// removal list (a connector there). An empty install list after a search
// shows the no-integration alert once. A cancelled search, or the main
// window closed (the search cancelled first), quits.
//
// A run (the main button) checks the conditions of the checked hosts on a
// worker thread, then, with the main window hidden and the installation
// panel modal, installs or removes them on another, and shows the success
// or the errors (_IAExectueurIntegration).
//
// The settings of the context-menu module for 64-bit applications are not
// offered: nothing on this system reads them (the agent injects no module
// into other programs), so their menu item is never enabled and the two
// keys of the agent's domain stay untouched.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integration/integrateur/_IAExectueurIntegration.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IARechercheApplications.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueOnglets.h"

namespace integ {

class BarreProgres;
class IAListeApplicationsOutlineView;

// A search result as the window keeps it: a description and its hosts,
// each host a record of the window's.
struct ResultatRecherche {
    std::shared_ptr<const IAIntegration> integration;
    std::vector<std::shared_ptr<IAApplication>> applications;
};
// An element of the results: one list (a description alone), or every
// list found for the members of a family.
struct ElementRecherche {
    bool famille = false;
    std::vector<ResultatRecherche> listes;
};

class IAFenIntegrateur : public DelegueRechercheApplications, public std::enable_shared_from_this<IAFenIntegrateur> {
public:
    using Catalogue = std::vector<IAListeIntegrations::Element>;

    // The shared window of the program, over the catalogue.
    static std::shared_ptr<IAFenIntegrateur> FenPartagee();
    // A window over a catalogue of the caller's.
    static std::shared_ptr<IAFenIntegrateur> AvecCatalogue(Catalogue catalogue);
    ~IAFenIntegrateur() override;

    // The window's parts.
    plat::ui::Fenetre& Fenetre() { return *maFenetre; }
    plat::ui::Fenetre& PanneauAttenteRecherche() { return *monPanneauAttenteRecherche; }
    plat::ui::Fenetre& PanneauInstallation() { return *monPanneauInstallation; }
    IAListeApplicationsOutlineView& ListeApp() { return *maListeApp; }
    plat::ui::Controle& BoutonIntegray() { return *monBoutonIntegray; }
    plat::ui::Controle& BoutonAlterner() { return *monBoutonAlterner; }
    plat::ui::Controle& TitrePrincipal() { return *monTitrePrincipal; }
    plat::ui::Controle& TextePrincipal() { return *monTextePrincipal; }
    plat::ui::Controle& TitreInstallation() { return *monTitreInstallation; }
    plat::ui::Controle& ApplicationInstallation() { return *monApplicationInstallation; }
    plat::ui::Controle& TitreSucces() { return *monTitreSucces; }
    plat::ui::Controle& TexteErreur() { return *monTexteErreur; }
    plat::ui::Controle& IconeMessageSucces() { return *monIconeMessageSucces; }
    plat::ui::Controle& VueIcone() { return *maVueIcone; }
    plat::ui::VueOnglets& TabInstallation() { return *monTabInstallation; }
    BarreProgres& ProgresInstallation() { return *monProgresInstallation; }
    plat::ui::IndicateurAttente& Progres() { return *monProgres; }
    void MetsMenusInterface(plat::ui::ElementMenu* installation, plat::ui::ElementMenu* desinstallation);

    // What quitting does (the main loop stopped by default).
    void MetsQuitter(std::function<void()> quitter) { monQuitter = std::move(quitter); }
    // Told on the main thread each time a run shows its end (success or
    // error tab), and each time a search's display is finished.
    void MetsQuandFinInstallation(std::function<void()> f) { monQuandFinInstallation = std::move(f); }
    void MetsQuandRechercheTerminee(std::function<void()> f) { monQuandRechercheTerminee = std::move(f); }
    // The observers of the two observable properties, by name
    // («offrirIntegrationsInstallees», «interfaceDesinstallation»).
    void MetsObservateur(std::function<void(const std::string&)> f) { monObservateur = std::move(f); }

    // Actions.
    void LanceRechercheComplete();
    void AnnulerRecherche();
    void Integrer();
    void Desinstaller();
    void ToutCocher();
    void ToutDecocher();
    void InverserCasesACocher();
    // The sender is the menu item or the button whose tag switches.
    void MetsAfficherToutesLesIntegrations(plat::ui::ElementMenu& envoyeur);
    void InterfaceInstallation();
    void InterfaceDesinstallation();
    void InterfaceAlternatif();
    void Quitter();
    void ContinuerApresInstallation();
    void QuitterApresInstallation();
    // Whether the item of an action is enabled (the selector's name, «integrer:»).
    bool ValideAction(const std::string& action) const;

    // The data source of the list.
    long NombreLignes() const;
    std::string ValeurColonne(const std::string& colonne, long ligne) const;
    void MetsCoche(long ligne, bool coche);
    // The description of the first result (or family member) whose list
    // holds that very record; none otherwise.
    std::shared_ptr<const IAIntegration> TrouveIntegrationPourApplication(const IAApplication* application) const;

    // The lists shown (install, removal) and the results.
    const std::vector<std::shared_ptr<IAApplication>>& ArbreInstallation() const { return arbreInstallation; }
    const std::vector<std::shared_ptr<IAApplication>>& ArbreDesinstallation() const { return arbreDesinstallation; }
    const std::vector<ElementRecherche>& Applications() const { return mesApplications; }
    // Also the observable property «interfaceDesinstallation».
    bool AffichageDesinstallation() const { return affichageDesinstallation; }
    bool AfficherToutesLesIntegrations() const { return afficherToutesLesIntegrations; }
    bool MaDerniereActionIntegration() const { return maDerniereActionIntegration; }
    // The observable property «offrirIntegrationsInstallees».
    bool OffrirIntegrationsInstallees() const { return affichageDesinstallation || !arbreDesinstallation.empty(); }
    int NbAlertesAucuneIntegration() const { return monNbAlertesAucuneIntegration; }

    // The search's delegate (the search thread): the results are posted to
    // the main thread.
    void RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications& recherche,
                                                                   const std::vector<Element>& resultats) override;
    void RechercheApplicationsAnnulee(IARechercheApplications& recherche) override;
    // Their work on the main thread.
    void RecoisResultats(std::vector<ElementRecherche> resultats);
    void RechercheIntegrationsExistantesTerminay();
    void RafraichirListesApplications();
    void AjusterFenetreSelonListeApplications();

    // A run (the current view's list) and what its phases report back on
    // the main thread.
    void EffectueIntegrationDansListes(const std::vector<std::shared_ptr<IAApplication>>& liste, bool onIntegre);
    void VerifieLesConditionsTerminay(std::vector<ErreurIntegration> erreurs);
    void EffectueIntegrationTerminay(std::vector<ErreurIntegration> erreurs);
    // The paragraphs of the errors, one per error number; `nbErreurs` gets
    // the number of distinct numbers.
    std::string MessagePourErreurs(const std::vector<ErreurIntegration>& erreurs, int* nbErreurs) const;
    // The hosts' names with version joined by «, » and « et » before the last.
    static std::string ContruitChaineListeApplication(const std::vector<std::shared_ptr<IAApplication>>& hotes);
    // The error alert of the condition check, a sheet of the main window:
    // «Poursuivre» runs `continuer` at the next turn of the loop.
    void AfficheMessagePourErreurs(const std::vector<ErreurIntegration>& erreurs, std::function<void()> continuer);
    void AfficherPanneauAucuneIntegration();

    // The worker's reports.
    void MontreApplicationInstallation(const std::string& nom);
    void AvanceProgres();
    void DecocheApplication(const std::shared_ptr<IAApplication>& application, bool onIntegre);

private:
    explicit IAFenIntegrateur(Catalogue catalogue);
    // Adds the folder of the window's artwork to the images looked in.
    static void InscritImages();
    void ConstruitFenetres();
    void MetsAJourBoutonPrincipal();
    void Notifie(const std::string& propriete) const;
    std::vector<std::shared_ptr<IAApplication>>& ListeCourante();
    const std::vector<std::shared_ptr<IAApplication>>& ListeCourante() const;
    bool EstCochee(const IAApplication& application) const;
    void MontreFinRecherche();

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    std::unique_ptr<plat::ui::Fenetre> monPanneauAttenteRecherche;
    std::unique_ptr<plat::ui::Fenetre> monPanneauInstallation;
    std::unique_ptr<plat::ui::Alerte> monAlerte;
    IAListeApplicationsOutlineView* maListeApp = nullptr;
    plat::ui::VueDefilement* monDefilement = nullptr;
    plat::ui::IndicateurAttente* monProgres = nullptr;
    BarreProgres* monProgresInstallation = nullptr;
    plat::ui::Controle* monBoutonIntegray = nullptr;
    plat::ui::Controle* maVueIcone = nullptr;
    plat::ui::Controle* monTitrePrincipal = nullptr;
    plat::ui::Controle* monTextePrincipal = nullptr;
    plat::ui::Controle* monBoutonAlterner = nullptr;
    plat::ui::Controle* monTitreInstallation = nullptr;
    plat::ui::Controle* monApplicationInstallation = nullptr;
    plat::ui::Controle* monTitreSucces = nullptr;
    plat::ui::Controle* monTexteErreur = nullptr;
    plat::ui::VueOnglets* monTabInstallation = nullptr;
    plat::ui::Controle* monIconeMessageSucces = nullptr;
    plat::ui::ElementMenu* monInterfaceInstallation = nullptr;
    plat::ui::ElementMenu* monInterfaceDesinstallation = nullptr;

    std::vector<ElementRecherche> mesApplications;
    std::shared_ptr<IARechercheApplications> maRechercheApplication;
    Catalogue mesIntegrations;
    std::shared_ptr<_IAExectueurIntegration> monExecuteurIntegration;
    bool maDerniereActionIntegration = true;
    bool affichageDesinstallation = false;
    std::vector<std::shared_ptr<IAApplication>> arbreInstallation;
    std::vector<std::shared_ptr<IAApplication>> arbreDesinstallation;
    bool afficherToutesLesIntegrations = false;

    bool rechercheEnCours = false;
    bool maRechercheFaite = false;
    bool maFenetreFermee = false;
    bool monTravailEnCours = false;
    bool alerteAucuneIntegrationEnAttente = false;
    int monNbAlertesAucuneIntegration = 0;
    std::function<void()> monQuitter;
    std::function<void()> monQuandFinInstallation;
    std::function<void()> monQuandRechercheTerminee;
    std::function<void(const std::string&)> monObservateur;
};

}  // namespace integ
