#pragma once
// The header of a table's columns: a band laid out over the table (in its
// own frame, outside the table's scroll view) that draws each column's
// title at the column's width, the last column taking what is left of the
// band, and the sort indicator of the column the table sorts by (a
// triangle pointing up when ascending, down when descending). The first
// column's title may begin after a room its subviews use (a disclosure
// button); a subview takes its own clicks. A click released on the column
// it was pressed on is the table's: its source hears which column. An
// application may give the columns' background its own look.
//
// The columns are asked of the source at each drawing and each click (the
// source is not owned and must outlive the band, or be taken back with a
// null one). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Vue.h"

namespace plat::ui {

struct ColonneEnTete {
    std::string titre;
    double largeur = 0;
    // 0: not sorted by it; 1: ascending; -1: descending.
    int tri = 0;
};

class SourceEnTete {
public:
    virtual ~SourceEnTete() = default;
    virtual std::vector<ColonneEnTete> ColonnesEnTete() const = 0;
    virtual void CliqueColonneEnTete(int colonne) = 0;
};

class VueEnTeteTable : public Vue {
public:
    static constexpr double kHauteur = 17;
    static constexpr double kTaillePolice = 11;
    // The sort indicator's room at a column's right.
    static constexpr double kLargeurIndicateur = 12;

    explicit VueEnTeteTable(Rect cadre = {});

    void MetsSource(SourceEnTete* source);
    SourceEnTete* Source() const { return source_; }
    // The room left at the first column's left before its title.
    void MetsRetraitPremiereColonne(double retrait);
    double RetraitPremiereColonne() const { return retrait_; }
    // The background of one column in its rectangle, highlighted while it
    // is pressed; null: a light gradient band with a line under it and a
    // separator between columns.
    using DessinFond = std::function<void(ContexteDessin& c, const Rect& colonne, bool enfoncee)>;
    void MetsDessinFond(DessinFond dessin);

    // The columns as the band shows them: the last one as wide as what the
    // others leave of the band (its own width when they leave nothing), so
    // that its title and indicator stay on the band.
    std::vector<ColonneEnTete> Colonnes() const;
    // A column's rectangle in the bounds (empty out of range).
    Rect RectColonne(int colonne) const;
    // The column under an x of the bounds; -1 past the last one.
    int ColonneEnX(double x) const;
    // The column a press began on (-1 when none is pressed).
    int ColonneEnfoncee() const { return enfoncee_; }

    void Dessine(ContexteDessin& c, const Rect& rect) override;
    bool SourisEnfoncee(Point p) override;
    bool SourisRelachee(Point p) override;
    std::string TitreArbre() const override;

private:
    SourceEnTete* source_ = nullptr;
    double retrait_ = 0;
    int enfoncee_ = -1;
    DessinFond fond_;
};

}  // namespace plat::ui
