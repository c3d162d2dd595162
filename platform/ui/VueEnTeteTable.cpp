/*
 * Turns the source's column list into a drawn band and into clicks reported back to that source.
 * No column is cached: drawing, hit tests and the tree title each go through Colonnes, which asks
 * the source again and adjusts the widths, so what is drawn and what is clicked follow the same
 * geometry. A press records a column index in enfoncee_, and the release reports it only if it
 * lands on that same column.
 */
#include "platform/ui/VueEnTeteTable.h"

#include <algorithm>
#include <utility>

#include "platform/ui/ContexteDessin.h"

namespace plat::ui {

namespace {

const Couleur kFondHaut{0.98, 0.98, 0.98, 1};
const Couleur kFondBas{0.89, 0.89, 0.89, 1};
const Couleur kTrait{0.70, 0.70, 0.70, 1};
const Couleur kTexte{0.10, 0.10, 0.10, 1};
const Couleur kIndicateur{0.35, 0.35, 0.35, 1};

}  // namespace

VueEnTeteTable::VueEnTeteTable(Rect cadre) : Vue(cadre, "enTeteTable") {}

void VueEnTeteTable::MetsSource(SourceEnTete* source)
{
    source_ = source;
    // The index counted columns of the previous source, so a press in progress is dropped rather
    // than reported to the new one.
    enfoncee_ = -1;
    MetsBesoinAffichage();
}

void VueEnTeteTable::MetsRetraitPremiereColonne(double retrait)
{
    retrait_ = std::max(0.0, retrait);
    MetsBesoinAffichage();
}

void VueEnTeteTable::MetsDessinFond(DessinFond dessin)
{
    fond_ = std::move(dessin);
    MetsBesoinAffichage();
}

std::vector<ColonneEnTete> VueEnTeteTable::Colonnes() const
{
    if (source_ == nullptr) return {};
    std::vector<ColonneEnTete> colonnes = source_->ColonnesEnTete();
    double x = 0;
    for (ColonneEnTete& c : colonnes) {
        // A negative width counts as zero, so the running x never goes backwards and later columns
        // can't overlap earlier ones.
        c.largeur = std::max(0.0, c.largeur);
        x += c.largeur;
    }
    if (!colonnes.empty()) {
        // What the columns before the last leave free. With a band of 300 and widths 100, 80 and
        // 50 it is 300 - 180 = 120, and the last column becomes 120 wide; with a band of 150 it is
        // -30 and the last column keeps its 50.
        const double reste = Limites().largeur - (x - colonnes.back().largeur);
        if (reste > 0) colonnes.back().largeur = reste;
    }
    return colonnes;
}

Rect VueEnTeteTable::RectColonne(int colonne) const
{
    const std::vector<ColonneEnTete> colonnes = Colonnes();
    if (colonne < 0 || static_cast<size_t>(colonne) >= colonnes.size()) return {};
    const Rect l = Limites();
    double x = l.x;
    for (int i = 0; i < colonne; ++i) x += colonnes[static_cast<size_t>(i)].largeur;
    return Rect{x, l.y, colonnes[static_cast<size_t>(colonne)].largeur, l.hauteur};
}

int VueEnTeteTable::ColonneEnX(double x) const
{
    const std::vector<ColonneEnTete> colonnes = Colonnes();
    double debut = Limites().x;
    // Each column holds its left edge but not its right one: with widths 100 and 80 from 0, x =
    // 100 belongs to column 1. A column of zero width is never returned.
    if (x < debut) return -1;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        debut += colonnes[i].largeur;
        if (x < debut) return static_cast<int>(i);
    }
    return -1;
}

