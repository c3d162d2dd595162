#pragma once
// The visual dictionary's tab of the dictionaries window. Two pages: the
// thumbnails page, a collection of one thumbnail per illustration of the
// consulted word under a header of the title and the logo, over a footer
// with a credit line; and the plate page, the plate view (EcranPanorel)
// under the plate's title, the previous and next buttons, the display mode
// and the logo. The tab follows its work's controller (CtrlIllustrations):
// what the controller asks (a plate, a link, the thumbnails) picks the
// page; what the person does there goes back into the controller, and
// every change of page by the person is archived in the window's history
// first. Without the visual module every plate asked for is the sample
// plate of label 635, beside the promotion panel, and previous and next
// stay disabled.
//
// The tab's interface is built here (TabIllustrations::ConstruisVue); the
// toolkit's bindings of the original interface are explicit updates: the
// collection's selection and the plate view's selection are read back into
// the tab after each change, and the buttons' enabling follows the
// collection and the module at each adjustment.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/QCBoutonImage.h"
#include "controls/QCCollectionView.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/visual/window/MenuVignette.h"
#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueDefilement.h"

class CtrlIllustrations;
class VignetteCollectionItem;

class TabIllustrations : public TabOuvrages,
                         public RepondImpression,
                         public DelegueEcranPanorel,
                         public QCDelegueCollectionView {
public:
    // The label whose plate stands for every plate without the module.
    static constexpr std::int32_t kRequeteIncitative = 635;
    static constexpr int kPageVignettes = 0;
    static constexpr int kPageEcran = 1;
    static constexpr double kHauteurEntete = 45;
    static constexpr double kHauteurPiedDePage = 40;
    // The notifications the window listens to.
    static constexpr const char* kNotificationArchive = "TexoDicoArchiveEtatCourantNotification";
    static constexpr const char* kNotificationMotsRemplacement = "TexoDicoMotsRemplacementNotification";

    explicit TabIllustrations(plat::ui::Rect cadre = {0, 0, 679, 500});
    ~TabIllustrations() override;

    // ---- Entries of a thumbnail's label menu: appended (or inserted under
    // a parent's entry, `sousEtiquette`) when the tab's work shows the
    // label (every tab leaves out 3926 and 4086; a null tab too).
    static bool EtiquetteAffichable(const TabIllustrations* tab, std::uint32_t etiquette);
    static void ajouterMenuItemAvecTitre(TabIllustrations* tab, const std::string& titre, int indentation,
                                         std::uint32_t tag, const std::shared_ptr<VignetteCollectionItem>& item,
                                         MenuVignette& menu);
    static void ajouterMenuItemAvecTitre(TabIllustrations* tab, const std::string& titre, int indentation,
                                         std::uint32_t tag, const std::shared_ptr<VignetteCollectionItem>& item,
                                         MenuVignette& menu, std::uint32_t sousEtiquette);

    // ---- The list of works' messages.
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    // The tab's view's key equivalent (the visual module's switch, in the
    // thumbnails page only).
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e) override;
    // A controller not null and not the one shown is taken: true; the same
    // one: false; null: true, the current one kept.
    bool prendsOuvrageIllus(CtrlDictionnaires* ctrl);
    // Shows the controller's work (a controller of type 16 changes
    // nothing; with no controller at all, nothing).
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    // The scroll position to apply once, at the next thumbnails page
    // (none for a link state).
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    std::string titrePourHistorique() const;
    plat::ui::Vue* initialFirstResponder();
    void print() override;
    // Printing always; the export («exporter:») in the plate page only;
    // any other action not.
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;

    // ---- The pages.
    bool estModeVignettes() const { return maPage == kPageVignettes; }
    bool estModeEcran() const { return maPage == kPageEcran; }
    int page() const { return maPage; }
    void quicklookIllustration();
    void afficherEcranPrecedent();
    void afficherEcranSuivant();
    // `parLaPersonne`: a person's action (the thumbnail item given, or the
    // tab), archived first; false for the program's own calls.
    void afficherEcranAvecVignetteSelectionnee(bool parLaPersonne);
    // A label chosen in a thumbnail's menu: the replacement word, then
    // the plate on the next turn of the run loop (the menu has closed).
    void afficherEtiquette(const MenuVignette::Entree& entree);
    // The entry's plate (null: the selected thumbnail's, without module
    // the sample plate).
    void _afficherEtiquette(const MenuVignette::Entree* entree, bool parLaPersonne);
    // The first entry's tag of what the person acted on (a thumbnail or an
    // entry) is asked of the controller; 0 for none.
    void afficherVueEcran(bool parLaPersonne, std::uint32_t etiquetteMenu = 0);
    void afficherVueVignettes(bool parLaPersonne);
    void ajusteInterface();
    void rafraichirVignettes();
    void setSelectedVignette(std::int32_t index);
    void setSelectedEtiquette(std::uint32_t etiquette);
    std::int32_t selectedVignette() const { return maSelectedVignette; }
    std::uint32_t selectedEtiquette() const { return maSelectedEtiquette; }
    double positionDefilement() const;
    void prendsPositionDefilement(double y) { maPositionDefilement = {0, y}; }
    plat::ui::Point positionDefilementAAppliquer() const { return maPositionDefilement; }
    const panorel::IdEcran& ecranAffichay() const { return monEcranPanorel->ecranAffichay(); }
    bool possedeModule() const;

    // ---- Titles, logo and module (drawing side).
    // The header title from light mark-up («<b>» … «</b>»): kept as text
    // and as its emphasised range.
    void afficheTitre(const std::string& balise);
    const std::string& titre() const { return monTitre; }
    void setTitreEcran(const std::string& titre);
    std::string titreVignettes() const;
    // The plate's title and the colour it is drawn in (white on screen,
    // black when printing).
    const std::string& titreEcranTexte() const { return monTitreEcranTexte; }
    static plat::ui::Couleur CouleurTexte();
    // The header's text as drawn: the title, then «, » and the category;
    // the emphasised range of the title (none: debut == fin).
    struct TexteEntete {
        std::string texte;
        size_t debutEmphase = 0, finEmphase = 0;
    };
    TexteEntete texteEntete() const;
    // «LogoPanorel» or «LogoPanorelNano», «Impr» appended when printing.
    static std::string nomLogo(bool module, bool impression);
    std::string donneLogo() const;
    void rafraichirModule();

    // ---- The plate view's delegate: a word clicked in it becomes the
    // window's replacement word.
    void ecranPanorelDidChangeSelection(EcranPanorel& ecran) override;
    void ecranPanorelDidChangeSelection(const std::string& mot) override;
    // ---- The collection's delegate.
    void collectionViewSelectionDidChange(QCCollectionView& c) override;
    void collectionViewDoubleCliqueSurObjet(QCCollectionView& c, const std::shared_ptr<QCObjetCollection>& o) override;
    std::optional<double> collectionViewTailleEntete(QCCollectionView& c) override;
    std::optional<double> collectionViewTaillePiedDePage(QCCollectionView& c) override;
    bool repondDrawEntete() const override { return true; }
    void collectionViewDrawEntete(QCCollectionView& c, plat::ui::ContexteDessin& dc, const plat::ui::Rect& r) override;
    bool repondDrawPiedDePage() const override { return true; }
    void collectionViewDrawPiedDePage(QCCollectionView& c, plat::ui::ContexteDessin& dc,
                                      const plat::ui::Rect& r) override;
    // The credit line of the thumbnails (a setting; empty: the rule only).
    static void MetsLigneCredit(std::string ligne);
    static const std::string& LigneCredit();

    // ---- Export of the plate shown.
    static constexpr int kLargeurExport = 800;
    static constexpr int kHauteurExport = 530;
    // The replay of a display list into 8-bit RGB pixels of a size, rows
    // top down (the toolkit's renderer, installed by the program; without
    // one the export is not offered).
    using RenduPixels = std::function<bool(const plat::ui::ContexteDessin& dessin, int largeur, int hauteur,
                                           std::vector<unsigned char>& rvb)>;
    // Answers the previous renderer.
    static RenduPixels MetsRenduPixels(RenduPixels rendu);
    static bool ExportEstPossible();
    // Asks where to save (the plate's title and ".jpg", in the folder used
    // last), draws the plate view at 800 by 530, encodes it as a JPEG of
    // the best quality and writes it whole under a temporary name in that
    // folder, then renames it. A cancelled panel writes nothing; a failed
    // step shows its alert and leaves no file. True when a picture was
    // written.
    bool exporter();
    // The plate view's picture at the export size as JPEG bytes; empty,
    // with the failed step's message, on failure.
    std::string ImageExport(std::string& erreur);
    // The message of the last failed export (empty: none).
    const std::string& erreurExport() const { return monErreurExport; }
    static std::string EncodeJPEG(const std::vector<unsigned char>& rvb, int largeur, int hauteur, int qualite);
    // Writes the bytes under a temporary name beside the path, then renames
    // it; nothing is left behind on failure.
    static bool EcrisEnEntier(const std::string& chemin, const std::string& octets, std::string& erreur);

    // The plate view's menu as it opens: the two consultation entries'
    // titles from the replacement word cut after five spaces.
    void menuNeedsUpdate(plat::ui::Menu& menu);
    plat::ui::Menu& menuEcran() { return *monMenuEcran; }

    // ---- Views.
    // The pages laid out again over the tab's view's bounds when they
    // changed (at each display: the stack resizes the view with the
    // window).
    void disposeVues();
    CtrlIllustrations* ouvrage() const { return monOuvrage; }
    EcranPanorel& ecranPanorel() { return *monEcranPanorel; }
    QCCollectionView& vignettes() { return *mesVignettes; }
    plat::ui::VueDefilement& defilement() { return *monDefilement; }
    plat::ui::Controle& titreEcran() { return *monTitreEcran; }
    QCBoutonImage& boutonPrecedent() { return *monBoutonEcranPrecedent; }
    QCBoutonImage& boutonSuivant() { return *monBoutonEcranSuivant; }
    plat::ui::BoutonDeroulant& boutonModeAffichage() { return *monBoutonModeAffichage; }
    plat::ui::Controle& logoEcran() { return *monLogoPanorelEcran; }
    int panneauTitre() const { return monPanneauTitre; }
    const std::string& logo() const { return monLogoPanorel; }
    // The «Aucune illustration» alert is up (the tab's own record of it).
    bool alerteAffichee() const { return monAlerteAffichee; }

