#pragma once
// The messenger through which a corrector's repetition thread hands its
// result back: made on the main thread, its callback runs there and tells
// the corrector that the repetitions are counted.

#include "base/threads/DMessagerSurFilCourant.h"

class CtrlCorrecteur;

class ReceveurStatsRepetitions : public bdx::DMessagerSurFilCourant {
public:
    explicit ReceveurStatsRepetitions(CtrlCorrecteur* ctrl) : monCtrl(ctrl) {}
    void Execute() override;

private:
    CtrlCorrecteur* monCtrl;
};
