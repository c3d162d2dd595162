/*
 * The definition's edit commands, built on the inherited text view's editing calls; pasted text
 * goes through AvecFinsDeLigneLF before it is typed in.
 */
#include "dictionaries/personal/window/TextViewDefinition.h"

#include "platform/ui/PressePapiers.h"

bool TextViewDefinition::cut()
{
    const std::int32_t debut = DebutSelection();
    const std::int32_t longueur = LongueurSelection();
    // The range is approved before the replacement and didChangeText told after it; a refusal
    // leaves the text as it was.
    if (!copy() || !shouldChangeTextInRange(debut, longueur, u"")) return false;
    replaceCharactersInRange(debut, longueur, u"");
    MetsSelection(debut, 0);
    didChangeText();
    return true;
}

bool TextViewDefinition::peutColler() const
{
    const std::optional<std::string> t = plat::ui::PressePapiers::General().Chaine();
    return t.has_value() && !t->empty();
}

bool TextViewDefinition::paste()
{
    if (!peutColler()) return false;
    return TapeTexte(AvecFinsDeLigneLF(*plat::ui::PressePapiers::General().Chaine()));
}

void TextViewDefinition::selectAll()
{
    MetsSelection(0, Longueur());
    MetsBesoinAffichage();
}
