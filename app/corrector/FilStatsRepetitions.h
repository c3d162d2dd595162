#pragma once
// The thread that counts the repetitions of a corrector's text once the
// whole text is shown: it walks the shown sentences, stores each one's
// number of repetitions and counts them under the repetitions prism, then
// posts the corrector's receiver, whose callback runs on the main thread.
//
// It takes no lock: the main thread stops it and waits for it (Arrete, then
// AttendsFin) before it resets or recomputes the statistics or changes the
// list of shown sentences.

#include <atomic>

#include "base/threads/DFil.h"

class CtrlCorrecteur;
class ReceveurStatsRepetitions;

class FilStatsRepetitions : public bdx::DFil {
public:
    static constexpr int kSorte = 78787;

    FilStatsRepetitions(CtrlCorrecteur* ctrl, ReceveurStatsRepetitions* receveur);
    ~FilStatsRepetitions() override = default;

    void Execute() override;
    // Any thread: the walk stops before its next sentence, without posting.
    void Arrete() { monArret.store(true, std::memory_order_release); }
    bool EstArrete() const { return monArret.load(std::memory_order_acquire); }
    // Whether the walk reached the end and posted the receiver.
    bool APoste() const { return jAiPoste.load(std::memory_order_acquire); }

private:
    CtrlCorrecteur* monCtrl;
    ReceveurStatsRepetitions* monReceveur;
    std::atomic<bool> monArret{false};
    std::atomic<bool> jAiPoste{false};
};
