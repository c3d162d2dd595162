#pragma once
// The personal dictionary's definition: the application's text view with
// the edit commands of its context menu (cut, paste, select all beside its
// own copy) and that menu, its owner's (none: the toolkit's own).

#include <functional>

#include "app/shell/DTextView.h"

class TextViewDefinition : public DTextView {
public:
    explicit TextViewDefinition(plat::ui::Rect cadre = {}) : DTextView(cadre) {}

    // Cut copies a selection that is not empty, then removes it; paste puts
    // the pasteboard's text over the selection; both as typing does (the
    // delegate asked, one undo step). False when nothing was done.
    bool cut();
    bool paste();
    void selectAll();
    bool peutColler() const;

    using FournisseurMenu = std::function<plat::ui::Menu*(TextViewDefinition&)>;
    void MetsMenuContextuel(FournisseurMenu f) { monMenu = std::move(f); }
    plat::ui::Menu* MenuContextuelTexte(const plat::ui::EvenementSouris&) override
    {
        return monMenu ? monMenu(*this) : nullptr;
    }

private:
    FournisseurMenu monMenu;
};
