#pragma once
// The text of a drawing's or a presentation's shapes laid out as one
// sequence of positions: every shape that holds text is a Forme, page
// after page and, within a page, in the page's order; shapes follow one
// another with no separator, each one a box of its own. A group shape has
// no text of its own: its shapes take its place in the order, in the
// group's order (groups within groups likewise, up to a depth of 32).
// Lookups are linear walks; range operations answer null instead of
// failing, and a correction reads only its shape again and moves the
// later ones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "hostplugins/bureautique/Forme.h"
#include "platform/strings/UniChar.h"

class DocumentDeDessin {
public:
    // Reads the shapes of the pages from position `debut`.
    DocumentDeDessin(const com::sun::star::uno::Reference<com::sun::star::container::XIndexAccess>& pages,
                     std::int32_t debut);

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    const std::vector<std::unique_ptr<Forme>>& Formes() const { return mesFormes; }

    // The shape for p, a boundary belonging to the later shape as a start
    // and to the earlier one as an end; null without shapes.
    Forme* Trouve(std::int32_t p, bool pourDebut) const;
    void DonneTexte(std::u16string& s, std::int32_t a = -1, std::int32_t b = -1) const;
    // The end of the shape that holds p; -1 without shapes.
    std::int32_t DonnePosFinBoite(std::int32_t p) const;
    // The shape of the model that is this host shape; null when none.
    Forme* TrouveForme(const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& forme) const;
    // The positions a selected host shape covers: its own, or, for a group,
    // from its first shape's start in the model to its last one's end.
    // False when it covers none.
    bool Bornes(const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& forme, std::int32_t& de,
                std::int32_t& a) const;
    // `forme` is the selected shape or one of its shapes when it is a group.
    bool EstDans(const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& forme,
                 const com::sun::star::uno::Reference<com::sun::star::drawing::XShape>& selectionnee) const;
    // The shape whose text is this host text; null when none.
    Forme* TrouveTexte(const com::sun::star::uno::Reference<com::sun::star::text::XText>& texte) const;
    // A cursor spanning a to b within the shape of a (given back), both
    // ends taken in that shape; null when it cannot be made.
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonnePlageDansForme(std::int32_t a,
                                                                                          std::int32_t b,
                                                                                          Forme*& forme) const;
    // A cursor spanning a to b; null when it cannot be made (outside the
    // shapes, reversed, or across two shapes).
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonnePlage(std::int32_t a, std::int32_t b) const;
    // Replaces [a, b) by `texte` in its shape, reads the shape again and
    // moves the later ones by `delta`. True when written and the shape's
    // length changed by `delta`; nothing changes when the range cannot be
    // made.
    bool Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte);
    // The pages hold the model's shapes, each with a text of its length,
    // and no other shape with text: a walk of the pages without reading
    // more than each shape's string.
    bool EstAJour(const com::sun::star::uno::Reference<com::sun::star::container::XIndexAccess>& pages) const;
    void Affiche(int profondeur) const;

private:
    std::int32_t debut;
    std::int32_t fin;
    std::vector<std::unique_ptr<Forme>> mesFormes;
};
