#pragma once
// An element of the text model (Texte): this class stands for one
// paragraph of a host text, split into its portions; tables and the
// pseudo-paragraphs (notes, frames) derive from it. An element's text
// occupies the positions debut to fin − 1; fin is the first position
// after it. A paragraph's portions touch: each starts where the previous
// ends, and only text portions take positions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XFootnote.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/Any.hxx>

#include "hostplugins/bureautique/Portion.h"

class NoteDeBasDePage;

class Paragraphe {
public:
    // The element kinds.
    enum : std::int32_t { kSorteParagraphe = 0, kSorteTableau = 1, kSorteNote = 2, kSorteCadre = 3 };

    // Nothing is read until Lis.
    Paragraphe(const com::sun::star::uno::Any& element, std::int32_t debut, std::int32_t numero);
    virtual ~Paragraphe();
    Paragraphe(const Paragraphe&) = delete;
    Paragraphe& operator=(const Paragraphe&) = delete;

    // Builds the element from the host element it holds. Raises
    // ExceptionInterface "XEnumerationAccess" or "XEnumeration".
    virtual void Lis();
    // Holds `element` in place of the host element and builds again.
    virtual void Relis(const com::sun::star::uno::Any& element);
    virtual void Decale(std::int32_t delta);
    // The end of the box that holds p; -1 for a paragraph (its box is the
    // run of paragraphs its Texte finds).
    virtual std::int32_t DonnePosFinBoite(std::int32_t p);
    virtual com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p,
                                                                                         bool pourDebut);
    virtual com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur(std::int32_t p,
                                                                                           bool pourDebut);
    // Appends the text between a and b (-1: the element's start, its end).
    virtual void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b);
    virtual std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r);
    // Places a note or a frame inside the element; false when the element
    // does not take it (only a table takes notes, into its cells).
    virtual bool InsereNote(std::int32_t p, const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& note,
                            std::int32_t& longueur, NoteDeBasDePage** creee);
    virtual bool InsereCadre(std::int32_t p,
                             const com::sun::star::uno::Reference<com::sun::star::text::XTextFrame>& cadre,
                             std::int32_t& longueur);
    virtual void Affiche(int profondeur) const;

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    std::int32_t Sorte() const { return maSorte; }
    std::int32_t Numero() const { return monNumero; }
    const com::sun::star::uno::Any& Element() const { return monElement; }
    const std::vector<std::unique_ptr<Portion>>& Portions() const { return mesPortions; }

protected:
    com::sun::star::uno::Any monElement;
    std::int32_t debut;
    std::int32_t fin;
    std::int32_t maSorte = kSorteParagraphe;
    std::int32_t monNumero;

private:
    Portion* PortionTrouvee(std::int32_t p, bool pourDebut) const;

    com::sun::star::uno::Reference<com::sun::star::container::XEnumerationAccess> monAccesPortions;
    com::sun::star::uno::Reference<com::sun::star::container::XEnumeration> mesPortionsEnumerees;
    std::vector<std::unique_ptr<Portion>> mesPortions;
};
