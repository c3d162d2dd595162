/*
 * Ties one enumerated piece of a host paragraph to a span of the model's positions. The
 * constructor settles the type and the span from the host; after that only Decale changes the
 * span, and the other methods convert between positions and host ranges by the distance from
 * debut. The host object stays in an Any and is queried again by each method that needs it. The
 * methods that make cursors or compare ranges turn a UNO exception into null or -1, while the
 * constructor and DonneTexte let it pass.
 */
#include "hostplugins/bureautique/Portion.h"

#include <algorithm>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

// The index is the type number, so the order must match the enum: "Footnote" at index 3 gives
// kTypeNote.
const char* const Portion::kNomsTypes[10] = {
    "Text",          "TextField",         "TextContent", "Footnote", "ControlCharacter",
    "ReferenceMark", "DocumentIndexMark", "Bookmark",    "Redline",  "Ruby"};

Portion::Portion(const uno::Any& element, std::int32_t debut_, std::int32_t numero)
    : monElement(element), debut(debut_), fin(debut_), monNumero(numero)
{
    Reference<com::sun::star::beans::XPropertySet> proprietes(monElement, UNO_QUERY);
    if (!proprietes.is()) throw ExceptionInterface("XPropertySet");
    rtl::OUString nom;
    if (proprietes->getPropertyValue("TextPortionType") >>= nom) {
        for (std::int32_t t = 0; t < 10; ++t)
            if (nom.equalsAscii(kNomsTypes[t])) {
                type = t;
                break;
            }
    }
    // The other types keep fin equal to debut and so take no width.
    if (type != kTypeTexte) return;
    Reference<text::XTextRange> plage(monElement, UNO_QUERY);
    if (!plage.is()) throw ExceptionInterface("XTextRange");
    // Counts UTF-16 units: "Bonjour" at debut 10 gives fin 17.
    fin = debut + plage->getString().getLength();
}

void Portion::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
}

Reference<text::XTextRange> Portion::DonnePlageA(std::int32_t p) const
{
    try {
        Reference<text::XTextRange> plage(monElement, UNO_QUERY);
        if (!plage.is()) return nullptr;
        Reference<text::XTextCursor> curseur = plage->getText()->createTextCursor();
        // The count that follows is relative to the portion's start. With debut 10, p = 14 moves 4
        // and p = 7 moves 0; a p past fin is not clamped and runs on into the enclosing text.
        curseur->gotoRange(plage->getStart(), false);
        // A position the host text no longer has gives no range.
        if (!bur::AvanceCurseur(curseur, std::max(p, debut) - debut, false)) return nullptr;
        return Reference<text::XTextRange>(curseur, UNO_QUERY);
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

Reference<text::XTextCursor> Portion::DonneCurseur() const
{
    try {
        Reference<text::XTextRange> plage(monElement, UNO_QUERY);
        if (!plage.is()) return nullptr;
        return plage->getText()->createTextCursor();
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

void Portion::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (type != kTypeTexte) return;
    Reference<text::XTextRange> plage(monElement, UNO_QUERY);
    if (!plage.is()) return;
    const rtl::OUString t = plage->getString();
    const std::int32_t n = t.getLength();
    if (n > 0 && t[0] >= 0x0004 && t[0] <= 0x0006) return;
    const std::int32_t premier = (a == -1 || a <= debut) ? 0 : a - debut;
    // Measured back from the end. With "Bonjour" at 10 to 17, a = 12 and b = 15 give 2 and 5,
    // hence "njo".
    const std::int32_t dernier = (b == -1 || b > fin) ? n : n - (fin - b);
    // Bounds outside the portion would index outside the string; after clamping they select an
    // empty piece.
    const std::int32_t de = std::clamp(premier, 0, n), a_ = std::clamp(dernier, 0, n);
    if (de < a_) s.append(reinterpret_cast<const char16_t*>(t.getStr()) + de, static_cast<std::size_t>(a_ - de));
}

std::int32_t Portion::DonnePosition(const Reference<text::XTextRange>& r) const
{
    try {
        Reference<text::XTextRange> plage(monElement, UNO_QUERY);
        if (!plage.is() || !r.is()) return -1;
        Reference<text::XTextRangeCompare> comparaison(plage->getText(), UNO_QUERY);
        if (!comparaison.is()) throw ExceptionInterface("XTextRangeCompare");
        // The comparison is negative when the portion comes after r and positive when it comes
        // before. Equal bounds pass, so a collapsed range on a boundary is accepted.
        if (comparaison->compareRegionStarts(plage, r) < 0 || comparaison->compareRegionEnds(plage, r) > 0) return -1;
        // A portion that takes no position (a note's anchor, a field) may
        // still hold characters of the host: a range within it stands at
        // its one position.
        if (type != kTypeTexte) return debut;
        // The distance is the length of the text selected from the portion's start to r's start,
        // capped at fin.
        Reference<text::XTextCursor> curseur = plage->getText()->createTextCursorByRange(plage->getStart());
        curseur->gotoRange(r->getStart(), true);
        return std::min(fin, debut + curseur->getString().getLength());
    } catch (const uno::Exception&) {
        // A range in another host text cannot be compared with the portion.
        return -1;
    }
}

void Portion::Affiche(int profondeur) const
{
    // Tested first because DonneTexte calls the host.
    if (!bur::JournalActif()) return;
    std::u16string texte;
    DonneTexte(texte, -1, -1);
    bur::Journal(profondeur, "Portion : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin) +
                                 " : type = " + std::to_string(type) + " :  [ " + bur::EnUtf8(texte) + " ]");
}
