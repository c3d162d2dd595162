#pragma once
// One shape of a drawing that holds text: its text takes the positions
// debut to fin (the length of its string), with no structure inside.

#include <cstdint>
#include <string>

#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>

class Forme {
public:
    Forme(const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& forme, std::int32_t debut,
          std::int32_t numero);

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    std::int32_t Numero() const { return monNumero; }
    const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& FormeHote() const { return maForme; }
    const com::sun::star::uno::Reference<com::sun::star::text::XText>& TexteHote() const { return monTexteHote; }

    // Reads the shape's text again (ExceptionInterface "XTextRange" when
    // it has none).
    void Relis();
    void Decale(std::int32_t delta);
    // Appends the text between a and b (-1: the shape's start, its end),
    // bounded by the shape.
    void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const;
    // A collapsed range at p (at the start for a position before it).
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur() const;
    void Affiche(int profondeur) const;

private:
    com::sun::star::uno::Reference<com::sun::star::text::XText> monTexteHote;
    com::sun::star::uno::Reference<com::sun::star::drawing::XShape> maForme;
    std::int32_t monNumero;
    std::int32_t debut;
    std::int32_t fin;
};
