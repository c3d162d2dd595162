#pragma once
// The application object, one per process: the registry of the host agents
// (one per connected host document, owned), the correctors with the one the
// analysis workers serve, and the module windows (corrector windows, the
// dictionaries window, the guides window; not owned). It loads the engine on
// first need, creates the process-wide settings and writing profile, turns
// every command (a connector's request, a menu, the system services, an
// application document) into the opening of the right tool on the right
// host, reuses correctors, keeps a host agent alive exactly while some tool
// uses it, and tears everything down.
//
// It is the settings' Appli as well: the lower layers reach it through
// Appli::DonneInstance. Every operation runs on the main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/shell/FabriquesAppli.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/text/UniChaine.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "settings/Appli.h"

class AgentTexteur;
class CtrlCorrecteur;
class EtatAbstrait;
class FenModule;
class FenModuleDictionnaires;
class FenModuleGuides;
class IAjoutDico;
class ITexoDocument;
class PrefsMacCocoa;
class Profil;

namespace plat::ui {
class ObjetUI;
}  // namespace plat::ui

class AppliElvorin : public Appli, public IAppliCorrecteur, public IAppliDictionnaires {
public:
    // Command kinds of ExecuteCommande besides the module kinds.
    static constexpr int kAjoutDicoPerso = 5;
    // The settings window, as a work whose window may be missing.
    static constexpr int kReglages = IAppliCorrecteur::kOuvrageReglages;
    // The group of the engine's loading failure when the engine left none.
    static constexpr int kErreurInitialisation = 28;
    // The memory alert that stops the application.
    static constexpr int kErreurMemoireLancement = 26;

    // Made with the installed makers (FabriquesInstallees) or the given
    // ones; empty makers of the settings, the profile, the corrector and the
    // engine's loading take the defaults. Installs itself as the settings'
    // Appli. A settings object that cannot be made stops the application
    // (alert 26).
    AppliElvorin();
    explicit AppliElvorin(FabriquesAppli fabriques);
    // Empties its lists without deleting what they hold.
    ~AppliElvorin() override;
    AppliElvorin(const AppliElvorin&) = delete;
    AppliElvorin& operator=(const AppliElvorin&) = delete;

    // The only instance, null when none.
    static AppliElvorin* DonneInstance();

    // ---- Life cycle

    // The launch initialisation: commands are served from now on; the
    // engine's loading failure, if any, is shown. True.
    bool InitialiseApresLancement();
    // Tears everything down, in this order: the correctors (and the host
    // agents left), the worker pool (before the settings, which a starting
    // worker reads), the personal-dictionary editor, the settings and the
    // profile, the helpers and the bridge, the process-wide tables and data,
    // the display worker.
    void Termine();
    // Termine, then the critical alert of the group and the end of the main
    // loop.
    void TermineEtQuitte(int groupe);
    void MarqueAppelHote() override { estEnAppelHote = true; }
    void EffaceAppelHote() override { estEnAppelHote = false; }
    bool EstEnAppelHote() const override { return estEnAppelHote; }

    // ---- Engine, profile and editors

