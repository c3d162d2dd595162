/*
 * Hands the footnote's own text to the base class as content, then tags the element as a note.
 */
#include "hostplugins/bureautique/NoteDeBasDePage.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;

NoteDeBasDePage::NoteDeBasDePage(const uno::Reference<text::XFootnote>& note, std::int32_t debut_, std::int32_t numero)
    : PseudoParagraphe(uno::Reference<text::XText>(note, uno::UNO_QUERY), debut_, numero), maNote(note)
{
    maSorte = kSorteNote;
}
