#pragma once
// The statistics panel of the tenses: a pie of present, past and future
// and its legend in a page whose "tarte" object selects a slice; the pie's
// tool tip is the help text of the slice's prism.

#include <memory>
#include <string>

#include "app/corrector/window/PanneauStatsTarte.h"
#include "platform/ui/SourceBulle.h"

class TarteTpProxy;

class StatistiquesTempsView : public PanneauStatsTarte, public plat::ui::SourceBulle {
public:
    explicit StatistiquesTempsView(plat::ui::Rect cadre = {});
    ~StatistiquesTempsView() override;

    static const char* preteNomNib() { return "StatistiquesTemps"; }
    static constexpr const char* kPage = "StatistiquesTemps";
    void awakeFromNib();

    // The help text of the prism of the slice under a point of the pie;
    // empty over no slice.
    std::string stringForToolTip(plat::ui::Point p) const;
    // The panel's one tool-tip rectangle: the pie's bounds, in the panel's
    // coordinates, put back after every change of the panel's size; empty
    // before awakeFromNib.
    const plat::ui::Rect& rectToolTip() const { return monRectToolTip; }
    void resizeWithOldSuperviewSize(plat::ui::Taille ancienne) override;
    // The tool tip at a point of the panel: the slice's help inside the
    // rectangle, empty elsewhere.
    std::string toolTipEnPoint(plat::ui::Point p) const;
    std::string BulleEnPoint(plat::ui::Point p) const override { return toolTipEnPoint(p); }
    TarteTpProxy* proxy() const { return monProxy.get(); }

protected:
    void donneStats(sStatsTarte& tarte) const override;
    void choisisPointe(std::int64_t index) override;
    bool estCategories() const override { return false; }

private:
    void placeToolTip();

    std::unique_ptr<TarteTpProxy> monProxy;
    plat::ui::Rect monRectToolTip{};
};