    // Loads the engine once; the word-combination data are fetched at every
    // call. Answers whether the engine is loaded.
    bool ChargeMoteur();
    // The writing profile, made once; the first call also loads the engine
    // and answers whether it is loaded (an exception: alert 43/46, false);
    // later calls answer true.
    bool PrepareProfil();
    // The engine, the profile, then the preferences window at the panel;
    // when the user confirmed, the settings are applied and written.
    void PrepareMoteur(int panneau) override;
    // The personal-dictionary editor's logic and window, made once; false
    // (alert 43/51) when they cannot be.
    bool PrepareAjoutDico();
    void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) override;
    // The editor, made when needed, imports the text.
    void ImporteDansDicoPerso(const std::string& texte) override;
    // The visual-dictionary bridge, made once. True.
    bool PreparePontPanorel();

    // ---- Module windows

    // The window of that kind, made when there is none (2 dictionaries, 3
    // guides; null for another kind, when the engine cannot be loaded, or
    // when the making fails: alert 43/45 or 43/47 when memory lacked, 44/45
    // or 44/47 otherwise).
    FenModule* DonneFenModule(int sorte);
    // True while a module window is being made, or the dictionaries opened
    // on a word: both may run the event loop (a web view loading its page),
    // the window is known to DonneFenModule only once made, and the word
    // shown last is the one that stays; so a host's request waits until
    // then rather than make a second window or be shown over.
    bool FabriqueFenModuleEnCours() const { return monNbFabriquesEnCours > 0; }
    // Why a work cannot open in this program (FenModule::kDictionnaires,
    // kGuides, kAjoutDicoPerso or kReglages): empty when the maker of its window is
    // installed; otherwise the sentence a disabled command shows, as the
    // explanation of its alert says it («Les guides : ce programme n’a pas
    // encore leur fenêtre.»). Empty for another kind.
    std::string RaisonOuvrageIndisponible(int sorte) const override;
    // An explanation of the alert texts as a sentence of its own, for a
    // disabled command: its first letter a capital.
    static std::string PhraseDExplication(int explication);
    // A command that opens a work whose window this program has not says
    // so (44/180 the dictionaries, 44/181 the guides); nothing otherwise
    // (the making's own failure has had its alert).
    void AlerteSansFenetre(int sorte);
    // A guides window is shown first; then the window joins the list.
    void AjouteFenModule(FenModule* fenetre);
    // From a module window's destructor: it leaves the list (a window other
    // than a corrector window releases its host first).
    void EnregistreFenModule(FenModule* fenetre);
    // The module windows the application made (dictionaries, guides)
    // deleted, each out of the list first; corrector windows, their
    // controllers', only leave the list. At the end of the application.
    void DetruisFenModules();
    void OuvreDictionnaires(int onglet, const UniChaine& mot, AgentTexteur* agent, EtatAbstrait* etat, int a = 0,
                            int b = 0);
    void RetablisEtatDictionnaires(EtatAbstrait* etat);
    // The controllers' request: the same window and agent as the state
    // form; the window consults the word with its record (kept by the
    // caller), the proposal and the flags.
    void OuvreDictionnaires(int type, const UniChaine& mot, IAgentTexteur* agent,
                            const InterfaceAnalexAbs::MotResultat* resultat, int indexProposition,
                            int drapeaux) override;
    // RetablisEtatDictionnaires.
    void AfficheEtatDictionnaires(EtatAbstrait* etat) override;
    // The help text of the entry of the application's table.
    UniChaine DonneNomCommande(int index) const override;
    // The name the windows' titles show: the bundle's, else the
    // application's own (not the process's, a command's file name).
    static constexpr const char* kNomAffiche = "Elvorin";
    UniChaine DonneNomApplication() const override;
    // The corrector's request: the agent's own kind; without a word, the
    // record's written form.
    void OuvreDictionnairesSurMot(int dictionnaire, const UniChaine& mot, IAgentTexteur* agent,
                                  const InterfaceAnalexAbs::MotResultat* resultat, int a, int b) override;
    void OuvreGuidesArticle(int article, int inutilise, const UniChaine& surlignage) override;
    void OuvreGuidesTexte(int guide, const UniChaine& texte) override;
    void RafraichisFenModules();
    // Closes every module window whose kind is neither `sorte` nor 1.
    void FermeFenModulesAutres(int sorte);
    bool FenModuleExiste(int sorte);
    bool FenModuleEstPrincipale(int sorte);
    int DonneNbFenModules() const { return mesFenModules.Grandeur; }

    // ---- Commands

    // A command of a host request: `sorte` a module kind or kAjoutDicoPerso,
    // `a` the tab, guide or whole-document flag. The agent given is the
    // application's once the command runs (in the direct form, or after the
    // launch initialisation with a kind); an agent that no tool took then
    // goes. Before that nothing happens and the caller keeps it.
    void ExecuteCommande(AgentTexteur* agent, int sorte, int a, int b, int c, bool direct, const UniChaine& mot);
    void OuvreFenetreDemarrage();
    // The translucent alert "La commande a échoué." over the screen.
    void AfficheCommandeEchouee() override;
    // The consent dialogue before a customer-service page; the button chosen
    // (0x80000001 for "Continuer"), remembered under the key.
    unsigned int ConfirmeEnvoiDonnees(const UniChaine& cle);

    // ---- Correctors

    void LanceCorrecteur(AgentTexteur* agent);
    CtrlCorrecteur* CreeCorrecteur();
    // The corrector leaves the list (and is no longer current); an agent
    // that only it used, forgotten when its host went, goes.
    void EnleveCorrecteur(CtrlCorrecteur* ctrl) override;
    bool CorrecteurExiste(CtrlCorrecteur* ctrl);
    void ChoisisCorrecteurCourant() override;
    CtrlCorrecteur* DonneDernierCorrecteur();
    void FermeCorrecteurs();
    bool UnCorrecteurEstVisible();
    bool UnCorrecteurAPlusieursPhrases();
    CtrlCorrecteur* DonneCorrecteurPrincipal();
    void MetsCorrecteurCourant(CtrlCorrecteur* ctrl);
    CtrlCorrecteur* DonneCorrecteurCourant() const { return monCorrecteurCourant; }
    void AfficheResultatsCourants();
    bool UnOutilEstOuvert();
    int DonneNbCorrecteurs() const { return mesCorrecteurs.Grandeur; }

    // ---- Host agents

    // The first agent of the kind that matches (below); null when none.
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long identifiant, const char* connexion);
    // An agent of a request joins the list (owned from then on).
    void AjouteTexteur(AgentTexteur* agent);
    bool TexteurExiste(const AgentTexteur* agent) const;
    int DonneNbTexteurs() const { return mesTexteurs.Grandeur; }
    void OublieTexteur(IAgentTexteur* agent) override;
    void LibereTexteurDuModule(FenModule* fenetre);
    void LibereTexteur(int sorte, IAgentTexteur* agent, bool rendsLaMain) override;
    void ReprendsTexteurDuModule(FenModule* fenetre);
    AgentTexteur* DonneTexteurActif();
    void FermeCorrecteurDuCourriel(const UniChaine& idCourriel);
    void ReprendsOutilPrincipal();
    void SuspendsTout();
    // The application became active again.
    void FinSuspension()
    {
        estSuspendu = false;
        gApplicationSuspendue.store(false, std::memory_order_release);
    }
    bool EstSuspendu() const { return estSuspendu; }
    void FermeTout(FenModule* sauf);

    // ---- Notifications of the settings and the personal dictionary

    void ReglagesChanges(bool affichage, bool refiltre, bool redessine);
    void ReanalyseCorrecteurs(bool relire, bool toutes, bool alertes, bool option, std::int16_t mode);
    void MotsDicoPersoChanges(Liste* mots, Liste* graphies, bool rafraichis);

    // ---- The settings' Appli

    bool CorrecteurEstActif() override;
    bool CorrectionEnCours() override;
    int AppliqueReglagesAuxCorrecteurs(bool retourChariot, bool analyse, bool alertes, bool balises,
                                       std::uint16_t choixReprise) override;
    void RafraichisGuides() override;
    void AppliqueReglagesInterface(bool polices, bool couleurs, bool soulignement) override;

    // ---- Document functions

    ITexoDocument* OuvreDocumentAvecPressePapiers(const std::string& nom);
    ITexoDocument* OuvreDocumentAvecURL(const std::string& url, bool* ouvert);
    void OuvreNouveauDocument();
    void ImprimeDocument(ITexoDocument* document);
    // The window of the corrector attached to the document's agent.
    FenModule* DonneFenetreCorrecteurDuDocument(ITexoDocument* document);
    bool DonneIdConnexionDocument(ITexoDocument* document, int taille, char* tampon);
    void ExecuteCommandeSurDocument(ITexoDocument* document, int sorte, int code);

    // ---- Process-wide objects (null when not made)

    PrefsMacCocoa* DonnePrefs() const { return monPrefs; }
    Profil* DonneProfil() const { return monProfil; }
    IAjoutDico* DonneAjoutDico() const { return monAjoutDico; }
    ObjetAppli* DonneFenAjoutDico() const { return maFenAjoutDico; }
    ObjetAppli* DonnePontPanorel() const { return monPontPanorel; }
    bool EstInitialise() const { return estInitialise; }
    bool EstMoteurCharge() const { return estMoteurCharge; }
    // The window of a corrector (its module part), null when none.
    FenModule* DonneFenCorrecteur(CtrlCorrecteur* ctrl);

