#pragma once
// The personal dictionary's new-word field: a text field that is its own
// field editor (the toolkit's plain entry edits it, each change reaching
// the field as it is typed), which tells its owner of every change.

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

    Sorte SorteNative() const override { return Sorte::Saisie; }
    std::string TexteNatif() const override { return monTexte; }
    void MetsTexteNatif(const std::string& texte) override { setStringValue(texte); }
    void TexteEditeNatif(const std::string& texte, std::size_t debut, std::size_t longueur) override;
    std::string ValeurArbre() const override { return monTexte; }

private:
    std::string monTexte;
    std::function<void()> monQuandChange;
};
