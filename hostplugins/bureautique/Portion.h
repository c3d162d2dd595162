#pragma once
// One text portion of a paragraph: a piece of equal formatting or kind as
// the suite enumerates it. Only a plain text portion (type 0, "Text")
// carries positions and text; fields, note anchors, bookmarks, marks and
// portions of a kind the table does not know occupy no position.

#include <cstdint>
#include <string>

#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/Any.hxx>

class Portion {
public:
    // The types, by the portion's "TextPortionType"; kTypeInconnu for a
    // name outside the table.
    enum : std::int32_t {
        kTypeTexte = 0,
        kTypeChamp = 1,
        kTypeContenu = 2,
        kTypeNote = 3,
        kTypeCaractereControle = 4,
        kTypeMarqueReference = 5,
        kTypeMarqueIndex = 6,
        kTypeSignet = 7,
        kTypeRevision = 8,
        kTypeRuby = 9,
        kTypeInconnu = -1,
    };
    // Its type names, in the order of the types.
    static const char* const kNomsTypes[10];

    // Reads the portion's type and, for a text portion, its length.
    // Raises ExceptionInterface "XPropertySet" or "XTextRange".
    Portion(const com::sun::star::uno::Any& element, std::int32_t debut, std::int32_t numero);

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    std::int32_t Type() const { return type; }
    std::int32_t Numero() const { return monNumero; }
    void Decale(std::int32_t delta);

    // A collapsed range at p (at the portion's start when p is before it);
    // null when the host cannot make it.
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p) const;
    // A new cursor in the text that holds the portion, not yet moved; null
    // when the host cannot make it.
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur() const;
    // Appends its text between a and b (-1: its start, its end). A text
    // portion whose string begins with U+0004 to U+0006 gives nothing.
    void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const;
    // The position of the range's start when the range lies within the
    // portion (its one position for a portion of another type than text);
    // -1 otherwise or when the host fails.
    std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r) const;
    void Affiche(int profondeur) const;

private:
    com::sun::star::uno::Any monElement;
    std::int32_t debut;
    std::int32_t fin;
    std::int32_t type = kTypeInconnu;
    std::int32_t monNumero;
};
