#pragma once
// The word-list tab (family, analogies, anagrams, joker patterns): the
// works' result lists as one table made of blocks of rows shown one after
// the other, a separator block between two lists. Each block is sorted
// alone by the table's sort descriptors; blocks keep their order. A
// separator row has no record: it cannot be selected, has no menu, is drawn
// grey and is never copied.
//
// Beside the list a side pane shows the definitions of the selected word
// and, for the analogies, its locutions under them (a split view of two
// panes, each under its header). Under the list the options bar of the work
// shown: accents, inflected forms and punctuation for the joker patterns;
// adding letters, removing letters and punctuation for the anagrams; proper
// names for the analogies. The boxes are kept in the user defaults; ticking
// one computes the list again and keeps the selected word. The tab records
// into the history the options, the sort, the selected row and the scroll,
// searches the list for the find panel, offers the consultation items of a
// row, consults a double-clicked word, and prints the list.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/DPanneauRecherche.h"
#include "app/shell/TexoTableView.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/VueScindee.h"

namespace plat::ui {
class Controle;
class Menu;
class PressePapiers;
class VueDefilement;
class VueEnTeteTable;
}  // namespace plat::ui

class CaseBulle;
class PoigneeSeparateur;
class CouleurFondView;
class EnTeteOuvrage;

