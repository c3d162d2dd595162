#pragma once
// The word-list tab (family, analogies, anagrams, joker patterns): the
// works' result lists as one table made of blocks of rows shown one after
// the other, a separator block between two lists. Each block is sorted
// alone by the table's sort descriptors; blocks keep their order. A
// separator row has no record: it cannot be selected and is never copied.
//
// This part of the tab holds the list model: the rows and their keys, the
// columns per work, the sort prototypes, the selection kept across a sort,
// the index conversions, the table's values and the copy of rows.

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/TexoTableView.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class PressePapiers;
}  // namespace plat::ui

class EnTeteOuvrage;

class TabAnagrammes : public TabOuvrages, public SourceTexoTable {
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

    // ---- The outlets: the list under its header, the definitions pane
    // beside it under its own.
    TexoTableView* maListeView = nullptr;
    EnTeteOuvrage* titreOuvrageView = nullptr;
    plat::web::VueWeb* monWVDef = nullptr;
    EnTeteOuvrage* titreDefView = nullptr;

    // A side definitions work (type 16) fills the definitions pane; another
    // is taken and its lists shown under its heading.
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl) override;
    void afficheTitre(const std::string& html);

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
    long indexSelection() const { return maSelection; }
    // A row alone (a separator row or an index out of the list selects
    // nothing).
    void selectionneIndex(long index);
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
    bool avant(const Ligne& a, const Ligne& b) const;
    void disposeVues();
    void colonnesDansLaTable();
    // The selection shown by the table.
    void montreSelection();
    CtrlDictionnaires* monCtrlDefSecondaire = nullptr;

    CtrlDictionnaires* monOuvrage = nullptr;
    std::vector<std::string> mesColonnes;
    std::vector<Bloc> maListeModele;
    std::vector<DescripteurTri> mesDescripteurs;
    long maSelection = -1;
};
