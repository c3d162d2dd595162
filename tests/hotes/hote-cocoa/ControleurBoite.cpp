/*
 * Serves one text view as a page-layout controller: selection calls go straight to the view,
 * replacements through monStockage.
 */
#include "tests/hotes/hote-cocoa/ControleurBoite.h"

#include <algorithm>

#include "app/shell/DTextView.h"

std::vector<PlageMiseEnPage> ControleurBoite::selectionRanges()
{
    if (Vue().LongueurSelection() <= 0) return {};
    return {{Vue().DebutSelection(), Vue().LongueurSelection()}};
}

std::int32_t ControleurBoite::insertionCharIndex()
{
    return Vue().DebutSelection();
}

void ControleurBoite::selectRange(PlageMiseEnPage plage)
{
    const std::int32_t n = Vue().Longueur();
    // Both ends are clamped: in a text of 10, location 8 with length 5 selects 2 characters, and
    // location 12 gives a caret at 10.
    const std::int32_t debut = std::clamp(plage.location, 0, n);
    Vue().MetsSelection(debut, std::clamp(plage.length, 0, n - debut));
}

bool ControleurBoite::canReplaceRange(PlageMiseEnPage plage, bool)
{
    // A range may end exactly at the text's length.
    return plage.location >= 0 && plage.length >= 0 && plage.Fin() <= Vue().Longueur();
}

bool ControleurBoite::replaceAjuste(PlageMiseEnPage plage, const std::u16string& texte, bool)
{
    return replace(plage, texte);
}

bool ControleurBoite::replace(PlageMiseEnPage plage, const std::u16string& texte)
{
    return monStockage.Remplace(plage, texte);
}