class TabAnagrammes : public TabOuvrages,
                      public SourceTexoTable,
                      public DelegueTexoTable,
                      public ClientRecherche,
                      public RepondLienCliquay,
                      public RepondTailleTexte,
                      public RepondClientRecherche,
                      public RepondSauvegardePreferences,
                      public RepondImpression,
                      public RepondCtrlLocSecondaire {
public:
    // The row keys, also the column identifiers.
    static constexpr const char* kCleMots = "Mots";
    static constexpr const char* kCleLongueur = "Longueur";
    static constexpr const char* kCleFrequence = "Frequence";
    static constexpr const char* kCleCategorie = "Categorie";
    static constexpr const char* kCleCategorieTri = "CategorieTri";
    static constexpr const char* kCleMasqueFormat = "MasqueFormat";
    // The bold bit of a row's format mask.
    static constexpr std::uint32_t kMasqueGras = 0x100;
    // The user defaults group of the boxes and its keys.
    static constexpr const char* kGroupePreferences = "bibliotheque";
    static constexpr const char* kCleOnomastique = "onomastique";
    static constexpr const char* kCleAnagrammesAjouter = "anagrammes ajouter";
    static constexpr const char* kCleAnagrammesEnlever = "anagrammes enlever";
    static constexpr const char* kCleAnagrammesPonctuation = "anagrammes ponctuation";
    static constexpr const char* kCleVariablesAccents = "variables accents";
    static constexpr const char* kCleVariablesFlexions = "variables flexions";
    static constexpr const char* kCleVariablesPonctuation = "variables ponctuation";
    static constexpr double kHauteurTitre = 20;
    static constexpr double kHauteurModulateurs = 26;
    // The side panes' text against the list's.
    static constexpr float kFacteurTexteDefs = 11.0F / 12.0F;

    struct Ligne {
        std::u16string mots;
        std::int32_t longueur = 0;
        std::int32_t frequence = -1;
        std::u16string categorie;
        std::u16string categorieTri;
        std::uint32_t masqueFormat = 0;
        // Null for a separator row.
        const CtrlDictionnaires::Fiche* objetMot = nullptr;
        bool EstSeparateur() const { return objetMot == nullptr; }
    };
    using Bloc = std::vector<Ligne>;

    // A sort on a row key, ascending or not.
    struct DescripteurTri {
        std::string cle;
        bool ascendant = true;
    };

    explicit TabAnagrammes(plat::ui::Rect cadre = plat::ui::Rect{0, 0, 679, 500});
    ~TabAnagrammes() override;

    // ---- The outlets. The outer split view holds the list's pane (the
    // header, the list in its scroll view, the options bars) and
    // defsLocsSplit, whose panes are the definitions and the locutions,
    // each under its header.
    TexoTableView* maListeView = nullptr;
    EnTeteOuvrage* titreOuvrageView = nullptr;
    // The header of the table's columns, over its scroll view.
    plat::ui::VueEnTeteTable* monEnTete = nullptr;
    plat::ui::VueDefilement* maScrollView = nullptr;
    plat::ui::VueScindee* monSplit = nullptr;
    plat::ui::Vue* vueListe = nullptr;
    // The handles that drag the outer divider (in the list header's corner)
    // and the divider between the two side panes (in the locutions header).
    plat::ui::Vue* dragView = nullptr;
    plat::ui::Vue* dragLocsView = nullptr;
    plat::web::VueWeb* monWVDef = nullptr;
    EnTeteOuvrage* titreDefView = nullptr;
    plat::web::VueWeb* monWVLoc = nullptr;
    EnTeteOuvrage* titreLocView = nullptr;
    plat::ui::VueScindee* defsLocsSplit = nullptr;
    plat::ui::Vue* defsSplit = nullptr;
    plat::ui::Vue* locsSplit = nullptr;
    CaseBulle* caseAccents = nullptr;
    CaseBulle* caseFlexions = nullptr;
    CaseBulle* casePonctuation = nullptr;
    CouleurFondView* modulateursJokersView = nullptr;
    CaseBulle* caseAjouter = nullptr;
    CaseBulle* caseEnlever = nullptr;
    CaseBulle* casePonctAnagr = nullptr;
    CouleurFondView* modulateursAnagrammesView = nullptr;
    CaseBulle* caseOnomastique = nullptr;
    CouleurFondView* modulateursAnalogiesView = nullptr;

    // The boxes read the user defaults, take their tool tips, and the
    // table, the split views and the side panes get their delegates.
    void awakeFromNib();

    // A side definitions work (type 16) fills the definitions pane; another
    // is taken and its lists shown under its heading.
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl) override;
    void prendsCtrlDefSecondaire(CtrlDictionnaires* ctrl) { monCtrlDefSecondaire = ctrl; }
    void prendsCtrlLocSecondaire(CtrlDefinitionsLocutions* ctrl) override;
    void prendsCtrlLocSecondaire(CtrlDictionnaires* ctrl) { monCtrlLocSecondaire = ctrl; }
    void afficheTitre(const std::string& html);
    // Each pane to show gets its document and title, then the panes' room
    // follows (algorithm of ajusteVisibiliteDefs).
    void afficheDefs(bool defs, const std::string& docDefs, const std::string& titreDefs, bool locs,
                     const std::string& docLocs, const std::string& titreLocs);
    // The locutions pane shown unless locs, the definitions pane unless
    // defs, the handle between them only with both; the locutions' views
    // shifted by one point while that pane is alone; both shown: the
    // locutions take half of the room.
    void ajusteVisibiliteDefs(bool defs, bool locs);
    bool locsSplitDecale() const { return monLocsSplitDecale; }

    // The options into the work shown (or the one given): anagrams and
    // joker patterns take the boxes; the analogies' proper names a change
    // only, which asks the work to compute again.
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    // The options, then the work computed, the sort, the row (by its word
    // number when the index is 0 and the number above 0) and the scroll.
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    // The action of every box: the options into the work, the window
    // computes again ("TexoDicoRafraichirFenetreNotification"), and the
    // word selected before is selected again, in the same category when it
    // can be, else the row at its alphabetical place.
    void basculeCase(plat::ui::Controle& sender);
    void sauvegardePreferences() override;

    // ---- The boxes (on or off) and the proper-names box's enabling.
    bool caseAccentsCochee() const;
    bool caseFlexionsCochee() const;
    bool casePonctuationCochee() const;
    bool caseAjouterCochee() const;
    bool caseEnleverCochee() const;
    bool casePonctAnagrCochee() const;
    bool caseOnomastiqueCochee() const;
    void metsCaseAccents(bool oui);
    void metsCaseFlexions(bool oui);
    void metsCasePonctuation(bool oui);
    void metsCaseAjouter(bool oui);
    void metsCaseEnlever(bool oui);
    void metsCasePonctAnagr(bool oui);
    void metsCaseOnomastique(bool oui);
    void activeOnomastique(bool oui);
    // The options bar shown (null: none).
    CouleurFondView* modulateursAffiches() const;
    // The list's room follows the bar shown (null: none): the list ends
    // where the bar begins.
    void espaceDisponibleChange(CouleurFondView* barre);

    // ---- The find panel, the side panes, the text size, printing.
    // The side pane holding the window's first responder, else the list.
    plat::ui::Vue* clientRecherche() override;
    // Walks the rows from the selected one, block by block, wrapping when
    // asked; the first whose word matches (kind 0 contains, 1 begins with,
    // 2 whole word) is selected.
    std::optional<bool> cherche(const std::string& texte, int direction, bool respecterCasse, bool boucle,
                                int typeRecherche) override;
    std::optional<bool> contientSeulement() override;
    // The word of the only selected row, else empty.
    std::optional<std::string> donneSelection() override;
    plat::ui::Vue* VueDuClient() override { return maListeView; }
    void setTextSizeMultiplier(float facteur) override;
    float textSizeMultiplier() const { return monFacteurTexte; }
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;
    // A word to the side definitions (a UTF-8 string, or an item carrying
    // one).
    void motCliquePourDef(plat::ui::ElementMenu& element) override;
    void motCliquePourDef(const std::string& mot);
    // A link of a side pane to its own work.
    void webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien) override;
    // A side pane's page loaded: a moment later it scrolls to its first
    // highlight.
    void webViewDidFinishLoadForFrame(plat::web::VueWeb& vue);

    // The work shown: the previous one computes again, the model is
    // emptied, the columns follow the work (4 for the jokers, 3 for the
    // anagrams, 2 otherwise).
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    bool prendsOuvrageEtDis(CtrlDictionnaires* ctrl);
    CtrlDictionnaires* ouvrage() const { return monOuvrage; }
    // The columns' identifiers, in order.
    const std::vector<std::string>& colonnes() const { return mesColonnes; }

    // ---- The model.
    // One list (one block), or lists with a separator block between two;
    // then sorted, the first row selected (none for an empty list).
    void prendsResultats(const CtrlDictionnaires::ListeResultats* liste);
    void prendsListeDeListes(const std::vector<CtrlDictionnaires::ListeResultats*>* listes);
    const std::vector<Bloc>& modele() const { return maListeModele; }
    // A separator row, as the model holds it.
    static Ligne LigneSeparatrice();
    // Sorts every block; a row selected alone stays selected at its new
    // place.
    void trie();

    // ---- Sorting.
    // The column sorted (0 word, 1 category, 2 length, 3 frequency) and the
    // direction (1 ascending, 2 descending); false when nothing is sorted.
    bool colonneDeTri(int& colonne, int& direction) const;
    // The column's prototype, reversed when the direction differs, as the
    // only sort (any other column number does nothing); the list is sorted
    // again.
    void metsColonneDeTri(int colonne, int direction);
    static DescripteurTri PrototypeTri(const std::string& colonne);
    const std::vector<DescripteurTri>& descripteursTri() const { return mesDescripteurs; }

    // ---- Selection and indexes.
    // The selected row (the last one of several); -1 when none.
    long indexSelection() const;
    // A row alone, scrolled into view, the translucent alert cancelled (a
    // separator row or an index beyond the list selects nothing). Below 0:
    // nothing selected, the work's selection emptied and its no-result
    // alert shown.
    void selectionneIndex(long index);
    // The vertical origin of the list's visible part, and a scroll to one.
    double positionDefilement() const;
    void restaureDefilementVertical(double y);
    // The first row whose record has the word number; false when none.
    bool selectionneLignePourNoMot(std::int32_t noMot);
    // The row at a global index and its block (null beyond the end).
    const Ligne* lignePourIndex(long index, long* bloc) const;
    // The global index of a row of a block (-1 beyond the last block or
    // the block's end).
    long indexPourLigne(long ligne, long bloc) const;

    // ---- The table's data source and delegate.
    long numberOfRowsInTableView() const;
    // The row's value for the column as the cell shows it: a negative
    // frequency empty.
    std::u16string objectValue(const std::string& colonne, long ligne) const;
    bool shouldSelectRow(long ligne) const;
    bool estGras(long ligne) const;
    // The table's delegate.
    std::optional<bool> tableViewShouldSelectRow(TexoTableView& table, long rangee) override;
    // The list's font at the text size, bold rows, grey separators.
    void tableViewDidClickTableColumn(TexoTableView& table, const ColonneTable& colonne) override;
    void tableViewWillDisplayCell(TexoTableView& table, CelluleTable& cellule, const ColonneTable& colonne,
                                  long rangee) override;
    std::optional<plat::ui::Menu*> tableViewMenuForTableColumn(TexoTableView& table, const ColonneTable* colonne,
                                                               long rangee) override;
    std::optional<std::vector<const ColonneTable*>> tableViewDonneColonnesDrag(TexoTableView& table) override;
    std::optional<std::shared_ptr<plat::ui::ImageDessinee>> tableViewTronqueImageDrag(
        TexoTableView& table, const std::shared_ptr<plat::ui::ImageDessinee>& image) override;
    // The context menu of a row: the consultation items of its word
    // (definitions or the work, the second one only when its title
    // differs), then the table's own items; none for a separator row.
    std::unique_ptr<plat::ui::Menu> menuPourLigne(long rangee);
    // The work's record follows the selection (one row: its record; several:
    // none; none in a non-empty list: nothing changes).
    void tableViewSelectionDidChange();
    // A double click on a row with a record consults its word: the
    // definitions (tag 1) for the family without Alt and for the other
    // lists with Alt, otherwise the work shown.
    void doubleCliqueLigne(long rangee, unsigned modificateurs);
    // The words of the selectable rows among the given ones, joined by
    // "\r", as plain text; exactly one word written from a row with a
    // record also writes the word object ("DMotPBoardType"). False when no
    // word was written (the pasteboard is left as it was).
    bool writeRowsToPasteboard(const std::vector<long>& lignes, plat::ui::PressePapiers& pressePapiers) const;
    // The table's source.
    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;
    bool tableViewWriteRowsWithIndexes(TexoTableView& table, const std::set<long>& rangees,
                                       plat::ui::PressePapiers& pressePapiers) override;

