#pragma once
// A footnote or an endnote as an element of the text model: its own text
// laid out after the element that holds its anchor.

#include "hostplugins/bureautique/PseudoParagraphe.h"

class NoteDeBasDePage : public PseudoParagraphe {
public:
    NoteDeBasDePage(const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& note, std::int32_t debut,
                    std::int32_t numero);

    const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& Note() const { return maNote; }

private:
    com::sun::star::uno::Reference<com::sun::star::text::XFootnote> maNote;
};
