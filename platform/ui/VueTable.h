#pragma once
// A table view: rows and columns given by a data source, reload, row
// selection.

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

class Menu;
struct InfoGlisser;

class VueTable : public Vue {
public:
    using NbLignes = std::function<long()>;
    using Cellule = std::function<std::string(long ligne, int colonne)>;

    explicit VueTable(Rect cadre = {});

    void MetsSource(NbLignes nb, Cellule cellule);
    // Reads the rows again from the source and tells the peer.
    void Recharge();
    long NombreLignes() const { return nbLignes_; }
    std::string TexteCellule(long ligne, int colonne) const;
    // The widths of the table's columns, left to right from the bounds' x:
    // a plain table has one column as wide as its bounds; a table of
    // several columns answers theirs (a toolkit shows each as a column of
    // its own, with the cells' texts).
    virtual std::vector<double> LargeursColonnes() const { return {Limites().largeur}; }
    double HauteurLigne() const { return hauteurLigne_; }
    void MetsHauteurLigne(double h)
    {
        hauteurLigne_ = h;
        debutsValides_ = false;
    }
    // Rows of their own heights: the function answers a row's height (null:
    // every row has the fixed height). The heights are asked again after
    // NoteHauteursLignesChangees and after a reload.
    void MetsHauteurDeLigne(std::function<double(long ligne)> f)
    {
        hauteurDeLigne_ = std::move(f);
        debutsValides_ = false;
    }
    void NoteHauteursLignesChangees() { debutsValides_ = false; }
    // The room between two rows: each row is that much taller than its own
    // height, its cells drawn within it (a toolkit's rows are as tall);
    // negative counts as none.
    void MetsEspacementLignes(double e);
    double EspacementLignes() const { return espacement_; }
    // The bottom of the last row (0 without rows).
    double BasDesLignes() const;
    // The document of a scroll view is as tall as its rows and at least as
    // its clip area (a click under the rows is still the table's), its
    // scroll position clamped to that height; a table elsewhere keeps its
    // frame.
    void AjusteAuDefilement();

    // Selects a row (alone, or added with `etendre`); out of range: nothing.
    void SelectionneLigne(long ligne, bool etendre = false);
    const std::set<long>& LignesChoisies() const { return choisies_; }
    // The row selected or added last; -1 when none is selected.
    long LigneChoisie() const { return derniere_; }
    void DeselectionneTout();
    // The rectangle of a row in the bounds (top-down).
    Rect RectDeLigne(long ligne) const;
    // The row under a point of the bounds; -1 when none.
    long LigneEnPoint(Point p) const;
    void MetsQuandSelection(std::function<void()> f) { quandSelection_ = std::move(f); }
    // A cell's tool tip, asked of the table's owner (an empty text, or no
    // function set: the cell has none). A toolkit shows it over the cell.
    using BulleCellule = std::function<std::string(long ligne, int colonne)>;
    void MetsBulleCellule(BulleCellule f) { bulle_ = std::move(f); }
    std::string BulleDeCellule(long ligne, int colonne) const;
    // A click on a row with its count and modifiers (ModificateurClavier),
    // as a toolkit or a test gives it: the row is selected, then the click's
    // action runs (nothing outside the rows).
    using ActionClic = std::function<void(long ligne, int nbClics, unsigned modificateurs)>;
    void MetsQuandClic(ActionClic f) { quandClic_ = std::move(f); }
    void CliqueLigne(long ligne, int nbClics, unsigned modificateurs = 0);
    // A click at a point of the bounds as a toolkit gives it: on a row,
    // CliqueLigne; false when nothing took it.
    virtual bool CliqueEnPoint(Point p, int nbClics, unsigned modificateurs);
    // Drops on the rows, in the process's own drags (the drag pasteboard
    // holds what was dragged): the owner validates a drop on a row
    // (`surLaLigne`) or between rows (before `ligne`; the row count: after
    // the last) with the operation it takes (OperationGlisser; none
    // refuses), then accepts it. Without functions the table takes no drop.
    using ValideDepot = std::function<unsigned(const InfoGlisser& info, long ligne, bool surLaLigne)>;
    using AccepteDepot = std::function<bool(const InfoGlisser& info, long ligne, bool surLaLigne)>;
    void MetsDepotLignes(ValideDepot valide, AccepteDepot accepte)
    {
        valideDepot_ = std::move(valide);
        accepteDepot_ = std::move(accepte);
    }
    bool PrendDesDepots() const { return valideDepot_ != nullptr && accepteDepot_ != nullptr; }
    unsigned ValideDepotLigne(const InfoGlisser& info, long ligne, bool surLaLigne) const;
    // Validated again first: false when refused.
    bool AccepteDepotLigne(const InfoGlisser& info, long ligne, bool surLaLigne) const;
    // Whether the rows are the table's own drawing: a toolkit then shows
    // the table as the model draws it rather than as a list of its own.
    virtual bool DessineSesLignes() const { return false; }
    // The menu of a context click at a point of the bounds (the row under
    // it may be selected first); null for none.
    virtual Menu* MenuContextuelEnPoint(Point) { return nullptr; }

    // The arrows move the selection by one row, clamped to the rows (with
    // Shift they add the row to the selection), and scroll the least that
    // shows it. With type-select, a character typed (without Control,
    // Option or Command) goes to it; other keys go no further.
    // Type-select (on unless the table's owner turns it off): the characters
    // typed one after the other, less than a second apart, make a text; the
    // first row whose first cell begins with it, ignoring case, is selected
    // alone and scrolled into sight. No row begins with it: the selection
    // stays (the key is taken all the same). A pause, another key or a
    // click starts a new text; a space only continues one.
    // Whether type-select may choose the row: any row of the table; a table
    // with selection rules answers them.
    virtual bool LigneChoisissable(long ligne) const;
    void MetsSelectionParFrappe(bool oui)
    {
        selectionParFrappe_ = oui;
        frappe_.clear();
    }
    bool SelectionParFrappe() const { return selectionParFrappe_; }
    virtual bool ToucheEnfoncee(const EvenementClavier& e);
    bool Touche(const std::string& touche) override { return ToucheEnfoncee(EvenementClavier{touche}); }
    bool SourisEnfoncee(Point p) override;
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    std::string ValeurArbre() const override;

private:
    NbLignes nb_;
    Cellule cellule_;
    long nbLignes_ = 0;
    double hauteurLigne_ = 17;
    double espacement_ = 0;
    std::set<long> choisies_;
    long derniere_ = -1;
    std::function<void()> quandSelection_;
    BulleCellule bulle_;
    ActionClic quandClic_;
    ValideDepot valideDepot_;
    AccepteDepot accepteDepot_;
    std::function<double(long)> hauteurDeLigne_;
    bool SelectionneParFrappe(const EvenementClavier& e);
    bool selectionParFrappe_ = true;
    std::u16string frappe_;
    std::chrono::steady_clock::time_point derniereFrappe_{};
    // The top of each row and the bottom of the last (rows of their own
    // heights), computed when asked.
    const std::vector<double>& Debuts() const;
    mutable std::vector<double> debuts_;
    mutable bool debutsValides_ = false;
};

}  // namespace plat::ui
