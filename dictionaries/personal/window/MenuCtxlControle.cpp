/*
 * One menu serves two kinds of target, with at most one of the two pointers set at a time. Opening
 * it through pourChamp or pourTexte sets the target, then refreshes the items; choosing an item
 * later sends its tag to Commande, which acts on that same target.
 */
#include "dictionaries/personal/window/MenuCtxlControle.h"

#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "dictionaries/personal/window/TextViewDefinition.h"
#include "platform/ui/ElementMenu.h"

MenuCtxlControle::MenuCtxlControle() : monMenu(std::make_unique<plat::ui::Menu>("menuCtxlControle"))
{
    const auto ajoute = [this](const char* titre, long tag) {
        plat::ui::ElementMenu& e = monMenu->AjouteElement(titre, tag);
        // The tag is captured by value, so each item keeps its own after the constructor ends.
        e.MetsAction([this, tag](plat::ui::ElementMenu&) { Commande(tag); });
        // The menus' validation of the window asks the target's state.
        e.MetsValidationCible([this, tag](const plat::ui::ElementMenu&) { return PeutFaire(tag); });
    };
    ajoute("Couper", kTagCouper);
    ajoute("Copier", kTagCopier);
    ajoute("Coller", kTagColler);
    monMenu->AjouteElement("-");
    ajoute("Tout sélectionner", kTagToutSelectionner);
}

// The field is looked at first, so a field left set would hide a text view. Without a target or
// with an unknown tag nothing applies.
bool MenuCtxlControle::PeutFaire(long tag) const
{
    if (monChamp != nullptr) {
        switch (tag) {
            case kTagCouper: return monChamp->peutCouper();
            case kTagCopier: return monChamp->longueurSelection() > 0;
            case kTagColler: return monChamp->peutColler();
            case kTagToutSelectionner: return !monChamp->texte().empty();
            default: return false;
        }
    }
    if (monTexte != nullptr) {
        switch (tag) {
            case kTagCouper:
            case kTagCopier: return monTexte->LongueurSelection() > 0;
            case kTagColler: return monTexte->peutColler();
            case kTagToutSelectionner: return monTexte->Longueur() > 0;
            default: return false;
        }
    }
    return false;
}

void MenuCtxlControle::Valide()
{
    // Items without a validation target, such as the separator, are skipped.
    for (const auto& e : monMenu->Elements())
        if (e->ValidationCible()) e->Valide(e->ValidationCible());
}

plat::ui::Menu* MenuCtxlControle::pourChamp(TextFieldNouveauMot& champ)
{
    // The target is set before Valide, because the validation reads it through PeutFaire; the
    // other pointer is cleared so that it cannot answer instead.
    monChamp = &champ;
    monTexte = nullptr;
    Valide();
    return monMenu.get();
}

plat::ui::Menu* MenuCtxlControle::pourTexte(TextViewDefinition& texte)
{
    monTexte = &texte;
    monChamp = nullptr;
    Valide();
    return monMenu.get();
}

// Does not ask PeutFaire again; it relies on the items' validation and on the target still
// existing.
void MenuCtxlControle::Commande(long tag)
{
    if (monChamp != nullptr) {
        switch (tag) {
            case kTagCouper: monChamp->cut(); break;
            case kTagCopier: monChamp->copy(); break;
            case kTagColler: monChamp->paste(); break;
            case kTagToutSelectionner: monChamp->selectAll(); break;
            default: break;
        }
    } else if (monTexte != nullptr) {
        switch (tag) {
            case kTagCouper: monTexte->cut(); break;
            case kTagCopier: monTexte->copy(); break;
            case kTagColler: monTexte->paste(); break;
            case kTagToutSelectionner: monTexte->selectAll(); break;
            default: break;
        }
    }
}
