#pragma once
// An animation that moves views: each target goes from its start frame to
// its end frame with the animation's value; a callback runs at the end.

#include <functional>
#include <vector>

#include "platform/ui/AnimationMinutee.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

class AnimationDeVues : public AnimationMinutee {
public:
    struct Description {
        Vue* cible = nullptr;
        Rect cadreDebut{};
        Rect cadreFin{};
    };

    AnimationDeVues(std::vector<Description> descriptions, std::chrono::duration<double> duree,
                    std::function<void()> quandFinie = {});

    const std::vector<Description>& Descriptions() const { return descriptions_; }
    void MetsProgression(double p) override;

protected:
    void Terminee() override;

private:
    std::vector<Description> descriptions_;
    std::function<void()> quandFinie_;
};

}  // namespace plat::ui
