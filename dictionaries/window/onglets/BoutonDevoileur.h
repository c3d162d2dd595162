#pragma once
// The disclosure button of an article tab: a check box (ticked: every
// collapsible part of the article open) with a tool tip that its tab keeps
// in step with its state.

#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/SourceBulle.h"

class BoutonDevoileur : public plat::ui::Controle, public plat::ui::SourceBulle {
public:
    explicit BoutonDevoileur(plat::ui::Rect cadre = {});

    const std::string& Bulle() const { return bulle_; }
    void MetsBulle(std::string bulle) { bulle_ = std::move(bulle); }
    // No tool tip while disabled.
    std::string BulleEnPoint(plat::ui::Point) const override { return EstActif() ? bulle_ : std::string(); }

private:
    std::string bulle_;
};
