/*
 * Finds word limits in UTF-16 text by testing characters one at a time against fixed ranges.
 * TrouveMotAutour grows a word from a caret through DansMot, while RogneSelection shrinks a range
 * using letters and digits alone. Both clamp the bounds they receive to the text before reading
 * it.
 */
#include "connectors/text/TexteOutils.h"

#include <algorithm>

bool TexteOutils::EstLettreOuChiffre(char16_t c)
{
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    // The block's two signs, multiplication and division, sit among the letters and are excluded.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    // Greek, Cyrillic, the Latin extended additional block.
    return (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) || (c >= 0x400 && c <= 0x52F) ||
           (c >= 0x1E00 && c <= 0x1EFF);
}

bool TexteOutils::EstJointure(char16_t c)
{
    return c == u'-' || c == u'\'' || c == 0x2019 || c == 0x2010 || c == 0x2011;
}

namespace {

// The character at i joins the word: a letter or digit, or a joint between
// two of them.
bool DansMot(std::u16string_view t, std::int32_t i)
{
    const auto n = static_cast<std::int32_t>(t.size());
    if (i < 0 || i >= n) return false;
    const char16_t c = t[static_cast<std::size_t>(i)];
    if (TexteOutils::EstLettreOuChiffre(c)) return true;
    // Both neighbours must be letters or digits, so a quote that opens or closes a word, or a
    // double hyphen, ends it.
    return TexteOutils::EstJointure(c) && i > 0 && i + 1 < n &&
           TexteOutils::EstLettreOuChiffre(t[static_cast<std::size_t>(i - 1)]) &&
           TexteOutils::EstLettreOuChiffre(t[static_cast<std::size_t>(i + 1)]);
}

}  // namespace

bool TexteOutils::TrouveMotAutour(std::u16string_view texte, std::int32_t position, std::int32_t& debut,
                                  std::int32_t& fin)
{
    const auto n = static_cast<std::int32_t>(texte.size());
    position = std::clamp(position, 0, n);
    debut = fin = position;
    std::int32_t i = position;
    // In "chat noir" a caret at 4 is on the space, so the character before it is tried and the
    // word is [0, 4).
    if (!DansMot(texte, i)) {
        // The caret right after a word.
        if (!DansMot(texte, i - 1)) return false;
        i = i - 1;
    }
    debut = i;
    while (debut > 0 && DansMot(texte, debut - 1)) --debut;
    fin = i + 1;
    while (fin < n && DansMot(texte, fin)) ++fin;
    return true;
}

bool TexteOutils::RogneSelection(std::u16string_view texte, std::int32_t& debut, std::int32_t& fin)
{
    const auto n = static_cast<std::int32_t>(texte.size());
    debut = std::clamp(debut, 0, n);
    // For " (oui) " the range 0 to 7 becomes 2 to 5.
    fin = std::clamp(fin, debut, n);
    while (debut < fin && !EstLettreOuChiffre(texte[static_cast<std::size_t>(debut)])) ++debut;
    while (fin > debut && !EstLettreOuChiffre(texte[static_cast<std::size_t>(fin - 1)])) --fin;
    if (debut == fin) return false;
    return true;
}
