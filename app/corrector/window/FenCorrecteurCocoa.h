#pragma once
// The window controller of a corrector window: it loads the interface file
// "Correcteur", owns the window's views (model objects), and is the
// delegate of its window and its text view. The corrector window
// (FenCorrecteur) forwards the controller's requests to it; it hands the
// user's edits, undo and redo, the batch slices and the window's events
// back to the controller (CtrlCorrecteur).
//
// Delayed work (the re-analysis 5/3 s after the last edit, the batch
// slices) goes through the window model's timers, cancelled when the
// window closes or hides. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/window/TexoCorrTextView.h"
#include "app/shell/ContratImpression.h"
#include "app/shell/DTextView.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Minuteur.h"

class ArborescenceDesPrismes;
class CtrlCorrecteur;
class CorrectionDetectionsView;
class DMenuBouton;
class DToolbarBouton;
class TexoSliderZoom;
class TexoSearchField;
class DetectionsView;
class IndicateurProgres;
class ItemPrisme;
class OperationUndoObjC;
class PanneauDetailsView;
class PrismeDetectionsView;
class QCNibHelper;
class SouligneCocoa;
class TexoTooltip;
class TooltipCocoa;
class TraitementMultiple;
class ValeursPreferences;

namespace plat {
class PreferencesUtilisateur;
}  // namespace plat

namespace plat::ui {
class BarreOutils;
class Controle;
class ElementBarreOutils;
class ElementMenu;
class Menu;
class VueDefilement;
}  // namespace plat::ui

