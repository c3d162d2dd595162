#include "app/shell/SelectionDessinee.h"

#include "platform/ui/Fenetre.h"

using namespace plat::ui;

namespace {

Couleur C(int r, int v, int b)
{
    return Couleur{r / 255.0, v / 255.0, b / 255.0, 1};
}

}  // namespace

SelectionDessinee::Palette SelectionDessinee::PaletteActive()
{
    return {C(61, 123, 218), C(31, 92, 207), C(89, 153, 209), C(33, 94, 208)};
}

SelectionDessinee::Palette SelectionDessinee::PaletteInactive()
{
    return {C(173, 187, 209), C(150, 161, 183), C(168, 183, 205), C(157, 174, 199)};
}

Couleur SelectionDessinee::CouleurDragOverParDefaut()
{
    return C(0, 172, 0);
}

bool SelectionDessinee::FocusDansLaVue(const Vue& vue)
{
    const Fenetre* f = vue.FenetreDeVue();
    if (f == nullptr || !f->EstCle()) return false;
    for (const Vue* v = f->PremierRepondeur(); v != nullptr; v = v->SuperVue())
        if (v == &vue) return true;
    return false;
}

void SelectionDessinee::DessineBarre(ContexteDessin& c, const Rect& r, const Palette& p)
{
    if (r.EstVide()) return;
    c.Remplis(Chemin::Rectangle(r), p.c1);
    c.Remplis(Chemin::Rectangle(Rect{r.x, r.y + 1, r.largeur, r.hauteur - 1}), p.c2);
    const Rect g{r.x, r.y + 1, r.largeur, r.hauteur - 2};
    c.DegradeAxial(Chemin::Rectangle(g), Point{g.x, g.y}, p.c3, Point{g.x, g.y + g.hauteur}, p.c4);
}

void SelectionDessinee::DessineBarre(ContexteDessin& c, const VueTable& table)
{
    if (table.LignesChoisies().empty()) return;
    DessineBarre(c, table.RectDeLigne(*table.LignesChoisies().begin()),
                 FocusDansLaVue(table) ? PaletteActive() : PaletteInactive());
}

void SelectionDessinee::DessineContourDepot(ContexteDessin& c, const Rect& r, const std::optional<Couleur>& couleur)
{
    c.Trace(Chemin::RectangleArrondi(Rect{r.x + 2.5, r.y + 1.5, r.largeur - 5, r.hauteur - 3}, 4),
            couleur.value_or(CouleurDragOverParDefaut()), 1.5);
}

void SelectionDessinee::AjusteCellule(CelluleTable& cellule, long ligne, const VueTable& table, const Couleur& ombre)
{
    if (table.LignesChoisies().empty() || ligne != *table.LignesChoisies().begin()) return;
    const TexteAttribue& valeur = cellule.valeur;
    if (valeur.Longueur() == 0) return;
    const auto& police = valeur.AttributsA(0).Attributs().police;
    if (!police) return;
    TexteAttribue copie = valeur;
    Police grasse = *police;
    grasse.gras = true;
    AttributsTexte nouveaux;
    unsigned cles = AttributPolice | AttributPremierPlan;
    if (cellule.aUnStyleDeFond) {
        cellule.styleFond = CelluleTable::StyleFond::Abaisse;
    } else {
        nouveaux.ombre = Ombre{0, -1, 0, ombre};
        cles |= AttributOmbre;
    }
    nouveaux.premierPlan = Couleur::Blanc();
    nouveaux.police = grasse;
    copie.AjouteAttributs(0, copie.Longueur(), nouveaux, cles);
    cellule.valeur = std::move(copie);
}
