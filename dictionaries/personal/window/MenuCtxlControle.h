#pragma once
// The context menu of the personal dictionary's text fields (the new word,
// the written form, the four forms) and of its definition: «Couper»,
// «Copier», «Coller», then «Tout sélectionner», acting on the field or the
// view it was opened on. Asked for one of them, it takes it as its target
// and enables what applies there: cutting and copying a selection that is
// not empty (cutting and pasting in an enabled field only), pasting a text
// the pasteboard holds, selecting a text that is not empty.
//
// One menu for the window; the target must outlive the menu's use (the
// window's own fields do). Main thread only.

#include <memory>

#include "platform/ui/Menu.h"

class TextFieldNouveauMot;
class TextViewDefinition;

class MenuCtxlControle {
public:
    static constexpr long kTagCouper = 1;
    static constexpr long kTagCopier = 2;
    static constexpr long kTagColler = 3;
    static constexpr long kTagToutSelectionner = 4;

    MenuCtxlControle();

    plat::ui::Menu* pourChamp(TextFieldNouveauMot& champ);
    plat::ui::Menu* pourTexte(TextViewDefinition& texte);
    plat::ui::Menu& menu() { return *monMenu; }
    // Whether the command of a tag applies to the target (none: nothing
    // does).
    bool peutFaire(long tag) const { return PeutFaire(tag); }

private:
    void Commande(long tag);
    bool PeutFaire(long tag) const;
    void Valide();

    std::unique_ptr<plat::ui::Menu> monMenu;
    TextFieldNouveauMot* monChamp = nullptr;
    TextViewDefinition* monTexte = nullptr;
};
