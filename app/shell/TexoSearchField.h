#pragma once
// The search field of the dictionaries window: its text goes through its
// formatter when set by program, typed or pasted, and it takes drops of
// plain text and of the application's word objects ("DMotPBoardType"),
// which go to its target (or its window's delegate) unchanged.

#include <memory>
#include <string>

#include "app/shell/TexoSearchFieldFormatter.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/NatureControle.h"
#include "platform/ui/TexteAttribue.h"

class InterfaceAnalexMotResultatObjC;

// What a target answers to receive a dropped word object.
class RecoitMotResultat {
public:
    virtual ~RecoitMotResultat() = default;
    virtual void vedetteRecoitMotResultat(InterfaceAnalexMotResultatObjC& mot) = 0;
};

// What follows a person's editing of the field (the proposals' pop-up
// under it): the text changed, the editing ended, a command of the field's
// keys (true: taken, the field does nothing). Every message is optional.
class DelegueChampRecherche {
public:
    virtual ~DelegueChampRecherche() = default;
    virtual void controlTextDidChange() {}
    virtual void controlTextDidEndEditing() {}
    virtual bool controlTextViewDoCommandBySelector(const std::string& commande, unsigned modificateurs)
    {
        (void)commande;
        (void)modificateurs;
        return false;
    }
};

class TexoSearchField : public plat::ui::Controle, public plat::ui::NatureControle {
public:
    explicit TexoSearchField(plat::ui::Rect cadre = {});

    // A back end shows it as its toolkit's search field; the text it gives
    // back goes through the formatter.
    Sorte SorteNative() const override { return Sorte::Recherche; }
    std::string TexteNatif() const override { return valeur_; }
    void MetsTexteNatif(const std::string& s) override { setStringValue(s); }
    // The person's editing on screen: the text (through the formatter) and
    // the selection taken, then the delegate told; its keys' commands and
    // the end of the editing go to the delegate.
    void TexteEditeNatif(const std::string& texte, std::size_t debut, std::size_t longueur) override;
    bool CommandeNative(const std::string& commande, unsigned modificateurs, std::size_t& debut,
                        std::size_t& longueur) override;
    void FinEditionNative() override;

    // The delegate of the editing (not owned; null: none).
    void setDelegate(DelegueChampRecherche* d) { delegue_ = d; }
    DelegueChampRecherche* delegate() const { return delegue_; }

    void setFormatter(std::shared_ptr<TexoSearchFieldFormatter> f) { formatter_ = std::move(f); }
    const std::shared_ptr<TexoSearchFieldFormatter>& formatter() const { return formatter_; }
    // The target of the field (not owned); none: the window's delegate.
    void setTarget(plat::ui::DelegueFenetre* cible) { cible_ = cible; }

    const std::string& stringValue() const { return valeur_; }
    void setStringValue(const std::string& s);
    // Only the plain string: attributes are dropped.
    void setAttributedStringValue(const plat::ui::TexteAttribue& t) { setStringValue(t.Texte()); }

    // The field editor: typing or pasting replaces the selection, the caret
    // after the new text, and the formatter checks the result; the delegate
    // is not told.
    void insereTexte(const std::string& texte);
    // A key a window passes to the field as the person typed it: inserted
    // as above, then the delegate told of the change, as the field's own
    // editing tells it.
    void tapeTexte(const std::string& texte);
    PlageTexte selection() const { return selection_; }
    void setSelection(PlageTexte p);

    unsigned draggingEntered(const plat::ui::InfoGlisser& info) const;
    // Always true.
    bool performDragOperation(const plat::ui::InfoGlisser& info);

    std::string ValeurArbre() const override { return valeur_; }

private:
    plat::ui::DelegueFenetre* Cible() const;

    std::shared_ptr<TexoSearchFieldFormatter> formatter_;
    plat::ui::DelegueFenetre* cible_ = nullptr;
    DelegueChampRecherche* delegue_ = nullptr;
    std::string valeur_;
    PlageTexte selection_{};
};