class FenCorrecteurCocoa : public DelegueTexte,
                           public plat::ui::DelegueFenetre,
                           public DelegueCorrTextView,
                           public ProprietaireSuivi,
                           public RappelImpression {
public:
    // Keys of the temporary attributes of the text's underlines and
    // highlights.
    static constexpr const char* kAttributObjetSouligne = "QuorelObjetSouligne";
    static constexpr const char* kAttributStyleSouligne = "QuorelStyleSouligne";
    static constexpr const char* kAttributSoulignement = "soulignement";
    static constexpr const char* kAttributCouleurSoulignement = "couleurSoulignement";
    static constexpr const char* kAttributFond = "couleurFond";
    // Seconds between the last edit and its re-analysis.
    static constexpr double kDelaiEdition = 1.6666666666666667;

    // A window controller of the controller; null when the interface file
    // cannot be loaded. The window is built by the first `window`.
    static std::unique_ptr<FenCorrecteurCocoa> initWithControleur(CtrlCorrecteur* ctrl);
    ~FenCorrecteurCocoa() override;
    FenCorrecteurCocoa(const FenCorrecteurCocoa&) = delete;
    FenCorrecteurCocoa& operator=(const FenCorrecteurCocoa&) = delete;

    // The window, loaded and set up on the first call.
    plat::ui::Fenetre* window();
    // Closes the window (hidden, its delayed work cancelled).
    void close();

    // ---- Accessors
    CtrlCorrecteur* controleur() const { return monCtrlCorr; }
    ValeursPreferences* ctrlPrefs() const { return monCtrlPrefs; }
    TexoCorrTextView* textView() const { return textView_; }
    CorrectionDetectionsView* correctionDetectionsView() const { return correctionDetectionsView_; }
    // The prism list of the mode (the one with context in mode 2).
    PrismeDetectionsView* prismeDetections() const;
    // The list of the mode; null for a mode outside 0-2.
    DetectionsView* detectionsView() const;
    void prendsControleur(CtrlCorrecteur* ctrl) { monCtrlCorr = ctrl; }
    // The controller's tooltip, shown through this window's panel.
    void prendsTooltip(TooltipCocoa* tooltip);
    TooltipCocoa* tooltipObjet() const { return monTooltip; }
    std::uint32_t actifs() const { return mesActifs; }
    std::uint16_t choixReglages() const { return mesChoixReglages; }
    bool impressionActive() const { return monImpressionActive; }
    bool correcteurDisponible() const { return true; }
    bool etatImpressionCourant() const { return etatImpression; }
    void setEtatImpression(bool oui) { etatImpression = oui; }
    int modeListe() const { return monModeListeDetections; }
    plat::ui::Controle* texteStats() const { return monTexteStats; }
    IndicateurProgres* progresCorrAuto() const { return monProgresCorrAuto; }
    // The times the toolbar's visible items were validated again.
    int nbRevalidations() const { return monNbRevalidations; }
    // The system beeps (a refused edit).
    int nbBips() const { return monNbBips; }
    bool affichageAuto() const;
    void setAffichageAuto(bool oui);
    double posDefilement() const { return maPosDefilement; }
    bool texteAttendRafraichissementCourant() const { return texteAttendRafraichissement; }

    // ---- Settings bindings
    // The control's value follows the key of the window's values; with
    // `observe` a change of the key is also written to the settings.
    void bindControle(plat::ui::Controle* controle, const std::string& cle, bool observe);
    // The settings of an observed key changed in the window's values.
    // `duControleurReglages`: the change is one of the settings
    // controller's content (written into the settings store), not of the
    // prism search dictionary.
    void observeValueForKeyPath(const std::string& cle, bool duControleurReglages = true);
    const std::vector<std::string>& clesPrefsObservees() const { return mesClesPrefsObservees; }
    // Stops every delayed work and observation of the window.
    void annuleNotifications();

    // ---- Operations called through FenCorrecteur
    void setActifs(std::uint32_t actifs);
    void setChoixReglages(std::uint16_t choix) { mesChoixReglages = choix; }
    void setImpressionActive(bool oui);
    void changeDeModeDetections(int mode);
    void videEditeur();
    void prendsPosDefilement();
    void afficheTitre(const std::string& titre);
    void metsTitrePrisme(const std::string& titre);
    // The header of the prism title's column.
    const std::string& enteteTitrePrisme() const { return monEnteteTitrePrisme; }
    void afficheStatsLocales(const std::string& texte);
    void rafraichirAffichage();
    // Appends a sentence's text after the sentences shown, in place of as
    // much of the text kept waiting for them (gardeTexteEnAttente).
    void appendText(const std::u16string& texte, const plat::ui::Couleur& couleur);
    // The text from `debut` to the end kept on screen, its underlines off,
    // until appended sentences replace it; edits in it are refused
    // meanwhile, since no sentence shown gives its place in the host.
    void gardeTexteEnAttente(std::int32_t debut);
    // What is left of the kept text cut.
    void oteTexteEnAttente();
    // The length of the kept text (UTF-16 units, at the end).
    std::int32_t longueurEnAttente() const { return maLongueurEnAttente; }
    // The text from `debut` on cut (the kept text with it).
    void coupeTexte(std::int32_t debut);
    void rafraichisTexte(bool force);
    void rafraichisToi();
    void scrolleJusqua(std::int32_t debut, std::int32_t longueur, bool auMilieu);
    void commenceDetectionsMultiples(TraitementMultiple* lot);
    void traiteDetections();
    void setRemplacementParControleur(bool oui) { remplacementParControleur = oui; }
    bool estEnAttenteEdition() const { return monTexteEdition.has_value(); }
    // The range of the pending edit.
    std::int32_t debutEdition() const { return monDebutEdition; }
    std::int32_t longueurEdition() const { return maLongueurEdition; }

    // ---- The text: UTF-16 positions, their bytes, temporary attributes
    std::int32_t longueur() const;
    std::u16string sousTexte(std::int32_t debut, std::int32_t fin) const;
    // The bytes of a UTF-16 position of the text.
    long Octet(std::int32_t unite) const;
    // The rectangle of a range (text view coordinates).
    plat::ui::Rect rectPourRange(std::int32_t debut, std::int32_t longueur) const;
    std::vector<plat::ui::Rect> rectArrayForCharacterRange(std::int32_t debut, std::int32_t longueur) const override;
    plat::ui::Rect boundingRectForCharacterRange(std::int32_t debut, std::int32_t longueur) const
    {
        return rectPourRange(debut, longueur);
    }
    // The visible part of the text view.
    plat::ui::Rect rectVisible() const;
    plat::ui::VueDefilement* defilement() const { return monDefilement; }
    void MetsAttributTemporaire(std::int32_t debut, std::int32_t fin, const char* cle, const std::string& valeur);
    void RetireAttributTemporaire(std::int32_t debut, std::int32_t fin, const char* cle);
    // Every temporary attribute over the range.
    void RetireAttributsTemporaires(std::int32_t debut, std::int32_t fin);
    // The window's invalidation of the text view's cursor rectangles: they
    // are rebuilt on the next turn of the loop.
    void invalidateCursorRects() override
    {
        ++monNbInvalidations;
        if (textView_ != nullptr) textView_->invalideRectsCurseur();
    }
    int nbInvalidations() const { return monNbInvalidations; }
    // The text colour over a range.
    void MetsCouleurTexte(std::int32_t debut, std::int32_t fin, const plat::ui::Couleur& couleur);
    std::optional<plat::ui::Couleur> CouleurTexteA(std::int32_t position) const;

    // The attributes of a record's underline, key and value.
    static std::vector<std::pair<std::string, std::string>> donneAttributsSouligne(const SouligneCocoa* souligne);
    // The fixed colours of some prisms.
    static std::optional<plat::ui::Couleur> couleurParPrisme(std::uint16_t prisme);
    // A colour as the attributes write it: its 16-bit components and alpha.
    static std::string Ecris(const plat::ui::Couleur& couleur);

    // ---- Undo bridge (the text view's undo manager)
    plat::GestionnaireAnnulations& undoManager() { return textView_->undoManager(); }
    void registerUndo(const std::shared_ptr<OperationUndoObjC>& operation);
    void executeUndoRedo(const std::shared_ptr<OperationUndoObjC>& operation);
    void avantUndoRedo();
    void apresUndoRedo();
    // The menu items Undo and Redo; false when nothing was done.
    bool annule();
    bool retablit();

    // ---- Text view delegate
    bool shouldChangeTextInRange(std::int32_t debut, std::int32_t longueur, const std::u16string& texte) override;
    void textDidChange() override;
    void editionCallbackTimer();
    // The pending edits the timer handed to the controller.
    int nbTraitementsEdition() const { return monNbTraitementsEdition; }

    // ---- The text view's delegate and the owner of its tracking rectangles
    // A click in the text: the controller handles it at the character
    // under the event (the text's length past its end).
    bool clicDansFenCorr(const plat::ui::EvenementSouris& e, bool* traiteApresDelai, bool pourMenuC) override;
    CtrlCorrecteur* controleurCorrection() const override { return monCtrlCorr; }
    // Whether the selection's rectangles (an insertion point 2 wide) meet
    // the rectangle; never for the selection at 0 of length 0.
    bool selectionToucheRect(const plat::ui::Rect& r) override;
    ProprietaireSuivi* proprietaireSuivi() override { return this; }
    bool tooltipVisible(plat::ui::Rect& cadreEcran, std::int32_t& debut, std::int32_t& fin) override;
    void layoutManagerDidCompleteLayoutForTextContainer(bool aLaFin) override;
    // The temporary attributes drawn, on screen and printed alike.
    static const std::vector<plat::ui::AttributTemporaire>& layoutManagerShouldUseTemporaryAttributes(
        const std::vector<plat::ui::AttributTemporaire>& attributs, bool /*versEcran*/)
    {
        return attributs;
    }
    // The selection the text view proposes, unchanged.
    static TexoCorrTextView::Plage textViewWillChangeSelection(TexoCorrTextView::Plage /*ancienne*/,
                                                               TexoCorrTextView::Plage nouvelle)
    {
        return nouvelle;
    }
    // Entering and leaving an underline's element or the bridge zone.
    void mouseEntered(const EvenementSuivi& e) override;
    void mouseExited(const EvenementSuivi& e) override;
    void sourisSurSouligne(Souligne* souligne);
    void cacheTooltip();
    // The underline under the pointer; null.
    Souligne* souligneCourant() const { return monSouligneCourant; }
    // The seconds before a hovered underline shows its tooltip (the setting
    // "delaiTooltip": 2 0.2 s, 3 0.5 s, 4 never, other at once); none for
    // never.
    static std::optional<double> DelaiTooltip();
    static constexpr double kDelaiCacheTooltip = 1.0 / 6.0;
    // The window side of the tooltip (its panel and rows).
    TexoTooltip* texoTooltip() const { return monTexoTooltip.get(); }
    std::shared_ptr<TexoTooltip> partageTexoTooltip() const { return monTexoTooltip; }
    // The pointer in the tooltip's panel.
    bool sourisDansTooltip() const;

    // ---- Window delegate
    bool windowShouldClose();
    void windowWillClose();
    void windowDidResize() { texteABouge(); }
    void windowDidBecomeKey() {}
    void windowDidBecomeMain();
    void texteABouge();
    void largeurAChange();
    void afficheLesSurlignes();
    bool windowShouldPopUpDocumentPathMenu() const { return false; }

    // Open corrector windows, and the point where the next one goes.
    static int NbFenetresOuvertes();
    static plat::ui::Point PointCascade();

    // ---- The prism tree, its favourites and the details pane's prism
    // (FenCorrecteurCocoaPrismes.cpp)
    ArborescenceDesPrismes* arbrePrisme() const;
    // The root of the tree, and its favourites folder (null when none).
    ItemPrisme* racinePrismes() const;
    ItemPrisme* pretePrismeFavoris() const;
    // The favourites, first in the controller (which may refuse), then in
    // the tree; false when nothing changed. A negative or too large index
    // appends; -1 removes the last child.
    bool ajouterFavori(std::uint16_t idUnique, int childIndex);
    bool deplacerFavori(int indexSource, int indexDestination);
    bool supprimerFavori(std::uint16_t idUnique, int childIndex);
    // The clicked row's prism, or the details pane's, in or out of the
    // favourites.
    void toggleElementActuelFavori();
    void supprimerPrismeSelectionnay();
    // 0 deselects every row and hides the details pane.
    void selectionneLignePrisme(std::uint16_t prisme);
    void selectionneLignePrismeFavori(std::int16_t index);
    // The same asked by the controller: the controller is not told back.
    void selectionneLignePrismeDuControleur(std::uint16_t prisme);
    void affichePrismeRepartition(std::uint16_t classe);
    // The leaves of the details pane's group, and the 1-based place of its
    // prism among them (0 without a prism).
    std::uint32_t nombreFiltres() const;
    std::uint32_t filtreCourant() const;
    void ajusteInterfacePanneauDetails();
    // Observers of "nombreFiltres" and "filtreCourant": told the key.
    void observeFiltres(std::function<void(const std::string& cle)> observateur);
    // The details pane: its prism, shown or not.
    void afficherPanneauDetails();
    void setPanneauDetailsVisible(bool visible);
    bool panneauDetailsAffichay() const { return monPanneauDetailsAffichay; }
    ItemPrisme* itemPanneauDetails() const;
    void setItemPanneauDetails(ItemPrisme* item);
    // The details pane (null when the interface file has none), and the
    // refresh of its shown panel.
    PanneauDetailsView* panneauDetailsView() const;
    void rafraichisPanneauDetails();
    // The context menu of the details pane, built once for the process.
    static plat::ui::Menu& menuPanneauDetails();
    // The outline's saved form of an item (its archived unique identifier)
    // and the item found back from it (null when none).
    std::vector<std::uint8_t> outlineViewPersistentObjectForItem(const ItemPrisme* item) const;
    ItemPrisme* outlineViewItemForPersistentObject(const std::vector<std::uint8_t>& donnees) const;
    // The texts of the outline's rows ("Titre", "Icone") and their help.
    std::string outlineViewObjectValue(const std::string& colonne, const ItemPrisme* item) const;
    std::string outlineViewToolTip(const ItemPrisme* item) const;

    // ---- Labels, colours and texts of the window (FenCorrecteurCocoaMenus.cpp)

    // The toolbar items' labels and tool tips, looked up once.
    enum class Outil {
        Corriger,
        Retablir,
        Ignorer,
        Reactiver,
        Ajouter,
        Naviguer,
        Reglages,
        Dictionnaires,
        Guides,
        Imprimer
    };
    struct TexteOutil {
        std::string libelle;
        std::string bulle;
    };
    static const TexteOutil& TexteDOutil(Outil outil);
    // The display text of a key of the window's string tables: the main
    // bundle's, else the window's own table, else the default (its \Uxxxx
    // escapes read), else the key.
    static std::string Localise(const std::string& cle, const std::string& defaut = {});
    // The colour of a kind of appended text: 2 grey, 3 amber, 4 blue, else
    // black.
    static plat::ui::Couleur couleurTexteSorte(int sorte);
    // The user defaults the window keeps its zoom in: those installed here,
    // else the settings' (none without either).
    static void MetsPreferencesUtilisateur(plat::PreferencesUtilisateur* prefs);
    static plat::PreferencesUtilisateur* PreferencesUtilisateur();
    static constexpr const char* kCleZoom = "agrandissementCorrecteur";
    static constexpr const char* kIdBarreOutils = "toolbar.correcteur";
    // The name under which the prism tree saves its open rows.
    static constexpr const char* kNomAutosaveArbre = "Prismes";

    // ---- Toolbar
    std::unique_ptr<plat::ui::ElementBarreOutils> toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                               bool pourInsertion);
    static const std::vector<std::string>& toolbarDefaultItemIdentifiers();
    static const std::vector<std::string>& toolbarAllowedItemIdentifiers();
    // Updates an item's face, action and menu from the active commands;
    // whether it is enabled.
    bool validateToolbarItem(plat::ui::ElementBarreOutils& item);
    // Validates every item of the toolbar.
    void valideBarreOutils();
    plat::ui::BarreOutils* barreOutils() const { return maBarre.get(); }
    DMenuBouton* boutonCorriger() const { return monBoutonCorriger.get(); }
    DMenuBouton* boutonIgnorer() const { return monBoutonIgnorer.get(); }
    DToolbarBouton* boutonAjouter() const { return monBoutonAjouter.get(); }
    DMenuBouton* boutonReglages() const { return monBoutonReglages.get(); }
    DMenuBouton* boutonDico() const { return monBoutonDico.get(); }
    DMenuBouton* boutonGram() const { return monBoutonGram.get(); }
    plat::ui::Controle* boutonAnaDet() const { return monBoutonAnaDet; }
    plat::ui::Menu* menuNaviguer() const { return sMenuNaviguer.get(); }
    plat::ui::Menu* menuReglages() const { return sMenuReglages.get(); }
    // The modifiers of a button's key equivalent (0 for none).
    unsigned modificateursEquivalent(const plat::ui::Controle& bouton) const;
    // An image put on a button at the height of its current one.
    static void substitueImage(const std::string& image, DToolbarBouton& bouton);

    // ---- Menus
    // The main menu's "Correcteur" menu; null when the main menu has none.
    plat::ui::Menu* menuCorrecteur() const { return monMenuCorrecteur; }
    void setMenuCorrecteur(plat::ui::Menu* menu) { monMenuCorrecteur = menu; }
    // Validates an item of `menu` (null: a menu of no known kind) by its
    // action (the action's name is the item's represented object).
    bool validateMenuItem(plat::ui::ElementMenu& item, plat::ui::Menu* menu);
    void ajusteMenuCorrecteur(plat::ui::ElementMenu& item, plat::ui::Menu* menu, std::uint32_t actives);
    // A detection's group: its number and name.
    struct Groupe {
        std::uint16_t numero = 0;
        std::string nom;
    };
    void ajusteMenuCorrecteurGroupes(plat::ui::ElementMenu& item, plat::ui::Menu* menu);
    static void ajusteMenuCorrecteurGroupes(plat::ui::ElementMenu& item, const std::vector<Groupe>& groupes);
    // Gives the item the key with Command, taken from its siblings.
    static void metsCarEquivalent(const std::string& touche, plat::ui::ElementMenu& item, plat::ui::Menu& menu);
    static unsigned ModificateursDe(const plat::ui::ElementMenu& item);
    bool validateUserInterfaceItem(const plat::ui::ElementMenu& item) const;
    // Whether the menu is the main menu's or one of its submenus'.
    bool estDuMenuPrincipal(const plat::ui::Menu* menu) const;

    // ---- Context menus
    // The shared context menu, emptied and filled for the type; a button's
    // menu for types 4 and 5.
    plat::ui::Menu* donneMenuContextuel(int type) override;
    static plat::ui::Menu& menuContextuelPartage();
    void remplisMenuContextuel(plat::ui::Menu& menu, int type);
    plat::ui::ElementMenu& insereElement(const std::string& titre, plat::ui::Menu& menu, long tag, size_t section);
    plat::ui::ElementMenu& insereElement(const std::string& titre, plat::ui::Menu& menu, const std::string& action,
                                         std::function<void(plat::ui::ElementMenu&)> envoi, size_t section);
    // A right click over the shown details panel pops its menu (the menu
    // popped, for the tests); false otherwise.
    bool intercepteMenuContextuel(plat::ui::Point pointFenetre);
    const plat::ui::Menu* dernierMenuSurgi() const { return monDernierMenuSurgi; }

    // ---- Commands (FenCorrecteurCocoaCommandes.cpp)
    void cmdCorriger();
    void cmdDecorriger();
    void cmdReactiver();
    void cmdAjouter();
    void cmdReglages();
    void cmdGramDiag();
    void cmdAnalyseDetaillee();
    // The sender's tag when at least 1, else ignore.
    void cmdIgnorer(long tag);
    void cmdErreur();
    void cmdNatureFonction();
    // From the arrows (the chosen cell), from a menu item (its tag), from
    // anything else (0).
    void cmdNavDetections(const plat::ui::Controle& cellule);
    void cmdNavDetections(const plat::ui::ElementMenu& item);
    void cmdNavDetections();
    void cmdMenuContextuel(long tag);
    void cmdMenuReglages(long tag);
    void cmdRechercherCas();
    void cmdContextePrisme() {}
    void cmdStats() {}
    // With a menu item, its tag modulo 100 names the work; else 0.
    void doCmdDictionnaire(const plat::ui::ElementMenu* item);
    void doCmdGuides(const plat::ui::ElementMenu* item);
    void doCmdDicoPersonnel();
    void doCmdPrisme(long identifiant);
    void prismeRechercheLibre(const std::string& texte);
    const std::string& prismeRecherche() const { return monTextePrismeRech; }
    // The settings panel's search field (not owned; null when none).
    void setChampRech(TexoSearchField* champ) { monChampRech = champ; }
    TexoSearchField* champRech() const { return monChampRech; }
    // False once the window controller is being destroyed.
    std::weak_ptr<bool> vivant() const { return monVivant; }
    void cacherPanneauDetails() { setPanneauDetailsVisible(false); }
    void montreLesFavoris();
    void ajouteAuxFavoris() { toggleElementActuelFavori(); }
    void retireDesFavoris() { toggleElementActuelFavori(); }
    // Presses the button of a command through its key equivalent.
    void simuleClicSurBouton(std::uint32_t code);
    // The last command sent to the controller: code, from a menu, argument.
    struct Commande {
        std::uint32_t code = 0;
        bool depuisMenu = false;
        std::uint32_t parametre = 0;
        bool operator==(const Commande&) const = default;
    };
    const std::optional<Commande>& derniereCommande() const { return maDerniereCommande; }
    void oublieDerniereCommande() { maDerniereCommande.reset(); }

    // ---- Focus
    bool focusEstDansPanneauPrisme() const;
    bool focusEstDansListe() const;

    // ---- Keys: the window's routing, the key table, cancel, typing
    // redirected to the search field
    bool sendEvent(const plat::ui::EvenementClavier& e);
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e);
    bool handleKeyPress(const plat::ui::EvenementClavier& e);
    // A key of the text view (its first responder): the key table first;
    // after the text's own handling of an arrow the controller reads the
    // selection again.
    bool toucheDuTexte(const plat::ui::EvenementClavier& e) override;
    void cancelOperation();
    void noResponderFor(const plat::ui::EvenementClavier& e);
    // The first character of a key ignoring modifiers, with the model's
    // key names read as their characters (Return "\r", the arrows
    // U+F700-U+F703...); 0 for none.
    static char32_t CaractereTouche(const std::string& caracteres);

    // ---- Zoom
    TexoSliderZoom* sliderZoom() const { return monSliderZoom.get(); }
    void changerTaille();
    void gesteZoom(double grossissement);
    void zoomAugmenter();
    void zoomDiminuer();
    void zoomDefaut();

    // ---- Printing
    void print();
    void runPageLayout();
    bool debuteImpression() override;
    void printOperationDidRun(bool succes);
    void printOperationDidRun(plat::ui::OperationImpression& op, bool succes, void* contexte) override;
    int nbMisesEnPage() const { return monNbMisesEnPage; }

    // ---- Window and split view delegate
    void windowDidMove();
    void windowDidResignKey();
    // The divider a point of the split view drags (0 or 1); none.
    std::optional<int> splitViewDividerForPoint(plat::ui::Point pointSplit) const;
    // The proposed divider rectangle, 1 point left and 1 wider.
    static plat::ui::Rect splitViewCursorRect(const plat::ui::Rect& propose);

