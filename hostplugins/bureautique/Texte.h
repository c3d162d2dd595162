#pragma once
// One text of a writer document laid out as a sequence of positions
// (counts of UTF-16 units): the body, a table cell's text, a note's or a
// frame's. It holds the text's elements in document order (paragraphs,
// tables, and the notes and frames placed after the element that holds
// their anchor), maps positions to elements and to host ranges, reads the
// text between two positions, answers box ends and writes corrections
// back, moving everything after them.
//
// Layout: each element starts one position after the previous element's
// end, that position standing for the separator read as U+000A; no
// separator follows the last element, whose end is the text's end.
//
// Every lookup is a linear walk of the elements; a correction rebuilds
// only the element (or the table) it falls in and shifts the rest by its
// delta. Range operations answer null and positions -1 instead of
// failing; nothing of the host's errors leaves them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XFootnote.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "hostplugins/bureautique/Paragraphe.h"
#include "platform/strings/UniChar.h"

class NoteDeBasDePage;

class Texte {
public:
    // Builds the elements of `texteHote` from position `debut`. A missing
    // interface, of the text or of one of its elements, raises the failure
    // code kEchecTexteur; the host's own errors pass unchanged.
    Texte(const com::sun::star::uno::Reference<com::sun::star::text::XText>& texteHote, std::int32_t debut);
    ~Texte();
    Texte(const Texte&) = delete;
    Texte& operator=(const Texte&) = delete;

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    const std::vector<std::unique_ptr<Paragraphe>>& Elements() const { return mesElements; }

    // The element that holds p; a boundary between two elements belongs
    // to the later one when pourDebut is true. The last element when none
    // holds p; null without elements.
    Paragraphe* Trouve(std::int32_t p, bool pourDebut) const;
    // Appends the text between a and b (-1: the text's start, its end),
    // the separators as U+000A.
    void DonneTexte(std::u16string& s, std::int32_t a = -1, std::int32_t b = -1) const;
    // The position of the range's start; -1 when no element holds it (a
    // range is found only within one text portion).
    std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r) const;
    // A collapsed host range at p; null when p is outside the text.
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p, bool pourDebut) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur(std::int32_t p,
                                                                                   bool pourDebut) const;
    // A host cursor spanning a to b, made in the start element's text; null
    // when the span cannot be made (outside the text, reversed, or across
    // two host texts).
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonnePlage(std::int32_t a, std::int32_t b) const;
    // The same span, made in the end element's text.
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseurPourSelection(std::int32_t a,
                                                                                                std::int32_t b) const;
    // The end of the box that holds p: a run of paragraphs ends at the last
    // one before the next table or pseudo-paragraph; a table answers for
    // its cell, a note its own end; -1 when the run reaches the text's end.
    std::int32_t DonnePosFinBoite(std::int32_t p) const;
    void Decale(std::int32_t delta);
    // Places a note after the element that holds p (or inside the table
    // cell that holds it); `longueur` is the room it takes, its length and
    // its separator. `creee`, when given, receives the new note. When
    // `decaleSuivants` is false the later elements and the end stay.
    void InsereNote(std::int32_t p, const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& note,
                    std::int32_t& longueur, NoteDeBasDePage** creee, bool decaleSuivants);
    // Places a frame after the element that holds p; later elements move.
    void InsereCadre(std::int32_t p, const com::sun::star::uno::Reference<com::sun::star::text::XTextFrame>& cadre,
                     std::int32_t& longueur);
    // Replaces [a, b) by `texte` (NUL-terminated) in the document, rebuilds
    // the element it falls in and moves the later ones by `delta`, which
    // the model trusts. Nothing changes when the range cannot be made.
    // True when the correction was written and the element's length in the
    // document changed by `delta`; false when it was not written, or when
    // the document's text disagrees with the delta (the model is then
    // stale after the element, and its texteur must rebuild it).
    bool Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte);
    void Affiche(int profondeur) const;

private:
    Paragraphe* Construis(const com::sun::star::uno::Any& element, std::int32_t p);
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> Etend(
        std::int32_t a, std::int32_t b,
        const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur) const;
    // The host element at the element's place in a new enumeration of the
    // text (the one it holds when the enumeration ends first).
    com::sun::star::uno::Any ElementEnumere(const Paragraphe& element);
    // Reads the element again from `hote`, then puts a table's notes back.
    void RelisElement(Paragraphe& element, const com::sun::star::uno::Any& hote,
                      const std::vector<com::sun::star::uno::Reference<com::sun::star::text::XFootnote>>& notes);
    std::size_t Indice(const Paragraphe* element) const;
    void DecaleApres(std::size_t indice, std::int32_t delta);

    std::int32_t debut;
    std::int32_t fin;
    std::int32_t monCompteur = 0;
    com::sun::star::uno::Reference<com::sun::star::container::XEnumerationAccess> monAccesEnumeration;
    com::sun::star::uno::Reference<com::sun::star::container::XEnumeration> monEnumeration;
    com::sun::star::uno::Reference<com::sun::star::text::XText> monTexteHote;
    std::vector<std::unique_ptr<Paragraphe>> mesElements;
    // The index of the element DonnePosition found last.
    mutable std::size_t monDernierTrouve = 0;
};
