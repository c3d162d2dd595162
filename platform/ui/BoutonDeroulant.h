#pragma once
// A pop-up button: a control that shows the title of its chosen item and
// offers its items (each a title and a tag). Choosing an item through
// ChoisisElement makes it the chosen one and runs the control's action;
// SelectionneIndex only shows it (a program's setting, no action).

#include <string>
#include <vector>

#include "platform/ui/Controle.h"

namespace plat::ui {

class BoutonDeroulant : public Controle {
public:
    struct Element {
        std::string titre;
        long tag = 0;
    };

    explicit BoutonDeroulant(Rect cadre = {});

    void AjouteElement(std::string titre, long tag = 0);
    const std::vector<Element>& Elements() const { return elements_; }
    int NombreElements() const { return static_cast<int>(elements_.size()); }
    // The chosen item's index; -1 for none.
    int IndexChoisi() const { return choisi_; }
    // The chosen item; null for none.
    const Element* ElementChoisi() const;
    // The index of the first item of that title; -1 for none.
    int IndexDeTitre(const std::string& titre) const;

    // Shows an item as the chosen one, without the action; false (and
    // nothing changed) for an index that is no item.
    bool SelectionneIndex(int index);
    // The person chose an item: it is shown, then the action runs; an index
    // that is no item, or a disabled control, does nothing.
    void ChoisisElement(int index);

    std::string ValeurArbre() const override;

private:
    std::vector<Element> elements_;
    int choisi_ = -1;
};

}  // namespace plat::ui
