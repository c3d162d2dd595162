#pragma once
// The integrator's list of hosts: an outline view of five columns by
// identifier («DoitIntegray» the check box, «icone», «Nom», «Version»,
// «Emplacement»), whose check box a click on its cell switches, and which
// copies: the «Emplacement» value of each selected row, in order, one a
// line, as plain text on the general pasteboard.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/VueArborescente.h"

namespace integ {

class IAListeApplicationsOutlineView : public plat::ui::VueArborescente {
public:
    static constexpr const char* kCoche = "☑";
    static constexpr const char* kDecoche = "☐";

    explicit IAListeApplicationsOutlineView(plat::ui::Rect cadre = {});

    // The columns' identifiers, left to right.
    static const std::vector<std::string>& Colonnes();
    // A column's index; -1 for an identifier of none.
    static int IndexColonne(const std::string& identifiant);

    // The check box of a row edited: the data source's function gets the
    // row and the new state.
    using EditeCoche = std::function<void(long ligne, bool coche)>;
    void MetsQuandCoche(EditeCoche f) { monEditeCoche = std::move(f); }
    // A click on a row's check box (the state switched): false off the rows.
    bool CliqueCoche(long ligne);

    // Copy is offered when rows are selected.
    bool PeutCopier() const { return !LignesChoisies().empty(); }
    // Puts the selected rows' folders on the general pasteboard; false
    // (nothing put) without selection.
    bool Copie();

    std::vector<double> LargeursColonnes() const override;
    bool CliqueEnPoint(plat::ui::Point p, int nbClics, unsigned modificateurs) override;
    // Each row's cells in their columns (the icon's column holds a path:
    // it draws nothing).
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    EditeCoche monEditeCoche;
};

}  // namespace integ
