/*
 * Lays out the spinner of a cell that holds one and leaves other contents to the base cell.
 */
#include "dictionaries/window/fenetre/ViewCell.h"

#include "platform/ui/IndicateurAttente.h"

plat::ui::IndicateurAttente* ViewCell::indicateur() const
{
    // The pointer form of any_cast gives null for another type instead of throwing.
    if (const auto* p = std::any_cast<plat::ui::IndicateurAttente*>(&monObjet)) return *p;
    return nullptr;
}

plat::ui::Rect ViewCell::CadreIndicateur(const plat::ui::Rect& cadre)
{
    plat::ui::Rect r = cadre;
    constexpr double kCote = 15;
    // A 60 by 21 cell at the origin gives a 15-point square at x 45, y 3.
    if (r.largeur > kCote) {
        r.x += r.largeur - kCote;
        r.largeur = kCote;
    }
    if (r.hauteur > r.largeur) {
        r.y += (r.hauteur - r.largeur) / 2;
        r.hauteur = r.largeur;
    }
    return r;
}

void ViewCell::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre) const
{
    if (plat::ui::IndicateurAttente* spinner = indicateur(); spinner != nullptr) {
        spinner->MetsCadre(CadreIndicateur(cadre));
        return;
    }
    TexoBrowserCellCentre::drawInteriorWithFrame(c, cadre);
}
