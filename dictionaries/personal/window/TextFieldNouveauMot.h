#pragma once
// The personal dictionary's new-word field: a text field that is its own
// field editor (the toolkit's plain entry edits it, each change reaching
// the field as it is typed), which tells its owner of every change.
//
// It keeps the selection its editing and its context clicks report
// (UTF-16 units, clamped to the text), which its edit commands act on; its
// context menu is its owner's (none: the toolkit's own).

#include <functional>
#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/NatureControle.h"

class TextFieldNouveauMot : public plat::ui::Controle, public plat::ui::NatureControle {
public:
    explicit TextFieldNouveauMot(plat::ui::Rect cadre = {});

    const std::string& texte() const { return monTexte; }
    void setStringValue(std::string texte);
    // Called after each change the person makes (textDidChange:).
    void MetsQuandChange(std::function<void()> f) { monQuandChange = std::move(f); }
    // Called when the field on screen loses the keys.
    void MetsQuandFinEdition(std::function<void()> f) { monQuandFinEdition = std::move(f); }

    std::size_t debutSelection() const { return monDebut; }
    std::size_t longueurSelection() const { return maLongueur; }
    // The selection, clamped to the text; the field on screen shows it.
    void setSelection(std::size_t debut, std::size_t longueur);
    std::string texteSelectionne() const;
    // The edit commands, on the selection: copy puts a selection that is
    // not empty on the general pasteboard; cut copies it, then removes it;
    // paste puts the pasteboard's text over it (its first line: the field
    // holds one); selectAll selects the whole text. Cut and paste are
    // changes the person makes (the change handler hears them), refused by
    // a disabled field. False when nothing was done.
    bool copy() const;
    bool cut();
    bool paste();
    void selectAll();
    bool peutCouper() const { return EstActif() && maLongueur > 0; }
    bool peutColler() const;

    using FournisseurMenu = std::function<plat::ui::Menu*(TextFieldNouveauMot&)>;
    void MetsMenuContextuel(FournisseurMenu f) { monMenu = std::move(f); }

    Sorte SorteNative() const override { return Sorte::Saisie; }
    std::string TexteNatif() const override { return monTexte; }
    void MetsTexteNatif(const std::string& texte) override { setStringValue(texte); }
    void TexteEditeNatif(const std::string& texte, std::size_t debut, std::size_t longueur) override;
    void SelectionNative(std::size_t debut, std::size_t longueur) override { setSelection(debut, longueur); }
    plat::ui::Menu* MenuContextuelNatif() override { return monMenu ? monMenu(*this) : nullptr; }
    bool SelectionAMontrer(std::size_t& debut, std::size_t& longueur) override;
    void FinEditionNative() override
    {
        if (monQuandFinEdition) monQuandFinEdition();
    }
    std::string ValeurArbre() const override { return monTexte; }

private:
    // The text changed by a command over the selection, the caret after it.
    void RemplaceSelection(const std::string& texte);

    std::string monTexte;
    std::size_t monDebut = 0;
    std::size_t maLongueur = 0;
    bool maSelectionAMontrer = false;
    std::function<void()> monQuandChange;
    std::function<void()> monQuandFinEdition;
    FournisseurMenu monMenu;
};