private:
    void awakeFromNib();
    void ChoisisPage(int page);
    void ArchiveEtat();
    void AfficheMotRemplacement(const std::string& mot);
    void MetAJourBoutons();
    std::shared_ptr<VignetteCollectionItem> ItemA(std::int32_t index) const;

    EcranPanorel* monEcranPanorel = nullptr;
    plat::ui::Controle* titreOuvrageView = nullptr;
    plat::ui::Vue* mesPages[2] = {nullptr, nullptr};
    int monPanneauTitre = 0;
    QCCollectionView* mesVignettes = nullptr;
    plat::ui::Controle* monTitreEcran = nullptr;
    QCBoutonImage* monBoutonEcranPrecedent = nullptr;
    QCBoutonImage* monBoutonEcranSuivant = nullptr;
    plat::ui::BoutonDeroulant* monBoutonModeAffichage = nullptr;
    plat::ui::Controle* monLogoPanorelEcran = nullptr;
    std::int32_t maSelectedVignette = -1;
    std::uint32_t maSelectedEtiquette = 0;
    std::string monLogoPanorel;
    CtrlIllustrations* monOuvrage = nullptr;
    plat::ui::Point maPositionDefilement{0, 0};
    plat::ui::Taille maTailleDisposee{};

    plat::ui::VueDefilement* monDefilement = nullptr;
    std::unique_ptr<plat::ui::Menu> monMenuEcran;
    int maPage = kPageVignettes;
    std::string monTitre;
    std::string monTitreEcranTexte;
    // The last replacement word the tab gave the window.
    std::string monMotRemplacement;
    std::string monErreurExport;
    bool monAlerteAffichee = false;
    bool monRemplacementVignettes = false;
    // Alive while the tab is: the deferred half of a menu choice checks it.
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
    std::weak_ptr<bool> mesVuesVivantes;
};
