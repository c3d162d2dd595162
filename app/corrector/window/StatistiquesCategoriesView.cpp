/*
 * Supplies the pie panel with the category figures of the corrector's controller and keeps the
 * flag that chooses between the two displays. A switch refreshes the panel only when the flag
 * changes, and donneStats hands that flag to the controller.
 */
#include "app/corrector/window/StatistiquesCategoriesView.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/TarteProxy.h"

namespace {

plat::ui::Couleur En255(int r, int v, int b)
{
    // Dividing by 255.0 avoids integer division: 231 gives about 0.906.
    return plat::ui::Couleur{r / 255.0, v / 255.0, b / 255.0, 1};
}

}  // namespace

StatistiquesCategoriesView::StatistiquesCategoriesView(plat::ui::Rect cadre) : PanneauStatsTarte(cadre, kPage) {}

// Defined here, where TarteProxy is complete, as the unique_ptr needs to delete it.
StatistiquesCategoriesView::~StatistiquesCategoriesView() = default;

void StatistiquesCategoriesView::awakeFromNib()
{
    monAfficherToutesLesCategories = false;
    // The proxy must exist before installe, since the callback captures its raw pointer; replacing
    // monProxy later would leave that pointer dangling.
    monProxy = std::make_unique<TarteProxy>(this);
    installe({En255(93, 150, 73), En255(46, 87, 139), En255(111, 61, 122), En255(188, 45, 47), En255(231, 162, 61),
              En255(69, 118, 106), En255(78, 74, 130), En255(209, 103, 54), En255(162, 155, 66), En255(180, 167, 205),
              En255(219, 187, 30), En255(92, 181, 155)},
             [proxy = monProxy.get()](const std::string& m) { proxy->recoisMessage(m); });
}

void StatistiquesCategoriesView::afficherToutesLesCategories()
{
    if (monAfficherToutesLesCategories) return;
    monAfficherToutesLesCategories = true;
    rafraichirAffichage();
}

void StatistiquesCategoriesView::cacherLesCategoriesRares()
{
    if (!monAfficherToutesLesCategories) return;
    monAfficherToutesLesCategories = false;
    rafraichirAffichage();
}

void StatistiquesCategoriesView::donneStats(sStatsTarte& tarte) const
{
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->DonneStatsCategories(tarte, monAfficherToutesLesCategories);
    else
        tarte = sStatsTarte{};
}

void StatistiquesCategoriesView::choisisPointe(std::int64_t index)
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisPointeCategories(static_cast<int>(index));
}
