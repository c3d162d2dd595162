#pragma once
// Test helper: while it lives, every print that goes through keeps its
// pages' SVG and rectangles here, and the print date is 15 December 2026.

#include <string>
#include <vector>

#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/OperationImpression.h"

class ImprimeurFactice {
public:
    ImprimeurFactice()
    {
        precedente_ =
            plat::ui::OperationImpression::InstalleImprimante([this](const plat::ui::OperationImpression& op) {
                pages.clear();
                rects = op.RectsPages();
                for (size_t i = 0; i < op.Pages().size(); ++i) pages.push_back(op.PageSVG(i));
            });
        horloge_ = UtilitairesImpression::MetsHorloge([] { return 1797336000000.0; });  // 2026-12-15 12:00 UTC
        plat::ui::InfoImpression::Partagee() = plat::ui::InfoImpression::PapierDeTest();
    }
    ~ImprimeurFactice()
    {
        plat::ui::OperationImpression::InstalleImprimante(precedente_);
        UtilitairesImpression::MetsHorloge(horloge_);
    }
    ImprimeurFactice(const ImprimeurFactice&) = delete;
    ImprimeurFactice& operator=(const ImprimeurFactice&) = delete;

    std::vector<std::string> pages;
    std::vector<plat::ui::Rect> rects;

private:
    plat::ui::OperationImpression::Imprimante precedente_;
    std::function<double()> horloge_;
};