private:
    explicit FenCorrecteurCocoa(CtrlCorrecteur* ctrl, std::unique_ptr<plat::ui::Fenetre> fenetre);
    void awakeFromNib();
    void windowDidLoad();
    void AfficheProgression(TraitementMultiple* lot);
    void FinDuLot();
    void ObserveStockage();
    void ProgrammeEdition();
    // The controller's window and its live display are there.
    bool ControleurAffiche() const;

    // ---- Views, in the interface file's order (owned by the window)
    plat::ui::Vue* maSplitView = nullptr;
    plat::ui::Vue* prismeSplit = nullptr;
    plat::ui::Vue* corrSplit = nullptr;
    plat::ui::Vue* dragView = nullptr;
    plat::ui::Vue* dragViewCentre = nullptr;
    plat::ui::Vue* monArbrePrisme = nullptr;
    plat::ui::Vue* titrePrismeView = nullptr;
    plat::ui::Vue* titreArbrePrismeView = nullptr;
    TexoCorrTextView* textView_ = nullptr;
    plat::ui::Vue* monConteneurDePanneauxGlissants = nullptr;
    plat::ui::Vue* monPanneauArborescence = nullptr;
    plat::ui::Vue* monPanneauDetails = nullptr;
    plat::ui::Vue* monPanneauListe = nullptr;
    plat::ui::Vue* fleches = nullptr;
    plat::ui::Controle* monBoutonAnaDet = nullptr;
    plat::ui::Controle* monTexteStats = nullptr;
    IndicateurProgres* monProgresCorrAuto = nullptr;
    std::string monTitre;
    std::string monEnteteTitrePrisme;
    ValeursPreferences* monCtrlPrefs = nullptr;
    std::vector<std::string> mesClesPrefsObservees;
    std::vector<int> mesObservations;
    TooltipCocoa* monTooltip = nullptr;
    CtrlCorrecteur* monCtrlCorr = nullptr;
    std::uint32_t mesActifs = 0;
    std::uint16_t mesChoixReglages = 0;
    bool monImpressionActive = false;
    bool etatImpression = false;
    bool monPanneauDetailsAffichay = false;
    std::unique_ptr<QCNibHelper> nibCorrectionDetections;
    std::unique_ptr<QCNibHelper> nibPrismeDetections;
    std::unique_ptr<QCNibHelper> nibPrismeDetectionsContexte;
    CorrectionDetectionsView* correctionDetectionsView_ = nullptr;
    PrismeDetectionsView* prismeDetectionsView = nullptr;
    PrismeDetectionsView* prismeDetectionsContexteView = nullptr;
    int monModeListeDetections = 0;
    std::int32_t monDebutEdition = 0;
    std::int32_t maLongueurEdition = 0;
    std::optional<std::u16string> monTexteEdition;
    bool remplacementParControleur = false;
    bool undoRedoParCtrlCorr = false;
    bool texteAttendRafraichissement = false;
    std::int32_t maLongueurEnAttente = 0;
    double maPosDefilement = -1;

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    // The toolbar, its buttons and their menus, the zoom slider (freed
    // before the window).
    std::unique_ptr<plat::ui::BarreOutils> maBarre;
    std::shared_ptr<DMenuBouton> monBoutonCorriger;
    std::shared_ptr<DMenuBouton> monBoutonIgnorer;
    std::shared_ptr<DToolbarBouton> monBoutonAjouter;
    std::shared_ptr<DMenuBouton> monBoutonReglages;
    std::shared_ptr<DMenuBouton> monBoutonDico;
    std::shared_ptr<DMenuBouton> monBoutonGram;
    std::shared_ptr<plat::ui::Menu> sMenuCorriger;
    std::shared_ptr<plat::ui::Menu> sMenuIgnorer;
    std::shared_ptr<plat::ui::Menu> sMenuNaviguer;
    std::shared_ptr<plat::ui::Menu> sMenuReglages;
    std::unique_ptr<TexoSliderZoom> monSliderZoom;
    plat::ui::Menu* monMenuCorrecteur = nullptr;
    const plat::ui::Menu* monDernierMenuSurgi = nullptr;
    std::optional<Commande> maDerniereCommande;
    std::string monTextePrismeRech;
    TexoSearchField* monChampRech = nullptr;
    int monNbMisesEnPage = 0;
    bool estChargee = false;
    void EnvoieCommande(std::uint32_t code, bool depuisMenu = false, std::uint32_t parametre = 0);
    void CreeBoutonsEtMenus();
    void CreeBarreOutils();
    void CreeZoom();
    void RestaureZoom();
    // Refills a button's menu with the context menu of a type.
    void RemplisMenuBouton(plat::ui::Menu& menu, int type);
    bool monArreteTexte = false;
    plat::ui::VueDefilement* monDefilement = nullptr;
    // The delayed messages aimed at this controller.
    plat::ui::Minuteur::Id monMinuteurEdition = 0;
    plat::ui::Minuteur::Id monMinuteurLot = 0;
    plat::ui::Minuteur::Id monMinuteurFermeture = 0;
    plat::ui::Minuteur::Id monMinuteurSurvol = 0;
    plat::ui::Minuteur::Id monMinuteurCacheTooltip = 0;
    Souligne* monSouligneCourant = nullptr;
    std::shared_ptr<TexoTooltip> monTexoTooltip;
    std::unique_ptr<TraitementMultiple> monLot;
    int monNbRevalidations = 0;
    int monNbBips = 0;
    int monNbTraitementsEdition = 0;
    // The text view's height follows its text (computed when read).
    mutable bool maHauteurAJour = false;
    void AjusteHauteurTexte() const;
    int monNbInvalidations = 0;
    bool estOuverte = false;
    // The UTF-16 units' bytes of the text, rebuilt after an edit other than
    // an append.
    mutable std::vector<long> mesOctets;
    mutable bool mesOctetsAJour = false;
    // The text view's own colour runs are kept by the storage; the
    // observer is told of the edits.
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
    // The prism tree's state (its outline's delegate, the details pane's
    // item, the dragged favourite), gone before the window.
    struct EtatArbrePrismes;
    std::shared_ptr<EtatArbrePrismes> monEtatArbre;
    void MetsEnPlaceArbrePrismes();
    void RemplisArbrePrismes();
    // A favourite of the prism with that identifier in the folder at the
    // index; null when the prism has no row.
    ItemPrisme* InsereFavoriDansArbre(std::uint16_t idUnique, int index);
    void NotifieFiltres(bool nombre);
};
