#pragma once
// A radio button of a matrix of single choices: a check-box control of the
// model (its click chooses it through the matrix's action) that a back end
// shows as its toolkit's radio button, grouped with the other radio
// buttons of the same matrix.

#include "platform/ui/Controle.h"
#include "platform/ui/NatureControle.h"

class CaseRadio final : public plat::ui::Controle, public plat::ui::NatureControle {
public:
    explicit CaseRadio(plat::ui::Rect cadre = {}) : Controle(plat::ui::GenreControle::Case, cadre) {}
    Sorte SorteNative() const override { return Sorte::Radio; }
};
