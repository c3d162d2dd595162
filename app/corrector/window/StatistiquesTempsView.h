#pragma once
// The statistics panel of the tenses: a pie of present, past and future
// and its legend in a page whose "tarte" object selects a slice; the pie's
// tool tip is the help text of the slice's prism.

#include <memory>
#include <string>

#include "app/corrector/window/PanneauStatsTarte.h"

class TarteTpProxy;

class StatistiquesTempsView : public PanneauStatsTarte {
public:
    explicit StatistiquesTempsView(plat::ui::Rect cadre = {});
    ~StatistiquesTempsView() override;

    static const char* preteNomNib() { return "StatistiquesTemps"; }
    static constexpr const char* kPage = "StatistiquesTemps";
    void awakeFromNib();

    // The help text of the prism of the slice under a point of the pie;
    // empty over no slice.
    std::string stringForToolTip(plat::ui::Point p) const;
    TarteTpProxy* proxy() const { return monProxy.get(); }

protected:
    void donneStats(sStatsTarte& tarte) const override;
    void choisisPointe(std::int64_t index) override;
    bool estCategories() const override { return false; }

private:
    std::unique_ptr<TarteTpProxy> monProxy;
};
