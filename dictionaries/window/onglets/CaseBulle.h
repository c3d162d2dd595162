#pragma once
// A check box of a tab with a tool tip (an options box, the disclosure
// button); a disabled box shows none.

#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/SourceBulle.h"

class CaseBulle : public plat::ui::Controle, public plat::ui::SourceBulle {
public:
    explicit CaseBulle(plat::ui::Rect cadre = {}, std::string role = "case");

    const std::string& Bulle() const { return bulle_; }
    void MetsBulle(std::string bulle) { bulle_ = std::move(bulle); }
    std::string BulleEnPoint(plat::ui::Point) const override { return EstActif() ? bulle_ : std::string(); }

private:
    std::string bulle_;
};
