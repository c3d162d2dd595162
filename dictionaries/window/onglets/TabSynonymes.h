#pragma once
// The synonyms tab: the synonyms or antonyms article on the left, a side
// pane of definitions of the word chosen in it on the right, and under the
// article an options bar with the hyponyms and hyperonyms boxes (synonyms
// only). Each sense of the article opens or closes through an arrow of the
// page; the disclosure button of the header opens or closes them all. The
// tab keeps per work the disclosure button's state, records the arrows and
// the scroll position into the history and applies them after the next
// load of the article, and keeps the two boxes in the user defaults.
//
// The page answers "donne_positions_fleches();" with a string where "o"
// marks an open arrow and "f" a closed one; the tab reads only which of the
// two letters occur.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/onglets/ImpressionArticle.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/VueScindee.h"

class BoutonDevoileur;
class CaseBulle;
class PoigneeSeparateur;
class CouleurFondView;
class CtrlSynonymesAntonymes;
class EnTeteOuvrage;

namespace plat::ui {
class Controle;
}  // namespace plat::ui

class TabSynonymes : public TabOuvrages,
                     public RepondLienCliquay,
                     public RepondDoubleCliquay,
                     public RepondTailleTexte,
                     public RepondClientRecherche,
                     public RepondDevoileur,
                     public RepondSauvegardePreferences,
                     public RepondImpression {
public:
    // The user defaults group and its two keys.
    static constexpr const char* kGroupePreferences = "bibliotheque";
    static constexpr const char* kCleHyperonymes = "hyperonyme";
    static constexpr const char* kCleHyponymes = "hyponyme";
    static constexpr double kHauteurTitre = 20;
    static constexpr double kCoteDevoileur = 16;
    static constexpr double kLargeurPoignee = 10;
    static constexpr double kHauteurModulateurs = 26;
    // The side pane's text against the article's.
    static constexpr float kFacteurTexteDef = 11.0F / 12.0F;

    explicit TabSynonymes(plat::ui::Rect cadre = plat::ui::Rect{0, 0, 679, 500});
    ~TabSynonymes() override;

    // ---- The outlets.
    plat::web::VueWeb* monWebView = nullptr;
    EnTeteOuvrage* titreOuvrageView = nullptr;
    BoutonDevoileur* devoileur = nullptr;
    plat::web::VueWeb* monWVDef = nullptr;
    EnTeteOuvrage* titreDefView = nullptr;
    CaseBulle* caseHyponymes = nullptr;
    CaseBulle* caseHyperonymes = nullptr;
    // The split view of the article's pane and the side pane, and the
    // handle at the right of the article's header that drags its divider.
    plat::ui::VueScindee* monSplit = nullptr;
    plat::ui::Vue* vueArticle = nullptr;
    plat::ui::Vue* vueDef = nullptr;
    plat::ui::Vue* dragView = nullptr;
    CouleurFondView* modulateursView = nullptr;

    // The boxes read the user defaults (on when missing), the disclosure
    // moves into the header, the views get their delegates.
    void awakeFromNib();

    // ---- The messages of the list of works.
    // The side definitions kind (type 16) fills the side pane only; another
    // work is taken, shown with its heading, asked to bring the side pane
    // up to date (an empty link), and its no-result alert shown or
    // cancelled.
    void afficheToi(CtrlDictionnaires* ctrl) override;
    // The previous work computes again and its disclosure is remembered;
    // the new one gets its own back (on when never seen) and the options
    // bar only when it is the synonyms work.
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    bool prendsOuvrageEtDis(CtrlDictionnaires* ctrl);
    // The synonyms work's two options follow the boxes (a change asks it to
    // compute again).
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl) override;
    void prendsCtrlDefSecondaire(CtrlDictionnaires* ctrl) { monCtrlDefSecondaire = ctrl; }
    void motCliquePourDef(plat::ui::ElementMenu& element) override;
    void motCliquePourDef(const std::string& mot);

    CtrlSynonymesAntonymes* ouvrage() const { return monOuvrage; }
    void afficheDocument(const std::string& xml);
    void afficheDocumentDef(const std::string& xml);
    void afficheTitre(const std::string& html);
    void afficheTitreDef(const std::string& html);
    plat::ui::Vue* clientRecherche() override;
    double positionDefilement();
    void setTextSizeMultiplier(float facteur) override;
    void sauvegardePreferences() override;
    double hauteurModulateurs() const;

    // ---- Disclosure and arrows.
    bool devoileurOuvert() override;
    bool devoileurActif() override;
    void metsDevoileurOuvert(bool ouvert);
    // From the menu command: the button flips, then every arrow follows it.
    void basculeDevoileur() override;
    // From the button itself (its click changed its state already).
    void basculeDevoileurDepuisBouton();
    void metsBulleAideDevoileur();
    void prendsChaineBulleAideDevoileurVoile(const std::string& voile, const std::string& ouvert);
    std::string positionsFleches();
    void metsPositionsFleches(const std::string& positions) { mesPositionsFleches = positions; }
    const std::optional<std::string>& positionsFlechesEnAttente() const { return mesPositionsFleches; }
    void prendsPositionDefilement(double y) { maPosAvantRafraichissement = plat::ui::Point{0, y}; }
    double positionEnAttente() const { return maPosAvantRafraichissement.y; }
    // The remembered disclosure of a work (nullopt: never seen).
    std::optional<bool> etatDevoileurDe(const CtrlDictionnaires* ctrl) const;

    // ---- The boxes.
    bool caseHyperonymesCochee() const;
    bool caseHyponymesCochee() const;
    void metsCaseHyperonymes(bool oui);
    void metsCaseHyponymes(bool oui);
    void activeHyperonymes(bool oui);
    void activeHyponymes(bool oui);
    // The action of both boxes: the options into the work, then the window
    // computes again ("TexoDicoRafraichirFenetreNotification").
    void basculeCase(plat::ui::Controle& sender);

    // ---- The web views' delegate.
    // The article loaded: pending arrows applied (the disclosure on unless
    // they hold a closed one), then the pending scroll; both used once.
    void webViewDidFinishLoadForFrame();
    // After a left click in the article the page's arrows set the
    // disclosure: all open or none at all on, all closed off, a mix leaves
    // it.
    void webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb& element,
                                        unsigned modificateurs) override;
    void suisFlechesApresClic();
    void webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien) override;
    bool webViewDoubleCliquay(plat::web::VueWeb& vue) override;
    // The left and right arrow keys ("moveLeft:", "moveRight:") move to the
    // previous or next synonym link; other commands are not handled (false).
    bool webViewDoCommandBySelector(plat::web::VueWeb& vue, const std::string& commande);
    // From the selection's start (a text inside a span), the next text of a
    // visible "liensyn" span in document order towards the side asked,
    // wrapping around the document: it is selected, centred and followed as
    // a click. False when the selection is not in a span or no other such
    // link is visible.
    bool selectionneMotDansView(plat::web::VueWeb& vue, bool aDroite);
    // The pasteboard cleaned, and for the article the selected result word
    // as a word object ("DMotPBoardType").
    void webViewWillPerformDragSourceAction(plat::web::VueWeb& vue, unsigned action, plat::ui::Point point,
                                            plat::ui::PressePapiers& pressePapiers) override;
    // The part of a URL after its scheme, its percent escapes undone (an
    // escape that is not two hexadecimal digits stays as written).
    static std::string resourceSpecifierSansPercentEscapes(const std::string& url);

    // ---- Printing.
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;

private:
    void disposeVues();
    void defileVers(double y);
    void lisPreferences();

    plat::ui::Vue* maVue = nullptr;
    std::weak_ptr<bool> monJetonVue;
    std::weak_ptr<bool> monJetonDef;
    CtrlSynonymesAntonymes* monOuvrage = nullptr;
    CtrlDictionnaires* monCtrlDefSecondaire = nullptr;
    std::map<const CtrlDictionnaires*, bool> mesEtatsDevoileur;
    std::optional<std::string> mesPositionsFleches;
    std::string aideDevoileurVoile;
    std::string aideDevoileurOuvert;
    plat::ui::Point maPosAvantRafraichissement{};
    double monHauteurModulateurs = kHauteurModulateurs;
    bool monOptionsVisibles = true;
    std::unique_ptr<ImpressionArticle> monImpression;
    std::unique_ptr<PoigneeSeparateur> maPoignee;
};
