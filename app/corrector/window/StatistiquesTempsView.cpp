/*
 * Supplies a pie panel with the tense statistics, passes the chosen slice to the controller and
 * answers tool-tip requests. Messages from the page go through a proxy that this panel owns. Tool
 * tips rely on a stored rectangle, which is set on waking and recomputed after a resize.
 */
#include "app/corrector/window/StatistiquesTempsView.h"

#include <any>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/TarteTpProxy.h"
#include "controls/QCTarte.h"
#include "engine/parse/DescriptionsPrismes.h"

namespace {

plat::ui::Couleur En255(int r, int v, int b)
{
    return plat::ui::Couleur{r / 255.0, v / 255.0, b / 255.0, 1};
}

}  // namespace

StatistiquesTempsView::StatistiquesTempsView(plat::ui::Rect cadre) : PanneauStatsTarte(cadre, kPage) {}

// Defined here, where TarteTpProxy is complete, because the unique_ptr has to delete it and the
// header only declares it.
StatistiquesTempsView::~StatistiquesTempsView() = default;

void StatistiquesTempsView::awakeFromNib()
{
    // The proxy must exist before installe, since the message callback captures its raw pointer.
    monProxy = std::make_unique<TarteTpProxy>(this);
    installe({En255(93, 150, 73), En255(46, 87, 139), En255(231, 162, 61), En255(188, 45, 47), En255(111, 61, 122)},
             [proxy = monProxy.get()](const std::string& m) { proxy->recoisMessage(m); });
    placeToolTip();
}

void StatistiquesTempsView::placeToolTip()
{
    // The pie's bounds, in the panel's coordinates.
    const plat::ui::Rect& c = maTarte->Cadre();
    const plat::ui::Rect& l = maTarte->Limites();
    monRectToolTip = plat::ui::Rect{c.x, c.y, l.largeur, l.hauteur};
}

void StatistiquesTempsView::resizeWithOldSuperviewSize(plat::ui::Taille)
{
    placeToolTip();
}

std::string StatistiquesTempsView::toolTipEnPoint(plat::ui::Point p) const
{
    // The rectangle is empty until awakeFromNib, so this returns before the pie is used.
    if (monRectToolTip.largeur <= 0 || monRectToolTip.hauteur <= 0 || !monRectToolTip.Contient(p)) return {};
    const plat::ui::Rect& l = maTarte->Limites();
    // Moves the point into the pie's own coordinates: with the rectangle at x = 20 and bounds
    // starting at 0, x = 50 becomes 30.
    return stringForToolTip(plat::ui::Point{p.x - monRectToolTip.x + l.x, p.y - monRectToolTip.y + l.y});
}

void StatistiquesTempsView::donneStats(sStatsTarte& tarte) const
{
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->DonneStatsTemps(tarte);
    else
        tarte = sStatsTarte{};
}

void StatistiquesTempsView::choisisPointe(std::int64_t index)
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->ChoisisPointeTemps(static_cast<int>(index));
}

std::string StatistiquesTempsView::stringForToolTip(plat::ui::Point p) const
{
    const QCPointeDeTarte* pointe = maTarte->pointeAtLocation(p);
    if (pointe == nullptr) return {};
    // The pointer form of any_cast yields null instead of throwing when the slice carries no
    // std::int32_t.
    const auto* prisme = std::any_cast<std::int32_t>(&pointe->userdata());
    if (prisme == nullptr) return {};
    const char* aide = DonneDescriptionDuPrisme(*prisme);
    return aide != nullptr ? aide : "";
}
