#pragma once
// A text frame as an element of the text model: its own text laid out
// after the element that holds its anchor. Its box runs on with the
// paragraphs that follow it up to the next table or pseudo-paragraph.

#include "hostplugins/bureautique/PseudoParagraphe.h"

class CadreTexte : public PseudoParagraphe {
public:
    CadreTexte(const com::sun::star::uno::Reference<com::sun::star::text::XTextFrame>& cadre, std::int32_t debut,
               std::int32_t numero);

    const com::sun::star::uno::Reference<com::sun::star::text::XTextFrame>& Cadre() const { return monCadre; }

private:
    com::sun::star::uno::Reference<com::sun::star::text::XTextFrame> monCadre;
};
