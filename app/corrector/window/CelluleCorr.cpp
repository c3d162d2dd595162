/*
 * Lays out and draws a row's text and its count badge, and passes mouse presses on to the badge.
 * Drawing, hit test and tracking all derive the badge's place from the same two rectangle methods,
 * so the clickable area follows the drawn one. The badge exists only after metsNbCas, and shows
 * from a count of 2.
 */
#include "app/corrector/window/CelluleCorr.h"

#include <algorithm>

#include "app/corrector/window/TableViewCorr.h"
#include "platform/ui/DessinTexteAttribue.h"

using plat::ui::Rect;

// The copy starts without a badge; the next metsNbCas on it creates one.
CelluleCorr::CelluleCorr(const CelluleCorr& autre)
    : maMargeGauche(autre.maMargeGauche),
      maMargeDroite(autre.maMargeDroite),
      jeDessineFond(autre.jeDessineFond),
      maCouleurFond(autre.maCouleurFond),
      monNbCas(autre.monNbCas),
      maCible(autre.maCible),
      maValeur(autre.maValeur)
{}

void CelluleCorr::metsNbCas(std::uint32_t nb)
{
    monNbCas = nb;
    if (monOvale == nullptr) {
        monOvale = std::make_unique<CelluleNbCas>();
        // The target is handed over only here, so metsCible has to come before the first
        // metsNbCas.
        monOvale->metsCible(maCible);
    }
    monOvale->metsNbCas(nb);
}

Rect CelluleCorr::donneRectMoinsMarges(const Rect& r) const
{
    return Rect{r.x + maMargeGauche, r.y, r.largeur - (maMargeGauche + maMargeDroite), r.hauteur};
}

// Adds the right margin back, so the badge ends 3 points before the cell's edge. In a cell 200
// wide from 0, a badge 20 wide starts at 177.
Rect CelluleCorr::donneRectOvale(const Rect& m) const
{
    const plat::ui::Taille t = monOvale != nullptr ? monOvale->cellSize() : plat::ui::Taille{};
    return Rect{m.x + m.largeur + maMargeDroite - 3 - t.largeur, m.y + (m.hauteur - t.hauteur) * 0.5, t.largeur,
                t.hauteur};
}

Rect CelluleCorr::rectTexte(const Rect& cadre) const
{
    const Rect m = donneRectMoinsMarges(cadre);
    const double h = plat::ui::TailleTexteAttribue(maValeur).hauteur;
    // Centres the text, but never above the frame: in a height of 20, a text of 14 starts 3 lower,
    // while one of 30 starts at the top and is cut to 20.
    const double y = std::max(m.y, m.y + 0.5 * m.hauteur - 0.5 * h);
    Rect t{m.x, y, m.largeur, std::min(h, m.y + m.hauteur - y)};
    if (monNbCas > 1 && monOvale != nullptr) t.largeur -= monOvale->cellSize().largeur + 2;
    return t;
}

void CelluleCorr::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre) const
{
    if (jeDessineFond && maCouleurFond) c.Remplis(plat::ui::Chemin::Rectangle(cadre), *maCouleurFond);
    if (monNbCas > 1 && monOvale != nullptr)
        monOvale->drawInteriorWithFrame(c, donneRectOvale(donneRectMoinsMarges(cadre)));
    plat::ui::DessineTexteAttribue(c, maValeur, rectTexte(cadre));
}

int CelluleCorr::hitTestForEvent(plat::ui::Point p, const Rect& cadre) const
{
    // Tests the whole rectangle; the rounded outline and the count are checked by the badge when
    // tracking starts.
    if (monOvale != nullptr && donneRectOvale(donneRectMoinsMarges(cadre)).Contient(p)) return kTestContenuEtSuivi;
    return 1;
}

bool CelluleCorr::trackMouse(const std::vector<plat::ui::Point>& chemin, const Rect& cadre, TableViewCorr* table)
{
    if (table != nullptr) table->prendsCelluleTracking(this);
    if (monOvale == nullptr) return false;
    return monOvale->trackMouse(chemin, donneRectOvale(donneRectMoinsMarges(cadre)), table);
}
