#pragma once
// A level cell of the error rates' panel: a text, drawn in the highlight
// when it is the text's level, that takes the mouse and runs its action on
// every release inside it; the action reads the click count from the
// window's current event.

#include <functional>
#include <string>

#include "platform/ui/Controle.h"

class CelluleNiveau : public plat::ui::Controle {
public:
    using Action = std::function<void(CelluleNiveau&)>;

    CelluleNiveau(plat::ui::Rect cadre, long tag, std::string titre);

    void MetsActionNiveau(Action action) { monAction = std::move(action); }

    bool SourisEnfoncee(plat::ui::Point p) override;
    bool SourisRelachee(plat::ui::Point p) override;

private:
    Action monAction;
};
