/*
 * Runs callbacks synchronously on a simulated time that starts at zero and moves only in Avance.
 * Programme files a task with its absolute deadline, Annule drops it, and Avance runs those that
 * fall due, earliest first.
 */
#pragma once
// Test helper: a fake clock for the window model's timers; they run when the
// test moves time on.

#include <chrono>
#include <functional>
#include <map>

#include "platform/ui/Minuteur.h"

class MinuteurFactice final : public plat::ui::Minuteur {
public:
    Id Programme(std::chrono::steady_clock::duration delai, std::function<void()> travail) override
    {
        taches_.emplace(++prochain_, Tache{maintenant_ + delai, std::move(travail)});
        return prochain_;
    }
    void Annule(Id id) override { taches_.erase(id); }
    void Avance(std::chrono::steady_clock::duration d)
    {
        const auto fin = maintenant_ + d;
        for (;;) {
            auto premiere = taches_.end();
            for (auto it = taches_.begin(); it != taches_.end(); ++it) {
                // The strict comparison keeps the lower id on equal deadlines, so ties run in the
                // order they were programmed.
                if (it->second.echeance <= fin &&
                    (premiere == taches_.end() || it->second.echeance < premiere->second.echeance)) {
                    premiere = it;
                }
            }
            if (premiere == taches_.end()) break;
            maintenant_ = premiere->second.echeance;
            auto t = std::move(premiere->second.travail);
            // Removed before it runs, so the task may programme or cancel timers itself. One that
            // rearms itself every 3 ms runs at 3, 6 and 9 within Avance(10 ms).
            taches_.erase(premiere);
            t();
        }
        maintenant_ = fin;
    }

    std::chrono::steady_clock::duration Maintenant() const { return maintenant_; }
    // The number of timers waiting.
    size_t EnAttente() const { return taches_.size(); }

private:
    struct Tache {
        std::chrono::steady_clock::duration echeance;
        std::function<void()> travail;
    };
    std::map<Id, Tache> taches_;
    std::chrono::steady_clock::duration maintenant_{};
    Id prochain_ = 0;
};
