/*
 * Snaps a selection over UTF-8 text to whole words and reports the word picked. A press enters
 * through mouseDown, which widens the swept bytes with selectionRangeForProposedRange and stores
 * the result in selection_. MotSelectionne then trims that range, and the action runs only if
 * something is left. Setting a new text clears the selection, because its offsets belong to the
 * old one.
 */
#include "dictionaries/visual/window/TextViewSelectionMot.h"

#include <algorithm>

#include "dictionaries/visual/window/CelluleSelectionMot.h"
#include "platform/ui/SelectionMots.h"

namespace {

// The length of the white space or line end that starts (or ends) at a
// byte of the text: ASCII white space, no-break and narrow no-break
// spaces, line and paragraph separators; 0 for anything else.
size_t BlancAuDebut(const std::string& t, size_t i)
{
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (t.compare(i, 2, "\xC2\xA0") == 0) return 2;
    if (t.compare(i, 3, "\xE2\x80\xAF") == 0 || t.compare(i, 3, "\xE2\x80\xA8") == 0 ||
        t.compare(i, 3, "\xE2\x80\xA9") == 0)
        return 3;
    return 0;
}

size_t BlancALaFin(const std::string& t, size_t fin)
{
    // The blank found must be exactly n bytes long. For a no-break space the last byte alone
    // matches nothing at 1, and the pair matches at 2.
    for (size_t n : {size_t{1}, size_t{2}, size_t{3}})
        if (fin >= n && BlancAuDebut(t, fin - n) == n) return n;
    return 0;
}

}  // namespace

void TextViewSelectionMot::setString(std::string texte)
{
    texte_ = std::move(texte);
    selection_ = {};
}

TextViewSelectionMot::Plage TextViewSelectionMot::selectionRangeForProposedRange(Plage proposee, Granularite) const
{
    const long taille = static_cast<long>(texte_.size());
    const long debut = std::clamp(proposee.location, 0L, taille);
    const long fin = std::clamp(debut + std::max(proposee.length, 0L), debut, taille);
    // There is no byte to look up at the end of the text, or in an empty one.
    if (debut >= taille) return {taille, 0};
    const plat::ui::PlageMot premier = plat::ui::SelectionMots::DoubleClicUtf8(texte_, static_cast<size_t>(debut));
    const plat::ui::PlageMot dernier =
        fin > debut ? plat::ui::SelectionMots::DoubleClicUtf8(texte_, static_cast<size_t>(fin - 1)) : premier;
    // In "le chat noir", a sweep of 6 bytes from byte 4 ends in "noir", so the range grows to
    // start 3, length 9.
    const long a = std::min(static_cast<long>(premier.debut), debut);
    const long b = std::max(static_cast<long>(dernier.debut + dernier.longueur), fin);
    return {a, std::min(b, taille) - a};
}

std::string TextViewSelectionMot::MotSelectionne() const
{
    size_t a = static_cast<size_t>(std::clamp(selection_.location, 0L, static_cast<long>(texte_.size())));
    size_t b = std::min(texte_.size(), a + static_cast<size_t>(std::max(selection_.length, 0L)));
    while (a < b) {
        const size_t n = BlancAuDebut(texte_, a);
        if (n == 0 || a + n > b) break;
        a += n;
    }
    while (b > a) {
        const size_t n = BlancALaFin(texte_, b);
        if (n == 0 || b - n < a) break;
        b -= n;
    }
    return texte_.substr(a, b - a);
}

void TextViewSelectionMot::mouseDown(bool gauche, long indexEnfonce, long indexRelache)
{
    const long debut = std::min(indexEnfonce, indexRelache);
    selection_ =
        selectionRangeForProposedRange({debut, std::max(indexEnfonce, indexRelache) - debut}, Granularite::Caractere);
    // The selection above is updated for either button; only the report needs a target, an action
    // and a left press.
    if (maCible == nullptr || monAction == nullptr || !gauche) return;
    if (MotSelectionne().empty()) return;
    (maCible->*monAction)(*this);
}

bool TextViewSelectionMot::insertText(const std::string& texte)
{
    return suivant_ ? suivant_(texte) : false;
}