private:
    // The dictionaries window, made when needed, with the agent attached
    // (null: the one it has); null, after its alert, when there is none.
    FenModuleDictionnaires* PrepareFenDictionnaires(AgentTexteur* agent);
    void Construis();
    // The correctors and the agents, copied (the walks may change the lists).
    std::vector<CtrlCorrecteur*> Correcteurs() const;
    std::vector<AgentTexteur*> Texteurs() const;
    std::vector<FenModule*> FenModules() const;
    AgentTexteur* AgentDuListe(const IAgentTexteur* agent) const;
    // Removes and deletes an agent of the list; its destructor's exception is
    // swallowed.
    void DetruisTexteur(AgentTexteur* agent);

    // ---- Fields, in order

    bool estInitialise = false;
    bool estMoteurCharge = false;
    int monGroupeErreur = 0;
    int monNbFabriquesEnCours = 0;
    int monCodeErreur = 0;
    bool estEnAppelHote = false;
    CtrlCorrecteur* monCorrecteurCourant = nullptr;
    Liste mesCorrecteurs;
    Liste mesTexteurs;
    ListeD mesFenModules;

    // ---- The process-wide objects it creates and deletes

    FabriquesAppli mesFabriques;
    PrefsMacCocoa* monPrefs = nullptr;
    Profil* monProfil = nullptr;
    bool monProfilEssaye = false;
    IAjoutDico* monAjoutDico = nullptr;
    ObjetAppli* maFenAjoutDico = nullptr;
    ObjetAppli* monPontPanorel = nullptr;
    ObjetAppli* monUtilSystemEvents = nullptr;
    ObjetAppli* monLanceurMenuServices = nullptr;
    ObjetAppli* monHoteScripts = nullptr;
    bool estSuspendu = false;
    // The corrector window of each corrector (its module part).
    std::vector<std::pair<CtrlCorrecteur*, FenModule*>> mesFenCorrecteurs;
};

// For a menu item, the number its tag (modulo 100) asks for: the dictionary
// tab or the guide number; 0 for a tag outside the table and for any other
// sender.
int DonneCommandeDeMenu(const plat::ui::ObjetUI* sender);
// The same for a tag.
int DonneCommandeDeTag(long tag);
