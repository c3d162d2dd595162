#pragma once
// A push button of the personal dictionary window with a tool tip of its
// own (the application's help texts), shown while it is enabled.

#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/SourceBulle.h"

class BoutonBulle : public plat::ui::Controle, public plat::ui::SourceBulle {
public:
    explicit BoutonBulle(plat::ui::Rect cadre = {});

    const std::string& Bulle() const { return maBulle; }
    void MetsBulle(std::string bulle) { maBulle = std::move(bulle); }
    std::string BulleEnPoint(plat::ui::Point) const override { return EstActif() ? maBulle : std::string(); }

private:
    std::string maBulle;
};
