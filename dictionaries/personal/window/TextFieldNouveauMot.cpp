/*
 * Keeps the field's text and selection in step, whether a change comes from code, an edit command
 * or the native entry. The text is UTF-8 but the selection counts UTF-16 units, so Unites and
 * OctetDUnite convert between them before the text is cut. Edits set the text, then the selection,
 * then call monQuandChange; setStringValue alone does not call it. maSelectionAMontrer marks a
 * selection the screen has yet to take.
 */
#include "dictionaries/personal/window/TextFieldNouveauMot.h"

#include <algorithm>

#include "platform/ui/PressePapiers.h"

namespace {

// The UTF-16 units of a UTF-8 text, and the byte where a count of them
// ends (a unit inside a pair ends after the pair).
std::size_t Unites(const std::string& s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Continuation bytes add nothing; a lead byte from 0xF0 up starts a character that UTF-16
        // writes as a pair, so it counts 2.
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::size_t OctetDUnite(const std::string& s, std::size_t unites)
{
    // In "aé" followed by a four-byte character, 2 units end at byte 3, and both 3 and 4 units at
    // byte 7. A count past the end gives the text's size.
    std::size_t n = 0, i = 0;
    while (i < s.size() && n < unites) {
        const auto c = static_cast<unsigned char>(s[i]);
        n += c >= 0xF0 ? 2 : 1;
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

TextFieldNouveauMot::TextFieldNouveauMot(plat::ui::Rect cadre) : Controle(plat::ui::GenreControle::Champ, cadre) {}

void TextFieldNouveauMot::setStringValue(std::string texte)
{
    // The same text again leaves the selection and its pending flag alone, and signals nothing.
    if (texte == monTexte) return;
    monTexte = std::move(texte);
    // Clamped to the new text.
    setSelection(monDebut, maLongueur);
    maSelectionAMontrer = false;
    SignalePropriete("texte", monTexte);
}

void TextFieldNouveauMot::setSelection(std::size_t debut, std::size_t longueur)
{
    const std::size_t n = Unites(monTexte);
    monDebut = std::min(debut, n);
    // Bounded by what remains after monDebut: in a text of 5 units, (3, 10) becomes (3, 2).
    maLongueur = std::min(longueur, n - monDebut);
    maSelectionAMontrer = true;
}

bool TextFieldNouveauMot::SelectionAMontrer(std::size_t& debut, std::size_t& longueur)
{
    if (!maSelectionAMontrer) return false;
    // Handed over once: the next call answers false until setSelection raises the flag again.
    maSelectionAMontrer = false;
    debut = monDebut;
    longueur = maLongueur;
    return true;
}

std::string TextFieldNouveauMot::texteSelectionne() const
{
    const std::size_t d = OctetDUnite(monTexte, monDebut);
    return monTexte.substr(d, OctetDUnite(monTexte, monDebut + maLongueur) - d);
}

bool TextFieldNouveauMot::copy() const
{
    if (maLongueur == 0) return false;
    plat::ui::PressePapiers::General().MetsChaine(texteSelectionne());
    return true;
}

bool TextFieldNouveauMot::cut()
{
    // peutCouper comes first, so a disabled field leaves the pasteboard untouched.
    if (!peutCouper() || !copy()) return false;
    RemplaceSelection("");
    return true;
}

bool TextFieldNouveauMot::peutColler() const
{
    const std::optional<std::string> t = plat::ui::PressePapiers::General().Chaine();
    return EstActif() && t.has_value() && !t->empty();
}

bool TextFieldNouveauMot::paste()
{
    if (!peutColler()) return false;
    std::string t = *plat::ui::PressePapiers::General().Chaine();
    // With no line end, find_first_of gives npos, which min brings back to the size, so nothing is
    // erased.
    t.erase(std::min(t.find_first_of("\r\n"), t.size()));
    RemplaceSelection(t);
    return true;
}

void TextFieldNouveauMot::selectAll()
{
    setSelection(0, Unites(monTexte));
}

void TextFieldNouveauMot::RemplaceSelection(const std::string& texte)
{
    const std::size_t d = OctetDUnite(monTexte, monDebut);
    const std::size_t f = OctetDUnite(monTexte, monDebut + maLongueur);
    std::string nouveau = monTexte.substr(0, d) + texte + monTexte.substr(f);
    // Worked out before setStringValue, which may clamp monDebut. Pasting "xy" over the "b" of
    // "abc" gives "axyc" with the caret at 3.
    const std::size_t caret = monDebut + Unites(texte);
    setStringValue(std::move(nouveau));
    setSelection(caret, 0);
    if (monQuandChange) monQuandChange();
}

void TextFieldNouveauMot::TexteEditeNatif(const std::string& texte, std::size_t debut, std::size_t longueur)
{
    setStringValue(texte);
    // As the field shows it already.
    setSelection(debut, longueur);
    // setSelection has just raised the flag; left up, it would send the person's own selection
    // back to the field.
    maSelectionAMontrer = false;
    if (monQuandChange) monQuandChange();
}
