#pragma once
// The combinations tab of the dictionaries window. On the left, the outline
// of the consulted word's combinations: a heading per sense when the word
// has several, a heading per group (its pattern), the combinations with
// their strength bars, and under a combination its variants. A disclosure
// button opens or closes every heading at once. On the right, a web view
// shows the examples of the selected combination (segment 0) or the
// definition of its other word (segment 1); a word or link clicked there
// shows its definition. The tab saves and restores its outline in the
// consultation history, prints it and answers the find panel.
//
// The rows point into the controller's map: the tree is rebuilt at each
// result, and the map is not recomputed while the tree lives.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/combinatoire/CombiDataSource.h"
#include "dictionaries/window/combinatoire/CombiDelegate.h"
#include "dictionaries/window/outline/DOutlineView.h"
#include "engine/lexicon/combi/CombinaisonsMot.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueScindee.h"
#include "platform/web/VueWeb.h"

class CtrlCombinatoire;

class PoigneeSeparateur;

class TabCombinatoire : public TabOuvrages,
                        public RepondTailleTexte,
                        public RepondClientRecherche,
                        public RepondDevoileur,
                        public RepondImpression,
                        public RepondLienCliquay,
                        public RepondDoubleCliquay,
                        public plat::ui::DelegueVueScindee {
public:
    // The row keys of a combination and of a sense heading.
    static constexpr const char* kCleCombi = "Combi";
    static constexpr const char* kCleGroupe = "Groupe";
    static constexpr const char* kCleCombiEstSens = "kCleCombiEstSens";
    static constexpr const char* kForce = "Force";
    // The help texts of the disclosure button: hide, show.
    static constexpr int kAideMasquer = 20;
    static constexpr int kAideAfficher = 21;
    // The anchor of the first highlighted occurrence in an examples page.
    static constexpr const char* kAncrePremierSurlignement = "PremierSurlignement";

    // The combination of a row and its group (null for a heading).
    static combi2::FicheCombinaison* CombiDe(const LigneDOV* ligne);
    static const combi2::GroupeCombi* GroupeDe(const LigneDOV* ligne);

    // The tab and its views (see the interface builder); a web view engine
    // may be given (tests; null: the default one).
    explicit TabCombinatoire(std::unique_ptr<plat::web::MoteurWeb> moteur = nullptr);
    ~TabCombinatoire() override;

    // ---- The list of works' messages.
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    // A non-null controller equal to the current one: false; another is
    // taken: true; null: true, nothing taken.
    bool prendsOuvrageCombi(CtrlCombinatoire* ctrl);
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void motCliquePourDef(plat::ui::ElementMenu& element) override;
    void motCliquePourDef(const std::string& mot);

    // ---- The tab's faces.
    void setTextSizeMultiplier(float facteur) override;
    plat::ui::Vue* clientRecherche() override;
    bool devoileurOuvert() override;
    bool devoileurActif() override;
    // The window's command: the button's state flipped first.
    void basculeDevoileur() override;
    // The button itself was clicked (its state already flipped).
    void basculeDevoileurDepuisBouton();
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;
    void webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien) override;
    bool webViewDoubleCliquay(plat::web::VueWeb& vue) override;

    // ---- The split view: a press on the grab handle or on the last
    // column of a pane's right edge drags the divider; the divider's
    // cursor also over the grab handle, its own rectangle a point wider to
    // the left.
    int SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p, const plat::ui::Vue& panneau,
                          int propose) override;
    void RectsCurseur(const plat::ui::VueScindee& vue, int separateur, std::vector<plat::ui::Rect>& rects) override;
    plat::ui::VueScindee& split() { return *monSplit; }
    plat::ui::Vue& poignee() { return *maPoignee; }

    // ---- Its own operations.
    CtrlCombinatoire* controleur() const { return monOuvrage; }
    bool donneesSontDesuetes() const { return mesDonneesSontDesuetes; }
    // The tree marked stale by whoever replaces the rows' map under it (the
    // tab itself while it rebuilds its tree): while marked, the data source
    // gives no value and sorts nothing, so that no row is read through a
    // combination about to go.
    void marqueDonneesDesuetes(bool desuetes) { mesDonneesSontDesuetes = desuetes; }
    void prendsResultats(const combi2::ResultatCombisMot& carte, bool selectionDeDefaut);
    void cliqueBoutonSegmente();
    // Segment i shown (-1: the one chosen), see the source.
    void affichePanneauDroite(int segment);
    void selectionAChange();
    void doubleCliqueLigne();
    std::unique_ptr<plat::ui::Menu> menuPourItem(LigneDOV* item);
    void afficheTitre(const std::string& titre);
    void afficheTitreDef(const std::string& titre);
    void afficheDocument(const std::string& xml);
    // The views laid out again over the tab's view's bounds (at each
    // display and when its window is resized).
    void disposeVues();
    void setChaineDefDoubleClic(std::optional<std::string> chaine) { maChaineDefDoubleClic = std::move(chaine); }
    const std::optional<std::string>& chaineDefDoubleClic() const { return maChaineDefDoubleClic; }
    // The main frame of the right pane loaded: scrolled to the first
    // highlight.
    void webViewDidFinishLoadForFrame(plat::web::VueWeb& vue);

    // The views (owned by the tab's view).
    DOutlineView& liste() { return *maListeView; }
    plat::ui::ControleSegmente& boutonSegmente() { return *monBoutonSegmente; }
    plat::web::VueWeb& vueWeb() { return *monWV; }
    plat::ui::Controle& devoileur() { return *monDevoileur; }
    // The header of the outline's columns (the disclosure button in it).
    plat::ui::VueEnTeteTable& enTete() { return *monEnTete; }
    CombiDataSource& dataSource() { return monDataSource; }
    CombiDelegate& delegue() { return monDelegue; }
    // The titles of the outline and of the right pane, the disclosure
    // button's help text, the last article shown on the right.
    const std::string& titreListe() const { return monTitreListe; }
    const std::string& titreDef() const { return monTitreDef; }
    const std::string& bulleDevoileur() const { return maBulleDevoileur; }
    const std::string& documentAffiche() const { return monDocument; }

private:
    void __afficheTitre(const std::string& titre, bool dansListe);
    void MetsDevoileur(int etat);

    DOutlineView* maListeView = nullptr;
    plat::ui::ControleSegmente* monBoutonSegmente = nullptr;
    plat::web::VueWeb* monWV = nullptr;
    plat::ui::Controle* monDevoileur = nullptr;
    plat::ui::VueScindee* monSplit = nullptr;
    plat::ui::VueEnTeteTable* monEnTete = nullptr;
    plat::ui::Controle* titreDefView = nullptr;
    plat::ui::Vue* maPoignee = nullptr;
    std::unique_ptr<PoigneeSeparateur> maPoigneeSeparateur;
    CombiDataSource monDataSource;
    CombiDelegate monDelegue;
    std::optional<std::string> maChaineDefDoubleClic;
    CtrlCombinatoire* monOuvrage = nullptr;
    bool mesDonneesSontDesuetes = false;
    bool jeRetablisUnEtat = false;
    std::string monTitreListe;
    std::string monTitreDef;
    std::string maBulleDevoileur;
    std::string monDocument;
    // The layout's views live as long as the outline: the window holding
    // them may let them go before the tab.
    std::weak_ptr<bool> mesVuesVivantes;
    std::uint64_t monObservateurTaille = 0;
};