// The background (a light gradient over a line at the bottom, or the
// application's look per column); each column's title in the
// small system font, cut to the column (less the indicator's room when it
// is sorted), a separator at its right; the sort triangle centred in its
// room.
void VueEnTeteTable::Dessine(ContexteDessin& c, const Rect&)
{
    const Rect l = Limites();
    const std::vector<ColonneEnTete> colonnes = Colonnes();
    if (fond_) {
        double x = l.x;
        for (size_t i = 0; i < colonnes.size(); ++i) {
            fond_(c, Rect{x, l.y, colonnes[i].largeur, l.hauteur}, static_cast<int>(i) == enfoncee_);
            x += colonnes[i].largeur;
        }
    } else {
        c.DegradeAxial(Chemin::Rectangle(l), Point{l.x, l.y}, kFondHaut, Point{l.x, l.y + l.hauteur}, kFondBas);
        c.Remplis(Chemin::Rectangle(Rect{l.x, l.y + l.hauteur - 1, l.largeur, 1}), kTrait);
    }
    const Police police{"system", kTaillePolice};
    double x = l.x;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const ColonneEnTete& col = colonnes[i];
        const double gauche = x + 4 + (i == 0 ? retrait_ : 0);
        const double indicateur = col.tri != 0 ? kLargeurIndicateur : 0;
        // The title has 4 points of margin on both sides. A first column 100 wide at x = 0, sorted
        // and with an indent of 10, starts its title at 14 and leaves it 100 - 4 - 12 - 14 = 70.
        const double largeurTitre = x + col.largeur - 4 - indicateur - gauche;
        if (largeurTitre > 0 && !col.titre.empty()) {
            const Rect r{gauche, l.y + (l.hauteur - 14) / 2, largeurTitre, 14};
            // The clip must be undone before the triangle and separator, which lie outside the
            // title's rectangle.
            c.Sauve();
            c.Decoupe(Chemin::Rectangle(r));
            c.DessineTexte(col.titre, r, police, kTexte);
            c.Restaure();
        }
        if (col.tri != 0 && col.largeur > kLargeurIndicateur) {
            // For a column ending at x = 100 the centre is 92, so the triangle spans 88 to 96. As
            // y grows downwards, the tip at cy - 3 points up.
            const double cx = x + col.largeur - kLargeurIndicateur / 2 - 2, cy = l.y + l.hauteur / 2;
            Chemin triangle;
            if (col.tri > 0)
                triangle.DeplaceVers({cx - 4, cy + 2}).LigneVers({cx + 4, cy + 2}).LigneVers({cx, cy - 3});
            else
                triangle.DeplaceVers({cx - 4, cy - 2}).LigneVers({cx + 4, cy - 2}).LigneVers({cx, cy + 3});
            c.Remplis(triangle.Ferme(), kIndicateur);
        }
        x += col.largeur;
        // x has already moved to the next column, so the line covers the last point of the column
        // just drawn; the last column gets none.
        if (!fond_ && i + 1 < colonnes.size())
            c.Remplis(Chemin::Rectangle(Rect{x - 1, l.y + 2, 1, l.hauteur - 4}), kTrait);
    }
}

bool VueEnTeteTable::SourisEnfoncee(Point p)
{
    enfoncee_ = ColonneEnX(p.x);
    if (enfoncee_ >= 0) MetsBesoinAffichage();
    return enfoncee_ >= 0;
}

bool VueEnTeteTable::SourisRelachee(Point p)
{
    const int enfoncee = enfoncee_;
    // Cleared before the tests and the callback, so a source that reads ColonneEnfoncee while
    // handling the click gets -1.
    enfoncee_ = -1;
    if (enfoncee < 0 || source_ == nullptr) return false;
    const Rect l = Limites();
    // The height is tested here because ColonneEnX looks at x alone.
    if (p.y < l.y || p.y >= l.y + l.hauteur || ColonneEnX(p.x) != enfoncee) return false;
    source_->CliqueColonneEnTete(enfoncee);
    MetsBesoinAffichage();
    return true;
}

std::string VueEnTeteTable::TitreArbre() const
{
    std::string titres;
    for (const ColonneEnTete& c : Colonnes()) {
        if (!titres.empty()) titres += " | ";
        titres += c.titre;
        if (c.tri != 0) titres += c.tri > 0 ? " \u25b2" : " \u25bc";
    }
    return titres;
}

}  // namespace plat::ui
