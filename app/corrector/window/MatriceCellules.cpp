/*
 * Lays out a column of cells and turns clicks into a selected row plus one action call. The
 * subviews are the rows: a cell's index among them is its row number and its tag, so only cells
 * may be added as subviews. Clicks enter through clique, which settles the cell states for the
 * mode, while the selecting methods change state without running the action.
 */
#include "app/corrector/window/MatriceCellules.h"

#include <algorithm>

#include "platform/ui/Controle.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::Rect;

MatriceCellules::MatriceCellules(Rect cadre, Mode mode, Prototype prototype, double hauteurCellule,
                                 double largeurCellule)
    : Vue(cadre, "matrice"),
      monMode(mode),
      monPrototype(std::move(prototype)),
      maHauteurCellule(hauteurCellule),
      maLargeurCellule(largeurCellule)
{}

Controle& MatriceCellules::ajouteRangee(const std::string& titre)
{
    std::unique_ptr<Controle> c = monPrototype();
    c->MetsTitre(titre);
    c->MetsTag(nombreRangees());
    // The tag was taken before the insertion, so it equals the new cell's index; the action
    // captures that number.
    Controle& cellule = static_cast<Controle&>(AjouteSousVue(std::move(c)));
    const long rangee = cellule.Tag();
    cellule.MetsAction([this, rangee](Controle&) {
        // The cell switched itself (check box); the matrix decides.
        if (monMode == Mode::Surbrillance) {
            maRangeeSelectionnee = rangee;
            if (monAction) monAction(*this);
        }
    });
    // A new bottom row shifts the earlier ones up. The matrix's own frame waits for sizeToCells.
    Dispose();
    return cellule;
}

long MatriceCellules::nombreRangees() const
{
    return static_cast<long>(SousVues().size());
}

Controle* MatriceCellules::cellule(long rangee) const
{
    if (rangee < 0 || rangee >= nombreRangees()) return nullptr;
    return dynamic_cast<Controle*>(SousVues()[static_cast<std::size_t>(rangee)].get());
}

double MatriceCellules::LargeurCellule() const
{
    if (maLargeurCellule > 0) return maLargeurCellule;
    double l = 0;
    plat::ui::Police police;
    police.taille = 11;
    for (long r = 0; r < nombreRangees(); ++r)
        l = std::max(l, plat::ui::GeometrieTexte::Installee().TailleTexte(cellule(r)->Titre(), police).largeur);
    // The button's room before its title.
    return l + 20;
}

Rect MatriceCellules::cadreCellule(long rangee) const
{
    // The y axis points up, so row 0 gets the largest y: with three rows 18 high, row 0 sits at 36
    // and row 2 at 0.
    const double y = static_cast<double>(nombreRangees() - 1 - rangee) * maHauteurCellule;
    return Rect{0, y, LargeurCellule(), maHauteurCellule};
}

void MatriceCellules::Dispose()
{
    for (long r = 0; r < nombreRangees(); ++r) cellule(r)->MetsCadre(cadreCellule(r));
}

void MatriceCellules::sizeToCells()
{
    Dispose();
    const Rect& c = Cadre();
    MetsCadre(Rect{c.x, c.y, nombreRangees() > 0 ? LargeurCellule() : 0,
                   static_cast<double>(nombreRangees()) * maHauteurCellule});
}

void MatriceCellules::selectCellAtRow(long rangee)
{
    // A row out of range leaves the previous selection untouched.
    if (cellule(rangee) == nullptr) return;
    if (monMode == Mode::Radio)
        for (long r = 0; r < nombreRangees(); ++r) cellule(r)->MetsEtat(EtatControle::Eteint);
    cellule(rangee)->MetsEtat(EtatControle::Allume);
    maRangeeSelectionnee = rangee;
}

void MatriceCellules::deselectAllCells()
{
    // Check boxes keep their states here; only the selected row is forgotten.
    if (monMode == Mode::Radio)
        for (long r = 0; r < nombreRangees(); ++r) cellule(r)->MetsEtat(EtatControle::Eteint);
    maRangeeSelectionnee = -1;
}

void MatriceCellules::clique(long rangee)
{
    Controle* c = cellule(rangee);
    if (c == nullptr || !c->EstActif()) return;
    if (monMode == Mode::Surbrillance) {
        // The cell's own action, set in ajouteRangee, records the row and runs the matrix's
        // action, so returning here avoids running it twice.
        c->Clique();  // switches the box, then the action
        return;
    }
    if (monMode == Mode::Radio) selectCellAtRow(rangee);
    maRangeeSelectionnee = rangee;
    if (monAction) monAction(*this);
}

std::string MatriceCellules::aide(long rangee) const
{
    const auto it = mesAides.find(rangee);
    return it != mesAides.end() ? it->second : std::string();
}
