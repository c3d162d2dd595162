#pragma once
// A column of cells of the conjugation panels, on the corrector's matrix
// in its own mouse mode: pronoun cells or form cells, each row one
// ConjugueurTextFieldCell that the matrix owns and draws in its row. The
// matrix holds the rectangles its cells add while drawing: tool tips (their
// text from the cell under the pointer) and the euphonic labels' tracking
// rectangles (the pointer's moves, which reach a view of the model through
// its cursor question, enter and leave them). A context click selects the
// row under it first, so that its menu applies to that form. Editing a
// form goes through the one shared field editor (TextViewSelectionTotale).
// Down and Up are handed to the delegate's command, which may make them
// Tab and Shift-Tab. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/window/TexoMatrix.h"
#include "dictionaries/window/conjugaison/ConjugueurTextFieldCell.h"
#include "platform/ui/SourceBulle.h"

namespace plat::ui {
class Menu;
}  // namespace plat::ui

class TextViewSelectionTotale;

class ConjugueurMatrix : public TexoMatrix, public HoteCellulesConjugueur, public plat::ui::SourceBulle {
public:
    // Rows of `hauteurLigne` points, as many as `nbLignes`.
    ConjugueurMatrix(plat::ui::Rect cadre, long nbLignes, double hauteurLigne = 16);
    ~ConjugueurMatrix() override;

    long numberOfRows() const { return static_cast<long>(mesCellules.size()); }
    // The cell of a row; null out of range.
    ConjugueurTextFieldCell* cellAtRow(long ligne) const;
    const std::vector<std::unique_ptr<ConjugueurTextFieldCell>>& cells() const { return mesCellules; }
    ConjugueurTextFieldCell* selectedCell() const { return cellAtRow(LigneChoisie()); }
    // The tracking-rectangle tag (0 for none).
    long monTag = 0;
    // Whether the matrix refuses the focus (the pronoun matrices).
    bool refuseFirstResponder = false;

    // The one field editor of every form matrix.
    static TextViewSelectionTotale& fieldEditor();
    // The cell being edited (its row selected by a click); null.
    ConjugueurTextFieldCell* celluleEditee() const { return maCelluleEditee; }
    void editeCellule(long ligne);
    void termineEdition();

    // The delegate's command of a key (insertTab:, insertBacktab:,
    // moveDown:, moveUp:): it answers the command to perform, empty when
    // it does not handle it. Tab goes to the next row, Shift-Tab to the
    // previous one; past either end the hook of the next or previous key
    // view runs (+1 or -1).
    using CommandeDelegue = std::function<std::string(ConjugueurMatrix&, const std::string& commande)>;
    void setDelegueCommande(CommandeDelegue f) { maCommande = std::move(f); }
    using Sortie = std::function<void(ConjugueurMatrix&, int sens)>;
    void setQuandSortie(Sortie f) { maSortie = std::move(f); }
    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    bool Touche(const std::string& touche) override;
    // Performs a command: insertTab: / insertBacktab: move the edited row.
    bool tryToPerform(const std::string& commande);

    // The context menu of the row under a point (selected first): the
    // cell's menu titled with its form.
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override;
    // The menu delegate: it gives the menu shown from the cell's (null:
    // the cell's as it is).
    using PreparationMenu = std::function<std::unique_ptr<plat::ui::Menu>(const plat::ui::Menu&)>;
    void setPreparationMenu(PreparationMenu f) { maPreparation = std::move(f); }

    // ---- The cells' rectangles.
    void redessineCellules() override { MetsBesoinAffichage(); }
    long ajouteBulle(const plat::ui::Rect& rect, ConjugueurTextFieldCell* proprietaire) override;
    void retireBulle(long tag) override;
    long ajouteSuivi(const plat::ui::Rect& rect, ConjugueurTextFieldCell* proprietaire, int donnee) override;
    void retireSuivi(long tag) override;
    std::string BulleEnPoint(plat::ui::Point p) const override;
    long nombreBulles() const { return static_cast<long>(mesBulles.size()); }
    long nombreSuivis() const { return static_cast<long>(mesSuivis.size()); }
    // The pointer at a point of the bounds: leaves the tracking rectangle
    // it left and enters the one it is in.
    void SourisDeplacee(plat::ui::Point p);
    std::string Curseur(plat::ui::Point p) const override;

    // Drawing for paper (the picture of a printed page): the labels are
    // never lit.
    static void MetsDessinPapier(bool oui);
    static bool DessinPapier();
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // On screen the cells are this drawing replayed.
    bool DessineSesLignes() const override { return true; }
    std::string ValeurArbre() const override;

private:
    struct Rectangle {
        long tag;
        plat::ui::Rect rect;
        ConjugueurTextFieldCell* cellule;
        int donnee;
    };
    long Suivant() { return ++monDernierTag; }

    std::vector<std::unique_ptr<ConjugueurTextFieldCell>> mesCellules;
    std::vector<Rectangle> mesBulles;
    std::vector<Rectangle> mesSuivis;
    long monDernierTag = 0;
    ConjugueurTextFieldCell* maCelluleDedans = nullptr;
    ConjugueurTextFieldCell* maCelluleEditee = nullptr;
    std::unique_ptr<plat::ui::Menu> monMenu;
    CommandeDelegue maCommande;
    PreparationMenu maPreparation;
    Sortie maSortie;
};
