#pragma once
// The text cells of a spreadsheet selection laid out as one sequence of
// positions: every cell whose content is text is a Cellule with its own
// Texte, in the order the suite enumerates the cells of the ranges; the
// cells follow one another with no separator, each one a box of its own.
// Cells of any other content (empty, a value, a formula) take no position.
//
// Lookups are linear walks of the cells, as in a writer table; range
// operations answer null instead of failing, and a correction rebuilds
// only the cell it falls in and moves the later ones by its delta.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "hostplugins/bureautique/Cellule.h"
#include "platform/strings/UniChar.h"

class FeuilleDeCalcul {
public:
    // Reads the cells of `plages` from position `debut` (none for null
    // ranges: a sheet without text cells). Raises
    // ExceptionInterface "XEnumerationAccess", "XEnumeration" or "XCell"
    // when the ranges or one of their cells lack it.
    FeuilleDeCalcul(const com::sun::star::uno::Reference<com::sun::star::sheet::XSheetCellRanges>& plages,
                    std::int32_t debut);
    ~FeuilleDeCalcul();
    FeuilleDeCalcul(const FeuilleDeCalcul&) = delete;
    FeuilleDeCalcul& operator=(const FeuilleDeCalcul&) = delete;

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    const std::vector<std::unique_ptr<Cellule>>& Cellules() const { return mesCellules; }

    // The kept cell at the same address as `cellule`; null when none.
    Cellule* TrouveCellule(const Cellule& cellule) const;
    // The kept cell for p, a boundary belonging to the later cell as a
    // start and to the earlier one as an end; null without cells.
    Cellule* Trouve(std::int32_t p, bool pourDebut) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p, bool pourDebut) const;
    // Appends the text between a and b (-1: the start, the end).
    void DonneTexte(std::u16string& s, std::int32_t a = -1, std::int32_t b = -1) const;
    // The host cell that holds p as a start; empty without cells.
    com::sun::star::uno::Reference<com::sun::star::table::XCell> DonneCelluleA(std::int32_t p) const;
    // A cursor spanning a to b in the cell of a; null when it cannot be
    // made (outside the cells, or across two cells).
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonnePlage(std::int32_t a, std::int32_t b) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseurDebutA(std::int32_t p,
                                                                                         bool pourDebut) const;
    // Replaces [a, b) by `texte` in its cell, reads the cell again and moves
    // the later cells by `delta`. True when written and the cell's length
    // changed by `delta` (see Texte::Corrige); nothing changes when the
    // range cannot be made.
    bool Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte);
    void Affiche(int profondeur) const;

private:
    std::int32_t debut;
    std::int32_t fin;
    std::vector<std::unique_ptr<Cellule>> mesCellules;
};