private:
    void prendsListe(const CtrlDictionnaires::ListeResultats* liste);
    void postPrendreResultats();
    enum class CleTri { Mots, Longueur, Frequence, CategorieTri };
    struct CleResolue {
        CleTri cle;
        bool ascendant;
    };
    std::vector<CleResolue> clesDeTri() const;
    static bool avant(const std::vector<CleResolue>& cles, const Ligne& a, const Ligne& b);
    void disposeVues();
    void colonnesDansLaTable();
    void metsIndicateursTri();
    void lisPreferences();
    // The table reloaded from the model; its selection set without telling
    // the work.
    void recharge();
    void cadreListe();
    void selectionneSansNotifier(long index);
    CaseBulle& ajouteCase(CouleurFondView& barre, const char* identifiant, const char* titre, double x, double largeur,
                          int aide);
    CouleurFondView& ajouteBarre(const char* identifiant);

    CtrlDictionnaires* monCtrlDefSecondaire = nullptr;
    CtrlDictionnaires* monCtrlLocSecondaire = nullptr;
    CtrlDictionnaires* monOuvrage = nullptr;
    std::vector<std::string> mesColonnes;
    std::vector<Bloc> maListeModele;
    std::vector<DescripteurTri> mesDescripteurs;
    double monHauteurModJokers = kHauteurModulateurs;
    double monHauteurModAnagrammes = kHauteurModulateurs;
    double monHauteurModAnalogies = kHauteurModulateurs;
    float monFacteurTexte = 1;
    plat::ui::Police maFonteListe{"system", 12};
    bool monLocsSplitDecale = false;
    bool monAffichageSansSelection = false;
    // While the tab sets the table's selection itself.
    bool monSansNotification = false;
    std::unique_ptr<plat::ui::Menu> monMenuLigne;
    std::weak_ptr<bool> monJetonDef;
    std::weak_ptr<bool> monJetonLoc;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
    // The split views' delegates: the list's handle drags the divider
    // beside the list, the locutions' handle the one between the side
    // panes (only while both panes show).
    std::unique_ptr<PoigneeSeparateur> maPoigneeListe;
    std::unique_ptr<PoigneeSeparateur> maPoigneeLocs;
};
