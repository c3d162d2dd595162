/*
 * Holds the state of one cell's editing: the set-up copies the cell's text and menu, the end
 * clears them, and in between clicks and typed text leave through two installed callbacks.
 */
#include "dictionaries/window/conjugaison/TextViewSelectionTotale.h"

#include "dictionaries/window/conjugaison/ConjugueurTextFieldCell.h"
#include "platform/ui/Menu.h"

TextViewSelectionTotale::TextViewSelectionTotale() = default;
TextViewSelectionTotale::~TextViewSelectionTotale() = default;

void TextViewSelectionTotale::setUpFieldEditorAttributes(const ConjugueurTextFieldCell& cellule)
{
    cellule_ = &cellule;
    texte_ = cellule.stringValue();
    fond_ = false;
    menu_ = cellule.menu();
}

void TextViewSelectionTotale::endEditing()
{
    cellule_ = nullptr;
    texte_.clear();
    menu_.reset();
    fond_ = true;
}

TextViewSelectionTotale::Plage TextViewSelectionTotale::selectionRangeForProposedRange(Plage) const
{
    // The length counts bytes, not letters; with no cell edited the range is {0, 0}.
    return Plage{0, static_cast<long>(texte_.size())};
}

bool TextViewSelectionTotale::insertText(const std::string& texte)
{
    return suivant_ ? suivant_(texte) : false;
}

void TextViewSelectionTotale::mouseDown(int typeEvenement)
{
    if (typeEvenement == 1 && clicForme_) clicForme_();
}
