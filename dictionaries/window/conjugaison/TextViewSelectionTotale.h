#pragma once
// The field editor of the form matrices: a one-line entry over the cell
// being edited that always selects its whole text, takes no typing (the
// keys go on to the next responder) and turns a left click into the
// form's click (the matrix's delegate consults or offers the form). One is
// shared by every form matrix of the process. Main thread only.

#include <functional>
#include <memory>
#include <string>

namespace plat::ui {
class Menu;
}  // namespace plat::ui

class ConjugueurTextFieldCell;

class TextViewSelectionTotale {
public:
    struct Plage {
        long location = 0;
        long length = 0;
        bool operator==(const Plage&) const = default;
    };

    TextViewSelectionTotale();
    ~TextViewSelectionTotale();

    // Editing a cell: its text, no background, the whole text selected and
    // the cell's menu (titled with its form).
    void setUpFieldEditorAttributes(const ConjugueurTextFieldCell& cellule);
    // Editing ends: no cell, no text.
    void endEditing();
    const ConjugueurTextFieldCell* celluleEditee() const { return cellule_; }

    const std::string& string() const { return texte_; }
    bool drawsBackground() const { return fond_; }
    // Whatever range is asked, the whole text (in bytes).
    Plage selectionRangeForProposedRange(Plage proposee) const;
    Plage selectedRange() const { return selectionRangeForProposedRange({}); }
    // Typing changes nothing: the text goes to the next responder, which
    // answers whether it took it.
    using RepondeurSuivant = std::function<bool(const std::string&)>;
    void setNextResponder(RepondeurSuivant r) { suivant_ = std::move(r); }
    bool insertText(const std::string& texte);
    // A press: a left one (the event type 1) sends the form's click to the
    // delegate of the matrix that shows the editor.
    using ClicForme = std::function<void()>;
    void setClicForme(ClicForme f) { clicForme_ = std::move(f); }
    void mouseDown(int typeEvenement);
    // The editor's own menu (the cell's), else none.
    const plat::ui::Menu* menuForEvent() const { return menu_.get(); }

private:
    const ConjugueurTextFieldCell* cellule_ = nullptr;
    std::string texte_;
    bool fond_ = true;
    std::unique_ptr<plat::ui::Menu> menu_;
    RepondeurSuivant suivant_;
    ClicForme clicForme_;
};
