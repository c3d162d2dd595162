#pragma once
// An editable combo box: a text field with a drop-down list of items. The
// person either types a text and submits it (Return) or picks an item of
// the list, whose title becomes the text; both run the control's action.
// The program sets the text and the items without the action.

#include <string>
#include <vector>

#include "platform/ui/Controle.h"

namespace plat::ui {

class ChampCombine : public Controle {
public:
    explicit ChampCombine(Rect cadre = {});

    const std::string& Texte() const { return texte_; }
    // The program's text: shown, no action.
    void MetsTexte(std::string texte);
    void AjouteElement(std::string titre);
    void RetireTousLesElements();
    const std::vector<std::string>& Elements() const { return elements_; }
    int NombreElements() const { return static_cast<int>(elements_.size()); }
    // The first item whose title is the text; -1 for none.
    int IndexDuTexte() const;

    // The person picked an item: its title becomes the text, then the
    // action runs. False, and nothing done, for an index that is no item
    // or a disabled control.
    bool ChoisisElement(int index);
    // The person typed a text and submitted it: it becomes the text, then
    // the action runs; nothing for a disabled control.
    bool ValideTexte(std::string texte);

    // The width of the button that opens the list, at the right end.
    static constexpr double kLargeurBouton = 18;
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    // The text.
    std::string ValeurArbre() const override { return texte_; }

private:
    std::string texte_;
    std::vector<std::string> elements_;
};

}  // namespace plat::ui
