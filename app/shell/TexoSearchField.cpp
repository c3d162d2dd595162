/*
 * Holds the search field's text and its selection, and keeps the two consistent through every
 * change. Text set, inserted or edited natively passes through the formatter when there is one, is
 * stored, and is then signalled as "valeur". The delegate hears only of a person's editing, never
 * of a plain setStringValue or insereTexte. Offsets are UTF-16 units while the text is UTF-8, so
 * lengths are converted before any comparison.
 */
#include "app/shell/TexoSearchField.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"

using namespace plat::ui;

namespace {

size_t Unites(const std::string& utf8)
{
    // "é" is two bytes but one unit, and a character outside the BMP is four bytes and two units;
    // size() would misplace the selection.
    return static_cast<size_t>(icu::UnicodeString::fromUTF8(utf8).length());
}

}  // namespace

TexoSearchField::TexoSearchField(Rect cadre) : Controle(GenreControle::Champ, cadre) {}

void TexoSearchField::setStringValue(const std::string& s)
{
    std::string chaine = s;
    if (formatter_) {
        PlageTexte proposee{Unites(chaine), 0};
        std::string erreur;
        // The result is not needed: the formatter corrects `chaine` in place, and the corrected
        // text is what gets stored.
        formatter_->isPartialStringValid(&chaine, &proposee, valeur_, selection_, &erreur);
    }
    valeur_ = std::move(chaine);
    const size_t n = Unites(valeur_);
    // The start is bounded first so that the unsigned n - debut cannot wrap. A selection {8, 4}
    // becomes {8, 2} in a text of 10 units and {5, 0} in one of 5.
    selection_.debut = std::min(selection_.debut, n);
    selection_.longueur = std::min(selection_.longueur, n - selection_.debut);
    SignalePropriete("valeur", valeur_);
}

void TexoSearchField::setSelection(PlageTexte p)
{
    const size_t n = Unites(valeur_);
    p.debut = std::min(p.debut, n);
    p.longueur = std::min(p.longueur, n - p.debut);
    selection_ = p;
}

void TexoSearchField::insereTexte(const std::string& texte)
{
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(valeur_);
    const icu::UnicodeString ajout = icu::UnicodeString::fromUTF8(texte);
    s.replace(static_cast<int32_t>(selection_.debut), static_cast<int32_t>(selection_.longueur), ajout);
    std::string proposee;
    s.toUTF8String(proposee);
    // Inserting "xyz" over the selection {1, 2} of "abcd" gives "axyzd" with the caret at 1 + 3 =
    // 4.
    PlageTexte caret{selection_.debut + static_cast<size_t>(ajout.length()), 0};
    if (formatter_) {
        std::string erreur;
        formatter_->isPartialStringValid(&proposee, &caret, valeur_, selection_, &erreur);
    }
    valeur_ = std::move(proposee);
    // Must follow the assignment above, because setSelection bounds the caret by the length of the
    // stored text.
    setSelection(caret);
    SignalePropriete("valeur", valeur_);
}

void TexoSearchField::tapeTexte(const std::string& texte)
{
    insereTexte(texte);
    if (delegue_ != nullptr) delegue_->controlTextDidChange();
}

void TexoSearchField::TexteEditeNatif(const std::string& texte, std::size_t debut, std::size_t longueur)
{
    setSelection(PlageTexte{debut, longueur});
    setStringValue(texte);
    // Set again because the first call was bounded by the old text: going from "ab" to "abc" with
    // the caret at 3, it stops at 2 until the new text is stored.
    setSelection(PlageTexte{debut, longueur});
    if (delegue_ != nullptr) delegue_->controlTextDidChange();
}

bool TexoSearchField::CommandeNative(const std::string& commande, unsigned modificateurs, std::size_t& debut,
                                     std::size_t& longueur)
{
    if (delegue_ == nullptr) return false;
    setSelection(PlageTexte{debut, longueur});
    const bool pris = delegue_->controlTextViewDoCommandBySelector(commande, modificateurs);
    // The delegate may move the selection while it handles the command, so it is read back for the
    // caller even when the command is not taken.
    debut = selection_.debut;
    longueur = selection_.longueur;
    return pris;
}

void TexoSearchField::FinEditionNative()
{
    if (delegue_ != nullptr) delegue_->controlTextDidEndEditing();
}

DelegueFenetre* TexoSearchField::Cible() const
{
    if (cible_ != nullptr) return cible_;
    Fenetre* f = FenetreDeVue();
    return f != nullptr ? f->Delegue() : nullptr;
}

unsigned TexoSearchField::draggingEntered(const InfoGlisser& info) const
{
    const bool texte = info.pressePapiers.Donnees(PressePapiers::kTypeTexte).has_value();
    // A drag carrying only a word object is refused here: plain text must be present, and the
    // source must allow a copy or a generic operation.
    return texte && (info.masqueSource & (kGlisserCopie | kGlisserGenerique)) != 0 ? kGlisserCopie : kGlisserAucune;
}

bool TexoSearchField::performDragOperation(const InfoGlisser& info)
{
    DelegueFenetre* cible = Cible();
    if (auto texte = info.pressePapiers.Donnees(PressePapiers::kTypeTexte)) setStringValue(*texte);
    auto* receveur = dynamic_cast<RecoitMotResultat*>(cible);
    if (auto donnees = info.pressePapiers.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers);
        donnees && receveur != nullptr) {
        // Data that are no word object are dropped as text: the action
        // goes.
        if (auto mot = InterfaceAnalexMotResultatObjC::Desarchive(*donnees)) {
            // Returning here skips Clique, so a delivered word does not also send the field's
            // action; the field already shows the dropped text.
            receveur->vedetteRecoitMotResultat(*mot);
            return true;
        }
    }
    Clique();
    return true;
}
