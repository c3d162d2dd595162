#pragma once
// The personal dictionary's word list: the application's table with a tool
// tip per cell asked of its delegate, the state column drawn as its image,
// and a context click that selects the row under the pointer first.

#include "app/shell/TexoTableView.h"

class ListeMotPersoToolTipTableView : public TexoTableView {
public:
    static constexpr const char* kColonneMot = "FormeCanon";
    static constexpr const char* kColonneCategorie = "Categorie";
    static constexpr const char* kColonneEtat = "Etat";

    explicit ListeMotPersoToolTipTableView(plat::ui::Rect cadre = {});

    // The state image of a row (empty: none), asked when a row is drawn.
    void MetsImageDeLigne(std::function<std::string(long ligne)> f) { monImageDeLigne = std::move(f); }

    // A context click at a point of the bounds: below the rows it clears
    // the selection; on a row not selected it selects that row alone (when
    // the delegate lets it); on a selected row it keeps the selection. The
    // delegate's menu for the column and row, else the table's own.
    plat::ui::Menu* menuForEvent(plat::ui::Point p);
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override { return menuForEvent(p); }

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    int ColonneEtat() const;
    std::function<std::string(long)> monImageDeLigne;
};
