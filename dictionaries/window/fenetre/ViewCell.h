#pragma once
// The cell of the "Nombre" column of the list of works: the count of a
// work's results, or, while the work searches, the spinner given as its
// represented object, placed in a square at the right of the cell.

#include <any>

#include "controls/TexoBrowserCellCentre.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class IndicateurAttente;
}  // namespace plat::ui

class ViewCell : public TexoBrowserCellCentre {
public:
    using TexoBrowserCellCentre::TexoBrowserCellCentre;

    void setRepresentedObject(std::any objet) { monObjet = std::move(objet); }
    const std::any& representedObject() const { return monObjet; }
    // The spinner the represented object holds; null for anything else.
    plat::ui::IndicateurAttente* indicateur() const;

    // With a spinner as represented object the cell draws nothing and the
    // spinner takes CadreIndicateur(cadre); otherwise the base draws.
    void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const;

    // The spinner's square in a cell (top-down coordinates): a cell wider
    // than 15 points keeps its right part 15 wide; a cell then taller than
    // wide is moved down by half the difference and as tall as wide.
    static plat::ui::Rect CadreIndicateur(const plat::ui::Rect& cadre);

    // A fresh cell: nothing of the receiver, its represented object
    // included.
    ViewCell copyWithZone() const { return ViewCell(); }

private:
    std::any monObjet;
};
