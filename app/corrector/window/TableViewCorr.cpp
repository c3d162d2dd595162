/*
 * Draws a table over its own background and outlines each block of adjacent selected rows. The
 * outline's colour follows the keyboard focus and is worked out anew at each drawing. Tab and the
 * plain left and right arrows go to callbacks when these are set.
 */
#include "app/corrector/window/TableViewCorr.h"

#include "controls/ChangementsAttributs.h"
#include "controls/Couleurs.h"
#include "platform/ui/Fenetre.h"

using plat::ui::Rect;

TableViewCorr::TableViewCorr(Rect cadre)
    : TexoTableView(cadre), maCouleurFond(donneCouleurListe(4).value_or(couleurFondListe()))
{
    mesAttributsDefaut.police = plat::ui::Police{"system", kTaillePetitePoliceSysteme, false, false};
    mesAttributsDefaut.coupure = plat::ui::ModeCoupure::TronqueFin;
    MetsHauteurLigne(kHauteurRangee);
}

plat::ui::Couleur TableViewCorr::couleurSelection() const
{
    const plat::ui::Fenetre* f = FenetreDeVue();
    // Having the focus is not enough: the window must also be both main and key.
    const bool actif = f != nullptr && f->PremierRepondeur() == this && f->EstPrincipale() && f->EstCle();
    return actif ? maCouleurSelectionActive : maCouleurSelectionInactive;
}

std::vector<std::pair<long, long>> TableViewCorr::runsSelection() const
{
    std::vector<std::pair<long, long>> runs;
    for (long l : LignesChoisies()) {
        if (l < 0 || l >= NombreLignes()) continue;
        // Rows 2, 3, 4, 7 give the runs (2, 4) and (7, 7). Rows merge only if they arrive in
        // ascending order.
        if (!runs.empty() && runs.back().second + 1 == l)
            runs.back().second = l;
        else
            runs.emplace_back(l, l);
    }
    return runs;
}

Rect TableViewCorr::rectSelection(long debut, long fin) const
{
    const Rect f = RectDeLigne(debut);
    const Rect l = RectDeLigne(fin);
    // For 20-point rows at y = 0 and y = 40, the height is 19 + 40 = 59, one point short of the
    // last row's end.
    return Rect{f.x + 1, f.y, f.largeur - 2, (l.hauteur - 1) + (l.y - f.y)};
}

void TableViewCorr::dessineSelDebut(plat::ui::ContexteDessin& c, long debut, long fin) const
{
    c.Trace(plat::ui::Chemin::Rectangle(rectSelection(debut, fin)), couleurSelection(), 2);
}

void TableViewCorr::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    // The background goes first and the outlines last, so that the rows cover neither the outlines
    // nor are hidden by the fill.
    c.Remplis(plat::ui::Chemin::Rectangle(Limites()), maCouleurFond);
    TexoTableView::Dessine(c, rect);
    for (const auto& [debut, fin] : runsSelection()) dessineSelDebut(c, debut, fin);
}

bool TableViewCorr::ToucheEnfoncee(const plat::ui::EvenementClavier& e)
{
    // Tab never reaches the base table; without a callback it is reported as unhandled.
    if (e.caracteres == "\t") return monRepondeurSuivant ? monRepondeurSuivant(e) : false;
    if (monDeplacementLateral && !e.AUnModificateur() &&
        (e.caracteres == plat::ui::kToucheGauche || e.caracteres == plat::ui::kToucheDroite)) {
        monDeplacementLateral(e.caracteres == plat::ui::kToucheGauche ? -1 : 1);
        return true;
    }
    return TexoTableView::ToucheEnfoncee(e);
}
